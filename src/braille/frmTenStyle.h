#pragma once
// The braille format dialog: paper, cells per line, lines per page and the
// overflow warning for the next conversion. Modeless, without an owner.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/modeless_form.h"

namespace morisora {

class frmTenStyle : public platform::ModelessForm {
    Q_OBJECT
  public:
    frmTenStyle();

    QComboBox* cboPaper;
    QLineEdit* txtChar;
    QPushButton* cmdCharUp;
    QPushButton* cmdCharDown;
    QLabel* lblCharMin;
    QLabel* lblCharMax;
    QLineEdit* txtClmn;
    QPushButton* cmdClmnUp;
    QPushButton* cmdClmnDown;
    QLabel* lblClmnMin;
    QLabel* lblClmnMax;
    QCheckBox* chkCheckP;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The paper selection: both fields and both maxima from the paper chosen.
    void cboPaper_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void cmdCharUp_Click();
    void cmdCharDown_Click();
    void cmdClmnUp_Click();
    void cmdClmnDown_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
};

}  // namespace morisora
