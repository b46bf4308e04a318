// The conversion command (F5): the editor's text into the braille window.
#include "app/app_commands.h"
#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/frmTenji.h"
#include "conversion/conversion_run.h"
#include "conversion/scratch_file.h"
#include "editor/editor_commands.h"
#include "editor/frmEdit.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/settings.h"

namespace morisora::braille {
namespace {

using namespace mdlEdit;

const QString kOtherFormsOpen = QStringLiteral("点訳するテキスト以外のフォームを閉じてください");
const QString kNoText = QStringLiteral("何かテキストを入力してください");

QString toQString(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

void warn(const QString& message) {
    platform::msgBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kAppTitle);
}

// The run's questions and messages as message boxes.
class MessageBoxPrompter : public conversion::RunPrompter {
  public:
    bool continuePastPage(std::u16string_view question, std::u16string_view title) override {
        return platform::msgBox(toQString(question), platform::MsgButtons::YesNo,
                                platform::MsgIcon::None,
                                toQString(title)) == platform::MsgAnswer::Yes;
    }
    void warn(std::u16string_view message) override { braille::warn(toQString(message)); }
    // As before saving: the user decides, and the default is not to convert.
    bool convertDespiteLosses(std::u16string_view question) override {
        return platform::msgBox(toQString(question), platform::MsgButtons::YesNo,
                                platform::MsgIcon::Warning, kAppTitle,
                                platform::MsgAnswer::No) == platform::MsgAnswer::Yes;
    }
};

frmEdit* editorWindow() {
    if (frmEdit* e = editor::ActiveEditor()) return e;
    return platform::LoadedWindows::instance().find<frmEdit>();
}

}  // namespace

frmTenji* OpenBrailleWindow(frmMain& frame) {
    auto* window = new frmTenji;
    window->Form_Load();
    frame.addChild(window);
    frame.tileHorizontally();
    // Fixed single border: the tiled size is the window's size, larger when
    // the zoom's page needs it.
    window->setFixedSize(window->size());
    window->fitToZoom();
    return window;
}

// A message box of the run hands the keyboard back to whichever window the
// system picks (the editor, whose text box had the focus): the braille
// window takes it, now or as soon as the frame is active again.
void activateBrailleWindow(frmMain& frame, frmTenji& window) {
    frame.activateWindow();
    frame.mdiArea()->setActiveSubWindow(&window);
    window.picTenji->setFocus(Qt::OtherFocusReason);
}

void ConvertToBraille() {
    gEditorOnly = false;
    gCheckView = true;
    gOverflowAsked = false;

    if (platform::LoadedWindows::instance().count() > 2) {
        warn(kOtherFormsOpen);
        return;
    }
    frmMain* frame = app::MainForm();
    frmEdit* editor = editorWindow();
    if (!frame || !editor) return;
    if (editor->txtEdit->isTextEmpty()) {
        warn(kNoText);
        return;
    }
    editor->txtEdit->setFocus();
    frmTenji* window = OpenBrailleWindow(*frame);

    conversion::DiskScratch scratch(conversion::defaultScratchFolders());
    MessageBoxPrompter prompter;
    const auto notation =
        gStandardNotation ? conversion::Notation::Standard : conversion::Notation::Basic;
    conversion::RunContext run{{gCharsPerLine, gLinesPerPage, gWarnOverflow, notation},
                               window->runLists,
                               gBrailleLineCount,
                               gOverflowAsked,
                               scratch,
                               prompter};
    switch (conversion::runConversion(editor->txtEdit->Text().toStdU16String(), run)) {
        case conversion::RunEnd::Completed:
            window->fitToLineNumbers();
            DrawBraillePage();
            window->vsTenji->setMaximum(gBrailleLineCount);
            // The keys go to the page, and a screen reader reads its first line.
            activateBrailleWindow(*frame, *window);
            break;
        case conversion::RunEnd::Stopped:
            window->close();
            break;
        case conversion::RunEnd::Aborted:
            break;
        case conversion::RunEnd::LimitExceeded:
            // Past a limit with lines stored, the window keeps them as after
            // the word-spacing abort; with none, there is nothing to show.
            if (gBrailleLineCount == 0) window->closeWithoutConfirmation();
            break;
        case conversion::RunEnd::ScratchFailed:
        case conversion::RunEnd::Declined:
            // Nothing was stored: no document to confirm the loss of.
            window->closeWithoutConfirmation();
            break;
    }
}

void SetStandardNotation(bool on) {
    gStandardNotation = on;
    platform::writeStandardNotation(on);
}

}  // namespace morisora::braille
