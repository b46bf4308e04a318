#include "conversion/conversion_run.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "conversion/cell_tables.h"
#include "conversion/line_converter.h"
#include "conversion/notation_marks.h"
#include "text/cp932.h"
#include "text/parallel.h"
#include "text/text_file.h"
#include "text/unit_search.h"
#include "text/utf8.h"

namespace morisora::conversion {
namespace {

std::u16string decimal(int64_t n) {
    std::u16string s;
    for (char c : std::to_string(n)) s += static_cast<char16_t>(c);
    return s;
}

enum class WrapEnd { Done, Stopped, Aborted, LimitExceeded };

class Wrapper {
  public:
    explicit Wrapper(RunContext& run)
        : run_(run),
          n_(run.settings.charsPerLine),
          trimContinuations_(run.settings.notation == Notation::Standard) {}

    // The cells of the source line `source`.
    WrapEnd wrap(std::u16string_view s, int32_t source) {
        source_ = source;
        size_t pos = 0;
        while (pos < s.size()) {
            if (overflowQuestionDue() && !askOverflow()) return WrapEnd::Stopped;
            const size_t rest = s.size() - pos;
            size_t take, skip;
            if (rest <= n_) {
                take = skip = rest;
            } else {
                // The last blank among the first N + 1 cells.
                const size_t p = s.substr(pos, n_ + 1).rfind(kBlank);
                if (p == std::u16string_view::npos) {
                    run_.prompter.warn(
                        wordSpacingMessage(source_, run_.lists.baseText[size_t(source_)]));
                    return WrapEnd::Aborted;
                }
                take = p + 1 <= n_ ? p + 1 : n_;  // a blank at N + 1 is dropped
                skip = p + 1;
            }
            if (run_.brailleLineCount >= run_.limits.brailleLines) {
                run_.prompter.warn(kTooManyBrailleLinesMessage);
                return WrapEnd::LimitExceeded;
            }
            store(s.substr(pos, take));
            pos += skip;
            // The standard notation writes two blanks after a full stop: a
            // line broken between them must not begin with the second.
            if (trimContinuations_)
                while (pos < s.size() && s[pos] == kBlank) ++pos;
        }
        return WrapEnd::Done;
    }

  private:
    bool overflowQuestionDue() const {
        return run_.settings.warnOverflow && !run_.overflowAsked &&
               run_.brailleLineCount >= run_.settings.linesPerPage;
    }

    bool askOverflow() {
        const bool goOn = run_.prompter.continuePastPage(kOverflowQuestion, kOverflowTitle);
        run_.overflowAsked = true;
        if (!goOn) run_.prompter.warn(kStoppedMessage);
        return goOn;
    }

    void store(std::u16string_view line) {
        auto& doc = run_.lists.compText;
        auto& from = run_.lists.sourceLine;
        const auto index = static_cast<size_t>(run_.brailleLineCount);
        if (doc.size() < index) doc.resize(index);
        if (doc.size() == index)
            doc.emplace_back(line);
        else
            doc[index].assign(line);
        if (from.size() < doc.size()) from.resize(doc.size(), -1);
        from[index] = source_;
        ++run_.brailleLineCount;
    }

    RunContext& run_;
    size_t n_;
    int32_t source_ = 0;
    bool trimContinuations_;
};

// The cells of a run of source lines, one after another, and where each
// line's cells end; a line too long for the unit buffer ends the slice.
struct CellSlice {
    static constexpr size_t kTooLong = static_cast<size_t>(-1);
    size_t from = 0;
    std::u16string cells;
    std::vector<size_t> ends;
    std::exception_ptr error;  // thrown on a thread of its own, rethrown in order
};

// The rules of a line read back the cells written before its own, so each
// line is translated on its own and its cells then added to the slice.
void translateSlice(CellSlice& slice, const std::vector<std::u16string>& lines, size_t to,
                    std::u16string& unitBuffer, const RunContext& run) {
    try {
        std::u16string cells;
        for (size_t i = slice.from; i < to; ++i) {
            unitBuffer.clear();
            cells.clear();
            if (!segmentAndTranslate(lines[i], unitBuffer, cells, run.settings.notation,
                                     run.limits.unitBuffer)) {
                slice.ends.push_back(CellSlice::kTooLong);
                break;
            }
            slice.cells += cells;
            slice.ends.push_back(slice.cells.size());
        }
        unitBuffer.clear();
    } catch (...) {
        slice.error = std::current_exception();
    }
}

// The cells of every source line. Each line's cells depend on that line
// alone, so a long document is translated in slices (see text/parallel.h);
// the wrapping, which asks and warns, then goes through the lines in order
// on the calling thread.
std::vector<CellSlice> cellSlices(const std::vector<std::u16string>& lines, RunContext& run) {
    const size_t count = text::sliceCount(lines.size(), 1024);
    std::vector<CellSlice> slices(count);
    std::vector<size_t> ends(count);
    for (size_t k = 0; k < count; ++k) {
        CellSlice& slice = slices[k];
        slice.from = text::sliceStart(lines.size(), count, k);
        ends[k] = text::sliceStart(lines.size(), count, k + 1);
        // Room made here, from the calling thread's memory, which is
        // ready for long texts (see convert_main.cpp).
        size_t characters = 0;
        for (size_t i = slice.from; i < ends[k]; ++i) characters += lines[i].size();
        slice.cells.reserve(characters + characters / 2);
        slice.ends.reserve(ends[k] - slice.from);
    }
    std::vector<std::u16string> unitBuffers(count);
    text::inSlices(count, [&](size_t k) {
        translateSlice(slices[k], lines, ends[k], k == 0 ? run.lists.unitBuffer : unitBuffers[k],
                       run);
    });
    return slices;
}

}  // namespace

std::u16string wordSpacingMessage(int32_t sourceLine, std::u16string_view text) {
    std::u16string m(kWordSpacingMessage);
    m += u"\n";
    m += kLineTooLongHead;  // テキストの
    m += decimal(int64_t{sourceLine} + 1);
    m += u"行目: ";
    size_t shown = std::min(text.size(), kAbortPlaceShown);
    // Never cut a surrogate pair in two.
    if (shown < text.size() && shown > 0 && (text[shown - 1] & 0xFC00) == 0xD800) --shown;
    m += text.substr(0, shown);
    if (shown < text.size()) m += u'…';
    return m;
}

std::u16string lossesQuestion(size_t count, std::u32string_view characters) {
    constexpr size_t kShown = 10;
    std::u16string q(kLossesHead);
    q += decimal(static_cast<int64_t>(count));
    q += u" 文字あります：";
    for (size_t i = 0; i < characters.size() && i < kShown; ++i) {
        const char32_t c = characters[i];
        if (i > 0) q += u' ';
        if (u_isgraph(static_cast<UChar32>(c))) {
            UChar units[2];
            int32_t n = 0;
            U16_APPEND_UNSAFE(units, n, c);
            q.append(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(n));
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            for (const char* p = code; *p; ++p) q += static_cast<char16_t>(*p);
        }
    }
    if (characters.size() > kShown) q += u" ほか";
    q += kLossesTail;
    return q;
}

std::vector<std::u16string> sourceLines(std::vector<std::u16string> lines) {
    // Take off the quote added in front of the text and the one after it.
    if (lines.empty()) return lines;
    auto& first = lines.front();
    if (!first.empty()) first.erase(0, 1);
    auto& last = lines.back();
    if (!last.empty()) last.pop_back();
    return lines;
}

// The standard notation's marks as braille cells in the source (the kana
// output writes them), which it reads back.
bool isMarkCell(char16_t c) {
    return c == kCapitalCell || c == kQuoteOpenCell || c == kQuoteCloseCell || c == kNumberSignCell;
}

// The code page has none of the marks' cells: they make the scratch's
// round trip as one "?" each, in the place they had in their line, and are
// set back after it. A line ends at CR, or CR LF, as the scratch reads it.
void setMarksBack(std::u16string_view text, std::vector<std::u16string>& lines) {
    size_t line = 0, column = 0;
    for (size_t i = 0; i < text.size() && line < lines.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            ++line;
            column = 0;
            continue;
        }
        // A pair of surrogates comes back as one "?".
        if (U16_IS_LEAD(c) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) ++i;
        auto& l = lines[line];
        if (isMarkCell(c) && column < l.size() && l[column] == u'?') l[column] = c;
        ++column;
    }
}

RunEnd runConversion(std::u16string_view editorText, RunContext& run) {
    if (run.settings.charsPerLine < 1) throw std::invalid_argument("cells per line below 1");
    auto& lists = run.lists;

    // ゔ has a spelling in the code page; any other character it lacks
    // would come back as "?", which the user agrees to first.
    std::u16string spelled;
    if (text::findUnit(editorText, u'\u3094') < editorText.size()) {
        spelled = text::withCp932Spellings(editorText);
        editorText = spelled;
    }
    auto losses = text::cp932Losses(editorText);
    const bool keepMarks = run.settings.notation == Notation::Standard && losses.count > 0 &&
                           std::any_of(losses.characters.begin(), losses.characters.end(),
                                       [](char32_t c) { return c < 0x10000 && isMarkCell(c); });
    if (keepMarks) {
        // The standard notation loses none of its marks.
        std::u16string unmarked(editorText);
        std::replace_if(unmarked.begin(), unmarked.end(), isMarkCell, u'?');
        losses = text::cp932Losses(unmarked);
    }
    if (losses.count > 0) {
        if (!run.prompter.convertDespiteLosses(lossesQuestion(losses.count, losses.characters)))
            return RunEnd::Declined;
    }

    try {
        lists.baseText = sourceLines(run.scratch.roundTrip(editorText));
        if (keepMarks) setMarksBack(editorText, lists.baseText);
    } catch (const text::FileError& e) {
        lists.baseText.clear();
        std::u16string message(kScratchFailedMessage);
        message += u"\n";
        message += text::fromUtf8(e.reason());
        run.prompter.warn(message);
        return RunEnd::ScratchFailed;
    }

    const auto count = lists.baseText.size();
    if (count > static_cast<size_t>(run.limits.sourceLines)) {
        lists.baseText.clear();
        run.prompter.warn(kTooManySourceLinesMessage);
        return RunEnd::LimitExceeded;
    }

    // Most source lines give one braille line or more; growing the list as
    // it goes would move every line stored so far, again and again.
    lists.compText.reserve(static_cast<size_t>(run.brailleLineCount) + count);
    lists.sourceLine.reserve(lists.compText.capacity());
    std::vector<CellSlice> slices = cellSlices(lists.baseText, run);
    Wrapper wrapper(run);
    for (CellSlice& slice : slices) {
        if (slice.error) std::rethrow_exception(slice.error);
        size_t start = 0;
        for (size_t k = 0; k < slice.ends.size(); ++k) {
            const size_t i = slice.from + k;
            if (slice.ends[k] == CellSlice::kTooLong) {
                std::u16string message(kLineTooLongHead);
                message += decimal(static_cast<int64_t>(i) + 1);
                message += kLineTooLongTail;
                run.prompter.warn(message);
                return RunEnd::LimitExceeded;
            }
            const std::u16string_view cells =
                std::u16string_view(slice.cells).substr(start, slice.ends[k] - start);
            start = slice.ends[k];
            switch (wrapper.wrap(cells, static_cast<int32_t>(i))) {
                case WrapEnd::Done:
                    break;
                case WrapEnd::Stopped:
                    return RunEnd::Stopped;
                case WrapEnd::Aborted:
                    return RunEnd::Aborted;
                case WrapEnd::LimitExceeded:
                    return RunEnd::LimitExceeded;
            }
        }
        slice = {};  // its cells are stored: the memory goes to the next
    }
    return RunEnd::Completed;
}

}  // namespace morisora::conversion
