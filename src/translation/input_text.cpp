#include "translation/input_text.h"

#include "translation/kana.h"

namespace morisora::translation {
namespace {

// U+FF66..U+FF9D in order.
constexpr std::u16string_view kHalfwidthKana =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    u"ヤユヨラリルレロワン";
static_assert(kHalfwidthKana.size() == 0xFF9D - 0xFF66 + 1);

constexpr std::u16string_view kSemiVoicable = u"ハヒフヘホ";

char16_t voiced(char16_t kana) {
    if (kana == u'ウ') return u'ヴ';
    if (kana == u'う') return u'ゔ';
    // ワ゛ ヰ゛ ヱ゛ ヲ゛ as old texts write v.
    constexpr std::u16string_view kW = u"ワヰヱヲ";
    if (const size_t w = kW.find(kana); w != std::u16string_view::npos)
        return static_cast<char16_t>(u'ヷ' + w);
    const auto katakana =
        kana >= u'ぁ' && kana <= u'ゖ' ? static_cast<char16_t>(kana + 0x60) : kana;
    if (kVoicableKatakana.find(katakana) == std::u16string_view::npos) return 0;
    return static_cast<char16_t>(kana + 1);
}

char16_t semiVoiced(char16_t kana) {
    const auto katakana =
        kana >= u'ぁ' && kana <= u'ゖ' ? static_cast<char16_t>(kana + 0x60) : kana;
    if (kSemiVoicable.find(katakana) == std::u16string_view::npos) return 0;
    return static_cast<char16_t>(kana + 2);
}

// U+00C0..U+017F: the Latin letter each accented letter is written as
// (é → e), '.' where there is none (æ, ß).
constexpr std::u16string_view kUnaccented =
    u"AAAAAA.CEEEEIIII.NOOOOO..UUUUY..aaaaaa.ceeeeiiii.nooooo..uuuuy.y"
    u"AaAaAaCcCcCcCcDd..EeEeEeEeEeGgGgGgGgHh..IiIiIiIiI...JjKk.LlLlLl."
    u"...NnNnNn...OoOoOo..RrRrRrSsSsSsSsTtTt..UuUuUuUuUuUuWwYyYZzZzZz.";
static_assert(kUnaccented.size() == 0x17F - 0xC0 + 1);

// 𠮷 (U+20BB7), the 吉 of names, beyond the basic plane, which no word of
// the dictionary holds.
constexpr char16_t kTsuchiYoshi[] = {0xD842, 0xDFB7};

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u3000' || c == u'\u00A0' || c == u'\u200B' ||
           c == u'\u2002' || c == u'\u2003' || c == u'\u2009' || c == u'\uFEFF';
}

bool isOpaque(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c >= 0xFFF0 || (c >= 0xE000 && c <= 0xF8FF);
}

}  // namespace

bool commonKanjiForms(std::u16string& text) {
    // Variant forms of kanji that names keep (髙橋, 德川), each beside its
    // common form, which reads the same.
    constexpr std::u16string_view kVariants = u"髙﨑德邊濵逹瀨淸靑彥桒栁來寬增兒";
    constexpr std::u16string_view kCommon = u"高崎徳辺浜達瀬清青彦桑柳来寛増児";
    static_assert(kVariants.size() == kCommon.size());
    bool changed = false;
    for (char16_t& c : text)
        if (const size_t v = kVariants.find(c); v != std::u16string_view::npos) {
            c = kCommon[v];
            changed = true;
        }
    return changed;
}

InputText normaliseLine(std::u16string_view line) {
    InputText in;
    in.text.reserve(line.size());
    in.origin.reserve(line.size() + 1);
    in.roles.reserve(line.size());
    auto put = [&](char16_t c, size_t at, CharRole role) {
        in.text += c;
        in.origin.push_back(static_cast<uint32_t>(at));
        in.roles.push_back(role);
    };
    for (size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < line.size() && c == kTsuchiYoshi[0] && line[i + 1] == kTsuchiYoshi[1]) {
            put(u'吉', i, CharRole::Text);
            ++i;
        } else if (high && i + 1 < line.size() && line[i + 1] >= 0xDC00 && line[i + 1] <= 0xDFFF) {
            put(c, i, CharRole::Text);
            put(line[i + 1], i + 1, CharRole::Text);
            ++i;
        } else if (isBlank(c)) {
            // Before the control characters: a tab is a blank between words.
            put(c, i, CharRole::Blank);
        } else if (high || low || isOpaque(c)) {
            put(c, i, CharRole::Opaque);
        } else if (c >= 0xFF66 && c <= 0xFF9D) {
            char16_t kana = kHalfwidthKana[c - 0xFF66];
            const char16_t next = i + 1 < line.size() ? line[i + 1] : 0;
            char16_t marked = 0;
            if (next == 0xFF9E) marked = voiced(kana);
            if (next == 0xFF9F) marked = semiVoiced(kana);
            put(marked ? marked : kana, i, CharRole::Text);
            if (marked) ++i;
        } else if ((c == 0x3099 || c == 0x309A || c == 0xFF9E || c == 0xFF9F || c == 0x309B ||
                    c == 0x309C) &&
                   !in.text.empty() && in.roles.back() == CharRole::Text &&
                   ((c == 0x309A || c == 0xFF9F || c == 0x309C) ? semiVoiced(in.text.back())
                                                                : voiced(in.text.back()))) {
            // A sound mark, combining, spacing or half-width, joins the kana
            // before it where that kana has a voiced form.
            const bool semi = c == 0x309A || c == 0xFF9F || c == 0x309C;
            in.text.back() = semi ? semiVoiced(in.text.back()) : voiced(in.text.back());
        } else if ((c == 0x3099 || c == 0x309A || c == 0xFF9E || c == 0xFF9F || c == 0x309B ||
                    c == 0x309C) &&
                   !in.text.empty() &&
                   ((in.roles.back() == CharRole::Text && isKana(in.text.back())) ||
                    ((c == 0x3099 || c == 0x309A) && in.roles.back() == CharRole::Blank))) {
            // A sound mark on a kana that takes none (あ゛, ト゜) has no cell:
            // braille writes the kana alone. A combining mark on a blank
            // marks nothing.
        } else if (c >= 0xFF61 && c <= 0xFF65) {
            constexpr std::u16string_view kHalfwidthPunctuation = u"。「」、・";
            put(kHalfwidthPunctuation[c - 0xFF61], i, CharRole::Text);
        } else if ((c >= u'０' && c <= u'９') || (c >= u'Ａ' && c <= u'Ｚ') ||
                   (c >= u'ａ' && c <= u'ｚ')) {
            put(static_cast<char16_t>(c - 0xFEE0), i, CharRole::Text);
        } else if (c >= 0xC0 && c <= 0x17F && kUnaccented[c - 0xC0] != u'.') {
            // Braille writes a Latin word's letters without their accents (café → cafe).
            put(kUnaccented[c - 0xC0], i, CharRole::Text);
        } else if (c >= 0x300 && c <= 0x36F && !in.text.empty() &&
                   in.roles.back() == CharRole::Text && isAsciiLetter(in.text.back())) {
            // A combining accent goes with its letter.
        } else if (c == u'’' && !in.text.empty() && in.roles.back() == CharRole::Text &&
                   (isAsciiLetter(in.text.back()) || isAsciiDigit(in.text.back())) &&
                   i + 1 < line.size() &&
                   (isAsciiLetter(line[i + 1]) || (line[i + 1] >= u'Ａ' && line[i + 1] <= u'Ｚ') ||
                    (line[i + 1] >= u'ａ' && line[i + 1] <= u'ｚ'))) {
            // A typographic apostrophe inside a word of letters (It’s, 80’s)
            // is its apostrophe, not a closing quotation mark.
            put(u'\'', i, CharRole::Text);
        } else if (c == u'ゐ' || c == u'ゑ') {
            // The old hiragana are read as spoken (ゑがお → えがお, まゐる →
            // まいる), and so the analyser finds the word; the katakana ヰ ヱ
            // of loanwords are wi and we, spelt later.
            put(c == u'ゐ' ? u'い' : u'え', i, CharRole::Text);
        } else if (c == u'〻') {
            // The older kanji mark is 々, which the dictionary knows in its words (屡〻).
            put(u'々', i, CharRole::Text);
        } else if (c == u'ヂ' && i + 1 < line.size() &&
                   std::u16string_view(u"ャュョェ").find(line[i + 1]) !=
                       std::u16string_view::npos) {
            // Loanwords write ヂャ, ヂェ as ジャ, ジェ (ヂェスチャー → じぇすちゃー).
            put(u'ジ', i, CharRole::Text);
        } else {
            put(c, i, CharRole::Text);
        }
    }
    in.origin.push_back(static_cast<uint32_t>(line.size()));
    return in;
}

}  // namespace morisora::translation
