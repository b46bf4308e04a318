#pragma once
// The version dialog: modeless, owned by the frame, one at a time.
#include <QLabel>
#include <QPushButton>

#include "platform/modeless_form.h"

namespace morisora {

class frmVar : public platform::ModelessForm {
    Q_OBJECT
  public:
    explicit frmVar(QWidget* owner);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* cmdOk;

  private:
    void cmdOk_Click();
};

}  // namespace morisora
