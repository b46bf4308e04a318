#include "printing/text_printing.h"

#include <QDate>
#include <QFontInfo>
#include <QLocale>
#include <QPrinter>

#include "app/app_commands.h"
#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "editor/editor_commands.h"
#include "editor/frmEdit.h"
#include "layout/text_printout.h"
#include "platform/common_dialog.h"
#include "platform/message_box.h"
#include "platform/printer_settings.h"
#include "platform/qt_printer_surface.h"
#include "printing/printing_commands.h"

namespace morisora::printing {

QString todayShortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

layout::PrintOutcome printEditorText(layout::PrinterSurface& printer) {
    using namespace mdlEdit;
    frmEdit* editor = editor::ActiveEditor();
    if (!editor) return {};
    const std::u16string text = editor->txtEdit->Text().toStdU16String();
    const std::u16string caption = editor->windowTitle().toStdU16String();
    const QFont font = editor->txtEdit->font();
    const std::u16string fontName = font.family().toStdU16String();
    // A font given in pixels has no point size of its own.
    const double fontSize =
        font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const std::u16string title = kAppTitle.toStdU16String();
    const std::u16string date = todayShortDate().toStdU16String();
    const layout::TextPrintJob job{text, caption, fontName, fontSize, title, date};
    layout::TextPrintState state{gPrintPage, gPrintLineHeight, gPrintLinesPerPage, gPrintBodyBottom,
                                 gPrintWidth};
    return layout::PrintTextDocument(printer, job, state);
}

namespace {

using mdlEdit::kAppTitle;

// The selection range is not offered, copies and collation go to the driver,
// and the print-to-file box is hidden.
constexpr int32_t kPrintDialogFlags = platform::cdl::PDNoSelection |
                                      platform::cdl::PDUseDevModeCopies |
                                      platform::cdl::PDHidePrintToFile;
static_assert(kPrintDialogFlags == 1310724);

void warn(const QString& text) {
    platform::msgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kAppTitle);
}

}  // namespace

void PrintTextDocument() {
    frmEdit* editor = editor::ActiveEditor();
    if (!editor) return;
    QPrinter& printer = platform::applicationPrinter();
    printer.setDocName(editor->windowTitle());
    platform::QtPrinterSurface surface(printer);
    const layout::PrintOutcome outcome = printEditorText(surface);
    if (!outcome.printed()) warn(QString::fromStdU16String(outcome.message));
}

void PrintTextCommand() {
    frmMain* frame = app::MainForm();
    if (!frame) return;
    platform::CommonDialog& dialog = frame->CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = kPrintDialogFlags;
    try {
        dialog.ShowPrinter();
        // The whole text is printed whatever range the dialog was given.
        platform::applicationPrinter().setPrintRange(QPrinter::AllPages);
        PrintTextDocument();
    } catch (const platform::DialogCancelled&) {
    } catch (const std::exception& e) {
        warn(QString::fromStdU16String(std::u16string(layout::kPrintFailedMessage)) + u'\n' +
             QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace morisora::printing
