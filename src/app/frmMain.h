#pragma once
// The frame window: the application's main window and its start-up.
#include <QAction>
#include <QMenu>

#include "platform/common_dialog.h"
#include "platform/mdi_frame.h"

namespace morisora {

class frmMain : public platform::MdiFrame {
    Q_OBJECT
  public:
    // Makes the frame, enters it in the loaded windows and runs its load
    // (start-up), which opens the first editor window.
    static frmMain* load();

    // The one common dialog of the application.
    platform::CommonDialog CommonDialog1;

    QMenu* mnuFile;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuExit;
    QMenu* mnuHelp;
    QAction* mnuVar;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    frmMain();
    void Form_Load();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuExit_Click();
    void mnuVar_Click();
};

}  // namespace morisora
