// The braille format settings and their dialog.
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/frmTenStyle.h"
#include "braille/paper_table.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/modeless_form.h"

namespace morisora::braille {

using namespace mdlEdit;

std::optional<int> numberIn(const QString& text) {
    // More digits than any format needs are no number either.
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    int n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

bool acceptsTyped(QChar c) {
    return c >= u'0' && c <= u'9';
}

frmTenStyle* BrailleFormatDialog() {
    return platform::LoadedWindows::instance().find<frmTenStyle>();
}

void ShowBrailleFormat() {
    platform::showOrRaise<frmTenStyle>([] { return new frmTenStyle; });
}

void LoadBrailleFormat() {
    frmTenStyle* dialog = BrailleFormatDialog();
    if (!dialog) return;
    const bool known = gPaperIndex >= 0 && gPaperIndex < int16_t{kPapers.size()};
    dialog->cboPaper->setCurrentIndex(known ? gPaperIndex : 0);
    dialog->cboPaper_Click();
    dialog->chkCheckP->setChecked(gWarnOverflow);
    if (gFormatSet) {
        dialog->txtChar->setText(QString::number(gCharsPerLine));
        dialog->txtClmn->setText(QString::number(gLinesPerPage));
    }
}

void ApplyBrailleFormat() {
    frmTenStyle* dialog = BrailleFormatDialog();
    if (!dialog) return;
    const auto c = numberIn(dialog->txtChar->text());
    const auto l = numberIn(dialog->txtClmn->text());
    const auto maxC = numberIn(dialog->lblCharMax->text());
    const auto maxL = numberIn(dialog->lblClmnMax->text());
    // A field that holds no number fails the check like one out of range.
    const bool valid = c && l && maxC && maxL && *c >= kFormatMinimum && *l >= kFormatMinimum &&
                       *c <= *maxC && *l <= *maxL;
    if (!valid) {
        platform::msgBox(QStringLiteral("数値が正しくありません"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Warning, kAppTitle);
        return;
    }
    gCharsPerLine = static_cast<int16_t>(*c);
    gLinesPerPage = static_cast<int16_t>(*l);
    gWarnOverflow = dialog->chkCheckP->isChecked();
    gFormatSet = true;
    gPaperIndex = static_cast<int16_t>(dialog->cboPaper->currentIndex());
    dialog->accept();
}

}  // namespace morisora::braille
