#pragma once
// The braille format dialog: paper, cells per line, lines per page and the
// overflow warning for the next conversion. Modeless, without an owner.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

namespace morisora {

class frmTenStyle : public QDialog {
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

    // OK, Cancel, Esc and the close box all end here: the dialog unloads.
    void done(int result) override;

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

namespace braille {
// The number a field or label holds: one or more digits 0-9 and nothing
// else. A field left empty or holding anything else holds no number.
std::optional<int> numberIn(const QString& text);
// Whether a typed character may go into a number field.
bool acceptsTyped(QChar c);
// The beep of a refused keystroke; tests listen in. Empty: the system's beep.
void beep();
void setBeepHook(std::function<void()> hook);
}  // namespace braille

namespace mdlEdit {
// The braille format dialog while it is loaded, else nullptr.
frmTenStyle* BrailleFormatDialog();
}  // namespace mdlEdit

}  // namespace morisora
