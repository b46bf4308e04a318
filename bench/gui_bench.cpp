// The braille window at the document's limit: F5 on a text of 32,767 lines
// up to the first page drawn, one scroll step, and one page drawn again, at
// the standard size and at three times it. Each page loads every cell picture
// from its file again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>

#include "app/frmMain.h"
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/braille_navigation.h"
#include "braille/frmTenji.h"
#include "conversion/conversion_run.h"
#include "editor/frmEdit.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "text/folders.h"

namespace {

using namespace morisora;

// No message box is expected; any that comes is answered at once so the
// figures still come out, and counted.
class AnsweringBoxes : public platform::MessageBoxBackend {
  public:
    platform::MsgAnswer ask(const platform::MessageBoxRequest& box) override {
        ++shown;
        return box.buttons == platform::MsgButtons::Ok ? platform::MsgAnswer::Ok
                                                       : platform::MsgAnswer::Cancel;
    }
    int shown = 0;
};

AnsweringBoxes& boxes() {
    static AnsweringBoxes b;
    return b;
}

// Every line converts to a braille line of 32 cells, the most a line holds.
QString documentAtTheLimit() {
    const QString line =
        QStringLiteral("きょうは　いい　てんきです。　あしたも　はれると　いいなあね。");
    QString text;
    text.reserve((line.size() + 2) * conversion::kBrailleLineLimit);
    for (int i = 0; i < conversion::kBrailleLineLimit; ++i) {
        text += line;
        if (i + 1 < conversion::kBrailleLineLimit) text += QStringLiteral("\r\n");
    }
    return text;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

frmEdit* editor() {
    return platform::LoadedWindows::instance().find<frmEdit>();
}

void closeBrailleWindow() {
    if (frmTenji* t = braille::BrailleWindow()) t->closeWithoutConfirmation();
    settle();
}

void BM_ConvertAtTheLineLimitToTheFirstPage(benchmark::State& state) {
    editor()->txtEdit->setText(documentAtTheLimit());
    settle();
    for (auto _ : state) {
        state.PauseTiming();
        closeBrailleWindow();
        state.ResumeTiming();
        editor()->mnuConvert->trigger();
        settle();  // the page reaches the screen
    }
    if (mdlEdit::gBrailleLineCount != conversion::kBrailleLineLimit || boxes().shown != 0)
        state.SkipWithError("the conversion did not complete");
    closeBrailleWindow();
}
BENCHMARK(BM_ConvertAtTheLineLimitToTheFirstPage)->Unit(benchmark::kMillisecond);

// The braille window at the zoom scale of the benchmark's argument.
frmTenji* windowAtScale(benchmark::State& state) {
    braille::setZoomScale(static_cast<int>(state.range(0)));
    editor()->txtEdit->setText(documentAtTheLimit());
    editor()->mnuConvert->trigger();
    settle();
    frmTenji* t = braille::BrailleWindow();
    if (!t) state.SkipWithError("no braille window");
    return t;
}

void BM_ScrollStep(benchmark::State& state) {
    frmTenji* t = windowAtScale(state);
    if (!t) return;
    int position = 0;
    for (auto _ : state) {
        position = (position + 1) % 1000;
        t->vsTenji->triggerAction(position == 0 ? QAbstractSlider::SliderToMinimum
                                                : QAbstractSlider::SliderSingleStepAdd);
        settle();
    }
    state.counters["cells"] = static_cast<double>(t->lstTenji.size());
    if (t->lstTenji.size() != 6 * 32 || boxes().shown != 0) state.SkipWithError("page not drawn");
    closeBrailleWindow();
    braille::setZoomScale(1);
}
BENCHMARK(BM_ScrollStep)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// One page drawn again where it stands, with the status line and the marks,
// up to the screen.
void BM_DrawPage(benchmark::State& state) {
    frmTenji* t = windowAtScale(state);
    if (!t) return;
    t->vsTenji->setValue(100);
    settle();
    for (auto _ : state) {
        mdlEdit::gTopLine = t->vsTenji->value();
        braille::DrawBraillePage();
        settle();
    }
    if (t->lstTenji.size() != 6 * 32 || boxes().shown != 0) state.SkipWithError("page not drawn");
    closeBrailleWindow();
    braille::setZoomScale(1);
}
BENCHMARK(BM_DrawPage)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The zoom the benchmarks set is stored in a settings folder of this run.
    char config[] = "/tmp/morisora-bench-config.XXXXXX";
    if (mkdtemp(config)) setenv("XDG_CONFIG_HOME", config, 1);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::setMessageBoxBackend(&boxes());
    // The cell pictures drawn at build time, beside the application.
    text::setProgramFolder(std::filesystem::path(MORISORA_APP_FOLDER));
    frmMain* frame = frmMain::load();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    platform::setEndApplicationHook([] {});
    platform::endApplication();
    settle();
    (void)frame;
    return 0;
}
