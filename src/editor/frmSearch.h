#pragma once
// The search dialog: modeless, owned by the frame, one at a time.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace morisora {

class frmSearch : public QDialog {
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

    // Cancel, Esc and the close box all end here: the dialog unloads.
    void done(int result) override;

  private:
    void cmdSearch_Click();
    void cmdCancel_Click();
};

namespace editor {
// mnuSearch: shows the dialog, or brings the open one to the front.
void showSearchDialog(const QString& selectedText);
}  // namespace editor

}  // namespace morisora
