#pragma once
// The replace dialog: modeless, owned by the frame, one at a time.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/modeless_form.h"

namespace morisora {

class frmReplace : public platform::ModelessForm {
    Q_OBJECT
  public:
    // The load: enters the loaded windows and prefills the search box with
    // the editor's selected text.
    frmReplace(QWidget* owner, const QString& selectedText);

    QLabel* lblSearch;
    QLineEdit* txtSearch;
    QLabel* lblReplace;
    QLineEdit* txtReplace;
    QCheckBox* chkKubetu;
    QCheckBox* chkTop;
    QPushButton* cmdNext;
    QPushButton* cmdReplace;
    QPushButton* cmdReplaceAll;
    QPushButton* cmdCancel;

    // True when the last search of a Replace press found nothing.
    bool mNotFound = false;

  private:
    void cmdNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdCancel_Click();
};

namespace editor {
// mnuReplace: shows the dialog, or brings the open one to the front.
void showReplaceDialog(const QString& selectedText);
}  // namespace editor

}  // namespace morisora
