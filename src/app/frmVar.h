#pragma once
// The version dialog: modeless, owned by the frame, one at a time.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace morisora {

class frmVar : public QDialog {
    Q_OBJECT
  public:
    explicit frmVar(QWidget* owner);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* cmdOk;

    // OK, Esc and the close box all end here: the dialog unloads.
    void done(int result) override;

  private:
    void cmdOk_Click();
};

}  // namespace morisora
