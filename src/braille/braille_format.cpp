// The braille format settings and their dialog.
#include <QApplication>

#include "app/mdlEdit.h"
#include "braille/frmTenStyle.h"
#include "braille/paper_table.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"

namespace morisora {

namespace braille {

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

namespace {
std::function<void()>& beepHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void beep() {
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> hook) {
    beepHook() = std::move(hook);
}

}  // namespace braille

namespace mdlEdit {

frmTenStyle* BrailleFormatDialog() {
    return qobject_cast<frmTenStyle*>(
        platform::LoadedWindows::instance().find(QStringLiteral("frmTenStyle")));
}

void ShowBrailleFormat() {
    if (frmTenStyle* open = BrailleFormatDialog()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new frmTenStyle;
    dialog->show();
}

void LoadBrailleFormat() {
    frmTenStyle* dialog = BrailleFormatDialog();
    if (!dialog) return;
    const bool known = gPaperIndex >= 0 && gPaperIndex < int16_t{braille::kPapers.size()};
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
    const auto c = braille::numberIn(dialog->txtChar->text());
    const auto l = braille::numberIn(dialog->txtClmn->text());
    const auto maxC = braille::numberIn(dialog->lblCharMax->text());
    const auto maxL = braille::numberIn(dialog->lblClmnMax->text());
    // A field that holds no number fails the check like one out of range.
    const bool valid = c && l && maxC && maxL && *c >= braille::kFormatMinimum &&
                       *l >= braille::kFormatMinimum && *c <= *maxC && *l <= *maxL;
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

}  // namespace mdlEdit
}  // namespace morisora
