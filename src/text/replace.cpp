#include "text/replace.h"

#include <algorithm>

namespace morisora::text {
namespace {

// A stale selection (the text changed behind the dialog's back) is cut to the text.
Selection clampTo(std::u16string_view text, Selection s) {
    s.start = std::min(s.start, text.size());
    s.length = std::min(s.length, text.size() - s.start);
    return s;
}

std::u16string_view selectedText(std::u16string_view text, Selection s) {
    return text.substr(s.start, s.length);
}

Selection toSelection(const Match& m) {
    return {m.index, m.length};
}

bool selectionMatches(std::u16string_view text, Selection s, const SearchOptions& options) {
    return !options.searchText.empty() &&
           textEquals(selectedText(text, s), options.searchText, options.mode);
}

}  // namespace

std::optional<Selection> findNext(std::u16string_view text, Selection selection,
                                  const SearchOptions& options) {
    const Selection s = clampTo(text, selection);
    const std::size_t from = options.fromTop ? 0 : s.start + s.length;
    const auto hit = findText(text, options.searchText, from, options.mode);
    if (!hit) return std::nullopt;
    return toSelection(*hit);
}

ReplaceOutcome replaceNext(std::u16string_view text, Selection selection,
                           const SearchOptions& options, std::u16string_view replacement) {
    const Selection s = clampTo(text, selection);
    ReplaceOutcome outcome;
    if (options.searchText.empty()) return outcome;
    outcome.replaced = selectionMatches(text, s, options);
    if (!outcome.replaced) {
        const std::size_t from = options.fromTop ? 0 : s.start;
        if (auto hit = findText(text, options.searchText, from, options.mode))
            outcome.hit = toSelection(*hit);
        return outcome;
    }
    std::u16string after;
    after.reserve(text.size() - s.length + replacement.size());
    after.append(text.substr(0, s.start))
        .append(replacement)
        .append(text.substr(s.start + s.length));
    const std::size_t from = options.fromTop ? 0 : s.start + replacement.size();
    if (auto hit = findText(after, options.searchText, from, options.mode))
        outcome.hit = toSelection(*hit);
    return outcome;
}

ReplaceAllResult replaceAll(std::u16string_view text, Selection selection,
                            const SearchOptions& options, std::u16string_view replacement) {
    const Selection s = clampTo(text, selection);
    if (options.searchText.empty()) return {std::u16string(text), 0, selection};

    // Builds the new text front to back from the old one: each occurrence is
    // found in the old text, so inserted text is never searched and nothing is
    // rebuilt per occurrence.
    std::u16string out;
    out.reserve(text.size());
    std::size_t copied = 0;  // the old text before this index is in out
    std::size_t count = 0;
    auto replace = [&](std::size_t index, std::size_t length) {
        out.append(text.substr(copied, index - copied)).append(replacement);
        copied = index + length;
        ++count;
        return out.size();
    };

    TextSearcher searcher(text, options.searchText, options.mode);
    std::optional<std::size_t> caret;
    std::size_t from = options.fromTop ? 0 : s.start;
    if (selectionMatches(text, s, options)) {
        // The selection is replaced first. From the top, the occurrences before
        // it follow in time though they come first in the text, so the caret
        // ends behind the last of them unless more follow the selection.
        std::optional<std::size_t> caretBefore;
        if (options.fromTop) {
            for (auto m = searcher.find(0); m && m->end() <= s.start; m = searcher.find(m->end()))
                caretBefore = replace(m->index, m->length);
        }
        caret = replace(s.start, s.length);
        if (caretBefore) caret = caretBefore;
        from = s.start + s.length;
    }
    for (auto m = searcher.find(from); m; m = searcher.find(m->end()))
        caret = replace(m->index, m->length);

    if (count == 0) return {std::u16string(text), 0, selection};
    out.append(text.substr(copied));
    return {std::move(out), count, Selection{*caret, 0}};
}

}  // namespace morisora::text
