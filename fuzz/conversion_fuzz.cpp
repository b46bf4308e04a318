// A whole conversion run on arbitrary text with arbitrary settings, checked
// against the invariants of the braille document and a plain reference.
//
// Input: two bytes for the cells per line (1 to 32,767), two for the lines
// per page (any 16-bit value), one of flags (bit 0: the answer to the
// overflow question; bits 1-2: the text's encoding, UTF-8, UTF-16LE or
// code page 932), then the text.
#include <algorithm>
#include <string>
#include <vector>

#include "conversion/conversion_run.h"
#include "conversion/line_converter.h"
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
    ScriptedPrompter(bool answer, const int32_t& count) : answer_(answer), count_(count) {}

    bool continuePastPage(std::u16string_view question, std::u16string_view title) override {
        check(question == kOverflowQuestion && title == kOverflowTitle, "another question");
        ++questions;
        countAtQuestion = count_;
        return answer_;
    }
    void warn(std::u16string_view message) override { warnings.emplace_back(message); }

    int questions = 0;
    int32_t countAtQuestion = -1;
    std::vector<std::u16string> warnings;

  private:
    bool answer_;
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
    const std::u16string text =
        textOf(std::string_view(reinterpret_cast<const char*>(data) + 5, size - 5), encoding);

    RunLists lists;
    int32_t count = 0;
    bool asked = false;
    MemoryScratch scratch;
    ScriptedPrompter prompter(answer, count);
    RunContext run{
        {static_cast<int16_t>(n), linesPerPage, true}, lists, count, asked, scratch, prompter};
    const RunEnd end = runConversion(text, run);

    // The document.
    check(end == RunEnd::Completed || end == RunEnd::Stopped || end == RunEnd::Aborted ||
              end == RunEnd::LimitExceeded,
          "the run ended in no defined way");
    check(static_cast<size_t>(count) == lists.compText.size(), "line count differs from the list");
    check(count <= kBrailleLineLimit, "more braille lines than the limit");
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
    for (const auto& line : lists.baseText) {
        check(line.find(u'\r') == std::u16string::npos, "a source line holds a CR");
        std::u16string buffer, cells;
        const auto want = reference::cells(line);
        check(segmentAndTranslate(line, buffer, cells) == want.has_value(),
              "the line fits by one reading and not by the other");
        if (!want) break;
        check(cells == *want, "cells differ from the reference");
        if (!reference::wrap(cells, static_cast<size_t>(n), expected)) {
            aborted = true;
            break;
        }
        if (expected.size() > lists.compText.size()) break;
    }
    if (end == RunEnd::Completed) check(!aborted && expected == lists.compText, "document differs");
    if (end == RunEnd::Aborted) check(aborted, "aborted where the reference wraps");
    check(expected.size() >= lists.compText.size() &&
              std::equal(lists.compText.begin(), lists.compText.end(), expected.begin()),
          "stored lines differ from the reference");
    return 0;
}

}  // namespace morisora::fuzz
