#pragma once
// The conversion run: the whole editor text into the braille document.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/braille_format.h"
#include "conversion/line_converter.h"
#include "conversion/notation.h"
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

// Asked before the round trip through the code page when the text holds
// characters the code page lacks; followed by the characters and kLossesTail.
inline constexpr std::u16string_view kLossesHead = u"この文書には Shift_JIS で扱えない文字が ";
inline constexpr std::u16string_view kLossesTail =
    u"\n点訳すると、その文字は「?」に置き換わります。点訳しますか？";

inline constexpr int32_t kSourceLineLimit = 32767;
inline constexpr int32_t kBrailleLineLimit = 32767;

// The longest source line any run converts: its characters and one CR LF
// fill the unit buffer.
inline constexpr size_t kLongestSourceLine = kUnitBufferLimit - 2;
// The largest text any run converts, in UTF-16 code units: the most source
// lines, each the longest, with CR LF between them.
inline constexpr size_t kLargestText =
    static_cast<size_t>(kSourceLineLimit) * (kLongestSourceLine + 2) - 2;
inline constexpr std::u16string_view kTextTooLargeMessage =
    u"テキストが大きすぎるため点訳できません。テキストを分けて点訳してください。";

// The limits a run stops at. Only tests set others, to reach every ending
// of a run with small inputs.
struct RunLimits {
    int32_t sourceLines = kSourceLineLimit;
    int32_t brailleLines = kBrailleLineLimit;
    size_t unitBuffer = kUnitBufferLimit;
};

struct RunSettings {
    int16_t charsPerLine = kDefaultCharsPerLine;  // at least 1
    int16_t linesPerPage = kDefaultLinesPerPage;
    bool warnOverflow = false;
    Notation notation = Notation::Basic;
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
    // Whether to convert a text with characters the code page lacks, which
    // become "?" (a warning, Yes and No, No by default); true for Yes.
    virtual bool convertDespiteLosses(std::u16string_view question) = 0;
};

enum class RunEnd {
    Completed,      // every source line converted and stored
    Stopped,        // No at the overflow question
    Aborted,        // a cell string that cannot be wrapped at a word space
    LimitExceeded,  // too many source lines, braille lines, or a line too long
    ScratchFailed,  // the scratch file could not be written or read; nothing stored
    Declined,       // No at the question about characters the code page lacks; nothing stored
};

struct RunContext {
    RunSettings settings;
    RunLists& lists;
    int32_t& brailleLineCount;  // lines stored so far: the index of the next
    bool& overflowAsked;
    ScratchFile& scratch;
    RunPrompter& prompter;
    RunLimits limits{};
};

RunEnd runConversion(std::u16string_view editorText, RunContext& run);

// The question about the characters a text loses in the code page: how
// many, which (at most the first ten, an invisible one by its code), and
// that they become "?".
std::u16string lossesQuestion(size_t count, std::u32string_view characters);

// The source lines of a text as the run splits them: quotes removed.
std::vector<std::u16string> sourceLines(std::vector<std::u16string> scratchLines);

}  // namespace morisora::conversion
