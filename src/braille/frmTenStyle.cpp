#include "braille/frmTenStyle.h"

#include <QKeyEvent>

#include "app/app_icon.h"
#include "braille/braille_commands.h"
#include "braille/paper_table.h"
#include "platform/beep.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/loaded_windows.h"
#include "platform/twips.h"

namespace morisora {
namespace {

QFont gothic(double points) {
    QFont font(platform::kMsPGothic);
    font.setPointSizeF(points);
    return font;
}

template <typename W>
W* control(QWidget* parent, const char* name, double points) {
    auto* w = platform::controls::make<W>(parent, name);
    w->setFont(gothic(points));
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height) {
    auto* l = control<QLabel>(parent, name, 9);
    l->setText(text);
    platform::placeInTwips(l, left, top, width, height);
    return l;
}

QLineEdit* numberField(QWidget* parent, const char* name, int top) {
    auto* t = control<QLineEdit>(parent, name, 9.75);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setMaxLength(2);
    // Digits come from the keys themselves: an input method would bring
    // full-width digits the field refuses.
    t->setAttribute(Qt::WA_InputMethodEnabled, false);
    platform::placeInTwips(t, 720, top, 975, 330);
    return t;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double points,
                    int left, int top, int width, int height) {
    auto* b = control<QPushButton>(parent, name, points);
    b->setText(caption);
    platform::placeInTwips(b, left, top, width, height);
    return b;
}

}  // namespace

frmTenStyle::frmTenStyle()
    : ModelessForm(nullptr,
                   Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint,
                   "frmTenStyle", QStringLiteral("点字文書の書式")) {
    setWindowIcon(brailleIcon());
    setFont(gothic(9.75));

    label(this, nullptr, QStringLiteral("用紙"), 255, 280, 480, 255);
    cboPaper = control<QComboBox>(this, "cboPaper", 9);
    cboPaper->setEditable(false);
    platform::placeInTwips(cboPaper, 720, 240, 2295, 300);

    label(this, nullptr, QStringLiteral("字数"), 240, 900, 375, 255);
    txtChar = numberField(this, "txtChar", 840);
    // Read with the caption beside it; the range follows the paper.
    txtChar->setAccessibleName(QStringLiteral("字数"));
    cmdCharUp = button(this, "cmdCharUp", QStringLiteral("▲"), 8.25, 1680, 840, 255, 165);
    cmdCharDown = button(this, "cmdCharDown", QStringLiteral("▼"), 8.25, 1680, 1005, 255, 165);
    lblCharMin = label(this, "lblCharMin", QStringLiteral("10"), 2280, 900, 255, 255);
    label(this, nullptr, QStringLiteral("～"), 2520, 900, 240, 255);
    lblCharMax = label(this, "lblCharMax", {}, 2760, 900, 255, 255);
    label(this, nullptr, QStringLiteral("字"), 3000, 900, 255, 255);

    label(this, nullptr, QStringLiteral("行数"), 240, 1520, 375, 255);
    txtClmn = numberField(this, "txtClmn", 1440);
    txtClmn->setAccessibleName(QStringLiteral("行数"));
    cmdClmnUp = button(this, "cmdClmnUp", QStringLiteral("▲"), 8.25, 1680, 1440, 255, 165);
    cmdClmnDown = button(this, "cmdClmnDown", QStringLiteral("▼"), 8.25, 1680, 1605, 255, 165);
    lblClmnMin = label(this, "lblClmnMin", QStringLiteral("10"), 2280, 1500, 255, 255);
    label(this, nullptr, QStringLiteral("～"), 2520, 1500, 240, 255);
    lblClmnMax = label(this, "lblClmnMax", {}, 2760, 1500, 255, 255);
    label(this, nullptr, QStringLiteral("行"), 3000, 1500, 255, 255);

    chkCheckP = control<QCheckBox>(this, "chkCheckP", 9);
    chkCheckP->setText(QStringLiteral("１ページ内に入らないときはメッセージを出す"));
    platform::placeInTwips(chkCheckP, 240, 1920, 3735, 255);

    cmdOK = button(this, "cmdOK", QStringLiteral("OK"), 9, 120, 2400, 2295, 375);
    cmdOK->setDefault(true);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("キャンセル"), 9, 2520, 2400, 1335, 375);

    // The ▲/▼ buttons are clicked, never defaults: Enter stays with OK.
    for (QPushButton* b : {cmdCharUp, cmdCharDown, cmdClmnUp, cmdClmnDown}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    for (QLineEdit* field : {txtChar, txtClmn}) field->installEventFilter(this);

    connect(cboPaper, &QComboBox::activated, this, &frmTenStyle::cboPaper_Click);
    connect(cmdCharUp, &QPushButton::clicked, this, &frmTenStyle::cmdCharUp_Click);
    connect(cmdCharDown, &QPushButton::clicked, this, &frmTenStyle::cmdCharDown_Click);
    connect(cmdClmnUp, &QPushButton::clicked, this, &frmTenStyle::cmdClmnUp_Click);
    connect(cmdClmnDown, &QPushButton::clicked, this, &frmTenStyle::cmdClmnDown_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTenStyle::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTenStyle::cmdCancel_Click);

    // 4005 twips wide; as tall as its controls need, whatever the title bar.
    setFixedSize(platform::pixelsFromTwipsX(4005 - 30),
                 platform::pixelsFromTwipsY(2400 + 375 + 165));

    Form_Load();
}

void frmTenStyle::Form_Load() {
    platform::LoadedWindows::instance().load(this);
    for (const auto& paper : braille::kPapers)
        cboPaper->addItem(
            QString::fromUtf16(paper.entry.data(), static_cast<qsizetype>(paper.entry.size())));
    braille::LoadBrailleFormat();
}

bool frmTenStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == txtChar || watched == txtClmn)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Backspace types a character, which is refused; Delete, the arrows,
        // Tab, Enter and Esc type none and go their way.
        const bool types =
            key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
        if (types && !braille::acceptsTyped(key->key() == Qt::Key_Backspace ? QChar(u'\b')
                                                                            : key->text()[0])) {
            platform::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTenStyle::cboPaper_Click() {
    const int index = cboPaper->currentIndex();
    if (index < 0 || index >= static_cast<int>(braille::kPapers.size())) return;
    const auto& paper = braille::kPapers[static_cast<size_t>(index)];
    txtChar->setText(QString::number(paper.maxCharsPerLine));
    txtClmn->setText(QString::number(paper.maxLinesPerPage));
    lblCharMax->setText(txtChar->text());
    lblClmnMax->setText(txtClmn->text());
    txtChar->setAccessibleDescription(
        QStringLiteral("%1～%2字").arg(lblCharMin->text(), lblCharMax->text()));
    txtClmn->setAccessibleDescription(
        QStringLiteral("%1～%2行").arg(lblClmnMin->text(), lblClmnMax->text()));
}

namespace {

void stepUp(QLineEdit* field, const QLabel* maximum) {
    const auto n = braille::numberIn(field->text());
    const auto max = braille::numberIn(maximum->text());
    if (n && max && *n < *max) field->setText(QString::number(*n + 1));
}

void stepDown(QLineEdit* field) {
    const auto n = braille::numberIn(field->text());
    if (n && *n > braille::kFormatMinimum) field->setText(QString::number(*n - 1));
}

}  // namespace

void frmTenStyle::cmdCharUp_Click() {
    stepUp(txtChar, lblCharMax);
}
void frmTenStyle::cmdCharDown_Click() {
    stepDown(txtChar);
}
void frmTenStyle::cmdClmnUp_Click() {
    stepUp(txtClmn, lblClmnMax);
}
void frmTenStyle::cmdClmnDown_Click() {
    stepDown(txtClmn);
}
void frmTenStyle::cmdOK_Click() {
    braille::ApplyBrailleFormat();
}
void frmTenStyle::cmdCancel_Click() {
    reject();
}

}  // namespace morisora
