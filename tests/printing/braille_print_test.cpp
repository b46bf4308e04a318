// The braille printout through the application's printer: the print
// pictures of the program folder, mirrored, 19 lines to a page.
#include "braille/braille_print.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/printer_settings.h"
#include "platform/qt_printer_surface.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "support/pdf_output.h"
#include "support/recording_surface.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_folder.h"
#include "text/folders.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;
using Kind = test::PrintOp::Kind;

class BraillePrintTest : public ::testing::Test {
  protected:
    BraillePrintTest() {
        writeCellPictures(folder.path(), u"あいうえお");
        text::setProgramFolder(folder.path());
    }
    ~BraillePrintTest() override {
        text::setProgramFolder(std::nullopt);
        EXPECT_TRUE(boxes.allAnswered());
    }

    QString pdf() const { return QString::fromStdU16String((folder.path() / "b.pdf").u16string()); }

    static std::vector<std::u16string> document(int lines) {
        return std::vector<std::u16string>(static_cast<size_t>(lines), u"あいうえお　あい");
    }

    test::TempFolder folder;
    ScriptedMessageBoxes boxes;
    PdfOutput output{platform::applicationPrinter(), pdf()};
    std::vector<std::filesystem::path> lstPrint;
};

TEST_F(BraillePrintTest, CellsArePaintedFromTheRightMarginWithTheirScreenSize) {
    ASSERT_EQ(platform::twipsPerPixelX(), 15);  // 96 DPI: a 9 × 14 picture is 135 × 210 twips
    test::RecordingSurface surface;
    surface.pageWidth = test::twips(11000);
    writeCellPictures(folder.path(), u"　");
    EXPECT_TRUE(braille::printBrailleOn(surface, {u"あいう"}, lstPrint).printed());
    const auto pictures = surface.opsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 3u);
    const double lefts[] = {9980, 9778, 9576};  // 9980 − 202.5 rounds to the even 9778
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i].x, lefts[i]);
        EXPECT_EQ(pictures[i].y, 2600);
        EXPECT_EQ(pictures[i].x2, 135);
        EXPECT_EQ(pictures[i].y2, 210);
    }
    EXPECT_EQ(pictures[0].text, (folder.path() / "tenP" / "あ.bmp").generic_u16string());
}

// The choice remembered in the settings: the largest print pictures painted
// at paper braille's size and pitches; a line too long for the paper is said
// so and nothing goes out.
TEST_F(BraillePrintTest, RealSizeChosenInTheSettingsPrintsAtPaperBraillesPitches) {
    platform::writeRealSizePrint(true);
    writeCellPictures(folder.path(), u"あいう", "tenP4", 4);
    test::RecordingSurface surface;
    surface.pageWidth = test::twips(11000);
    EXPECT_TRUE(braille::printBrailleOn(surface, {u"あいう"}, lstPrint).printed());
    const auto pictures = surface.opsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].text, (folder.path() / "tenP4" / "あ.bmp").generic_u16string());
    EXPECT_EQ(pictures[0].x - pictures[1].x, 351);  // 6.2 mm
    EXPECT_EQ(pictures[0].x2, 298);                 // 9/4 of 2.34 mm
    EXPECT_EQ(pictures[0].y2, 464);

    // A4 upright: 32 cells run past the left edge.
    writeCellPictures(folder.path(), u"あ", "tenP4", 4);
    boxes.answer(MsgAnswer::Ok);
    braille::PrintBraille({std::u16string(32, u'あ')}, lstPrint);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QString::fromStdU16String(std::u16string(layout::kRealSizeTooWideMessage)));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Warning);
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(lstPrint.empty());

    // Turned off, the printout is the pictures' own again.
    platform::writeRealSizePrint(false);
    surface = test::RecordingSurface();
    surface.pageWidth = test::twips(11000);
    EXPECT_TRUE(braille::printBrailleOn(surface, {u"あい"}, lstPrint).printed());
    EXPECT_EQ(surface.opsOf(Kind::Picture)[1].x, 9778);
}

TEST_F(BraillePrintTest, PrintsTheWholeDocumentNineteenLinesToAPage) {
    writeCellPictures(folder.path(), u"　");
    struct Case {
        int lines, pages;
    };
    for (const Case c : {Case{19, 1}, Case{20, 2}, Case{25, 2}, Case{39, 3}}) {
        SCOPED_TRACE(c.lines);
        QFile::remove(pdf());
        braille::PrintBraille(document(c.lines), lstPrint);
        EXPECT_EQ(pdfPageCount(pdf()), c.pages);
        EXPECT_TRUE(lstPrint.empty());
    }
    // Nothing to print sends nothing.
    QFile::remove(pdf());
    braille::PrintBraille({}, lstPrint);
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BraillePrintTest, ACellWithoutAPictureWarnsAndNothingIsPrinted) {
    auto doc = document(25);
    doc[21] = u"あいん";  // on the second page
    boxes.answer(MsgAnswer::Ok);
    braille::PrintBraille(doc, lstPrint);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("対応していない文字が入力されています"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("もりそら For Windows"));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(lstPrint.empty());
}

// The application's surface, failing at its n-th picture as a printer might.
class FailingSurface : public platform::QtPrinterSurface {
  public:
    FailingSurface(QPrinter& printer, int failAt) : QtPrinterSurface(printer), failAt_(failAt) {}
    void paintPicture(const std::filesystem::path& picture, double x, double y, double width,
                      double height) override {
        if (++pictures_ == failAt_) throw layout::PrintError(u"用紙がありません。");
        QtPrinterSurface::paintPicture(picture, x, y, width, height);
    }

  private:
    int failAt_;
    int pictures_ = 0;
};

TEST_F(BraillePrintTest, APrinterThatFailsIsAFailureAndLeavesNoPartialPrintout) {
    writeCellPictures(folder.path(), u"　");
    // A line has 8 cells: the 160th picture is on the second page.
    FailingSurface surface(platform::applicationPrinter(), 160);
    const layout::PrintOutcome outcome = braille::printBrailleOn(surface, document(25), lstPrint);
    EXPECT_EQ(outcome.end, layout::PrintEnd::Failed);
    EXPECT_EQ(outcome.message, u"印刷できませんでした。\n用紙がありません。");
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(lstPrint.empty());
}

}  // namespace
}  // namespace morisora::testing
