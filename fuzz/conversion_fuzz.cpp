// A whole conversion run on arbitrary text with arbitrary settings, checked
// against the invariants of the braille document and a plain reference.
//
// Input: two bytes for the cells per line (1 to 32,767), two for the lines
// per page (any 16-bit value), one of flags (bit 0: the answer to the
// overflow question; bits 1-2: the text's encoding, UTF-8, UTF-16LE or
// code page 932; bit 3: the answer to the question about characters the
// code page lacks; bit 4: three bytes of scaled-down limits follow, for
// the source lines, the braille lines and the unit buffer; bit 5: the run
// writes the standard notation), then the text. Every source line is
// checked in both notations.
#include <algorithm>
#include <string>
#include <vector>

#include "conversion/conversion_run.h"
#include "conversion/line_converter.h"
#include "conversion/notation_marks.h"
#include "conversion/scratch_file.h"
#include "fuzz_targets.h"
#include "support/reference_conversion.h"
#include "text/cp932.h"
#include "text/utf8.h"

namespace morisora::fuzz {
namespace {

using namespace conversion;

class ScriptedPrompter : public RunPrompter {
  public:
    ScriptedPrompter(bool answer, bool lossesAnswer, const int32_t& count)
        : answer_(answer), lossesAnswer_(lossesAnswer), count_(count) {}

    bool continuePastPage(std::u16string_view question, std::u16string_view title) override {
        check(question == kOverflowQuestion && title == kOverflowTitle, "another question");
        ++questions;
        countAtQuestion = count_;
        return answer_;
    }
    void warn(std::u16string_view message) override { warnings.emplace_back(message); }
    bool convertDespiteLosses(std::u16string_view question) override {
        check(question.starts_with(kLossesHead), "another losses question");
        check(questions == 0 && lossesQuestions == 0, "the losses question asked late or twice");
        ++lossesQuestions;
        return lossesAnswer_;
    }

    int questions = 0;
    int lossesQuestions = 0;
    int32_t countAtQuestion = -1;
    std::vector<std::u16string> warnings;

  private:
    bool answer_;
    bool lossesAnswer_;
    const int32_t& count_;
};

std::u16string textOf(std::string_view bytes, int encoding) {
    switch (encoding) {
        case 1: {
            std::u16string units(bytes.size() / 2, u'\0');
            for (size_t i = 0; i < units.size(); ++i)
                units[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                                 static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
            return units;
        }
        case 2:
            return text::decodeCp932(bytes);
        default:
            return text::fromUtf8(bytes);
    }
}

}  // namespace

int conversionOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return -1;
    const int n = 1 + ((data[0] << 8) | data[1]) % 32767;
    const auto linesPerPage = static_cast<int16_t>((data[2] << 8) | data[3]);
    const bool answer = data[4] & 1;
    const int encoding = (data[4] >> 1) & 3;
    const bool lossesAnswer = data[4] & 8;
    const Notation notation = (data[4] & 32) ? Notation::Standard : Notation::Basic;
    RunLimits limits;
    size_t header = 5;
    if (data[4] & 16) {
        if (size < 8) return -1;
        // Small enough that short inputs reach every limit.
        limits.sourceLines = 1 + data[5] % 64;
        limits.brailleLines = 1 + data[6] % 64;
        limits.unitBuffer = 2 + data[7];
        header = 8;
    }
    const std::u16string text = textOf(
        std::string_view(reinterpret_cast<const char*>(data) + header, size - header), encoding);

    RunLists lists;
    int32_t count = 0;
    bool asked = false;
    MemoryScratch scratch;
    ScriptedPrompter prompter(answer, lossesAnswer, count);
    RunContext run{{static_cast<int16_t>(n), linesPerPage, true, notation},
                   lists,
                   count,
                   asked,
                   scratch,
                   prompter,
                   limits};
    const RunEnd end = runConversion(text, run);

    // The question about characters the code page lacks comes first, and
    // only for a text that has some; No stores nothing and says nothing.
    // The standard notation keeps the cells of its own marks.
    std::u16string judged = text::withCp932Spellings(text);
    if (notation == Notation::Standard)
        std::replace_if(
            judged.begin(), judged.end(),
            [](char16_t c) {
                return c != u'ゔ' && kMarkCells.find(c) != std::u16string_view::npos;
            },
            u'?');
    const auto losses = text::cp932Losses(judged);
    check(prompter.lossesQuestions == (losses.count > 0 ? 1 : 0),
          "the losses question asked without losses, or not asked");
    if (end == RunEnd::Declined) {
        check(losses.count > 0 && !lossesAnswer, "declined without a No");
        check(count == 0 && lists.compText.empty() && prompter.warnings.empty() &&
                  prompter.questions == 0,
              "a declined run did something");
        return 0;
    }

    // The document.
    check(end == RunEnd::Completed || end == RunEnd::Stopped || end == RunEnd::Aborted ||
              end == RunEnd::LimitExceeded,
          "the run ended in no defined way");
    check(static_cast<size_t>(count) == lists.compText.size(), "line count differs from the list");
    check(count <= limits.brailleLines, "more braille lines than the limit");
    const size_t sourceLines = MemoryScratch().roundTrip(text::withCp932Spellings(text)).size();
    check((sourceLines > static_cast<size_t>(limits.sourceLines)) ==
              (end == RunEnd::LimitExceeded && prompter.warnings[0] == kTooManySourceLinesMessage),
          "the source-line limit missed or misplaced");
    for (const auto& line : lists.compText) {
        check(!line.empty(), "an empty braille line");
        check(line.size() <= static_cast<size_t>(n), "a braille line longer than N cells");
    }

    // The question and the messages.
    check(prompter.questions <= 1, "the overflow question asked twice");
    check(asked == (prompter.questions == 1), "overflowAsked out of step");
    if (prompter.questions == 1)
        check(prompter.countAtQuestion >= linesPerPage, "asked before the page was full");
    check((end == RunEnd::Stopped) == (prompter.questions == 1 && !answer),
          "stopped without a No, or a No that did not stop");
    if (end == RunEnd::Completed) {
        check(prompter.warnings.empty(), "a message in a completed run");
        check(lists.unitBuffer.empty(), "unit buffer left full");
    } else {
        check(prompter.warnings.size() == 1, "an end without exactly one message");
    }
    if (end == RunEnd::Stopped) check(prompter.warnings[0] == kStoppedMessage, "stop message");
    if (end == RunEnd::Aborted)
        check(prompter.warnings[0].starts_with(kWordSpacingMessage), "word-spacing message");
    if (end == RunEnd::LimitExceeded) {
        const auto& m = prompter.warnings[0];
        check(m == kTooManySourceLinesMessage || m == kTooManyBrailleLinesMessage ||
                  m.starts_with(kLineTooLongHead),
              "a limit without its message");
        if (m == kTooManySourceLinesMessage) check(count == 0, "lines stored past the limit");
    }

    // The same document from the plain reference, as far as the run went.
    std::vector<std::u16string> expected;
    bool aborted = false;
    bool tooLong = false;
    for (const auto& line : lists.baseText) {
        check(line.find(u'\r') == std::u16string::npos, "a source line holds a CR");
        std::u16string cells;
        for (const Notation each : {Notation::Basic, Notation::Standard}) {
            std::u16string buffer, eachCells;
            const auto want = reference::cells(line, limits.unitBuffer, each);
            check(segmentAndTranslate(line, buffer, eachCells, each, limits.unitBuffer) ==
                      want.has_value(),
                  "the line fits by one reading and not by the other");
            if (!want) {
                tooLong = true;
                break;
            }
            check(eachCells == *want, each == Notation::Standard
                                          ? "standard cells differ from the reference"
                                          : "cells differ from the reference");
            if (each == notation) cells = eachCells;
        }
        if (tooLong) break;
        if (!reference::wrap(cells, static_cast<size_t>(n), expected, notation)) {
            aborted = true;
            break;
        }
        if (expected.size() > lists.compText.size()) break;
    }
    if (end == RunEnd::Completed) check(!aborted && expected == lists.compText, "document differs");
    if (end == RunEnd::Aborted) check(aborted, "aborted where the reference wraps");
    if (end == RunEnd::LimitExceeded && prompter.warnings[0].starts_with(kLineTooLongHead))
        check(tooLong, "a line too long for the run but not for the reference");
    check(expected.size() >= lists.compText.size() &&
              std::equal(lists.compText.begin(), lists.compText.end(), expected.begin()),
          "stored lines differ from the reference");
    return 0;
}

}  // namespace morisora::fuzz
