#pragma once
// The common dialog's Qt backend: Qt's own (non-native) dialogs, with the
// flags translated into their options.
#include <QCheckBox>
#include <QFileDialog>

#include "platform/common_dialog.h"

namespace morisora::platform {

// The open or save dialog. The open dialog carries the read-only check box;
// the checks the flags ask for (path and file must exist, overwrite
// question) are made on OK, before the dialog closes.
class FileDialog : public QFileDialog {
    Q_OBJECT
  public:
    enum class Mode { Open, Save };
    FileDialog(Mode mode, const FileDialogSetup& setup, QWidget* parent = nullptr);

    QCheckBox* readOnlyBox() const { return readOnly_; }  // nullptr when hidden
    QString chosenFile() const;

  public slots:
    void accept() override;

  private:
    Mode mode_;
    int32_t flags_;
    QCheckBox* readOnly_ = nullptr;
};

class QtCommonDialog : public CommonDialogBackend {
  public:
    std::optional<OpenDialogResult> showOpen(const FileDialogSetup& setup) override;
    std::optional<QString> showSave(const FileDialogSetup& setup) override;
    std::optional<QColor> showColor(const QColor& initial, int32_t flags) override;
    std::optional<FontValues> showFont(const FontValues& initial, int32_t flags) override;
    bool showPrint(PrintValues& values) override;
    bool showPrintSetup(int32_t flags) override;
};

}  // namespace morisora::platform
