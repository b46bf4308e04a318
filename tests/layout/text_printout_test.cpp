#include "layout/text_printout.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"

namespace morisora::layout {
namespace {

using test::mm;
using test::PrintOp;
using test::RecordingSurface;
using Kind = PrintOp::Kind;

std::u16string repeat(std::u16string_view piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The surface's font: 2 mm a character, 4 mm a line, so p = 6 mm. On the
// default 190 × 277 mm area L = 46, p × L = 276 and W = 180: the header at 6,
// its rule at 12, the footer and its rule at 270, the body from 27 mm, 7 mm a
// line, and a line may begin while y is at most 252, 33 lines to a page.
class TextPrint : public ::testing::Test {
  protected:
    PrintOutcome print(std::u16string_view text) {
        job.text = text;
        return PrintTextDocument(surface, job, state);
    }
    // What the body printed: the upright texts.
    std::vector<std::u16string> bodyLines() const {
        std::vector<std::u16string> found;
        for (const auto& op : surface.opsOf(Kind::Print))
            if (!op.bold) found.push_back(op.text);
        return found;
    }
    std::vector<PrintOp> bodyPrints() const {
        std::vector<PrintOp> found;
        for (const auto& op : surface.opsOf(Kind::Print))
            if (!op.bold) found.push_back(op);
        return found;
    }

    RecordingSurface surface;
    int16_t page = 0;
    int32_t pitch = 0, linesPerPage = 0, bodyBottom = 0, width = 0;
    TextPrintState state{page, pitch, linesPerPage, bodyBottom, width};
    TextPrintJob job{u"", u"(無題)", u"ＭＳ 明朝", 10.5, u"もりそら For Windows", u"2024/05/06"};
};

TEST_F(TextPrint, PageMetricsFromTheFontAndThePrintableArea) {
    struct Case {
        double lineHeight, pageWidth, pageHeight;
        int32_t p, l, bottom, w;
    };
    for (const Case c : {
             Case{4, 190, 277, 6, 46, 276, 180},
             Case{3, 190, 277, 4, 69, 276, 180},  // 4.5 rounds to the even 4
             Case{5, 190, 277, 8, 34, 272, 180},  // 7.5 rounds to the even 8
             Case{4, 190.5, 60, 6, 10, 60, 180},  // 180.5 rounds to 180
             Case{4, 191.5, 59.9, 6, 9, 54, 182},
             Case{0.35, 190, 277, 1, 277, 277, 180},
         }) {
        SCOPED_TRACE(c.lineHeight * 1000 + c.pageWidth);
        surface.lineHeight = mm(c.lineHeight);
        surface.pageWidth = mm(c.pageWidth);
        surface.pageHeight = mm(c.pageHeight);
        SetUpTextPrinter(surface, u"ＭＳ 明朝", 12, state);
        EXPECT_EQ(pitch, c.p);
        EXPECT_EQ(linesPerPage, c.l);
        EXPECT_EQ(bodyBottom, c.bottom);
        EXPECT_EQ(width, c.w);
    }
}

TEST_F(TextPrint, WholePrintoutOfThreeSmallPages) {
    // p = 6, L = 10, W = 30: ten characters to a line, two lines to a page.
    surface.pageWidth = mm(40);
    surface.pageHeight = mm(60);
    job.date = u"24/5/6";
    EXPECT_TRUE(print(u"あいうえおかきくけこさ\r\n\r\nX\r\nYZ").printed());
    std::vector<std::string> expected = {"font ＭＳ 明朝", "size 10.5", "unit mm"};
    const auto frame = [&](const std::string& label) {
        for (const std::string& line : {
                 std::string("bold on"),
                 std::string("italic on"),
                 std::string("line width 3"),
                 std::string("print (10, 6) bold italic \"(無題)\""),
                 "print (20, 6) bold italic \"" + label + "\"",
                 std::string("line (10, 12)-(30, 12) 3 dots"),
                 std::string("print (10, 54) bold italic \"もりそら For Windows\""),
                 std::string("print (18, 54) bold italic \"24/5/6\""),
                 std::string("line (10, 54)-(30, 54) 3 dots"),
                 std::string("bold off"),
                 std::string("italic off"),
             })
            expected.push_back(line);
    };
    frame("1Page");
    expected.push_back("print (10, 27) \"あいうえおかきくけこ\"");
    expected.push_back("print (10, 34) \"さ\"");
    expected.push_back("new page");
    frame("2Page");
    expected.push_back("print (10, 27) \"\"");
    expected.push_back("print (10, 34) \"X\"");
    expected.push_back("new page");
    frame("3Page");
    expected.push_back("print (10, 27) \"YZ\"");
    expected.push_back("end document");
    EXPECT_EQ(surface.log(), expected);
    EXPECT_EQ(page, 3);
}

TEST_F(TextPrint, FrameOnEveryPageBoldItalicAndTheBodyUpright) {
    surface.pageHeight = mm(277);
    ASSERT_TRUE(print(repeat(u"あ\r\n", 70)).printed());
    // 33 lines to a page: 70 lines take three pages.
    std::vector<PrintOp> frame;
    for (const auto& op : surface.opsOf(Kind::Print))
        if (op.bold) frame.push_back(op);
    ASSERT_EQ(frame.size(), 3 * 4u);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const PrintOp* texts = &frame[static_cast<size_t>(n) * 4];
        const std::u16string label = std::u16string(1, char16_t(u'1' + n)) + u"Page";
        EXPECT_EQ(texts[0].str(), "print (10, 6) bold italic \"(無題)\"");
        EXPECT_EQ(texts[1].text, label);
        EXPECT_EQ(texts[1].x, 180 - 10);  // ends at W
        EXPECT_EQ(texts[1].y, 6);
        EXPECT_EQ(texts[2].str(), "print (10, 270) bold italic \"もりそら For Windows\"");
        EXPECT_EQ(texts[3].str(), "print (160, 270) bold italic \"2024/05/06\"");
    }
    const auto rules = surface.opsOf(Kind::Line);
    ASSERT_EQ(rules.size(), 6u);
    for (size_t i = 0; i < rules.size(); ++i)
        EXPECT_EQ(rules[i].str(), i % 2 == 0 ? "line (10, 12)-(180, 12) 3 dots"
                                             : "line (10, 270)-(180, 270) 3 dots");

    const auto body = bodyPrints();
    ASSERT_EQ(body.size(), 70u);
    for (size_t i = 0; i < body.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(body[i].italic);
        EXPECT_EQ(body[i].x, 10);
        EXPECT_EQ(body[i].y, 27 + 7 * static_cast<double>(i % 33));
    }
    EXPECT_EQ(page, 3);
}

TEST_F(TextPrint, LineEndsAndOverflowBreaks) {
    // W = 180: 85 characters of 2 mm reach it exactly.
    const std::u16string full = repeat(u"x", 85);
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {"one line without CR LF", u"あいう", {u"あいう"}},
        {"a file's last CR LF adds no line", u"abc\r\n", {u"abc"}},
        {"two CR LF in a row print an empty line", u"a\r\n\r\nb", {u"a", u"", u"b"}},
        {"lone CR and LF are no line ends", u"a\rb\nc", {u"a\rb\nc"}},
        {"width + 10 mm equal to W is not broken", full, {full}},
        {"one character more breaks before it", full + u"y", {full, u"y"}},
        {"the CR LF after a full line is its end", full + u"\r\ny", {full, u"y"}},
        {"the rest is scanned again after a break", full + u"yyyyy\r\nzz", {full, u"yyyyy", u"zz"}},
        // Its first half alone would still fit.
        {"a break keeps a surrogate pair whole",
         repeat(u"x", 84) + u"𠮷yy",
         {repeat(u"x", 84), u"𠮷yy"}},
    };
    surface.widthOf[U'𠮷'] = mm(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.ops.clear();
        EXPECT_TRUE(print(c.text).printed());
        EXPECT_EQ(bodyLines(), c.lines);
    }
}

TEST_F(TextPrint, PageBreaksBeforeTheLineThatWouldPassTheLastStart) {
    struct Case {
        double pageHeight;
        int lines;
        size_t newPages;
        int16_t lastPage;
        bool lastOpensPage;
    };
    // 277 mm: 33 lines to a page. 90 mm: L = 15, and the 7th line begins with y
    // at exactly p × (L − 4) = 66, so 7 lines to a page.
    for (const Case c :
         {Case{277, 33, 0, 1, false}, Case{277, 34, 1, 2, true}, Case{277, 66, 1, 2, false},
          Case{277, 67, 2, 3, true}, Case{90, 7, 0, 1, false}, Case{90, 8, 1, 2, true}}) {
        SCOPED_TRACE(c.pageHeight * 1000 + c.lines);
        surface.ops.clear();
        surface.pageHeight = mm(c.pageHeight);
        ASSERT_TRUE(print(repeat(u"line\r\n", c.lines)).printed());
        EXPECT_EQ(surface.count(Kind::NewPage), c.newPages);
        EXPECT_EQ(page, c.lastPage);
        // A page's frame comes before its first line.
        if (c.lastOpensPage) {
            const auto log = surface.log();
            EXPECT_EQ(log.end()[-3], "italic off");
            EXPECT_EQ(log.end()[-2], "print (10, 27) \"line\"");
        }
    }
}

TEST_F(TextPrint, EmptyTextPrintsOnePageWithOnlyTheFrame) {
    EXPECT_TRUE(print(u"").printed());
    EXPECT_EQ(surface.count(Kind::NewPage), 0u);
    EXPECT_EQ(surface.count(Kind::Print), 4u);
    EXPECT_TRUE(bodyLines().empty());
    EXPECT_EQ(surface.ops.back().kind, Kind::End);
}

TEST_F(TextPrint, DegenerateLayoutsStillPrintEveryCharacter) {
    struct Case {
        const char* name;
        double pageWidth, pageHeight;
        std::u16string text;
        std::vector<std::u16string> lines;
        size_t newPages;
    };
    const Case cases[] = {
        // L = 7: a line on every page.
        {"fewer than 8 pitches", 190, 42, u"a\r\nb\r\nc", {u"a", u"b", u"c"}, 2},
        // W = 5: no character fits after the 10 mm margin.
        {"a line narrower than one character", 15, 277, u"ab𠮷c", {u"a", u"b", u"𠮷", u"c"}, 0},
        {"a character wider than the line", 190, 277, u"aWb", {u"a", u"W", u"b"}, 0},
        {"a wide pair is not split", 190, 277, u"𠮷", {u"𠮷"}, 0},
    };
    surface.widthOf[U'W'] = mm(500);
    surface.widthOf[U'𠮷'] = mm(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.ops.clear();
        surface.pageWidth = mm(c.pageWidth);
        surface.pageHeight = mm(c.pageHeight);
        EXPECT_TRUE(print(c.text).printed());
        EXPECT_EQ(bodyLines(), c.lines);
        EXPECT_EQ(surface.count(Kind::NewPage), c.newPages);
    }
}

// A font so large that a body line cannot stand between the header and the
// footer prints nothing and says why, instead of empty framed pages.
TEST_F(TextPrint, ABodyLineThatCannotFitBetweenHeaderAndFooterIsAFailure) {
    struct Case {
        const char* name;
        double lineHeight, pageHeight;
        bool fits;
    };
    // p = 6 mm (4 mm text): the first line spans 27 to 31 mm; the footer's
    // rule lies at p × (L - 1).
    const Case cases[] = {
        {"L = 7: the rule at 36 mm", 4, 42, true},
        {"L = 6: the rule at 30 mm", 4, 41.9, false},
        {"no whole pitch at all", 4, 5, false},
        {"120 pt on A4", 64, 277, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.ops.clear();
        surface.lineHeight = mm(c.lineHeight);
        surface.pageHeight = mm(c.pageHeight);
        const PrintOutcome outcome = print(u"あ\r\nい");
        if (c.fits) {
            EXPECT_TRUE(outcome.printed());
            continue;
        }
        EXPECT_EQ(outcome.end, PrintEnd::Failed);
        EXPECT_NE(outcome.message.find(kBodyDoesNotFitReason), std::u16string::npos);
        EXPECT_EQ(surface.count(Kind::Print), 0u);
        EXPECT_EQ(surface.count(Kind::NewPage), 0u);
        EXPECT_EQ(surface.ops.back().kind, Kind::Abort);
    }
}

TEST_F(TextPrint, FontTooSmallForAPitchIsAFailure) {
    // 1/3 mm × 1.5 is a half, which rounds to the even 0.
    for (double height : {0.3, 1.0 / 3, 0.0}) {
        SCOPED_TRACE(height);
        surface.ops.clear();
        surface.lineHeight = mm(height);
        const PrintOutcome outcome = print(u"あ");
        EXPECT_EQ(outcome.end, PrintEnd::Failed);
        EXPECT_NE(outcome.message.find(kFontTooSmallReason), std::u16string::npos);
        EXPECT_EQ(surface.count(Kind::Print), 0u);
        EXPECT_EQ(surface.ops.back().kind, Kind::Abort);
    }
}

TEST_F(TextPrint, PageCounterLimitAbortsThePrintout) {
    // L = 8: one line to a page.
    surface.pageHeight = mm(48);
    EXPECT_TRUE(print(repeat(u"\r\n", 32767)).printed());
    EXPECT_EQ(page, 32767);

    surface.ops.clear();
    const PrintOutcome outcome = print(repeat(u"\r\n", 32768));
    EXPECT_EQ(outcome.end, PrintEnd::PageLimit);
    EXPECT_EQ(outcome.message, kPageLimitMessage);
    EXPECT_EQ(page, 32767);
    EXPECT_EQ(surface.count(Kind::End), 0u);
    EXPECT_EQ(surface.ops.back().kind, Kind::Abort);
}

TEST_F(TextPrint, FailingSurfaceAbortsWhereverItFails) {
    const std::u16string text = repeat(u"あいう\r\n", 40);
    ASSERT_TRUE(print(text).printed());
    const int calls = surface.calls();
    for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        surface = RecordingSurface();
        surface.failAt = n;
        const PrintOutcome outcome = print(text);
        EXPECT_EQ(outcome.end, PrintEnd::Failed);
        EXPECT_EQ(outcome.message, std::u16string(kPrintFailedMessage) + u"\n" +
                                       std::u16string(RecordingSurface::kFailure));
        EXPECT_EQ(surface.count(Kind::End), 0u);
        EXPECT_EQ(surface.count(Kind::Abort), 1u);
        EXPECT_EQ(surface.ops.back().kind, Kind::Abort);
    }
}

}  // namespace
}  // namespace morisora::layout
