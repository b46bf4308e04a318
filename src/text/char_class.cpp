#include "text/char_class.h"

#include <unicode/translit.h>
#include <unicode/uniset.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "text/icu_string.h"

namespace morisora::text {
namespace {

struct CodeRange {
    char16_t first;
    char16_t last;
    constexpr bool contains(char16_t c) const { return first <= c && c <= last; }
};

template <std::size_t N>
constexpr bool inAny(const std::array<CodeRange, N>& ranges, char16_t c) {
    for (const CodeRange& r : ranges)
        if (r.contains(c)) return true;
    return false;
}

// --- Case ------------------------------------------------------------------

using CaseMapper = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::u16string mapCase(std::u16string_view text, CaseMapper mapper) {
    const int32_t length = detail::icuLength(text.size());
    std::u16string out(text.size(), u'\0');
    UErrorCode err = U_ZERO_ERROR;
    int32_t needed = mapper(out.data(), length, text.data(), length, "ja", &err);
    if (err == U_BUFFER_OVERFLOW_ERROR) {  // ß -> SS and the like grow the text
        out.resize(static_cast<std::size_t>(needed));
        err = U_ZERO_ERROR;
        needed = mapper(out.data(), needed, text.data(), length, "ja", &err);
    }
    if (U_FAILURE(err))
        throw std::runtime_error(std::string("case mapping failed: ") + u_errorName(err));
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

// --- Kana --------------------------------------------------------------------

// Hiragana with a katakana counterpart, including ゔ ゕ ゖ and the iteration
// marks ゝ ゞ. ー, ・, ゛ ゜, ヷ to ヺ and the half-width katakana have none.
// ICU's Katakana-Hiragana transliterator is not used: it rewrites ー into vowels.
constexpr std::array<CodeRange, 2> kHiraganaWithKatakana = {{
    {u'ぁ', u'ゖ'},
    {u'ゝ', u'ゞ'},
}};
constexpr char16_t kKatakanaOffset = u'ア' - u'あ';
static_assert(u'ヴ' - u'ゔ' == kKatakanaOffset && u'ヶ' - u'ゖ' == kKatakanaOffset);
static_assert(u'ヾ' - u'ゞ' == kKatakanaOffset);

std::u16string toKatakana(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        if (inAny(kHiraganaWithKatakana, c)) c = static_cast<char16_t>(c + kKatakanaOffset);
    return out;
}

std::u16string toHiragana(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        const auto hiragana = static_cast<char16_t>(c - kKatakanaOffset);
        if (c >= kKatakanaOffset && inAny(kHiraganaWithKatakana, hiragana)) c = hiragana;
    }
    return out;
}

// --- Width -------------------------------------------------------------------

constexpr char16_t kVoicedMark = u'゛', kSemiVoicedMark = u'゜';
constexpr char16_t kHalfVoicedMark = u'ﾞ', kHalfSemiVoicedMark = u'ﾟ';

// Full-width characters whose half-width forms code page 932 lacks: converted,
// they would turn into "?" when the document is saved.
constexpr std::array<CodeRange, 5> kKeepFullWidth = {{
    {u'←', u'↓'}, {u'│', u'│'}, {u'■', u'■'}, {u'○', u'○'}, {u'￣', u'￥'},  // ￣ ￤ ￥
}};

// Half-width kana that join a following ﾞ or ﾟ into one character of the code
// page (ｶﾞ -> ガ, ｳﾞ -> ヴ, ﾊﾟ -> パ). ICU also joins ﾜﾞ and ｦﾞ, into ヷ and ヺ,
// which the code page lacks; those keep the mark as ゛.
constexpr std::array<CodeRange, 3> kVoicedBases = {{
    {u'ｳ', u'ｳ'},
    {u'ｶ', u'ﾄ'},
    {u'ﾊ', u'ﾎ'},
}};
constexpr std::array<CodeRange, 1> kSemiVoicedBases = {{
    {u'ﾊ', u'ﾎ'},
}};

struct TransliteratorDeleter {
    void operator()(icu::Transliterator* t) const { delete t; }
};
using TransliteratorPtr = std::unique_ptr<icu::Transliterator, TransliteratorDeleter>;

TransliteratorPtr openTransliterator(const char* id) {
    UErrorCode err = U_ZERO_ERROR;
    TransliteratorPtr t(icu::Transliterator::createInstance(id, UTRANS_FORWARD, err));
    if (U_FAILURE(err) || !t)
        throw std::runtime_error(std::string("transliterator unavailable: ") + id);
    return t;
}

TransliteratorPtr openHalfWidth() {
    TransliteratorPtr t = openTransliterator("Fullwidth-Halfwidth");
    auto convertible = std::make_unique<icu::UnicodeSet>();
    for (const CodeRange& r : kKeepFullWidth) convertible->add(r.first, r.last);
    convertible->complement();
    t->adoptFilter(convertible.release());
    return t;
}

// Opening a transliterator costs far more than converting a selection.
const icu::Transliterator& halfWidthTransliterator() {
    thread_local TransliteratorPtr t = openHalfWidth();
    return *t;
}

const icu::Transliterator& fullWidthTransliterator() {
    thread_local TransliteratorPtr t = openTransliterator("Halfwidth-Fullwidth");
    return *t;
}

std::u16string transliterate(const icu::Transliterator& t, std::u16string_view text) {
    icu::UnicodeString s = detail::toIcu(text);
    t.transliterate(s);
    return detail::fromIcu(s);
}

std::u16string toHalfWidth(std::u16string_view text) {
    std::u16string marked(text);
    // ICU leaves the spacing sound marks alone, though ｶﾞ is ガ's half width.
    for (char16_t& c : marked) {
        if (c == kVoicedMark) c = kHalfVoicedMark;
        if (c == kSemiVoicedMark) c = kHalfSemiVoicedMark;
    }
    return transliterate(halfWidthTransliterator(), marked);
}

std::u16string toFullWidth(std::u16string_view text) {
    // A half-width mark that joins no kana becomes the spacing full-width mark;
    // ICU would make it a combining mark, which the code page cannot hold.
    std::u16string marked(text);
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const char16_t before = i > 0 ? text[i - 1] : u'\0';
        if (text[i] == kHalfVoicedMark && !inAny(kVoicedBases, before)) marked[i] = kVoicedMark;
        if (text[i] == kHalfSemiVoicedMark && !inAny(kSemiVoicedBases, before))
            marked[i] = kSemiVoicedMark;
    }
    return transliterate(fullWidthTransliterator(), marked);
}

}  // namespace

std::u16string convertCharClass(std::u16string_view text, CharConversion conversion) {
    if (text.empty()) return {};
    switch (conversion) {
        case CharConversion::LowerCase:
            return mapCase(text, u_strToLower);
        case CharConversion::UpperCase:
            return mapCase(text, u_strToUpper);
        case CharConversion::Hiragana:
            return toHiragana(text);
        case CharConversion::Katakana:
            return toKatakana(text);
        case CharConversion::HalfWidth:
            return toHalfWidth(text);
        case CharConversion::FullWidth:
            return toFullWidth(text);
    }
    return std::u16string(text);
}

}  // namespace morisora::text
