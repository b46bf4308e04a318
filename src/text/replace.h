#pragma once
// The steps behind the search and replace dialogs, on a text and its
// selection, without any window: the dialogs apply what these return.
//
// Positions are 0-based code-unit indexes like the text box's selection. The
// dialogs' 1-based start position s and hit position p are start + 1 and
// index + 1: "behind the selection" (selection start + length + 1) is the
// index selection.start + selection.length here.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/string_search.h"

namespace morisora::text {

struct Selection {
    std::size_t start = 0;   // 0-based
    std::size_t length = 0;  // 0: a caret
    friend bool operator==(const Selection&, const Selection&) = default;
};

struct SearchOptions {
    std::u16string_view searchText;
    CompareMode mode = CompareMode::Text;  // Exact while chkKubetu is ticked
    bool fromTop = false;                  // chkTop
};

// Search (and Next): the occurrence to select, starting behind the selection,
// or at the first character with fromTop. The hit covers the occurrence as it
// stands in the text, whose length may differ from the search text's. Nothing
// when there is no further occurrence or the search text is empty; the
// selection then stays as it is.
std::optional<Selection> findNext(std::u16string_view text, Selection selection,
                                  const SearchOptions& options);

struct ReplaceOutcome {
    // The selection equalled the search text and is to be replaced by the
    // replacement (the caret then stands behind it).
    bool replaced = false;
    // The next occurrence, in the text after that replacement; none means
    // "not found" (mNotFound) and the selection stays as the replacement left it.
    std::optional<Selection> hit;
};

// Replace: replace the selection if it equals the search text as a whole, then
// search from behind the replacement (or from the selection's first character
// when nothing was replaced; from the top with fromTop). An empty search text
// replaces and finds nothing.
ReplaceOutcome replaceNext(std::u16string_view text, Selection selection,
                           const SearchOptions& options, std::u16string_view replacement);

struct ReplaceAllResult {
    std::u16string text;  // the whole new text; the old one when count is 0
    std::size_t count = 0;
    // A caret behind the replacement made last, or the old selection when
    // nothing was replaced.
    Selection selection;
};

// Replace All: Replace repeated until nothing more is found, in one pass over
// the text. The selection is replaced first if it equals the search text;
// then every occurrence behind it, or from the top with fromTop. Text already
// inserted is never searched again, so it always ends, also when the
// replacement contains the search text.
ReplaceAllResult replaceAll(std::u16string_view text, Selection selection,
                            const SearchOptions& options, std::u16string_view replacement);

}  // namespace morisora::text
