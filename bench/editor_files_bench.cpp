// The editor on large documents, as the user waits for them: opening a
// 50 MB file through 開く (reading, decoding, the text box and its first
// page), and a key typed into a document of one 5 MB line. Its own process,
// so that the peak memory it reports is the opening's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "app/frmMain.h"
#include "editor/document_files.h"
#include "editor/frmEdit.h"
#include "platform/application.h"
#include "platform/common_dialog.h"
#include "platform/fonts.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"

namespace {

using namespace morisora;

class AnswerOk : public platform::MessageBoxBackend {
  public:
    platform::MsgAnswer ask(const platform::MessageBoxRequest&) override {
        return platform::MsgAnswer::Ok;
    }
};

// The open dialog always picks `file`.
class PickFile : public platform::CommonDialogBackend {
  public:
    QString file;
    std::optional<platform::OpenDialogResult> showOpen(const platform::FileDialogSetup&) override {
        return platform::OpenDialogResult{file, false};
    }
    std::optional<QString> showSave(const platform::FileDialogSetup&) override { return file; }
    std::optional<QColor> showColor(const QColor&, int32_t) override { return std::nullopt; }
    std::optional<platform::FontValues> showFont(const platform::FontValues&, int32_t) override {
        return std::nullopt;
    }
    bool showPrint(platform::PrintValues&) override { return false; }
    bool showPrintSetup(int32_t) override { return false; }
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Session {
    Session() {
        platform::setMessageBoxBackend(&answers);
        platform::setCommonDialogBackend(&dialogs);
        platform::setEndApplicationHook([] {});
        frame = frmMain::load();
        QApplication::processEvents();
    }
    ~Session() {
        platform::endApplication();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setCommonDialogBackend(nullptr);
        platform::setMessageBoxBackend(nullptr);
    }
    static frmEdit* editor() { return platform::LoadedWindows::instance().find<frmEdit>(); }
    void closeEditor() {
        if (frmEdit* e = editor()) {
            e->txtEdit->Tag.clear();
            e->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    AnswerOk answers;
    PickFile dialogs;
    frmMain* frame = nullptr;
};

// Lines of hiragana words, Latin letters and digits, as the tests' large
// document has them.
std::string fiftyMegabytes() {
    const std::string line = editor::documentBytes(
        QStringLiteral("てんじ　あいうえお　かきくけこ abcdefghijklmnopqrstuvwxyz 0123456789"));
    std::string bytes;
    bytes.reserve((50 << 20) + line.size());
    while (bytes.size() < (50u << 20)) bytes += line;
    return bytes;
}

void BM_OpenFiftyMegabyteFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.txt"));
    std::ofstream(file.toStdString(), std::ios::binary) << fiftyMegabytes();
    Session session;
    session.dialogs.file = file;
    for (auto _ : state) {
        state.PauseTiming();
        session.closeEditor();
        state.ResumeTiming();
        session.frame->mnuOpen->trigger();
        QApplication::processEvents();  // the first page reaches the screen
    }
    if (!Session::editor() || Session::editor()->txtEdit->textLength() < (20 << 20))
        state.SkipWithError("the file did not open");
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_OpenFiftyMegabyteFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A key typed in the middle of one line of `length` characters.
void typeIntoALine(benchmark::State& state, qsizetype length) {
    Session session;
    frmEdit* e = Session::editor();
    QString line;
    const QString word = QStringLiteral("てんじ　");
    while (line.size() < length) line += word;
    line.truncate(length);
    e->txtEdit->setText(line);
    e->txtEdit->setSelStart(static_cast<int32_t>(line.size() / 2));
    e->txtEdit->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(e->txtEdit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(e->txtEdit, &release);
        QApplication::processEvents();  // the line is laid out and drawn again
    }
    if (e->txtEdit->textLength() <= line.size()) state.SkipWithError("nothing was typed");
}

// 5 MB in code page 932: what a file of one line opens as when the user
// keeps it whole.
void BM_TypeIntoAFiveMegabyteLine(benchmark::State& state) {
    typeIntoALine(state, (5 << 20) / 2);
}
BENCHMARK(BM_TypeIntoAFiveMegabyteLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest line the editor opens without offering to break it.
void BM_TypeIntoTheLongestEditorLine(benchmark::State& state) {
    typeIntoALine(state, editor::kLongestEditorLine);
}
BENCHMARK(BM_TypeIntoTheLongestEditorLine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
