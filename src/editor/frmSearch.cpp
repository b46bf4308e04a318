#include "editor/frmSearch.h"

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

frmSearch::frmSearch(QWidget* owner, const QString& selectedText)
    : ModelessForm(owner, kDialogFlags, "frmSearch", QStringLiteral("文字列の検索")) {
    lblSearch = label(this, "lblSearch", QStringLiteral("検索する文字列(&F)："));
    placeInTwips(lblSearch, 120, 120, 2175, 255);
    txtSearch = lineEdit(this, "txtSearch");
    placeInTwips(txtSearch, 120, 360, 4455, 270);
    lblSearch->setBuddy(txtSearch);
    chkKubetu = checkBox(this, "chkKubetu",
                         QStringLiteral("大／小文字、全角／半角、カナ／ひらがなを区別する(&K)"));
    placeInTwips(chkKubetu, 120, 840, 4575, 255);
    chkTop = checkBox(this, "chkTop", QStringLiteral("先頭から検索する(&T)"));
    placeInTwips(chkTop, 120, 1200, 4575, 255);
    cmdSearch = button(this, "cmdSearch", QStringLiteral("検索(&S)"));
    placeInTwips(cmdSearch, 4800, 240, 1335, 375);
    cmdSearch->setDefault(true);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("キャンセル"));
    placeInTwips(cmdCancel, 4800, 720, 1335, 375);
    fixClientSize(this, 6210, 4800 + 1335, 1200 + 255);

    setTabOrder(txtSearch, cmdSearch);
    setTabOrder(cmdSearch, cmdCancel);
    setTabOrder(cmdCancel, chkKubetu);
    setTabOrder(chkKubetu, chkTop);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearch::cmdCancel_Click);

    // Prefill: typing replaces the selected word.
    txtSearch->setText(selectedText);
    txtSearch->selectAll();
    chkTop->setChecked(true);
    txtSearch->setFocus();

    platform::LoadedWindows::instance().load(this);
}

void frmSearch::cmdSearch_Click() {
    frmEdit* editor = editor::ActiveEditor();
    if (!editor) return;  // the braille window is active, or no editor is open
    const editor::SearchRequest request{txtSearch->text(), chkKubetu->isChecked(),
                                        chkTop->isChecked()};
    if (editor::searchNext(*editor->txtEdit, request, editor::kSearchDone) ==
        editor::PressResult::EmptySearch)
        return;
    chkTop->setChecked(false);
    editor::focusTextBox(*editor->txtEdit);
}

void frmSearch::cmdCancel_Click() {
    close();
}

namespace editor {

void showSearchDialog(const QString& selectedText) {
    platform::showOrRaise<frmSearch>([&] { return new frmSearch(app::MainForm(), selectedText); });
}

}  // namespace editor
}  // namespace morisora
