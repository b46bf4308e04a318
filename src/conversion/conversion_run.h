#pragma once
// The conversion run: the whole editor text into the braille document.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/braille_format.h"
#include "conversion/scratch_file.h"

namespace morisora::conversion {

// The run's own messages. The first three are the program's long-standing
// texts; the rest tell of limits and of a scratch file that cannot be used.
inline constexpr std::u16string_view kOverflowQuestion =
    u"点訳後の文書は１ページ内に入りません。続けますか？";
inline constexpr std::u16string_view kOverflowTitle = u"確認";
inline constexpr std::u16string_view kStoppedMessage = u"点訳を中止しました。";
inline constexpr std::u16string_view kWordSpacingMessage =
    u"ひょっとして、分かち書きをしてないのではありませんか？　処理が重たくなるので点訳を中止します"
    u"。";
// The word-spacing message goes on with where the run stopped: the source
// line's number and its start, kAbortPlaceShown characters at most.
inline constexpr size_t kAbortPlaceShown = 20;
std::u16string wordSpacingMessage(int32_t sourceLine, std::u16string_view text);
inline constexpr std::u16string_view kTooManySourceLinesMessage =
    u"テキストが32767行を超えているため点訳できません。テキストを分けて点訳してください。";
inline constexpr std::u16string_view kTooManyBrailleLinesMessage =
    u"点訳後の文書が32767行を超えるため点訳を中止します。テキストを分けて点訳してください。";
// Followed by the line number and kLineTooLongTail.
inline constexpr std::u16string_view kLineTooLongHead = u"テキストの";
inline constexpr std::u16string_view kLineTooLongTail =
    u"行目が長すぎるため点訳を中止します。改行を入れて短くしてください。";
// Followed by a line break and the reason.
inline constexpr std::u16string_view kScratchFailedMessage =
    u"作業ファイル morisora.dat を読み書きできないため点訳できません。";

inline constexpr int32_t kSourceLineLimit = 32767;
inline constexpr int32_t kBrailleLineLimit = 32767;

struct RunSettings {
    int16_t charsPerLine = kDefaultCharsPerLine;  // at least 1
    int16_t linesPerPage = kDefaultLinesPerPage;
    bool warnOverflow = false;
};

// What the braille window holds for the run.
struct RunLists {
    std::vector<std::u16string> baseText;  // the source lines
    std::vector<std::u16string> compText;  // the braille document
    std::vector<int32_t> sourceLine;       // of each braille line: its index in baseText
    std::u16string unitBuffer;             // units of the line being converted
};

// The questions and messages of a run, answered by whoever started it.
class RunPrompter {
  public:
    virtual ~RunPrompter() = default;
    // The overflow question (no icon, Yes and No); true for Yes.
    virtual bool continuePastPage(std::u16string_view question, std::u16string_view title) = 0;
    // A warning with an OK button.
    virtual void warn(std::u16string_view message) = 0;
};

enum class RunEnd {
    Completed,      // every source line converted and stored
    Stopped,        // No at the overflow question
    Aborted,        // a cell string that cannot be wrapped at a word space
    LimitExceeded,  // too many source lines, braille lines, or a line too long
    ScratchFailed,  // the scratch file could not be written or read; nothing stored
};

struct RunContext {
    RunSettings settings;
    RunLists& lists;
    int32_t& brailleLineCount;  // lines stored so far: the index of the next
    bool& overflowAsked;
    ScratchFile& scratch;
    RunPrompter& prompter;
};

RunEnd runConversion(std::u16string_view editorText, RunContext& run);

// The source lines of a text as the run splits them: quotes removed.
std::vector<std::u16string> sourceLines(std::vector<std::u16string> scratchLines);

}  // namespace morisora::conversion
