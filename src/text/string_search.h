#pragma once
// Substring search and comparison in the two compare modes of the search and
// replace dialogs. Every index here is 0-based and counts UTF-16 code units,
// like a text box's selection start; the dialogs' 1-based positions are
// index + 1.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

struct UStringSearch;

namespace morisora::text {

enum class CompareMode {
    Exact,  // the code units must be equal
    Text,   // ignores upper/lower case, full/half width and katakana/hiragana;
            // keeps か != が and あ != い
};

// An occurrence in the searched text. In text mode its length may differ from
// the search text's: ｶﾞ (two code units) matches ガ (one).
struct Match {
    std::size_t index = 0;  // 0-based, in the searched text
    std::size_t length = 0;
    std::size_t end() const { return index + length; }
    friend bool operator==(const Match&, const Match&) = default;
};

// Finds the occurrences of one pattern in one text, from any start index.
// Keeps views of both: they must outlive the searcher. An empty pattern occurs
// nowhere. A text-mode pattern made only of characters the comparison ignores
// (control characters, zero-width space) is searched for exactly, since it
// would otherwise match an empty string everywhere.
class TextSearcher {
  public:
    TextSearcher(std::u16string_view text, std::u16string_view pattern, CompareMode mode);
    ~TextSearcher();
    TextSearcher(const TextSearcher&) = delete;
    TextSearcher& operator=(const TextSearcher&) = delete;

    // The first occurrence that begins at fromIndex or later; none when
    // fromIndex is at or past the end. Never wraps around.
    std::optional<Match> find(std::size_t fromIndex);

  private:
    struct SearchCloser {
        void operator()(UStringSearch* s) const;
    };
    std::u16string_view text_;
    std::u16string_view pattern_;
    std::unique_ptr<UStringSearch, SearchCloser> collated_;  // text mode only
};

// One search, for callers that search a text only once.
std::optional<Match> findText(std::u16string_view text, std::u16string_view pattern,
                              std::size_t fromIndex, CompareMode mode);

// Whether two strings are equal as wholes under the compare mode, by the same
// rules as the search (the pattern decides the ignorable-only case).
bool textEquals(std::u16string_view text, std::u16string_view pattern, CompareMode mode);

}  // namespace morisora::text
