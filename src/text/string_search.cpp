#include "text/string_search.h"

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <stdexcept>
#include <string>

#include "text/icu_string.h"
#include "text/text_collation.h"

namespace morisora::text {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

void check(UErrorCode err, const char* what) {
    if (U_FAILURE(err)) throw std::runtime_error(std::string(what) + ": " + u_errorName(err));
}

// The tailored collator, from the image made at build time when the ICU
// here can read it, else built from its rules (which takes a few hundred
// milliseconds).
CollatorPtr openTextCollator() {
    UErrorCode err = U_ZERO_ERROR;
    thread_local CollatorPtr root(ucol_open("", &err));
    check(err, "root collator unavailable");
    CollatorPtr c(ucol_openBinary(detail::kTextCollatorImage, detail::kTextCollatorImageSize,
                                  root.get(), &err));
    if (U_FAILURE(err) || !c) {
        err = U_ZERO_ERROR;
        c.reset(detail::openTextCollatorFromRules(&err));
        check(err, "Japanese collator rules rejected");
    }
    ucol_setStrength(c.get(), UCOL_SECONDARY);
    return c;
}

// One per thread: opening it costs more than a search through a page of text.
UCollator* textCollator() {
    thread_local CollatorPtr c = openTextCollator();
    return c.get();
}

bool ignorableOnly(std::u16string_view pattern) {
    return ucol_strcoll(textCollator(), pattern.data(), detail::icuLength(pattern.size()), u"",
                        0) == UCOL_EQUAL;
}

bool searchesCollated(std::u16string_view text, std::u16string_view pattern, CompareMode mode) {
    return mode == CompareMode::Text && !text.empty() && !pattern.empty() &&
           !ignorableOnly(pattern);
}

}  // namespace

void TextSearcher::SearchCloser::operator()(UStringSearch* s) const {
    usearch_close(s);
}

TextSearcher::TextSearcher(std::u16string_view text, std::u16string_view pattern, CompareMode mode)
    : text_(text), pattern_(pattern) {
    if (!searchesCollated(text, pattern, mode)) return;
    UErrorCode err = U_ZERO_ERROR;
    collated_.reset(usearch_openFromCollator(pattern.data(), detail::icuLength(pattern.size()),
                                             text.data(), detail::icuLength(text.size()),
                                             textCollator(), nullptr, &err));
    check(err, "text-mode search unavailable");
}

TextSearcher::~TextSearcher() = default;

std::optional<Match> TextSearcher::find(std::size_t fromIndex) {
    if (pattern_.empty() || fromIndex >= text_.size()) return std::nullopt;
    if (!collated_) {
        const std::size_t at = text_.find(pattern_, fromIndex);
        if (at == std::u16string_view::npos) return std::nullopt;
        return Match{at, pattern_.size()};
    }
    UErrorCode err = U_ZERO_ERROR;
    const int32_t at = usearch_following(collated_.get(), static_cast<int32_t>(fromIndex), &err);
    check(err, "text-mode search failed");
    if (at == USEARCH_DONE) return std::nullopt;
    const int32_t length = usearch_getMatchedLength(collated_.get());
    // An empty or backward match would stall a caller that searches on behind it.
    if (length <= 0 || static_cast<std::size_t>(at) < fromIndex) return std::nullopt;
    return Match{static_cast<std::size_t>(at), static_cast<std::size_t>(length)};
}

std::optional<Match> findText(std::u16string_view text, std::u16string_view pattern,
                              std::size_t fromIndex, CompareMode mode) {
    if (pattern.empty() || fromIndex >= text.size()) return std::nullopt;
    return TextSearcher(text, pattern, mode).find(fromIndex);
}

bool textEquals(std::u16string_view text, std::u16string_view pattern, CompareMode mode) {
    if (mode == CompareMode::Exact || pattern.empty() || ignorableOnly(pattern))
        return text == pattern;
    return ucol_strcoll(textCollator(), text.data(), detail::icuLength(text.size()), pattern.data(),
                        detail::icuLength(pattern.size())) == UCOL_EQUAL;
}

}  // namespace morisora::text
