// Open, save and save as: the file commands of the frame and the editor.
#include <QFile>

#include "app/app_commands.h"
#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "editor/document_files.h"
#include "editor/editor_commands.h"
#include "editor/frmEdit.h"
#include "platform/common_dialog.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "text/text_file.h"

namespace morisora::editor {
namespace {

using namespace mdlEdit;
using app::MainForm;

using platform::cdl::OFNHideReadOnly;
using platform::cdl::OFNOverwritePrompt;
using platform::cdl::OFNPathMustExist;
using platform::cdl::OFNReadOnly;

QString reasonOf(const std::exception& e) {
    if (const auto* f = dynamic_cast<const text::FileError*>(&e))
        return QString::fromStdString(f->reason());
    return QString::fromLocal8Bit(e.what());
}

void warn(const QString& text) {
    platform::msgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kAppTitle);
}

void warnOpenFailed(const QString& path, const std::exception& e) {
    warn(QStringLiteral("ファイル「%1」を開けませんでした。\n%2").arg(path, reasonOf(e)));
}

void warnSaveFailed(const QString& path, const std::exception& e) {
    warn(QStringLiteral("ファイル「%1」に保存できませんでした。\n%2\n文書は保存されていません。")
             .arg(path, reasonOf(e)));
}

// A character the code page lacks is saved as "?", which loses it: the user
// decides, and the default is not to save.
bool acceptUnsavableCharacters(const QString& path, const QString& text) {
    const size_t missing = editor::unsavableCharacters(text);
    if (missing == 0) return true;
    const QString question =
        QStringLiteral(
            "この文書には Shift_JIS で保存できない文字が %1 文字あります。"
            "保存すると、その文字は「?」に置き換わります。\n「%2」に保存しますか？")
            .arg(missing)
            .arg(path);
    return platform::msgBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::Warning,
                            kAppTitle, platform::MsgAnswer::No) == platform::MsgAnswer::Yes;
}

// gFilePath is empty again whichever way a command ends.
struct ClearFilePathOnExit {
    ~ClearFilePathOnExit() { gFilePath.clear(); }
};

}  // namespace

frmEdit* ActiveEditor() {
    frmMain* frame = MainForm();
    return frame ? qobject_cast<frmEdit*>(frame->activeChild()) : nullptr;
}

void OpenDocument() {
    if (platform::LoadedWindows::instance().count() >= 2) {
        platform::msgBox(kTooManyForms, platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                         kAppTitle);
        return;
    }
    frmMain* frame = MainForm();
    if (!frame) return;
    platform::CommonDialog& dialog = frame->CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = 0;
    dialog.Filter = editor::kDocumentFilter;
    dialog.DialogTitle = QStringLiteral("ファイルを開く");
    dialog.FileName.clear();
    try {
        dialog.ShowOpen();
        ClearFilePathOnExit clear;
        gFilePath = dialog.FileName;
        try {
            app::NewDocument();
        } catch (const std::exception& e) {
            // No editor is left half-loaded; the frame goes on as before.
            warnOpenFailed(gFilePath, e);
            return;
        }
        if (dialog.Flags & OFNReadOnly) {
            if (frmEdit* editor = ActiveEditor()) editor->txtEdit->setLocked(true);
        }
    } catch (const platform::DialogCancelled&) {
    }
}

void SaveDocument() {
    frmEdit* editor = ActiveEditor();
    if (!editor) return;
    if (editor->windowTitle() == kUntitled) {
        SaveDocumentAs();
        return;
    }
    const QString path = editor->windowTitle();
    if (!acceptUnsavableCharacters(path, editor->txtEdit->Text())) return;
    try {
        WriteDocumentFile(path);
    } catch (const std::exception& e) {
        warnSaveFailed(path, e);
    }
}

void SaveDocumentAs() {
    frmEdit* editor = ActiveEditor();
    frmMain* frame = MainForm();
    if (!editor || !frame) return;
    platform::CommonDialog& dialog = frame->CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = OFNOverwritePrompt | OFNHideReadOnly | OFNPathMustExist;
    dialog.Filter = editor::kDocumentFilter;
    dialog.DialogTitle = QStringLiteral("ファイルの保存");
    if (editor->windowTitle() != kUntitled) dialog.FileName = editor->windowTitle();
    try {
        dialog.ShowSave();
        ClearFilePathOnExit clear;
        gFilePath = dialog.FileName;
        if (!acceptUnsavableCharacters(gFilePath, editor->txtEdit->Text())) return;
        try {
            WriteDocumentFile(gFilePath);
        } catch (const std::exception& e) {
            // The caption keeps naming the file the document came from.
            warnSaveFailed(gFilePath, e);
            return;
        }
        editor->setWindowTitle(gFilePath);
    } catch (const platform::DialogCancelled&) {
    }
}

void WriteDocumentFile(const QString& path) {
    frmEdit* editor = ActiveEditor();
    if (!editor) return;
    editor::writeFileReplacing(path, editor::documentBytes(editor->txtEdit->Text()));
    editor->txtEdit->Tag.clear();
}

}  // namespace morisora::editor
