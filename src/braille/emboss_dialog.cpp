#include "braille/emboss_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/app_commands.h"
#include "app/frmMain.h"

namespace morisora::braille {
namespace {

class EmbossDialog : public QDialog {
  public:
    EmbossDialog(const QStringList& queues, const EmbossTarget& last, QWidget* parent)
        : QDialog(parent) {
        setObjectName(QStringLiteral("frmEmboss"));
        setWindowTitle(QStringLiteral("点字プリンタへ出力"));
        auto* layout = new QVBoxLayout(this);

        optCups = new QRadioButton(QStringLiteral("CUPS のプリンタ(&C)"), this);
        optCups->setObjectName(QStringLiteral("optCups"));
        lstQueues = new QListWidget(this);
        lstQueues->setObjectName(QStringLiteral("lstQueues"));
        lstQueues->setAccessibleName(QStringLiteral("CUPS のプリンタ"));
        lstQueues->addItems(queues);
        const int lastRow = static_cast<int>(queues.indexOf(last.queue));
        lstQueues->setCurrentRow(lastRow >= 0 ? lastRow : 0);

        optRaw = new QRadioButton(QStringLiteral("ネットワークの点字プリンタ(&N)"), this);
        optRaw->setObjectName(QStringLiteral("optRaw"));
        txtHost = new QLineEdit(last.host, this);
        txtHost->setObjectName(QStringLiteral("txtHost"));
        txtPort = new QSpinBox(this);
        txtPort->setObjectName(QStringLiteral("txtPort"));
        txtPort->setRange(1, 65535);
        txtPort->setValue(last.port);
        auto* raw = new QFormLayout;
        raw->addRow(QStringLiteral("ホスト名または IP アドレス(&H):"), txtHost);
        raw->addRow(QStringLiteral("ポート(&P):"), txtPort);

        layout->addWidget(optCups);
        layout->addWidget(lstQueues);
        layout->addWidget(optRaw);
        layout->addLayout(raw);

        auto* buttons = new QDialogButtonBox(this);
        cmdOK = buttons->addButton(QStringLiteral("出力(&O)"), QDialogButtonBox::AcceptRole);
        cmdOK->setObjectName(QStringLiteral("cmdOK"));
        auto* cancel =
            buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        // Without a queue there is only the raw port to offer.
        optCups->setEnabled(!queues.isEmpty());
        (queues.isEmpty() || !last.cups ? optRaw : optCups)->setChecked(true);
        for (QRadioButton* b : {optCups, optRaw})
            connect(b, &QRadioButton::toggled, this, [this] { enableFields(); });
        connect(txtHost, &QLineEdit::textChanged, this, [this] { enableFields(); });
        enableFields();
    }

    EmbossTarget target() const {
        EmbossTarget t;
        t.cups = optCups->isChecked();
        if (lstQueues->currentItem()) t.queue = lstQueues->currentItem()->text();
        t.host = txtHost->text().trimmed();
        t.port = txtPort->value();
        return t;
    }

  private:
    void enableFields() {
        lstQueues->setEnabled(optCups->isChecked());
        txtHost->setEnabled(optRaw->isChecked());
        txtPort->setEnabled(optRaw->isChecked());
        cmdOK->setEnabled(optCups->isChecked() ? lstQueues->currentItem() != nullptr
                                               : !txtHost->text().trimmed().isEmpty());
    }

    QRadioButton* optCups;
    QRadioButton* optRaw;
    QListWidget* lstQueues;
    QLineEdit* txtHost;
    QSpinBox* txtPort;
    QPushButton* cmdOK;
};

class QtEmbossBackend : public EmbossBackend {
  public:
    QStringList queues() override {
        QStringList names;
        for (const auto& q : emboss::cupsQueues()) names << QString::fromStdString(q);
        return names;
    }
    std::optional<EmbossTarget> chooseTarget(const QStringList& queues,
                                             const EmbossTarget& last) override {
        EmbossDialog dialog(queues, last, app::MainForm());
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.target();
    }
    std::unique_ptr<emboss::Embosser> embosser(const EmbossTarget& t) override {
        if (t.cups) return std::make_unique<emboss::CupsEmbosser>(t.queue.toStdString());
        return std::make_unique<emboss::RawPortEmbosser>(t.host.toStdString(),
                                                         static_cast<uint16_t>(t.port));
    }
};

EmbossBackend*& installed() {
    static EmbossBackend* backend = nullptr;
    return backend;
}

}  // namespace

void setEmbossBackend(EmbossBackend* backend) {
    installed() = backend;
}

EmbossBackend& embossBackend() {
    static QtEmbossBackend qt;
    return installed() ? *installed() : qt;
}

QString targetName(const EmbossTarget& t) {
    return t.cups ? t.queue : QStringLiteral("%1:%2").arg(t.host).arg(t.port);
}

}  // namespace morisora::braille
