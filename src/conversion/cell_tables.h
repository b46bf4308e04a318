#pragma once
// The cell alphabet the converter writes and the tables and sets its rules
// consult. All comparisons are exact code-unit comparisons.
#include <array>
#include <optional>
#include <string_view>

namespace morisora::conversion {

// Prefix cells, each written before one kana cell.
inline constexpr char16_t kSemiVoicedSign = u'零';
inline constexpr char16_t kVoicedSign = u'壱';
inline constexpr char16_t kYoonSign = u'弐';
inline constexpr char16_t kVoicedYoonSign = u'三';
inline constexpr char16_t kSemiVoicedYoonSign = u'四';
inline constexpr char16_t kSpecialSign = u'五';
inline constexpr char16_t kVoicedSpecialSign = u'六';
inline constexpr char16_t kVoicedSpecialYoonSign = u'七';

inline constexpr char16_t kNumberSign = u'数';
inline constexpr char16_t kDecimalPoint = u'小';
inline constexpr char16_t kGroupSeparator = u'位';
inline constexpr char16_t kForeignSign = u'外';
inline constexpr char16_t kCapitalSign = u'大';

inline constexpr char16_t kOpeningMark = u'開';
inline constexpr char16_t kClosingMark = u'閉';
inline constexpr char16_t kEllipsisCell = u'…';
inline constexpr char16_t kWaveCell = u'波';
inline constexpr char16_t kBarCell = u'棒';

// The blank cell between words, and the only place a braille line may break.
inline constexpr char16_t kBlank = u'\u3000';

// The spacing voiced sound mark (not the combining U+3099); joins only after う.
inline constexpr char16_t kVoicedMark = u'\u309B';
inline constexpr char16_t kKanaU = u'う';

// The tables keep their grid: one row of the syllabary per line.
// clang-format off
struct TableRow {
    std::u16string_view key;
    std::u16string_view cells;
};

// Contracted and special sounds: units of two or three characters.
inline constexpr std::array<TableRow, 68> kUnitTable{{
    // Contracted sounds.
    {u"きゃ", u"弐か"},
    {u"きゅ", u"弐く"},
    {u"きょ", u"弐こ"},
    {u"しゃ", u"弐さ"},
    {u"しゅ", u"弐す"},
    {u"しょ", u"弐そ"},
    {u"ちゃ", u"弐た"},
    {u"ちゅ", u"弐つ"},
    {u"ちょ", u"弐と"},
    {u"にゃ", u"弐な"},
    {u"にゅ", u"弐ぬ"},
    {u"にょ", u"弐の"},
    {u"ひゃ", u"弐は"},
    {u"ひゅ", u"弐ふ"},
    {u"ひょ", u"弐ほ"},
    {u"みゃ", u"弐ま"},
    {u"みゅ", u"弐む"},
    {u"みょ", u"弐も"},
    {u"りゃ", u"弐ら"},
    {u"りゅ", u"弐る"},
    {u"りょ", u"弐ろ"},
    {u"ぎゃ", u"三か"},
    {u"ぎゅ", u"三く"},
    {u"ぎょ", u"三こ"},
    {u"じゃ", u"三さ"},
    {u"じゅ", u"三す"},
    {u"じょ", u"三そ"},
    {u"ぢゃ", u"三た"},
    {u"ぢゅ", u"三つ"},
    {u"ぢょ", u"三と"},
    {u"びゃ", u"三は"},
    {u"びゅ", u"三ふ"},
    {u"びょ", u"三ほ"},
    {u"ぴゃ", u"四は"},
    {u"ぴゅ", u"四ふ"},
    {u"ぴょ", u"四ほ"},
    // Special sounds of loanwords.
    {u"うぃ", u"五い"},
    {u"うぇ", u"五え"},
    {u"うぉ", u"五お"},
    {u"くぁ", u"五か"},
    {u"くぃ", u"五き"},
    {u"くぇ", u"五け"},
    {u"くぉ", u"五こ"},
    {u"ぐぁ", u"六か"},
    {u"つぁ", u"五た"},
    {u"つぃ", u"五ち"},
    {u"つぇ", u"五て"},
    {u"つぉ", u"五と"},
    {u"ふぁ", u"五は"},
    {u"ふぃ", u"五ひ"},
    {u"ふぇ", u"五へ"},
    {u"ふぉ", u"五ほ"},
    {u"いぇ", u"弐え"},
    {u"しぇ", u"弐せ"},
    {u"じぇ", u"三せ"},
    {u"ちぇ", u"弐て"},
    {u"てぃ", u"弐ち"},
    {u"でぃ", u"三ち"},
    {u"とぅ", u"五つ"},
    {u"どぅ", u"六つ"},
    {u"てゅ", u"四つ"},
    {u"でゅ", u"七つ"},
    {u"ふゅ", u"四ゆ"},
    {u"う゛ぁ", u"六は"},
    {u"う゛ぃ", u"六ひ"},
    {u"う゛ぇ", u"六へ"},
    {u"う゛ぉ", u"六ほ"},
    {u"う゛ゅ", u"七ゆ"},
}};

// Voiced and semi-voiced kana.
inline constexpr std::array<TableRow, 25> kVoicedTable{{
    {u"が", u"壱か"}, {u"ぎ", u"壱き"}, {u"ぐ", u"壱く"}, {u"げ", u"壱け"}, {u"ご", u"壱こ"},
    {u"ざ", u"壱さ"}, {u"じ", u"壱し"}, {u"ず", u"壱す"}, {u"ぜ", u"壱せ"}, {u"ぞ", u"壱そ"},
    {u"だ", u"壱た"}, {u"ぢ", u"壱ち"}, {u"づ", u"壱つ"}, {u"で", u"壱て"}, {u"ど", u"壱と"},
    {u"ば", u"壱は"}, {u"び", u"壱ひ"}, {u"ぶ", u"壱ふ"}, {u"べ", u"壱へ"}, {u"ぼ", u"壱ほ"},
    {u"ぱ", u"零は"}, {u"ぴ", u"零ひ"}, {u"ぷ", u"零ふ"}, {u"ぺ", u"零へ"}, {u"ぽ", u"零ほ"},
}};

// What a unit ending in ゛ gives (う゛, or a ゛ standing alone).
inline constexpr std::u16string_view kVoicedMarkCells = u"壱う";

// Double brackets, lines and the underscore. ～ is U+FF5E, what code page 932
// gives for its wave dash; U+301C is no key.
inline constexpr std::array<TableRow, 7> kSymbolTable{{
    {u"『", u"開「"},
    {u"』", u"」閉"},
    {u"《", u"開（"},
    {u"》", u"）閉"},
    {u"…", u"………"},
    {u"\uFF5E", u"波波"},
    {u"＿", u"棒"},
}};

// clang-format on

inline constexpr std::array<char16_t, 8> kSmallKana{u'ゃ', u'ゅ', u'ょ', u'ぁ',
                                                    u'ぃ', u'ぅ', u'ぇ', u'ぉ'};
inline constexpr std::array<char16_t, 12> kNumberSet{u'１', u'２', u'３', u'４', u'５', u'６',
                                                     u'７', u'８', u'９', u'０', u'小', u'位'};

// The cells of a unit of the unit table, by an exact lookup of the whole
// unit; nullopt when the table has no such row.
std::optional<std::u16string_view> lookupUnit(std::u16string_view unit);

}  // namespace morisora::conversion
