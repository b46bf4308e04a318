#include "layout/braille_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/temp_folder.h"

namespace morisora::layout {
namespace {

namespace fs = std::filesystem;

// Pictures by file name, all of one size unless told; records every paint.
class FakeCanvas : public CellCanvas {
  public:
    PictureSize size{135, 210};
    std::u16string missing;  // cells whose picture cannot be loaded
    std::vector<std::pair<int32_t, int32_t>> painted;
    std::vector<std::string> events;

    std::optional<PictureSize> load(const fs::path& picture) override {
        for (char16_t m : missing)
            if (picture.stem() == fs::path(std::u16string(1, m))) return std::nullopt;
        return size;
    }
    void paint(int32_t x, int32_t y, PictureSize) override {
        painted.emplace_back(x, y);
        events.push_back("paint " + std::to_string(x) + "," + std::to_string(y));
    }
    void newPage() override { events.push_back("page"); }
};

std::vector<std::u16string> lines(int count, int cells = 3) {
    std::vector<std::u16string> doc;
    for (int i = 0; i < count; ++i)
        doc.push_back(std::u16string(static_cast<size_t>(cells), u'あ'));
    return doc;
}

class Page : public ::testing::Test {
  protected:
    bool draw(const std::vector<std::u16string>& doc, int32_t start, Direction d) {
        return drawPage(doc, "tenV", start, d, paths, {top, x, y}, canvas);
    }
    int32_t top = 0, x = -1, y = -1;
    std::vector<fs::path> paths;
    FakeCanvas canvas;
};

TEST_F(Page, CheckViewStepsOneAndAHalfWidthsToTheRight) {
    ASSERT_TRUE(draw({u"あいうえ"}, kCheckStartColumn, Direction::LeftToRight));
    EXPECT_EQ(canvas.painted,
              (std::vector<std::pair<int32_t, int32_t>>{{20, 0}, {222, 0}, {424, 0}, {626, 0}}));
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 420);
    EXPECT_EQ(top, 1);
}

TEST_F(Page, PrintViewRunsLeftwardsFromTheRightEdge) {
    ASSERT_TRUE(draw({u"あい", u"う"}, printStartColumn(7095), Direction::RightToLeft));
    EXPECT_EQ(canvas.painted,
              (std::vector<std::pair<int32_t, int32_t>>{{6840, 0}, {6638, 0}, {6840, 420}}));
}

TEST_F(Page, ShowsSixLinesFromTheTopLineAndStopsAtTheEnd) {
    struct Case {
        int lines;
        int32_t top;
        size_t painted;
        int32_t topAfter;
    };
    for (const Case c :
         {Case{3, 0, 9, 3}, Case{10, 0, 18, 6}, Case{10, 7, 9, 10}, Case{10, 10, 0, 10}}) {
        SCOPED_TRACE(c.lines * 100 + c.top);
        canvas.painted.clear();
        top = c.top;
        ASSERT_TRUE(draw(lines(c.lines), kCheckStartColumn, Direction::LeftToRight));
        EXPECT_EQ(canvas.painted.size(), c.painted);
        EXPECT_EQ(top, c.topAfter);
        EXPECT_EQ(paths.size(), c.painted);
    }
}

TEST_F(Page, MissingPictureStopsAtItsCell) {
    canvas.missing = u"い";
    auto doc = lines(5);
    doc[2] = u"ああいあ";
    EXPECT_FALSE(draw(doc, kCheckStartColumn, Direction::LeftToRight));
    // Two full lines and the first two cells of the third.
    EXPECT_EQ(canvas.painted.size(), 3u + 3u + 2u);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(x, 424);
    EXPECT_EQ(y, 840);
}

TEST_F(Page, CellsThatCannotBeFileNamesHaveNoPicture) {
    EXPECT_FALSE(draw({u"あ/"}, kCheckStartColumn, Direction::LeftToRight));
    EXPECT_EQ(canvas.painted.size(), 1u);
}

TEST(PicturePath, NamesTheFileAfterTheCellAndIgnoresLetterCase) {
    test::TempFolder dir;
    std::ofstream(dir.path() / "a.bmp") << "x";
    std::ofstream(dir.path() / "B.bmp") << "x";
    EXPECT_EQ(cellImagePath(dir.path(), u'A'), dir.path() / "a.bmp");
    EXPECT_EQ(cellImagePath(dir.path(), u'a'), dir.path() / "a.bmp");
    EXPECT_EQ(cellImagePath(dir.path(), u'b'), dir.path() / "B.bmp");
    EXPECT_EQ(cellImagePath(dir.path(), u'か'), dir.path() / fs::path(u8"か.bmp"));
    // Missing files still get their path: the load reports them.
    EXPECT_EQ(cellImagePath(dir.path(), u'c'), dir.path() / "c.bmp");
    for (char16_t bad : {u'/', u'\\', u'\0', u'\n', u'\r', u'*', u'?', u':', u'|', u'"',
                         char16_t(0xD800), char16_t(0x7F)})
        EXPECT_EQ(cellImagePath(dir.path(), bad), std::nullopt) << int(bad);
}

class Paper : public ::testing::Test {
  protected:
    bool print(const std::vector<std::u16string>& doc, double width = 11000) {
        return printDocument(doc, "tenP", width, paths, canvas);
    }
    std::vector<fs::path> paths;
    FakeCanvas canvas;
};

TEST_F(Paper, LinesRunLeftwardsFromTheRightMargin) {
    ASSERT_TRUE(print({u"あいう", u"え"}));
    EXPECT_EQ(canvas.events, (std::vector<std::string>{"paint 9980,2600", "paint 9778,2600",
                                                       "paint 9576,2600", "paint 9980,3020"}));
    EXPECT_TRUE(paths.empty());
}

TEST_F(Paper, NineteenLinesAPageAndNoEmptyPageAfter) {
    ASSERT_TRUE(print(lines(19, 1)));
    EXPECT_EQ(std::count(canvas.events.begin(), canvas.events.end(), "page"), 0);

    canvas.events.clear();
    ASSERT_TRUE(print(lines(20, 1)));
    ASSERT_EQ(canvas.events.size(), 21u);
    EXPECT_EQ(canvas.events[18], "paint 9980," + std::to_string(2600 + 18 * 420));
    EXPECT_EQ(canvas.events[19], "page");
    EXPECT_EQ(canvas.events[20], "paint 9980,2600");
}

TEST_F(Paper, EmptyDocumentPaintsNothing) {
    ASSERT_TRUE(print({}));
    EXPECT_TRUE(canvas.events.empty());
}

TEST_F(Paper, MissingPictureStopsThePrintout) {
    canvas.missing = u"い";
    EXPECT_FALSE(print({u"ああ", u"あいあ", u"あ"}));
    EXPECT_EQ(canvas.events.size(), 3u);
}

}  // namespace
}  // namespace morisora::layout
