#pragma once
// The editor window: the one document, its text box and its menu bar.
#include <QAction>
#include <QMenu>

#include "platform/mdi_frame.h"
#include "platform/text_box.h"

namespace morisora {

class frmEdit : public platform::MdiChild {
    Q_OBJECT
  public:
    frmEdit();

    // The load: enters the loaded windows and takes the document named by
    // gFilePath, or starts untitled. Throws text::FileError when the file
    // cannot be read.
    void Form_Load();

    QList<QMenu*> menus() const override;
    // The close question.
    bool queryClose() override;

    platform::TextBox* txtEdit;

    QMenu* mnuFile;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuOpenBraille;
    QAction* mnuClose;
    QAction* mnuSave;
    QAction* mnuSaveAs;
    QAction* mnuPrint;
    QAction* mnuPageStyle;
    QAction* mnuExit;
    QMenu* mnuEdit;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    QAction* mnuAllSel;
    QAction* mnuSearch;
    QAction* mnuReplace;
    QMenu* mnuStrConvert;
    QAction* mnuLcase;
    QAction* mnuUcase;
    QAction* mnuHiragana;
    QAction* mnuKatakana;
    QAction* mnuNarrow;
    QAction* mnuWide;
    QMenu* mnuView;
    QAction* mnuFont;
    QMenu* mnuColor;
    QAction* mnuStrColor;
    QAction* mnuBackColor;
    QMenu* mnuBraille;
    QAction* mnuConvert;
    QAction* mnuAutoKana;
    QAction* mnuTenStyle;
    QAction* mnuNotation;
    QMenu* mnuHelp;
    QAction* mnuVar;

  private:
    void buildMenus();
    void connectMenus();
    void txtEdit_Change();

    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuOpenBraille_Click();
    void mnuClose_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuPageStyle_Click();
    void mnuExit_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuAllSel_Click();
    void mnuSearch_Click();
    void mnuReplace_Click();
    void mnuLcase_Click();
    void mnuUcase_Click();
    void mnuHiragana_Click();
    void mnuKatakana_Click();
    void mnuNarrow_Click();
    void mnuWide_Click();
    void mnuFont_Click();
    void mnuStrColor_Click();
    void mnuBackColor_Click();
    void mnuConvert_Click();
    void mnuAutoKana_Click();
    void mnuTenStyle_Click();
    void mnuNotation_Click();
    void mnuVar_Click();
};

}  // namespace morisora
