#include "text/text_collation.h"

#include <iterator>

#include "text/char_class.h"

namespace morisora::text::detail {
namespace {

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
    {u'ア', u"あかさたなはまやらわがざだばぱぁゃゎ"}, {u'イ', u"いきしちにひみりぎじぢびぴぃゐ"},
    {u'ウ', u"うくすつぬふむゆるぐずづぶぷぅゅっゔ"}, {u'エ', u"えけせてねへめれげぜでべぺぇゑ"},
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

}  // namespace

std::u16string textCollationRules() {
    UErrorCode err = U_ZERO_ERROR;
    UCollator* ja = ucol_open("ja", &err);
    if (U_FAILURE(err)) return {};
    int32_t length = 0;
    const UChar* base = ucol_getRules(ja, &length);
    std::u16string rules(reinterpret_cast<const char16_t*>(base), static_cast<size_t>(length));
    ucol_close(ja);
    rules += kSmallKanaApart;
    rules += halfWidthMarkRules();
    return rules;
}

UCollator* openTextCollatorFromRules(UErrorCode* err) {
    const std::u16string rules = textCollationRules();
    if (rules.empty()) {
        *err = U_MISSING_RESOURCE_ERROR;
        return nullptr;
    }
    UParseError where;
    return ucol_openRules(reinterpret_cast<const UChar*>(rules.data()),
                          static_cast<int32_t>(rules.size()), UCOL_DEFAULT, UCOL_SECONDARY, &where,
                          err);
}

}  // namespace morisora::text::detail
