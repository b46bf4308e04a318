// Cut, copy, paste, select all, the conversions of the selection, and the
// font and colour dialogs.
#include "editor/editing_commands.h"

#include <QFontInfo>
#include <string_view>

#include "app/mdlEdit.h"
#include "editor/editor_commands.h"
#include "editor/frmEdit.h"
#include "platform/clipboard.h"

namespace morisora {
namespace editor {
namespace {

using platform::cdl::CCFullOpen;
using platform::cdl::CCRGBInit;
using platform::cdl::CCShowHelp;
using platform::cdl::CFPrinterFonts;
using platform::cdl::CFScreenFonts;

std::u16string_view view(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// Code page 932, the documents' code page, has no hiragana for ヴ, ヵ and
// ヶ: turned into ゔ, ゕ and ゖ they would be saved as "?". They stay.
constexpr std::u16string_view kNoHiraganaInFiles = u"ヴヵヶ";

QString converted(const QString& selected, text::CharConversion conversion) {
    const std::u16string_view in = view(selected);
    std::u16string out = text::convertCharClass(in, conversion);
    if (conversion == text::CharConversion::Hiragana && out.size() == in.size()) {
        for (std::size_t i = 0; i < in.size(); ++i)
            if (kNoHiraganaInFiles.find(in[i]) != std::u16string_view::npos) out[i] = in[i];
    }
    return QString::fromStdU16String(out);
}

// The colour dialogs' mode: Cancel ends the command; the dialog starts on
// its colour value, fully open, with a Help button.
void prepareColorDialog(platform::CommonDialog& dialog) {
    dialog.CancelError = true;
    dialog.Flags = CCRGBInit | CCFullOpen | CCShowHelp;
}

// Cancel is reported as an error and ends the command here without a word.
// Anything else that fails on the way ends it too, with nothing changed,
// and is logged so that it does not go unnoticed.
template <typename Command>
void trapped(const char* name, Command command) {
    try {
        command();
    } catch (const platform::DialogCancelled&) {
    } catch (const std::exception& e) {
        qWarning("%s: %s", name, e.what());
    }
}

}  // namespace

void selectAll(platform::TextBox& box) {
    box.setFocus();
    box.setSelStart(0);
    box.setSelLength(box.textLength());
}

void convertSelection(platform::TextBox& box, text::CharConversion conversion) {
    if (box.SelLength() == 0) return;
    box.setSelText(converted(box.SelText(), conversion));
}

void chooseFont(platform::TextBox& box, platform::CommonDialog& dialog) {
    trapped("chooseFont", [&] {
        dialog.CancelError = true;
        dialog.Flags = CFScreenFonts | CFPrinterFonts;
        const QFont current = box.font();
        // The family the box really shows: it asks for a Windows name that
        // is only a substitution here, which the font dialog cannot find.
        const QFontInfo shown(current);
        dialog.FontName = shown.family();
        dialog.FontSize = current.pointSizeF() > 0 ? current.pointSizeF() : shown.pointSizeF();
        dialog.FontBold = current.bold();
        dialog.FontItalic = current.italic();
        dialog.ShowFont();
        QFont font = current;
        font.setFamily(dialog.FontName);
        if (dialog.FontSize > 0) font.setPointSizeF(dialog.FontSize);
        font.setBold(dialog.FontBold);
        font.setItalic(dialog.FontItalic);
        box.setFont(font);
    });
}

void chooseForeColor(platform::TextBox& box, platform::CommonDialog& dialog) {
    trapped("chooseForeColor", [&] {
        prepareColorDialog(dialog);
        // Not preset: it opens on the colour the dialog holds from its last use.
        dialog.ShowColor();
        box.setForeColor(dialog.Color);
    });
}

void chooseBackColor(platform::TextBox& box, platform::CommonDialog& dialog) {
    trapped("chooseBackColor", [&] {
        prepareColorDialog(dialog);
        dialog.Color = box.BackColor();
        dialog.ShowColor();
        box.setBackColor(dialog.Color);
    });
}

namespace {

platform::TextBox* activeTextBox() {
    frmEdit* editor = ActiveEditor();
    return editor ? editor->txtEdit : nullptr;
}

}  // namespace

void CopyText() {
    platform::TextBox* box = activeTextBox();
    if (!box || box->SelLength() <= 0) return;
    platform::setClipboardText(box->SelText());
}

void CutText() {
    platform::TextBox* box = activeTextBox();
    if (!box || box->SelLength() <= 0) return;
    platform::setClipboardText(box->SelText());
    box->setSelText(QString());
}

void PasteText() {
    platform::TextBox* box = activeTextBox();
    if (!box) return;
    const QString text = platform::clipboardText();
    if (!text.isEmpty()) box->setSelText(text);
}

}  // namespace editor
}  // namespace morisora
