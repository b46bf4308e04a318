// Replace All and Next through the replace dialog on a 1 Mi-character
// document in the editor: the search, the rewrite of the text box and its
// redraw, as the user waits for them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdlib>

#include "app/frmMain.h"
#include "editor/frmEdit.h"
#include "editor/frmReplace.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"

namespace {

using namespace morisora;

constexpr qsizetype kTextLength = 1 << 20;  // UTF-16 code units, CR LF breaks
constexpr int kOccurrences = 20000;

// Hiragana words between ideographic spaces, with line breaks, and the
// word てんじ every 52 characters or so; with mixed kinds it alternates
// てんじ, テンジ and ﾃﾝｼﾞ, which only text mode takes for one another.
QString makeDocument(bool mixedKinds) {
    const std::array<QString, 6> filler = {QStringLiteral("あめ　"),   QStringLiteral("かぜ　"),
                                           QStringLiteral("はなが　"), QStringLiteral("やまの　"),
                                           QStringLiteral("そらへ"),   QStringLiteral("\r\n")};
    const std::array<QString, 3> kinds = {QStringLiteral("てんじ"), QStringLiteral("テンジ"),
                                          QStringLiteral("ﾃﾝｼﾞ")};
    const qsizetype chunk = kTextLength / kOccurrences;
    QString text;
    text.reserve(kTextLength + chunk);
    for (int i = 0, w = 0; text.size() < kTextLength; ++i) {
        const qsizetype chunkEnd = std::min(text.size() + chunk, kTextLength);
        if (i < kOccurrences) text += mixedKinds ? kinds[i % kinds.size()] : kinds[0];
        while (text.size() < chunkEnd) text += filler[w++ % filler.size()];
        text.truncate(chunkEnd);
        if (text.endsWith(u'\r')) text.chop(1);  // a break is never cut in two
    }
    return text;
}

class AnswerOk : public platform::MessageBoxBackend {
  public:
    platform::MsgAnswer ask(const platform::MessageBoxRequest&) override {
        return platform::MsgAnswer::Ok;
    }
};

// The application as it starts, with the replace dialog open over it.
struct Session {
    Session() {
        platform::setMessageBoxBackend(&answers);
        platform::setEndApplicationHook([] {});
        frame = frmMain::load();
        editor = platform::LoadedWindows::instance().find<frmEdit>();
        editor->txtEdit->setText(QStringLiteral("x"));
        editor->mnuReplace->trigger();
        dialog = platform::LoadedWindows::instance().find<frmReplace>();
        QApplication::processEvents();
    }
    ~Session() {
        platform::endApplication();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setMessageBoxBackend(nullptr);
    }
    AnswerOk answers;
    frmMain* frame = nullptr;
    frmEdit* editor = nullptr;
    frmReplace* dialog = nullptr;
};

void replaceAllThroughTheDialog(benchmark::State& state, bool mixedKinds, bool exact,
                                const QString& replacement) {
    Session session;
    const QString document = makeDocument(mixedKinds);
    platform::TextBox* box = session.editor->txtEdit;
    session.dialog->txtSearch->setText(QStringLiteral("てんじ"));
    session.dialog->txtReplace->setText(replacement);
    session.dialog->chkKubetu->setChecked(exact);
    for (auto _ : state) {
        state.PauseTiming();
        box->setText(document);
        box->setSelStart(0);
        session.dialog->chkTop->setChecked(true);
        QApplication::processEvents();
        state.ResumeTiming();
        session.dialog->cmdReplaceAll->click();
        QApplication::processEvents();  // the redraw belongs to the wait
    }
    const QString after = box->Text();
    if (after.contains(QStringLiteral("てんじ")) && !replacement.contains(QStringLiteral("てんじ")))
        state.SkipWithError("occurrences left over");
    if (after.count(replacement) != kOccurrences) state.SkipWithError("wrong number replaced");
}

void BM_ReplaceAllExact(benchmark::State& state) {
    replaceAllThroughTheDialog(state, false, true, QStringLiteral("点字"));
}
BENCHMARK(BM_ReplaceAllExact)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReplaceAllTextMode(benchmark::State& state) {
    replaceAllThroughTheDialog(state, true, false, QStringLiteral("点字"));
}
BENCHMARK(BM_ReplaceAllTextMode)->Unit(benchmark::kMillisecond)->UseRealTime();

// The replacement contains the search text: still one pass, and it ends.
void BM_ReplaceAllGrowing(benchmark::State& state) {
    replaceAllThroughTheDialog(state, false, true, QStringLiteral("てんじてんじ"));
}
BENCHMARK(BM_ReplaceAllGrowing)->Unit(benchmark::kMillisecond)->UseRealTime();

// One press of Next near the end of the document: each press reads the
// whole text afresh.
void BM_NextNearTheEnd(benchmark::State& state) {
    Session session;
    platform::TextBox* box = session.editor->txtEdit;
    box->setText(makeDocument(false));
    session.dialog->txtSearch->setText(QStringLiteral("てんじ"));
    // Just before the last occurrence.
    const auto nearEnd =
        static_cast<int32_t>(box->Text().lastIndexOf(QStringLiteral("てんじ")) - 10);
    for (auto _ : state) {
        box->setSelStart(nearEnd);
        session.dialog->cmdNext->click();
        QApplication::processEvents();
    }
    if (box->SelText() != QStringLiteral("てんじ")) state.SkipWithError("no hit selected");
}
BENCHMARK(BM_NextNearTheEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
