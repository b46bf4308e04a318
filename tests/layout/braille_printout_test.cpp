#include "layout/braille_printout.h"

#include <gtest/gtest.h>

#include <set>

#include "support/recording_surface.h"

namespace morisora::layout {
namespace {

namespace fs = std::filesystem;
using test::Length;
using test::mm;
using test::PrintOp;
using test::RecordingSurface;
using Kind = PrintOp::Kind;

std::vector<std::u16string> lines(int count, int cells = 1) {
    return std::vector<std::u16string>(static_cast<size_t>(count),
                                       std::u16string(static_cast<size_t>(cells), u'あ'));
}

class BraillePrint : public ::testing::Test {
  protected:
    BraillePrint() { surface.pageWidth = test::twips(11000); }

    PrintOutcome print(const std::vector<std::u16string>& doc,
                       PrintSize size = PrintSize::Picture) {
        return PrintBraille(
            surface, doc, "tenP", paths,
            [this](const fs::path& picture) {
                return missing.count(picture.stem().u16string()) ? std::nullopt
                                                                 : std::optional(extent);
            },
            size);
    }
    std::vector<int> pictureXs() const {
        std::vector<int> xs;
        for (const auto& op : surface.opsOf(Kind::Picture)) xs.push_back(static_cast<int>(op.x));
        return xs;
    }

    RecordingSurface surface;
    PictureExtent extent{135, 210};
    std::set<std::u16string> missing;
    std::vector<fs::path> paths;
};

TEST_F(BraillePrint, PaintsMirroredInTwipsAndEndsTheDocument) {
    // A text printout may have left millimetres behind.
    surface.setUnit(PrintUnit::Millimetres);
    surface.ops.clear();
    EXPECT_TRUE(print({u"あいう", u"え"}).printed());
    EXPECT_EQ(surface.log(), (std::vector<std::string>{
                                 "unit twips",
                                 "picture (9980, 2600) 135x210 tenP/あ.bmp",
                                 "picture (9778, 2600) 135x210 tenP/い.bmp",
                                 "picture (9576, 2600) 135x210 tenP/う.bmp",
                                 "picture (9980, 3020) 135x210 tenP/え.bmp",
                                 "end document",
                             }));
    EXPECT_TRUE(paths.empty());
}

TEST_F(BraillePrint, PictureSizesAreMadeWholeBeforeTheStep) {
    struct Case {
        double width;
        std::vector<int> xs;
    };
    for (const Case& c : {Case{135, {9980, 9778, 9576}}, Case{134.5, {9980, 9779, 9578}},
                          Case{135.5, {9980, 9776, 9572}}}) {
        SCOPED_TRACE(c.width);
        surface.ops.clear();
        extent.width = c.width;
        EXPECT_TRUE(print({u"あいう"}).printed());
        EXPECT_EQ(pictureXs(), c.xs);
    }
}

TEST_F(BraillePrint, NineteenLinesToAPageAndNoEmptyPage) {
    struct Case {
        int lines;
        size_t newPages;
    };
    for (const Case c : {Case{19, 0}, Case{20, 1}, Case{38, 1}, Case{39, 2}}) {
        SCOPED_TRACE(c.lines);
        surface.ops.clear();
        EXPECT_TRUE(print(lines(c.lines)).printed());
        EXPECT_EQ(surface.count(Kind::NewPage), c.newPages);
        ASSERT_EQ(surface.ops.back().kind, Kind::End);
    }
    // Line 19 (from 0) opens the second page at its top.
    surface.ops.clear();
    ASSERT_TRUE(print(lines(20)).printed());
    const auto log = surface.log();
    ASSERT_EQ(log.size(), 1 + 20 + 1 + 1u);
    EXPECT_EQ(log[19], "picture (9980, 10160) 135x210 tenP/あ.bmp");  // 2600 + 18 × 420
    EXPECT_EQ(log[20], "new page");
    EXPECT_EQ(log[21], "picture (9980, 2600) 135x210 tenP/あ.bmp");
}

TEST_F(BraillePrint, EmptyDocumentOnlyEndsTheDocument) {
    EXPECT_TRUE(print({}).printed());
    EXPECT_EQ(surface.log(), (std::vector<std::string>{"unit twips", "end document"}));
}

TEST_F(BraillePrint, MissingPictureAbortsTheDocument) {
    missing = {u"い"};
    const PrintOutcome outcome = print({u"ああ", u"あいあ", u"あ"});
    EXPECT_EQ(outcome.end, PrintEnd::MissingCell);
    EXPECT_EQ(outcome.message, kMissingCellMessage);
    const auto log = surface.log();
    ASSERT_EQ(log.size(), 1 + 3 + 1u);
    EXPECT_EQ(log[3], "picture (9980, 3020) 135x210 tenP/あ.bmp");
    EXPECT_EQ(log[4], "abort document");
    EXPECT_TRUE(paths.empty());
}

TEST_F(BraillePrint, FailingSurfaceAbortsWhereverItFails) {
    ASSERT_TRUE(print(lines(21, 2)).printed());
    const int calls = surface.calls();
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        surface = RecordingSurface();
        surface.pageWidth = test::twips(11000);
        surface.failAt = n;
        const PrintOutcome outcome = print(lines(21, 2));
        EXPECT_EQ(outcome.end, PrintEnd::Failed);
        EXPECT_EQ(outcome.message, std::u16string(kPrintFailedMessage) + u"\n" +
                                       std::u16string(RecordingSurface::kFailure));
        EXPECT_EQ(surface.count(Kind::End), 0u);
        EXPECT_EQ(surface.count(Kind::Abort), 1u);
        EXPECT_EQ(surface.ops.back().kind, Kind::Abort);
        EXPECT_TRUE(paths.empty());
    }
}

// Real size: the cells and lines stand at paper braille's pitches whatever size
// the pictures have, and their dots at its dot spacing.
TEST_F(BraillePrint, RealSizeStepsCellsAndLinesAtPaperBraillesPitches) {
    extent = {540, 840};  // the largest set, which real size paints from
    ASSERT_TRUE(print({u"あいう", u"", u"え"}, PrintSize::Real).printed());
    const auto pictures = surface.opsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 4u);
    const auto mmOf = [](double twips) { return twips / kTwipsPerMillimetre; };
    // Within a twip's rounding of each step (0.018 mm).
    EXPECT_NEAR(mmOf(pictures[0].x - pictures[1].x), 6.2, 0.01);
    EXPECT_NEAR(mmOf(pictures[0].x - pictures[2].x), 2 * 6.2, 0.02);
    // An empty line still takes its line: え stands two lines down.
    EXPECT_NEAR(mmOf(pictures[3].y - pictures[0].y), 2 * 10.0, 0.02);
    EXPECT_EQ(pictures[3].x, pictures[0].x);
    // The picture's dots, 4 of its 9 (14) units apart, at 2.34 mm both ways.
    for (const auto& op : pictures) {
        EXPECT_NEAR(mmOf(op.x2) * 4 / 9, 2.34, 0.01);
        EXPECT_NEAR(mmOf(op.y2) * 4 / 14, 2.34, 0.01);
    }
    // The first cell still starts at the right margin and the top.
    EXPECT_EQ(pictures[0].x, 11000 - kPaperRightMargin);
    EXPECT_EQ(pictures[0].y, kPaperTop);
    EXPECT_EQ(surface.ops.back().kind, Kind::End);
}

TEST_F(BraillePrint, RealSizeThatDoesNotFitIsRefusedBeforeAnythingIsDrawn) {
    // 11000 twips wide: the first cell at 9980 and a step of 351 leave room
    // for 29 cells (the 29th at 152), not 30.
    struct Case {
        const char* name;
        int cells;
        int lines;
        Length height;
        std::u16string_view message;  // empty: it fits
    };
    for (const Case& c : {
             Case{"29 cells fit", 29, 19, mm(277), {}},
             Case{"30 cells are too wide", 30, 1, mm(277), kRealSizeTooWideMessage},
             Case{"a long line among short ones", 30, 5, mm(277), kRealSizeTooWideMessage},
             Case{"19 lines too tall", 1, 19, test::twips(2600 + 18 * 567 + 463),
                  kRealSizeTooTallMessage},
             Case{"19 lines just fit", 1, 19, test::twips(2600 + 18 * 567 + 464), {}},
             Case{"fewer lines fit a short page", 1, 2, test::twips(2600 + 567 + 464), {}},
         }) {
        SCOPED_TRACE(c.name);
        surface = RecordingSurface();
        surface.pageWidth = test::twips(11000);
        surface.pageHeight = c.height;
        auto doc = lines(c.lines);
        if (c.cells > 1) doc[doc.size() / 2] = std::u16string(static_cast<size_t>(c.cells), u'あ');
        const PrintOutcome outcome = print(doc, PrintSize::Real);
        if (c.message.empty()) {
            EXPECT_TRUE(outcome.printed());
            continue;
        }
        EXPECT_EQ(outcome.end, PrintEnd::DoesNotFit);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(surface.count(Kind::Picture), 0u);
        EXPECT_EQ(surface.count(Kind::End), 0u);
        EXPECT_TRUE(paths.empty());
    }
}

}  // namespace
}  // namespace morisora::layout
