#include "editor/frmEdit.h"

#include "app/app_commands.h"
#include "app/app_icon.h"
#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/braille_file_commands.h"
#include "braille/translate_command.h"
#include "editor/document_files.h"
#include "editor/editing_commands.h"
#include "editor/editor_commands.h"
#include "editor/frmReplace.h"
#include "editor/frmSearch.h"
#include "platform/fonts.h"
#include "platform/loaded_windows.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "printing/printing_commands.h"

namespace morisora {

using namespace mdlEdit;

frmEdit::frmEdit() {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowIcon(documentIcon());
    resize(platform::pixelsFromTwipsX(10290), platform::pixelsFromTwipsY(7515));

    txtEdit = new platform::TextBox(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setAccessibleName(QStringLiteral("点訳するテキスト"));
    QFont font(platform::kMsGothic);
    font.setPointSizeF(11.25);
    txtEdit->setFont(font);
    // The box fills the client area and follows every resize of the window.
    setWidget(txtEdit);

    buildMenus();
    connectMenus();
    connect(txtEdit, &QPlainTextEdit::textChanged, this, &frmEdit::txtEdit_Change);
    // Cut, copy, paste and select all are the menu's: the box lets their
    // keys through to it.
    txtEdit->setMenuShortcuts(
        {mnuCut->shortcut(), mnuCopy->shortcut(), mnuPaste->shortcut(), mnuAllSel->shortcut()});
}

void frmEdit::buildMenus() {
    using platform::addItem;
    using platform::addSubmenu;
    using platform::newMenu;

    mnuFile = newMenu(this, "mnuFile", QStringLiteral("ファイル(&F)"));
    mnuNew = addItem(mnuFile, "mnuNew", QStringLiteral("新規作成(&N)"), Qt::CTRL | Qt::Key_N);
    mnuOpen = addItem(mnuFile, "mnuOpen", QStringLiteral("開く(&O)..."), Qt::CTRL | Qt::Key_O);
    mnuOpenBraille =
        addItem(mnuFile, "mnuOpenBraille", QStringLiteral("点字ファイルを開く(&R)..."));
    mnuClose = addItem(mnuFile, "mnuClose", QStringLiteral("閉じる(&C)"));
    mnuFile->addSeparator();
    mnuSave = addItem(mnuFile, "mnuSave", QStringLiteral("上書き保存(&S)"), Qt::CTRL | Qt::Key_S);
    mnuSaveAs = addItem(mnuFile, "mnuSaveAs", QStringLiteral("名前を付けて保存(&A)..."));
    mnuFile->addSeparator();
    mnuPrint = addItem(mnuFile, "mnuPrint", QStringLiteral("印刷(&P)..."), Qt::CTRL | Qt::Key_P);
    mnuPageStyle = addItem(mnuFile, "mnuPageStyle", QStringLiteral("ページ設定(&S)..."));
    mnuFile->addSeparator();
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("終わる(&X)"));

    mnuEdit = newMenu(this, "mnuEdit", QStringLiteral("編集(&E)"));
    mnuCut = addItem(mnuEdit, "mnuCut", QStringLiteral("切り取り(&T)"), Qt::CTRL | Qt::Key_X);
    mnuCopy = addItem(mnuEdit, "mnuCopy", QStringLiteral("コピー(&C)"), Qt::CTRL | Qt::Key_C);
    mnuPaste = addItem(mnuEdit, "mnuPaste", QStringLiteral("貼り付け(&P)"), Qt::CTRL | Qt::Key_V);
    mnuEdit->addSeparator();
    mnuAllSel = addItem(mnuEdit, "mnuAllSel", QStringLiteral("全て選択(&A)"), Qt::CTRL | Qt::Key_A);
    mnuEdit->addSeparator();
    mnuSearch = addItem(mnuEdit, "mnuSearch", QStringLiteral("検索(&F)..."), Qt::CTRL | Qt::Key_F);
    mnuReplace = addItem(mnuEdit, "mnuReplace", QStringLiteral("置換(&R)..."));
    mnuStrConvert = addSubmenu(mnuEdit, "mnuStrConvert", QStringLiteral("文字列一括変換(&S)"));
    mnuLcase = addItem(mnuStrConvert, "mnuLcase", QStringLiteral("小文字変換(&L)"));
    mnuUcase = addItem(mnuStrConvert, "mnuUcase", QStringLiteral("大文字変換(&U)"));
    mnuHiragana = addItem(mnuStrConvert, "mnuHiragana", QStringLiteral("ひらがな変換(&H)"));
    mnuKatakana = addItem(mnuStrConvert, "mnuKatakana", QStringLiteral("カタカナ変換(&K)"));
    mnuNarrow = addItem(mnuStrConvert, "mnuNarrow", QStringLiteral("半角変換(&N)"));
    mnuWide = addItem(mnuStrConvert, "mnuWide", QStringLiteral("全角変換(&W)"));

    mnuView = newMenu(this, "mnuView", QStringLiteral("表示(&V)"));
    mnuFont = addItem(mnuView, "mnuFont", QStringLiteral("フォントの設定(&F)..."));
    mnuColor = addSubmenu(mnuView, "mnuColor", QStringLiteral("色の設定(&C)"));
    mnuStrColor = addItem(mnuColor, "mnuStrColor", QStringLiteral("文字列(&S)..."));
    mnuBackColor = addItem(mnuColor, "mnuBackColor", QStringLiteral("背景(&B)..."));

    mnuBraille = newMenu(this, "mnuBraille", QStringLiteral("点字(&B)"));
    mnuConvert =
        addItem(mnuBraille, "mnuConvert", QStringLiteral("点字にコンバート(&C)"), Qt::Key_F5);
    mnuAutoKana =
        addItem(mnuBraille, "mnuAutoKana", QStringLiteral("自動点訳用かなに変換(&K)"), Qt::Key_F6);
    mnuTenStyle = addItem(mnuBraille, "mnuTenStyle", QStringLiteral("点字文書の書式(&S)"));
    mnuNotation = addItem(mnuBraille, "mnuNotation", QStringLiteral("標準の点字表記で点訳(&N)"));
    mnuNotation->setCheckable(true);
    mnuNotation->setChecked(gStandardNotation);

    mnuHelp = newMenu(this, "mnuHelp", QStringLiteral("ヘルプ(&H)"));
    mnuVar = addItem(mnuHelp, "mnuVar", QStringLiteral("バージョン情報(&A)..."));
}

void frmEdit::connectMenus() {
    const std::pair<QAction*, void (frmEdit::*)()> handlers[] = {
        {mnuNew, &frmEdit::mnuNew_Click},
        {mnuOpen, &frmEdit::mnuOpen_Click},
        {mnuOpenBraille, &frmEdit::mnuOpenBraille_Click},
        {mnuClose, &frmEdit::mnuClose_Click},
        {mnuSave, &frmEdit::mnuSave_Click},
        {mnuSaveAs, &frmEdit::mnuSaveAs_Click},
        {mnuPrint, &frmEdit::mnuPrint_Click},
        {mnuPageStyle, &frmEdit::mnuPageStyle_Click},
        {mnuExit, &frmEdit::mnuExit_Click},
        {mnuCut, &frmEdit::mnuCut_Click},
        {mnuCopy, &frmEdit::mnuCopy_Click},
        {mnuPaste, &frmEdit::mnuPaste_Click},
        {mnuAllSel, &frmEdit::mnuAllSel_Click},
        {mnuSearch, &frmEdit::mnuSearch_Click},
        {mnuReplace, &frmEdit::mnuReplace_Click},
        {mnuLcase, &frmEdit::mnuLcase_Click},
        {mnuUcase, &frmEdit::mnuUcase_Click},
        {mnuHiragana, &frmEdit::mnuHiragana_Click},
        {mnuKatakana, &frmEdit::mnuKatakana_Click},
        {mnuNarrow, &frmEdit::mnuNarrow_Click},
        {mnuWide, &frmEdit::mnuWide_Click},
        {mnuFont, &frmEdit::mnuFont_Click},
        {mnuStrColor, &frmEdit::mnuStrColor_Click},
        {mnuBackColor, &frmEdit::mnuBackColor_Click},
        {mnuConvert, &frmEdit::mnuConvert_Click},
        {mnuAutoKana, &frmEdit::mnuAutoKana_Click},
        {mnuTenStyle, &frmEdit::mnuTenStyle_Click},
        {mnuNotation, &frmEdit::mnuNotation_Click},
        {mnuVar, &frmEdit::mnuVar_Click},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

QList<QMenu*> frmEdit::menus() const {
    return {mnuFile, mnuEdit, mnuView, mnuBraille, mnuHelp};
}

void frmEdit::Form_Load() {
    platform::LoadedWindows::instance().load(this);
    gEditorOnly = true;
    txtEdit->setText(QString());
    bool linesBroken = false;
    if (!gFilePath.isEmpty()) {
        setWindowTitle(gFilePath);
        QString text = editor::readDocumentText(gFilePath);
        linesBroken = editor::offerToBreakLongLines(text);
        txtEdit->setText(text);
    } else {
        setWindowTitle(kUntitled);
    }
    txtEdit_Change();
    // Broken lines are a change the file does not have yet.
    if (!linesBroken) txtEdit->Tag.clear();
}

void frmEdit::txtEdit_Change() {
    const bool e = !txtEdit->isTextEmpty();
    for (QAction* a :
         {mnuCut, mnuCopy, mnuAllSel, mnuSearch, mnuReplace, mnuStrConvert->menuAction()})
        a->setEnabled(e);
    txtEdit->Tag = kModified;
}

bool frmEdit::queryClose() {
    if (txtEdit->Tag != kModified) return true;
    const auto answer = platform::msgBox(
        windowTitle() + QStringLiteral("　を保存しますか？"), platform::MsgButtons::YesNoCancel,
        platform::MsgIcon::Question, kAppTitle, platform::MsgAnswer::Yes);
    if (answer == platform::MsgAnswer::Cancel) return false;
    if (answer == platform::MsgAnswer::No) return true;
    // The save works on the active child: make it this window.
    txtEdit->setFocus();
    if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    editor::SaveDocument();
    // No write (dialog cancelled, write failed): closing would lose the text.
    return txtEdit->Tag != kModified;
}

void frmEdit::mnuNew_Click() {
    app::NewDocument();
}
void frmEdit::mnuOpen_Click() {
    editor::OpenDocument();
}
void frmEdit::mnuOpenBraille_Click() {
    braille::OpenBrailleFileFromEditor();
}
void frmEdit::mnuClose_Click() {
    close();
}
void frmEdit::mnuSave_Click() {
    editor::SaveDocument();
}
void frmEdit::mnuSaveAs_Click() {
    editor::SaveDocumentAs();
}
void frmEdit::mnuExit_Click() {
    app::ExitApplication();
}
void frmEdit::mnuVar_Click() {
    app::ShowVersionInfo();
}

// Editing, search and replace, the conversions, font and colours.
void frmEdit::mnuCut_Click() {
    editor::CutText();
}
void frmEdit::mnuCopy_Click() {
    editor::CopyText();
}
void frmEdit::mnuPaste_Click() {
    editor::PasteText();
}
void frmEdit::mnuAllSel_Click() {
    editor::selectAll(*txtEdit);
}
void frmEdit::mnuSearch_Click() {
    editor::showSearchDialog(txtEdit->SelText());
}
void frmEdit::mnuReplace_Click() {
    editor::showReplaceDialog(txtEdit->SelText());
}
void frmEdit::mnuLcase_Click() {
    editor::convertSelection(*txtEdit, text::CharConversion::LowerCase);
}
void frmEdit::mnuUcase_Click() {
    editor::convertSelection(*txtEdit, text::CharConversion::UpperCase);
}
void frmEdit::mnuHiragana_Click() {
    editor::convertSelection(*txtEdit, text::CharConversion::Hiragana);
}
void frmEdit::mnuKatakana_Click() {
    editor::convertSelection(*txtEdit, text::CharConversion::Katakana);
}
void frmEdit::mnuNarrow_Click() {
    editor::convertSelection(*txtEdit, text::CharConversion::HalfWidth);
}
void frmEdit::mnuWide_Click() {
    editor::convertSelection(*txtEdit, text::CharConversion::FullWidth);
}
void frmEdit::mnuFont_Click() {
    if (frmMain* frame = app::MainForm()) editor::chooseFont(*txtEdit, frame->CommonDialog1);
}
void frmEdit::mnuStrColor_Click() {
    if (frmMain* frame = app::MainForm()) editor::chooseForeColor(*txtEdit, frame->CommonDialog1);
}
void frmEdit::mnuBackColor_Click() {
    if (frmMain* frame = app::MainForm()) editor::chooseBackColor(*txtEdit, frame->CommonDialog1);
}

// Printing, and the braille conversion and its format.
void frmEdit::mnuPrint_Click() {
    printing::PrintTextCommand();
}
void frmEdit::mnuPageStyle_Click() {
    printing::ShowPrinterSetup();
}
void frmEdit::mnuConvert_Click() {
    braille::ConvertToBraille();
}
void frmEdit::mnuAutoKana_Click() {
    braille::TranslateToBrailleKana();
}
void frmEdit::mnuTenStyle_Click() {
    braille::ShowBrailleFormat();
}
void frmEdit::mnuNotation_Click() {
    braille::SetStandardNotation(mnuNotation->isChecked());
}

}  // namespace morisora
