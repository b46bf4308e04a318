#include "text/string_search.h"

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <stdexcept>
#include <string>

#include "text/char_class.h"
#include "text/icu_string.h"

namespace morisora::text {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

void check(UErrorCode err, const char* what) {
    if (U_FAILURE(err)) throw std::runtime_error(std::string(what) + ": " + u_errorName(err));
}

// The Japanese collation at secondary strength ignores the case, width and
// kana-kind distinctions (tertiary and beyond) and keeps voicing marks and
// letters (secondary and primary). It also takes a small kana for its large
// one (a tertiary difference): the rules below make that a secondary one, so
// a search for や does not stop inside きゃく, while ゃ still finds ャ and ｬ.
constexpr char16_t kSmallKanaApart[] =
    u"&あ<<ぁ<<<ァ<<<ｧ &い<<ぃ<<<ィ<<<ｨ &う<<ぅ<<<ゥ<<<ｩ &え<<ぇ<<<ェ<<<ｪ &お<<ぉ<<<ォ<<<ｫ"
    u" &や<<ゃ<<<ャ<<<ｬ &ゆ<<ゅ<<<ュ<<<ｭ &よ<<ょ<<<ョ<<<ｮ &つ<<っ<<<ッ<<<ｯ &わ<<ゎ<<<ヮ"
    u" &か<<ゕ<<<ヵ &け<<ゖ<<<ヶ";

// The collation reads the long-vowel mark ー after a kana as that kana's
// vowel (カー sorts as カア), but knows nothing of the half-width mark ｰ, so
// ｶｰ would not be found for カー. These rules give ｰ the same reading after
// every kana of either width.
struct VowelRow {
    char16_t vowel;
    std::u16string_view hiragana;
};
constexpr VowelRow kVowelRows[] = {
    {u'ア', u"あかさたなはまやらわがざだばぱぁゃゎ"},
    {u'イ', u"いきしちにひみりぎじぢびぴぃゐ"},
    {u'ウ', u"うくすつぬふむゆるぐずづぶぷぅゅっゔ"},
    {u'エ', u"えけせてねへめれげぜでべぺぇゑ"},
    {u'オ', u"おこそとのほもよろをごぞどぼぽぉょ"},
};

std::u16string halfWidthMarkRules() {
    std::u16string rules;
    for (const VowelRow& row : kVowelRows) {
        for (char16_t h : row.hiragana) {
            const std::u16string katakana(1, static_cast<char16_t>(h + 0x60));
            const std::u16string forms[] = {std::u16string(1, h), katakana,
                                            convertCharClass(katakana, CharConversion::HalfWidth)};
            for (size_t i = 0; i < std::size(forms); ++i) {
                if (i == 2 && forms[2] == forms[1]) continue;  // no half-width form
                rules += u" &";
                rules += row.vowel;
                rules += u"<<<";
                rules += forms[i];
                rules += u"|ｰ";
            }
        }
    }
    return rules;
}

CollatorPtr openTextCollator() {
    UErrorCode err = U_ZERO_ERROR;
    CollatorPtr ja(ucol_open("ja", &err));
    check(err, "Japanese collator unavailable");
    int32_t length = 0;
    const UChar* base = ucol_getRules(ja.get(), &length);
    std::u16string rules(reinterpret_cast<const char16_t*>(base), static_cast<size_t>(length));
    rules += kSmallKanaApart;
    rules += halfWidthMarkRules();
    UParseError where;
    CollatorPtr c(ucol_openRules(reinterpret_cast<const UChar*>(rules.data()),
                                 static_cast<int32_t>(rules.size()), UCOL_DEFAULT, UCOL_SECONDARY,
                                 &where, &err));
    check(err, "Japanese collator rules rejected");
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
