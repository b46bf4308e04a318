#pragma once
// The search dialog: modeless, owned by the frame, one at a time.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/modeless_form.h"

namespace morisora {

class frmSearch : public platform::ModelessForm {
    Q_OBJECT
  public:
    // The load: enters the loaded windows and prefills the search box with
    // the editor's selected text.
    frmSearch(QWidget* owner, const QString& selectedText);

    QLabel* lblSearch;
    QLineEdit* txtSearch;
    QCheckBox* chkKubetu;
    QCheckBox* chkTop;
    QPushButton* cmdSearch;
    QPushButton* cmdCancel;

  private:
    void cmdSearch_Click();
    void cmdCancel_Click();
};

namespace editor {
// mnuSearch: shows the dialog, or brings the open one to the front.
void showSearchDialog(const QString& selectedText);
}  // namespace editor

}  // namespace morisora
