// The single-document rule, the end of the application and the version
// dialog.
#include <memory>

#include "app/app_commands.h"
#include "app/frmMain.h"
#include "app/frmVar.h"
#include "app/mdlEdit.h"
#include "editor/frmEdit.h"
#include "platform/application.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/modeless_form.h"

namespace morisora::app {

using namespace mdlEdit;
using platform::LoadedWindows;

frmMain* MainForm() {
    return LoadedWindows::instance().find<frmMain>();
}

void NewDocument() {
    if (LoadedWindows::instance().count() > 1) {
        platform::msgBox(kTooManyForms, platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                         kAppTitle);
        return;
    }
    frmMain* frame = MainForm();
    if (!frame) return;
    // A load that fails (the file cannot be read) leaves no window behind.
    auto editor = std::make_unique<frmEdit>();
    editor->Form_Load();
    if (!frame->isVisible()) frame->show();
    frmEdit* shown = editor.release();
    frame->addChild(shown);
    // Covers the client area without being maximised.
    const QSize client = frame->clientSize();
    shown->resize(client);
    shown->move(0, 0);
}

void ExitApplication() {
    LoadedWindows& loaded = LoadedWindows::instance();
    for (int i = loaded.count() - 1; i >= 0; --i) {
        QWidget* editor = qobject_cast<frmEdit*>(loaded.at(i));
        if (!editor) continue;
        editor->close();
        if (loaded.isLoaded(editor)) return;  // the close question was cancelled
    }
    platform::endApplication();
}

void ShowVersionInfo() {
    platform::showOrRaise<frmVar>([] { return new frmVar(MainForm()); });
}

}  // namespace morisora::app
