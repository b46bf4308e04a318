#pragma once
// The application with a program folder of its own: small cell pictures of
// a known size and colour in tenV and tenP, and room for the scratch file.
#include <QColor>
#include <QImage>
#include <cmath>
#include <optional>

#include "braille/braille_commands.h"
#include "braille/braille_navigation.h"
#include "braille/frmTenji.h"
#include "support/app_fixture.h"
#include "support/temp_folder.h"
#include "text/folders.h"

namespace morisora::testing {

// The test pictures: 9 × 16 pixels, 135 × 240 twips, each cell one colour,
// another one in the print set.
inline constexpr int kPicWidth = 9;
inline constexpr int kPicHeight = 16;

struct TestCell {
    char16_t cell;
    QRgb check;
    QRgb print;
};

// No pictures for ア (a katakana) or A (drawn from a's file).
inline constexpr TestCell kTestCells[] = {
    {u'あ', 0xff0000, 0x800000},     {u'い', 0x00ff00, 0x008000}, {u'う', 0x0000ff, 0x000080},
    {u'\u3000', 0x404040, 0xc0c0c0}, {u'外', 0xffff00, 0x808000}, {u'大', 0xff00ff, 0x800080},
    {u'a', 0x00ffff, 0x008080},
};

inline QColor checkColour(char16_t cell) {
    for (const auto& c : kTestCells)
        if (c.cell == cell) return QColor(c.check);
    return {};
}
inline QColor printColour(char16_t cell) {
    for (const auto& c : kTestCells)
        if (c.cell == cell) return QColor(c.print);
    return {};
}

// The zoom's sets hold the same colours at 2, 3 and 4 times the size.
inline void writeTestPictures(const std::filesystem::path& folder) {
    const struct {
        const char* set;
        int scale;
    } sets[] = {{"tenV", 1},  {"tenP", 1},  {"tenV2", 2}, {"tenP2", 2},
                {"tenV3", 3}, {"tenP3", 3}, {"tenV4", 4}, {"tenP4", 4}};
    for (const auto [set, scale] : sets) {
        std::filesystem::create_directories(folder / set);
        for (const auto& c : kTestCells) {
            QImage picture(kPicWidth * scale, kPicHeight * scale, QImage::Format_RGB32);
            picture.fill(QColor(std::string_view(set).starts_with("tenV") ? c.check : c.print));
            const QString name = QString::fromUtf16(&c.cell, 1) + ".bmp";
            const QString path = QString::fromStdString((folder / set).string()) + "/" + name;
            ASSERT_TRUE(picture.save(path, "BMP")) << path.toStdString();
        }
    }
}

class BrailleTest : public AppTest {
  public:
    void SetUp() override {
        writeTestPictures(program.path());
        text::setProgramFolder(program.path());
        braille::setZoomScale(1);
        AppTest::SetUp();
    }

    void TearDown() override {
        AppTest::TearDown();
        braille::setZoomScale(1);
        braille::setLineNumbersShown(false);
        text::setProgramFolder(std::nullopt);
    }

    static frmTenji* tenji() { return braille::BrailleWindow(); }

    // Types nothing: puts the text into the editor and presses F5 there.
    void convert(const QString& text) {
        editor()->txtEdit->setText(text);
        pressF5();
    }
    // A real key press in the editor, with the frame the active window as
    // after the user clicks into it.
    void pressF5() {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        frame->mdiArea()->setActiveSubWindow(editor());
        editor()->txtEdit->setFocus();
        QTest::keyClick(editor()->txtEdit, Qt::Key_F5);
    }

    static QImage page() { return tenji()->picTenji->image().toImage(); }

    // Whole twips to pixels as the painting does: a half to the even pixel.
    static int px(double twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }
    static int32_t halfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

    // The left edges of the cells of a row, in twips: 1.5 × 135 = 202.5
    // twips a step, the result rounded a half to even.
    static std::vector<int32_t> checkColumns(int n) {
        std::vector<int32_t> xs{20};
        while (static_cast<int>(xs.size()) < n) xs.push_back(halfEven(xs.back() + 202.5));
        return xs;
    }
    static std::vector<int32_t> printColumns(int n) {
        const int32_t start = halfEven(tenji()->picTenji->width() * 15.0 - 255);
        std::vector<int32_t> xs{start};
        while (static_cast<int>(xs.size()) < n) xs.push_back(halfEven(xs.back() - 202.5));
        return xs;
    }
    static int rowTop(int row) { return px(row * 2 * 240.0); }

    // The colours of the cells painted in a row: each cell must fill exactly
    // its place (the pixels either side of it are something else).
    static std::vector<QColor> rowCells(const QImage& image, int row, bool checkView) {
        const QColor ground = checkView ? QColor(Qt::black) : QColor(Qt::white);
        const int y = rowTop(row) + kPicHeight / 2;
        std::vector<QColor> cells;
        const auto xs = checkView ? checkColumns(40) : printColumns(40);
        for (int32_t x : xs) {
            const int left = px(x);
            if (left < 0 || left + kPicWidth > image.width()) break;
            const QColor c = image.pixelColor(left, y);
            if (c == ground) break;
            EXPECT_EQ(image.pixelColor(left + kPicWidth - 1, y), c) << "cell at " << left;
            EXPECT_NE(image.pixelColor(left - 1, y), c) << "cell at " << left << " starts early";
            EXPECT_NE(image.pixelColor(left + kPicWidth, y), c)
                << "cell at " << left << " ends late";
            cells.push_back(c);
        }
        return cells;
    }

    // A row as the colours of the cells that should be there.
    static std::vector<QColor> expected(std::u16string_view cells, bool checkView) {
        std::vector<QColor> out;
        for (char16_t c : cells) out.push_back(checkView ? checkColour(c) : printColour(c));
        return out;
    }

    static bool blankBelow(const QImage& image, int row, bool checkView) {
        const QColor ground = checkView ? QColor(Qt::black) : QColor(Qt::white);
        for (int y = rowTop(row); y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (image.pixelColor(x, y) != ground) return false;
        return true;
    }

    test::TempFolder program;
};

}  // namespace morisora::testing
