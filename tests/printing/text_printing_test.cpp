// The editor's print command and page setup, and the text printout through
// the application's printer into a PDF file.
#include "printing/text_printing.h"

#include <QDate>
#include <QLocale>

#include "layout/text_printout.h"
#include "platform/printer_settings.h"
#include "platform/qt_printer_surface.h"
#include "support/app_fixture.h"
#include "support/pdf_output.h"
#include "support/recording_surface.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
using Kind = test::PrintOp::Kind;

class TextPrintingTest : public AppTest {
  protected:
    QString pdf() const { return path(QStringLiteral("text.pdf")); }

    // Lines of the body a page holds with the editor's font on the printer:
    // they begin at 4p, are half a pitch and a text line apart, and a line
    // may begin while y is at most p × (L − 4).
    int linesPerPage() {
        platform::QtPrinterSurface surface(platform::applicationPrinter());
        int16_t page = 0;
        int32_t p = 0, l = 0, bottom = 0, w = 0;
        layout::TextPrintState state{page, p, l, bottom, w};
        const QFont font = editor()->txtEdit->font();
        layout::SetUpTextPrinter(surface, font.family().toStdU16String(), font.pointSizeF(), state);
        const double step = 0.5 * p + surface.textHeight(u"A");
        return static_cast<int>((p * (l - 8)) / step) + 1;
    }

    static QString lines(int count) {
        QStringList text;
        for (int i = 1; i <= count; ++i) text << QStringLiteral("%1 ぎょう").arg(i);
        return text.join(u'\n');
    }

    PdfOutput output{platform::applicationPrinter(), pdf()};
};

TEST_F(TextPrintingTest, CancelInThePrintDialogPrintsNothingAndSaysNothing) {
    editor()->txtEdit->setText(QStringLiteral("あいう"));
    dialogs.cancel();
    QTest::keyClick(editor()->txtEdit, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0].kind, DialogKind::Print);
    EXPECT_EQ(dialogs.calls()[0].flags,
              1310724);  // no selection, copies to the driver, no file box
    EXPECT_TRUE(frame->CommonDialog1.CancelError);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(TextPrintingTest, PageSetupShowsThePrinterSetupDialogAndCancelIsSilent) {
    frame->CommonDialog1.CancelError = true;  // as the print command leaves it
    dialogs.cancel();
    editor()->mnuPageStyle->trigger();
    dialogs.confirm();
    editor()->mnuPageStyle->trigger();
    ASSERT_EQ(dialogs.calls().size(), 2u);
    for (const auto& call : dialogs.calls()) {
        EXPECT_EQ(call.kind, DialogKind::PrintSetup);
        EXPECT_EQ(call.flags, 64);
    }
    EXPECT_FALSE(frame->CommonDialog1.CancelError);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TextPrintingTest, OkPrintsTheWholeTextPageAfterPage) {
    const int perPage = linesPerPage();
    ASSERT_GT(perPage, 10);
    struct Case {
        int lines, pages;
    };
    for (const Case c : {Case{0, 1}, Case{2 * perPage, 2}, Case{2 * perPage + 1, 3}}) {
        SCOPED_TRACE(c.lines);
        QFile::remove(pdf());
        editor()->txtEdit->setText(lines(c.lines));
        dialogs.confirm();
        editor()->mnuPrint->trigger();
        EXPECT_EQ(pdfPageCount(pdf()), c.pages);
        EXPECT_EQ(mdlEdit::gPrintPage, c.pages);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TextPrintingTest, TheJobTakesTheEditorsTextCaptionAndFontAndToday) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(14);
    font.setBold(true);  // not carried over: the body is upright
    font.setItalic(true);
    editor()->txtEdit->setFont(font);
    editor()->txtEdit->setText(QStringLiteral("あい\nう"));
    test::RecordingSurface surface;
    EXPECT_TRUE(printing::printEditorText(surface).printed());

    ASSERT_GE(surface.count(Kind::FontName), 1u);
    EXPECT_EQ(surface.opsOf(Kind::FontName)[0].text, u"IPAGothic");
    EXPECT_EQ(surface.opsOf(Kind::FontSize)[0].value, 14);
    std::vector<std::u16string> body, frameTexts;
    for (const auto& op : surface.opsOf(Kind::Print))
        (op.bold && op.italic ? frameTexts : body).push_back(op.text);
    EXPECT_EQ(body, (std::vector<std::u16string>{u"あい", u"う"}));
    const std::u16string today =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdU16String();
    EXPECT_EQ(frameTexts,
              (std::vector<std::u16string>{u"(無題)", u"1Page", u"もりそら For Windows", today}));
    EXPECT_EQ(surface.count(Kind::End), 1u);
}

TEST_F(TextPrintingTest, APrintoutThatFailsSaysWhyAndLeavesNoFile) {
    struct Case {
        const char* name;
        QString outputFile;
        QString reason;
    };
    const QString missingFolder = path(QStringLiteral("gone/text.pdf"));
    const Case cases[] = {
        {"a file that cannot be written", missingFolder,
         QStringLiteral("ファイル「%1」に書き込めません。").arg(missingFolder)},
        {"no printer", QString(), QStringLiteral("印刷先のプリンタがありません。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        platform::applicationPrinter().setOutputFileName(c.outputFile);
        editor()->txtEdit->setText(lines(3));
        dialogs.confirm();
        boxes.answer(MsgAnswer::Ok);
        editor()->mnuPrint->trigger();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("印刷できませんでした。\n") + c.reason);
        EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("もりそら For Windows"));
        EXPECT_FALSE(QFile::exists(missingFolder));
    }
}

}  // namespace
}  // namespace morisora::testing
