#include "platform/qt_common_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/keyboard_return.h"
#include "platform/message_box.h"
#include "platform/printer_settings.h"

namespace morisora::platform {

FileDialog::FileDialog(Mode mode, const FileDialogSetup& setup, QWidget* parent)
    : QFileDialog(parent), mode_(mode), flags_(setup.flags) {
    // Qt's own dialog, so that the read-only box can be added to it.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    // The overwrite question is asked in accept(), only when the flags ask.
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(mode == Mode::Open && (flags_ & cdl::OFNFileMustExist) ? QFileDialog::ExistingFile
                                                                       : QFileDialog::AnyFile);
    setWindowTitle(setup.title.isEmpty() ? (mode == Mode::Save ? QStringLiteral("名前を付けて保存")
                                                               : QStringLiteral("ファイルを開く"))
                                         : setup.title);
    const QStringList filters = qtNameFilters(setup.filter);
    if (!filters.isEmpty()) setNameFilters(filters);
    if (!setup.fileName.isEmpty()) {
        const QFileInfo info(setup.fileName);
        if (info.isAbsolute()) setDirectory(info.absolutePath());
        selectFile(info.fileName());
    }
    if (mode == Mode::Open && !(flags_ & cdl::OFNHideReadOnly)) {
        readOnly_ = new QCheckBox(QStringLiteral("読み取り専用で開く(&R)"), this);
        readOnly_->setObjectName(QStringLiteral("readOnlyBox"));
        readOnly_->setChecked(flags_ & cdl::OFNReadOnly);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(readOnly_, grid->rowCount(), 0, 1, grid->columnCount());
    }
}

QString FileDialog::chosenFile() const {
    return selectedFiles().value(0);
}

void FileDialog::accept() {
    const QString path = chosenFile();
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir()) return QFileDialog::accept();  // it opens the folder
    const QString title = windowTitle();
    if ((flags_ & (cdl::OFNPathMustExist | cdl::OFNFileMustExist)) && !info.dir().exists()) {
        msgBox(QStringLiteral(
                   "%1\nパスが存在しません。\n正しいパスが指定されているか確認してください。")
                   .arg(path),
               MsgButtons::Ok, MsgIcon::Warning, title);
        return;
    }
    if (mode_ == Mode::Open && (flags_ & cdl::OFNFileMustExist) && !info.exists()) {
        msgBox(QStringLiteral("%1\nファイルが見つかりません。\nファイル名を確認してください。")
                   .arg(path),
               MsgButtons::Ok, MsgIcon::Warning, title);
        return;
    }
    if (mode_ == Mode::Save && (flags_ & cdl::OFNOverwritePrompt) && info.exists() &&
        msgBox(QStringLiteral("%1 は既に存在します。\n上書きしますか？").arg(path),
               MsgButtons::YesNo, MsgIcon::Warning, title, MsgAnswer::No) != MsgAnswer::Yes)
        return;
    QFileDialog::accept();
}

std::optional<OpenDialogResult> QtCommonDialog::showOpen(const FileDialogSetup& setup) {
    const KeyboardReturn back;
    FileDialog dialog(FileDialog::Mode::Open, setup, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return OpenDialogResult{QFileInfo(dialog.chosenFile()).absoluteFilePath(),
                            dialog.readOnlyBox() && dialog.readOnlyBox()->isChecked()};
}

std::optional<QString> QtCommonDialog::showSave(const FileDialogSetup& setup) {
    const KeyboardReturn back;
    FileDialog dialog(FileDialog::Mode::Save, setup, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return QFileInfo(dialog.chosenFile()).absoluteFilePath();
}

std::optional<QColor> QtCommonDialog::showColor(const QColor& initial, int32_t flags) {
    const KeyboardReturn back;
    QColorDialog dialog(QApplication::activeWindow());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor((flags & cdl::CCRGBInit) ? initial : QColor(Qt::black));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontValues> QtCommonDialog::showFont(const FontValues& initial, int32_t flags) {
    const KeyboardReturn back;
    QFont font(initial.name);
    if (initial.size > 0) font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    QFontDialog dialog(font, QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (!(flags & cdl::CFEffects)) {
        // Underline and strike-out are offered only when asked for.
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
            if (!box->findChildren<QCheckBox*>().isEmpty()) box->hide();
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    return FontValues{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

bool QtCommonDialog::showPrint(PrintValues& values) {
    const KeyboardReturn back;
    QPrintDialog dialog(&applicationPrinter(), QApplication::activeWindow());
    // Qt's "print to file" entry is its PDF printer, not the Windows box that
    // writes printer commands to a file: it stays, whatever the flags say, so
    // a machine without a printer can still print to a PDF file.
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile;
    if (!(values.flags & cdl::PDNoSelection)) options |= QAbstractPrintDialog::PrintSelection;
    // A page range chosen here would reach the printer system and cut the
    // printout short; the printouts always print everything, so none is offered.
    options |= QAbstractPrintDialog::PrintCollateCopies;
    dialog.setOptions(options);
    if (values.max > 0) dialog.setMinMax(values.min, values.max);
    if (dialog.exec() != QDialog::Accepted) return false;
    QPrinter& printer = applicationPrinter();
    printer.setPrintRange(QPrinter::AllPages);
    values.fromPage = static_cast<int16_t>(printer.fromPage());
    values.toPage = static_cast<int16_t>(printer.toPage());
    values.copies = static_cast<int16_t>(printer.copyCount());
    return true;
}

bool QtCommonDialog::showPrintSetup(int32_t) {
    const KeyboardReturn back;
    // The print-setup form chooses the printer, its paper and orientation. Qt's
    // page setup dialog has no printer list, so the print dialog serves, with
    // OK in place of Print and nothing printed.
    QPrintDialog dialog(&applicationPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace morisora::platform
