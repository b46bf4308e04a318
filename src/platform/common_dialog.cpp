#include "platform/common_dialog.h"

#include "platform/qt_common_dialog.h"

namespace morisora::platform {
namespace {

CommonDialogBackend*& installed() {
    static CommonDialogBackend* backend = nullptr;
    return backend;
}

}  // namespace

void setCommonDialogBackend(CommonDialogBackend* backend) {
    installed() = backend;
}

CommonDialogBackend& commonDialogBackend() {
    static QtCommonDialog qt;
    return installed() ? *installed() : qt;
}

QStringList qtNameFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out << parts[i] + QStringLiteral(" (") + patterns.simplified() + u')';
    }
    return out;
}

bool CommonDialog::cancelled() {
    if (CancelError) throw DialogCancelled();
    return false;
}

FileDialogSetup CommonDialog::fileSetup() const {
    return {DialogTitle, Filter, FileName, Flags};
}

bool CommonDialog::ShowOpen() {
    auto r = commonDialogBackend().showOpen(fileSetup());
    if (!r) return cancelled();
    FileName = r->fileName;
    Flags = r->readOnly ? (Flags | cdl::OFNReadOnly) : (Flags & ~cdl::OFNReadOnly);
    return true;
}

bool CommonDialog::ShowSave() {
    auto r = commonDialogBackend().showSave(fileSetup());
    if (!r) return cancelled();
    FileName = *r;
    return true;
}

bool CommonDialog::ShowColor() {
    auto r = commonDialogBackend().showColor(Color, Flags);
    if (!r) return cancelled();
    Color = *r;
    return true;
}

bool CommonDialog::ShowFont() {
    auto r = commonDialogBackend().showFont({FontName, FontSize, FontBold, FontItalic}, Flags);
    if (!r) return cancelled();
    FontName = r->name;
    FontSize = r->size;
    FontBold = r->bold;
    FontItalic = r->italic;
    return true;
}

bool CommonDialog::ShowPrinter() {
    if (Flags & cdl::PDPrintSetup)
        return commonDialogBackend().showPrintSetup(Flags) ? true : cancelled();
    PrintValues v{Flags, Copies, FromPage, ToPage, Min, Max};
    if (!commonDialogBackend().showPrint(v)) return cancelled();
    Copies = v.copies;
    FromPage = v.fromPage;
    ToPage = v.toPage;
    return true;
}

}  // namespace morisora::platform
