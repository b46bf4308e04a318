#include "braille/braille_file_commands.h"

#include <QFileInfo>
#include <QSignalBlocker>

#include "app/app_commands.h"
#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/emboss_dialog.h"
#include "braille/frmTenji.h"
#include "braillefile/back_translation.h"
#include "braillefile/braille_files.h"
#include "editor/document_files.h"
#include "editor/frmEdit.h"
#include "platform/common_dialog.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "text/text_file.h"

namespace morisora::braille {
namespace {

using namespace mdlEdit;

QString toQString(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

void warn(const QString& message) {
    platform::msgBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kAppTitle);
}

void inform(const QString& message) {
    platform::msgBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information, kAppTitle);
}

// The document's caption: the braille file it came from, or the editor's.
std::string captionOf(const frmTenji& window) {
    QString caption = window.documentCaption;
    if (caption.isEmpty()) {
        const auto* editor = platform::LoadedWindows::instance().find<frmEdit>();
        caption = editor ? editor->windowTitle() : kUntitled;
    }
    if (caption != kUntitled) caption = QFileInfo(caption).fileName();
    return caption.toStdString();
}

// The document as patterns; throws BrailleFileError at a cell without one.
braillefile::BrailleLines documentPatterns(const frmTenji& window) {
    return braillefile::patternsOf(window.lstCompText, gBrailleLineCount);
}

std::string brfOf(const frmTenji& window) {
    return braillefile::writeBrf(documentPatterns(window), gLinesPerPage);
}

// The file dialog's name, with .brf added when the user typed none.
QString withExtension(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".brf") : path;
}

}  // namespace

void ExportBrailleFile(frmTenji& window) {
    frmMain* frame = app::MainForm();
    if (!frame) return;
    platform::CommonDialog& dialog = frame->CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = platform::cdl::OFNOverwritePrompt | platform::cdl::OFNHideReadOnly |
                   platform::cdl::OFNPathMustExist;
    dialog.Filter = kBrailleFileFilter;
    dialog.DialogTitle = QStringLiteral("点字ファイルに書き出す");
    dialog.FileName.clear();
    try {
        dialog.ShowSave();
    } catch (const platform::DialogCancelled&) {
        return;
    }
    const QString path = withExtension(dialog.FileName);
    std::string bytes;
    try {
        const auto format = braillefile::formatOfName(path.toStdString());
        bytes = braillefile::writeBrailleFile(format, documentPatterns(window),
                                              {gCharsPerLine, gLinesPerPage},
                                              {captionOf(window), "", ""});
    } catch (const braillefile::BrailleFileError& e) {
        warn(toQString(e.message()));
        return;
    }
    try {
        editor::writeFileReplacing(path, bytes);
    } catch (const text::FileError& e) {
        warn(QStringLiteral("点字ファイル「%1」に書き出せませんでした。\n%2")
                 .arg(path, QString::fromStdString(e.reason())));
    }
}

void EmbossBraille(frmTenji& window) {
    if (gBrailleLineCount <= 0) {
        warn(QStringLiteral("点字プリンタへ出力する点字文書がありません。"));
        return;
    }
    std::string brf;
    try {
        brf = brfOf(window);
    } catch (const braillefile::BrailleFileError& e) {
        warn(toQString(e.message()));
        return;
    }
    EmbossBackend& backend = embossBackend();
    static EmbossTarget last;
    const auto target = backend.chooseTarget(backend.queues(), last);
    if (!target) return;
    last = *target;
    try {
        backend.embosser(*target)->emboss(brf, captionOf(window));
    } catch (const emboss::EmbossError& e) {
        warn(toQString(e.message()) + QStringLiteral("\n点字プリンタへは出力されていません。"));
        return;
    }
    inform(QStringLiteral("点字文書を点字プリンタ %1 へ送りました。").arg(targetName(*target)));
}

bool OpenBrailleFile(frmTenji& window) {
    frmMain* frame = app::MainForm();
    if (!frame) return false;
    platform::CommonDialog& dialog = frame->CommonDialog1;
    dialog.CancelError = true;
    dialog.Flags = platform::cdl::OFNHideReadOnly | platform::cdl::OFNFileMustExist;
    dialog.Filter = kBrailleFileFilter;
    dialog.DialogTitle = QStringLiteral("点字ファイルを開く");
    dialog.FileName.clear();
    try {
        dialog.ShowOpen();
    } catch (const platform::DialogCancelled&) {
        return false;
    }
    const QString path = dialog.FileName;
    std::vector<std::u16string> cells;
    try {
        cells = braillefile::cellNames(braillefile::readBrailleFile(
            braillefile::formatOfName(path.toStdString()), path.toStdString()));
    } catch (const braillefile::BrailleFileError& e) {
        // The window keeps the document it had.
        warn(QStringLiteral("点字ファイル「%1」を開けませんでした。\n%2")
                 .arg(path, toQString(e.message())));
        return false;
    }
    // As a conversion leaves it: the document, no source lines, line 0 on top.
    window.lstBaseText.clear();
    window.lstCompText = std::move(cells);
    gBrailleLineCount = static_cast<int32_t>(window.lstCompText.size());
    window.documentCaption = path;
    window.lineCursor = 0;
    const QSignalBlocker quiet(window.vsTenji);
    window.vsTenji->setMaximum(gBrailleLineCount);
    window.vsTenji->setValue(0);
    window.fitToLineNumbers();
    window.picTenji->cls();
    gTopLine = 0;
    DrawBraillePage();
    window.picTenji->setFocus();
    return true;
}

void OpenBrailleFileFromEditor() {
    if (frmTenji* window = BrailleWindow()) {
        OpenBrailleFile(*window);
        return;
    }
    frmMain* frame = app::MainForm();
    if (!frame) return;
    // One document at a time, as for F5.
    if (platform::LoadedWindows::instance().count() > 2) {
        warn(QStringLiteral("点訳するテキスト以外のフォームを閉じてください"));
        return;
    }
    gEditorOnly = false;
    gCheckView = true;
    frmTenji* window = OpenBrailleWindow(*frame);
    gBrailleLineCount = 0;
    if (!OpenBrailleFile(*window)) window->closeWithoutConfirmation();
}

void BrailleToKana(frmTenji& window) {
    const auto kana = braillefile::kanaOf(window.lstCompText, gBrailleLineCount);
    QString text;
    for (size_t i = 0; i < kana.lines.size(); ++i) {
        if (i > 0) text += QStringLiteral("\r\n");
        text += toQString(kana.lines[i]);
    }

    // One document at a time: the editor's text gives way only when the user agrees.
    frmEdit* editor = platform::LoadedWindows::instance().find<frmEdit>();
    if (editor && !editor->txtEdit->isTextEmpty()) {
        const auto answer = platform::msgBox(
            QStringLiteral("編集中の文書を、点字をかなに戻した文書で置き換えますか？"),
            platform::MsgButtons::YesNo, platform::MsgIcon::Question, kAppTitle,
            platform::MsgAnswer::No);
        if (answer != platform::MsgAnswer::Yes) return;
        // Unsaved changes get the editor's own question first.
        if (!editor->queryClose()) return;
    }
    if (!editor) {
        app::NewDocument();
        editor = platform::LoadedWindows::instance().find<frmEdit>();
        if (!editor) return;
    }
    editor->txtEdit->setText(text);
    editor->setWindowTitle(kUntitled);
    if (frmMain* frame = app::MainForm()) frame->mdiArea()->setActiveSubWindow(editor);
    editor->txtEdit->setFocus();
    if (kana.cellsKept) inform(toQString(braillefile::kCellsKeptNotice));
}

}  // namespace morisora::braille
