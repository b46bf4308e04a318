#pragma once
// The braille window: holds the braille document of the last conversion and
// shows it as cell pictures, six braille lines at a time, in the check view
// or the mirrored print view.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>
#include <string>
#include <vector>

#include "braille/braille_navigation.h"
#include "braille/picture_box.h"
#include "conversion/conversion_run.h"
#include "platform/mdi_frame.h"

namespace morisora {

class frmTenji : public platform::MdiChild {
    Q_OBJECT
  public:
    frmTenji();

    // The load: enters the loaded windows and draws the empty page.
    void Form_Load();

    QList<QMenu*> menus() const override;
    // The close confirmation.
    bool queryClose() override;
    // Closes the window without its confirmation: for a run that stored
    // nothing, where there is nothing to lose.
    void closeWithoutConfirmation();

    braille::PictureBox* picTenji;
    QScrollArea* scrTenji;  // the page, scrolled sideways when the zoom makes it wide
    QScrollBar* vsTenji;
    QLabel* lblStatus;   // "行 12 / 340　ページ 1 / 15" under the page
    QPushButton* cmdUp;  // never shown
    QPushButton* cmdDown;

    // The run's lists, kept by the window under the names it gives them.
    // A line past the end of the document reads as empty.
    conversion::RunLists runLists;
    std::vector<std::u16string>& lstCompText = runLists.compText;  // the braille document
    std::vector<std::u16string>& lstBaseText = runLists.baseText;  // the source lines
    std::vector<std::filesystem::path> lstTenji;  // pictures of the page being drawn
    std::vector<std::filesystem::path> lstPrint;  // pictures of the cells being printed
    QImage imgTenji;                              // the cell picture loaded last
    // The braille file the document was read from; empty after a conversion.
    QString documentCaption;

    QMenu* mnuFile;
    QAction* mnuClose;
    QAction* mnuSave;    // hidden
    QAction* mnuSaveAs;  // hidden
    QAction* mnuOpenBraille;
    QAction* mnuExport;
    QAction* mnuPrint;  // shown only in the print view
    QAction* mnuEmboss;
    QAction* mnuPageStyle;
    QAction* mnuRealSize;  // checked: the printout's cells at paper braille's dimensions
    QAction* mnuToKana;
    QAction* mnuExit;
    QMenu* mnuView;
    QAction* mnuReverse;
    QAction* mnuZoomIn;
    QAction* mnuZoomOut;
    QAction* mnuZoomReset;
    QAction* mnuLineNumbers;

    // The braille line under the line cursor (0-based), and what the page
    // last told a screen reader of it.
    int32_t lineCursor = 0;
    // The first line of the page as last drawn. The bar's position only
    // until a toggle, which shows line 0 and leaves the bar where it is: the
    // line numbers, the cursor and the status describe the lines shown.
    int32_t pageTop = 0;
    // Who leads when a page taller than the window is moved. A key moves the
    // cursor and the view follows it; the bar and the wheel choose the page's
    // top line, which then comes into view, and the cursor keeps to the lines
    // in view.
    bool cursorLeads = false;
    bool pageLeads = false;
    QString readingShown;

    // The window's size for the zoom and the line numbers: its tiled size at
    // the standard size, larger when the page is, within the frame.
    void fitToZoom();
    // After the document or the line numbers changed: fits the window again
    // when the numbers need another margin than the page was laid out with.
    // True when the page's width changed, so it is to be drawn anew.
    bool fitToLineNumbers();
    // Scrolls the page sideways to where its lines begin: the left in the
    // check view, the right in the mirrored print view.
    void showLineStarts();
    QMenu* mnuHelp;
    QAction* mnuVar;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void unloading() override;

  private:
    void buildControls();
    void buildMenus();
    void Form_Resize();
    void vsTenji_Change();
    void cmdUp_Click();
    void cmdDown_Click();
    void mnuClose_Click();
    void mnuPrint_Click();
    void mnuOpenBraille_Click();
    void mnuExport_Click();
    void mnuEmboss_Click();
    void mnuToKana_Click();
    void mnuPageStyle_Click();
    void mnuExit_Click();
    void mnuReverse_Click();
    void layoutPage();
    void mnuVar_Click();

    QWidget* client_;
    QSize standardSize_;
    int numberMargin_ = braille::kLineNumberMargin;  // the one the page was laid out with
    bool confirmClose_ = true;
};

// Captions of the view toggle.
inline const QString kReverseCaption = QStringLiteral("印刷用に反転して表示(&R)");
inline const QString kToPrintViewCaption = QStringLiteral("印刷用に反転して表示");
inline const QString kToCheckViewCaption = QStringLiteral("確認用に反転して表示");

}  // namespace morisora
