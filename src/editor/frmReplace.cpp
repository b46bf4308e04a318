#include "editor/frmReplace.h"

#include "app/app_commands.h"
#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "editor/dialog_controls.h"
#include "editor/editor_commands.h"
#include "editor/frmEdit.h"
#include "editor/search_commands.h"
#include "platform/loaded_windows.h"

namespace morisora {

using namespace editor::controls;

frmReplace::frmReplace(QWidget* owner, const QString& selectedText)
    : ModelessForm(owner, kDialogFlags, "frmReplace", QStringLiteral("文字列の置換")) {
    lblSearch = label(this, "lblSearch", QStringLiteral("検索文字列(&F)："));
    placeInTwips(lblSearch, 120, 240, 1215, 255);
    txtSearch = lineEdit(this, "txtSearch");
    placeInTwips(txtSearch, 1440, 240, 4575, 270);
    lblSearch->setBuddy(txtSearch);
    lblReplace = label(this, "lblReplace", QStringLiteral("置換文字列(&I)："));
    placeInTwips(lblReplace, 120, 600, 1215, 255);
    txtReplace = lineEdit(this, "txtReplace");
    placeInTwips(txtReplace, 1440, 600, 4575, 270);
    lblReplace->setBuddy(txtReplace);
    chkKubetu = checkBox(this, "chkKubetu",
                         QStringLiteral("大／小文字、全角／半角、カナ／ひらがなを区別する(&K)"));
    placeInTwips(chkKubetu, 360, 1200, 5655, 255);
    chkTop = checkBox(this, "chkTop", QStringLiteral("先頭から検索する(&T)"));
    placeInTwips(chkTop, 360, 1560, 5775, 255);
    cmdNext = button(this, "cmdNext", QStringLiteral("次を検索(&N)"));
    placeInTwips(cmdNext, 360, 2040, 1215, 375);
    cmdReplace = button(this, "cmdReplace", QStringLiteral("置換(&R)"));
    placeInTwips(cmdReplace, 1680, 2040, 1335, 375);
    cmdReplace->setDefault(true);
    cmdReplaceAll = button(this, "cmdReplaceAll", QStringLiteral("全て置換(&A)"));
    placeInTwips(cmdReplaceAll, 3120, 2040, 1335, 375);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("キャンセル"));
    placeInTwips(cmdCancel, 4560, 2040, 1335, 375);
    fixClientSize(this, 6210, 360 + 5775, 2040 + 375);

    setTabOrder(txtSearch, txtReplace);
    setTabOrder(txtReplace, cmdReplace);
    setTabOrder(cmdReplace, cmdReplaceAll);
    setTabOrder(cmdReplaceAll, cmdCancel);
    setTabOrder(cmdCancel, cmdNext);
    setTabOrder(cmdNext, chkKubetu);
    setTabOrder(chkKubetu, chkTop);
    connect(cmdNext, &QPushButton::clicked, this, &frmReplace::cmdNext_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &frmReplace::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &frmReplace::cmdReplaceAll_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReplace::cmdCancel_Click);

    // Prefill: typing replaces the selected word. chkTop stays unticked.
    txtSearch->setText(selectedText);
    txtSearch->selectAll();
    txtSearch->setFocus();

    platform::LoadedWindows::instance().load(this);
}

namespace {

// Buttons pressed while the editor is not the active child do nothing.
platform::TextBox* targetBox() {
    frmEdit* editor = editor::ActiveEditor();
    return editor ? editor->txtEdit : nullptr;
}

}  // namespace

void frmReplace::cmdNext_Click() {
    platform::TextBox* box = targetBox();
    if (!box) return;
    const editor::SearchRequest request{txtSearch->text(), chkKubetu->isChecked(),
                                        chkTop->isChecked()};
    if (editor::searchNext(*box, request, editor::kReplaceDone) == editor::PressResult::EmptySearch)
        return;
    chkTop->setChecked(false);
    editor::focusTextBox(*box);
}

void frmReplace::cmdReplace_Click() {
    platform::TextBox* box = targetBox();
    if (!box) return;
    const editor::SearchRequest request{txtSearch->text(), chkKubetu->isChecked(),
                                        chkTop->isChecked()};
    const auto result = editor::replaceNext(*box, request, txtReplace->text());
    mNotFound = result != editor::PressResult::Found;
    if (result == editor::PressResult::EmptySearch) return;
    chkTop->setChecked(false);
    editor::focusTextBox(*box);
}

// Replace repeated until a search finds nothing, made in one pass and one
// edit, with the message once at the end.
void frmReplace::cmdReplaceAll_Click() {
    platform::TextBox* box = targetBox();
    if (!box) return;
    mNotFound = false;
    const editor::SearchRequest request{txtSearch->text(), chkKubetu->isChecked(),
                                        chkTop->isChecked()};
    editor::replaceAll(*box, request, txtReplace->text());
    mNotFound = true;
    if (request.searchText.isEmpty()) return;
    chkTop->setChecked(false);
    editor::focusTextBox(*box);
}

void frmReplace::cmdCancel_Click() {
    close();
}

namespace editor {

void showReplaceDialog(const QString& selectedText) {
    platform::showOrRaise<frmReplace>(
        [&] { return new frmReplace(app::MainForm(), selectedText); });
}

}  // namespace editor
}  // namespace morisora
