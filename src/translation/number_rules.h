#pragma once
// The tables of the number rules: numerals, and what a number and its
// counter make. One row a rule; rows added here need no code.
#include <array>
#include <string_view>

namespace morisora::translation {

struct NumeralRow {
    char16_t numeral;
    int value;  // 0..9 a digit; 10, 100, 1000 a multiplier in a group
};

// clang-format off
inline constexpr std::array<NumeralRow, 14> kNumerals{{
    {u'〇', 0}, {u'零', 0}, {u'一', 1}, {u'二', 2}, {u'三', 3}, {u'四', 4}, {u'五', 5},
    {u'六', 6}, {u'七', 7}, {u'八', 8}, {u'九', 9}, {u'十', 10}, {u'百', 100}, {u'千', 1000},
}};

// Units of four places, written in kana after their group's digits.
struct GroupRow {
    char16_t numeral;
    std::u16string_view kana;
};
inline constexpr std::array<GroupRow, 3> kGroups{{
    {u'万', u"まん"}, {u'億', u"おく"}, {u'兆', u"ちょー"},
}};

// A number and a counter read as one word: the days of the month, the
// counting of people and of nights that braille writes in kana (or with a
// kana reading).
struct CountedWord {
    std::u16string_view number;   // full-width digits
    std::u16string_view counter;
    std::u16string_view written;
    bool kanjiOnly = false;  // only for a number written in kanji (二十歳, not 20歳)
    bool dateOnly = false;   // only a day of the month, never a count of days
};
inline constexpr std::array<CountedWord, 18> kCountedWords{{
    {u"１", u"日", u"ついたち", false, true}, {u"２", u"日", u"ふつか"},   {u"３", u"日", u"みっか"},
    {u"４", u"日", u"よっか"},   {u"５", u"日", u"いつか"},   {u"６", u"日", u"むいか"},
    {u"７", u"日", u"なのか"},   {u"８", u"日", u"よーか"},   {u"９", u"日", u"ここのか"},
    {u"１０", u"日", u"とおか"}, {u"１４", u"日", u"１４か"}, {u"２０", u"日", u"はつか"},
    {u"２４", u"日", u"２４か"},
    {u"１", u"人", u"ひとり"},   {u"２", u"人", u"ふたり"},
    {u"１", u"晩", u"ひとばん"}, {u"２", u"晩", u"ふたばん"},
    {u"２０", u"歳", u"はたち", true},
}};

// Words before a number that make it a count of days, not a day of the
// month (丸１日 → まる　１にち, 約１日 → やく　１にち).
inline constexpr std::u16string_view kDayCountWords[] = {u"丸", u"約", u"延べ"};

// Words after a number of 日 that make it a count of days too (１にちおき,
// １にちあたり, １にちぶん, １にちで　おわる, １にちましに, １にちめ,
// １にち　まえ); 中 and 間 the dictionary gives with 日 (日間, 一日中).
inline constexpr std::u16string_view kDayCountFollowers[] = {
    u"おき", u"置き", u"あたり", u"当たり", u"分", u"中", u"間", u"で", u"増し", u"目", u"券",
    u"前", u"先", u"乗車", u"体験", u"限定", u"平均"};

// What a day holds, measured or in its course: after these and の a number
// of days is a length of time, not the first of a month (１にちの
// よーりょー, １にちの　おわり), which after a month or alone it is (５がつ
// ついたちの　あさ, ついたちの　かいけん).
inline constexpr std::u16string_view kDayMeasures =
    u"量|用量|摂取量|使用量|平均|目安|上限|限度|回数|終わり|始まり|流れ|生活|仕事|"
    u"疲れ|うち|大半|半分|消費|労働|勤務|時間|歩数|食事|過ごし方|予定|スケジュール|摂取|"
    u"目安|使用";

// A particle between a number of days and the number after it, which counts
// what happens in them: １にちに　２かい. Before a number directly (１にち
// ３かい) the days are counted as well; after a month the number is a date.
inline constexpr std::u16string_view kDayRateParticles[] = {u"に"};

// The counter of days, and its reading where a compound begins with it
// (日間, 日目): a day read as a word keeps the word (いつかかん, ２４かめ).
inline constexpr std::u16string_view kDayCounter = u"日";
inline constexpr std::u16string_view kDayCounterKana = u"にち";

// Counters whose first kana changes after some last digits (いっぽん, さんぼん).
struct CounterSound {
    std::u16string_view counter;
    char16_t lastDigit;
    std::u16string_view written;
};
inline constexpr CounterSound kCounterSounds[] = {
    {u"本", u'１', u"ぽん"}, {u"本", u'３', u"ぼん"}, {u"本", u'６', u"ぽん"}, {u"本", u'８', u"ぽん"},
    {u"匹", u'１', u"ぴき"}, {u"匹", u'３', u"びき"}, {u"匹", u'６', u"ぴき"}, {u"匹", u'８', u"ぴき"},
    {u"杯", u'１', u"ぱい"}, {u"杯", u'３', u"ばい"}, {u"杯", u'６', u"ぱい"}, {u"杯", u'８', u"ぱい"},
    {u"分", u'１', u"ぷん"}, {u"分", u'３', u"ぷん"}, {u"分", u'４', u"ぷん"}, {u"分", u'６', u"ぷん"},
    {u"分", u'８', u"ぷん"},
    {u"泊", u'１', u"ぱく"}, {u"泊", u'３', u"ぱく"}, {u"泊", u'６', u"ぱく"}, {u"泊", u'８', u"ぱく"},
    {u"発", u'１', u"ぱつ"}, {u"発", u'６', u"ぱつ"}, {u"発", u'８', u"ぱつ"},
    {u"軒", u'３', u"げん"}, {u"間", u'３', u"げん"}, {u"階", u'３', u"がい"},
    {u"足", u'３', u"ぞく"},
    {u"発", u'３', u"ぱつ"},
    {u"票", u'１', u"ぴょー"}, {u"票", u'３', u"びょー"}, {u"票", u'６', u"ぴょー"}, {u"票", u'８', u"ぴょー"},
    {u"歩", u'１', u"ぽ"}, {u"歩", u'３', u"ぽ"}, {u"歩", u'６', u"ぽ"}, {u"歩", u'８', u"ぽ"},
    {u"遍", u'１', u"ぺん"}, {u"遍", u'３', u"べん"}, {u"遍", u'６', u"ぺん"}, {u"遍", u'８', u"ぺん"},
    {u"編", u'１', u"ぺん"}, {u"編", u'３', u"ぺん"}, {u"編", u'６', u"ぺん"}, {u"編", u'８', u"ぺん"},
    {u"敗", u'１', u"ぱい"}, {u"敗", u'３', u"ぱい"}, {u"敗", u'６', u"ぱい"}, {u"敗", u'８', u"ぱい"},
    {u"品", u'１', u"ぴん"}, {u"品", u'３', u"ぴん"}, {u"品", u'６', u"ぴん"}, {u"品", u'８', u"ぴん"},
    {u"俵", u'３', u"びょー"},
    // After なん, where it differs from さん.
    {u"票", u'ん', u"ぴょー"},
};

// Any other counter of one kanji read in Sino-Japanese in the は row turns
// half-voiced after the digits whose sound ends in っ (いっ, ろっ, はっ) or
// in さん: １ぱ, ３ぱん, ６ぱん, ８ぴょー (the voiced ones after さん are
// rows above). A native counter (はこ, ふくろ, はり) stays: a Sino-Japanese
// reading is one mora, or two whose second is one of these.
inline constexpr std::u16string_view kHalfVoicingDigits = u"１３６８";
inline constexpr std::u16string_view kHaRow = u"はひふへほ";
inline constexpr std::u16string_view kSinoSecondMorae = u"んくつちきいうー";

// After なん a counter's sound changes as after さん (何本 → なんぼん), the
// rows of kAfterN first (なんぴょー). A number that ends in a place keeps
// its counter's own reading (１０ほん): its digits say no reading.
inline constexpr char16_t kAfterN = u'ん';
inline constexpr char16_t kAfterNDigit = u'３';

// A number and its counter that before these words no longer count: the
// word in kana (一杯に　なる, むねが　いっぱいだ: full, not one cupful;
// いちまい　うえ, いちまい　うわて: a cut above, not one sheet; いちめん).
struct UncountedBefore {
    std::u16string_view numerals;
    std::u16string_view counter;
    std::u16string_view written;
    std::u16string_view followers;  // "に|だ": the surfaces after it; empty: any or none
    bool afterNoun = false;          // only right after a noun
};
inline constexpr UncountedBefore kUncountedBefore[] = {
    {u"一", u"杯", u"いっぱい", u"に|だ|です"},
    {u"一", u"枚", u"いちまい", u"上|上手"},
    // All over, or a newspaper's front page (いちめんの　ゆき), as the
    // dictionary's whole 一面 is; the analyser cuts it before particles.
    {u"一", u"面", u"いちめん", u"の|に|が|は|を|も|だ|です|で"},
    // A body of troops or of people, as 一団 is (とーぞくの　いったい).
    {u"一", u"隊", u"いったい", {}},
    // Nothing but, after the noun it qualifies (ぎり　いっぺん, しょーじき
    // いっぺん), as the dictionary's 通り一遍 is; after an adverb it counts
    // (もー　１ぺん).
    {u"一", u"遍", u"いっぺん", {}, true},
};

// Suffixes the analyser reads in Sino-Japanese after a count that are the
// nouns above and below what is counted (１まい　うえ, ３さい　した, not
// １まいじょー, ３さいか): a word of their own, apart from the count.
struct RelativeToCount {
    std::u16string_view suffix;
    std::u16string_view written;
};
inline constexpr RelativeToCount kRelativesToCounts[] = {{u"上", u"うえ"}, {u"下", u"した"}};

// Nouns that after a number count in a voiced reading of their own, which
// the analyser gives only with some numbers whole (三拍子): ２びょーし, ４びょーし.
inline constexpr RelativeToCount kVoicedAfterNumbers[] = {{u"拍子", u"びょーし"}};

// Nouns that after a count of people or things are voiced and fused with it,
// which the analyser reads unvoiced where it does not hold the whole word
// (ふたりぐらし, ４にんべや, ２にんがけ).
inline constexpr RelativeToCount kVoicedAfterCounts[] = {
    {u"暮らし", u"ぐらし"}, {u"部屋", u"べや"}, {u"掛け", u"がけ"}};

// A word of direction after which 上 and 下 are the nouns above and below
// (ななめうえ, ななめした), not the suffixes じょー and か.
inline constexpr std::u16string_view kSlant = u"斜め";

// Nouns the analyser reads as a suffix after an adjective or の, where only
// the noun can stand (たかい　やま, not ざん; はなの　みやこ, not と).
inline constexpr RelativeToCount kNounsAfterAdjectives[] = {{u"山", u"やま"}, {u"都", u"みやこ"}};

// The units of places, and the offices of a city or prefecture the
// dictionary holds whole with one (市役所, 県知事, 市議会): after a place
// name the unit goes on the name and the office is a word of its own.
inline constexpr std::u16string_view kPlaceUnits = u"市|区|県|都|府|道|町|村";
inline constexpr RelativeToCount kUnitOffices[] = {
    {u"役所", u"やくしょ"}, {u"知事", u"ちじ"}, {u"議会", u"ぎかい"}};

// Units of measure before which 中点 between two numbers is a decimal point
// (二・五キロ, 三・五パーセント), and the point the stage writes there.
inline constexpr std::u16string_view kDecimalUnits[] = {
    u"キロ", u"メートル", u"センチ", u"ミリ", u"グラム", u"リットル", u"パーセント", u"％",
    u"トン", u"倍", u"度", u"秒", u"時間", u"ポイント", u"インチ", u"マイル"};
inline constexpr char16_t kDecimalPoint = u'．';

// The scale whose steps 強 and 弱 divide: after its number they are part of
// the step (しんど　５きょー), not a little over or under it (５００えん　きょー).
inline constexpr std::u16string_view kSeismicScale = u"震度";
inline constexpr std::u16string_view kScaleSteps = u"強|弱";

// Nouns of time and place after a count that are words of their own, as
// the count is (５ふん　まえ, ３きろ　さき), unlike a suffix (３ねんご).
inline constexpr std::u16string_view kApartAfterCounts = u"前|先";

// Words of numerals the dictionary gives whole and braille writes in kana
// (一時 for a while, 十分 enough) that before these words count again: an
// hour or minutes in digits (一時から → １じから, 十分前 → １０ふん　まえ;
// 一時中断 and 十分な stay いちじ, じゅーぶん).
struct CountingBefore {
    std::u16string_view word;
    std::u16string_view written;
    std::u16string_view followers;  // "から|まで": the base forms after it
};
inline constexpr CountingBefore kCountingBefore[] = {
    {u"一時", u"１じ", u"から|まで|過ぎ|すぎ"},
    {u"十分", u"１０ふん", u"前|後|以内|ほど|程|程度|足らず"},
};

// The weather a forecast says comes for a time: 一時 before it is
// "for a while", a word in kana apart from it (はれ　いちじ　あめ), however
// the analyser divides it (一＋時＋雨 reads as one o'clock).
inline constexpr std::u16string_view kForATime = u"一時";
inline constexpr std::u16string_view kForATimeWritten = u"いちじ";
inline constexpr std::u16string_view kWeatherWords =
    u"雨|雪|曇り|曇|晴れ|雷雨|雷|小雨|大雨|大雪|にわか雨|霧|みぞれ|霙|あられ|霰";

// 所 after the weather and before により is "in places", the noun ところ
// the analyser took for the suffix しょ (くもり　ところに　より　ゆき).
inline constexpr std::u16string_view kInPlaces = u"所";
inline constexpr std::u16string_view kInPlacesWritten = u"ところ";
inline constexpr std::u16string_view kInPlacesFollowers[] = {u"に", u"より"};

// Two counts that make one word: sons and daughters (二男一女 → ２なん１じょ).
struct CountedPair {
    std::u16string_view first;
    std::u16string_view second;
};
inline constexpr CountedPair kCountedPairs[] = {{u"男", u"女"}};

// Counters in hiragana after digits, whatever the analyser made of them
// (３つ, ３つめ): the number's counter, which its word goes on. In
// katakana between digits a kana is a label (1ア1キャ).
inline constexpr std::u16string_view kKanaCounters = u"つ";

// A counter read otherwise where it divides: before の and a number it
// names a fraction (３ぶんの　１); after a number of 割 or 寸 it is a tenth
// of it (２わり　５ぶ, １すん　５ぶ), and so it is before the words that
// say how much of a thing it is (７ぶそで, ８ぶどおり).
struct DividingCounter {
    std::u16string_view counter;
    std::u16string_view fraction;      // before の and a number
    std::u16string_view tenth;         // a tenth
    std::u16string_view tenthAfter;    // "割|寸": a tenth after a number of these
    std::u16string_view tenthBefore;   // "袖|丈": a tenth before these
};
inline constexpr DividingCounter kDividingCounters[] = {
    // A body temperature's tenths after 度 too (３７ど　５ぶ).
    {u"分", u"ぶん", u"ぶ", u"割|寸|度", u"袖|丈|通り|咲き|刈り|搗き|立て"},
};

// The court ranks: 正 and 従 before a numeral and 位 are read しょう and
// じゅ, whatever the analyser made of them (正一位 → しょー１い, 従五位 →
// じゅ５い), and a rank's 三位 is さんみ (じゅ３み).
struct RankPrefix {
    std::u16string_view prefix;
    std::u16string_view written;
};
inline constexpr RankPrefix kRankPrefixes[] = {{u"正", u"しょー"}, {u"従", u"じゅ"}};
inline constexpr std::u16string_view kRankCounter = u"位";
inline constexpr CounterSound kRankSounds[] = {{u"位", u'３', u"み"}};

// A given name of a numeral and 郎, which braille writes in kana (しろー,
// not ４ろー), when the analyser has taken the numeral for a number.
struct NumeralName {
    char16_t numeral;
    std::u16string_view written;
};
inline constexpr NumeralName kNumeralNames[] = {
    {u'一', u"いちろー"}, {u'二', u"じろー"},   {u'三', u"さぶろー"}, {u'四', u"しろー"},
    {u'五', u"ごろー"},   {u'六', u"ろくろー"}, {u'七', u"しちろー"}, {u'八', u"はちろー"},
    {u'九', u"くろー"},   {u'十', u"じゅーろー"},
};

// Adverbs of the dictionary whose numeral counts (a time, a step): in
// digits, as the number and its counter would be (１ど, ２どと, １だん).
// Other adverbs that begin with a numeral (一杯, 一層) are words in kana.
inline constexpr std::u16string_view kCountingAdverbs[] = {
    u"一度", u"二度", u"三度", u"二度と", u"一段",
};

// Place names of a numbered street or block (四条, 三番町): their numeral
// counts, and braille writes it in digits as in any such word.
inline constexpr std::u16string_view kNumberedPlaceEndings[] = {
    u"条", u"丁目", u"番町", u"番丁",
};

// The days of the week in brackets after a date: (月) → (げつ).
struct WeekdayRow {
    char16_t day;
    std::u16string_view written;
};
inline constexpr std::array<WeekdayRow, 7> kWeekdays{{
    {u'月', u"げつ"}, {u'火', u"か"}, {u'水', u"すい"}, {u'木', u"もく"},
    {u'金', u"きん"}, {u'土', u"ど"}, {u'日', u"にち"},
}};

// The Sino-Japanese readings of the numerals at the start of a word, as the
// spelling writes them. A word that begins with a numeral read so keeps the
// number in digits (四季 → ４き, 一輪車 → １りんしゃ); a numeral read in
// Japanese (ひとつ, ななくさ, ここのえ) leaves the word in kana.
struct NumeralReading {
    char16_t numeral;
    std::u16string_view kana;
};
inline constexpr NumeralReading kNumeralReadings[] = {
    {u'一', u"いち"}, {u'一', u"いっ"}, {u'二', u"に"},   {u'二', u"じ"},
    {u'三', u"さん"}, {u'三', u"ざん"}, {u'四', u"し"},   {u'四', u"よん"},
    {u'五', u"ご"},   {u'六', u"ろく"}, {u'六', u"ろっ"}, {u'七', u"しち"},
    {u'八', u"はち"}, {u'八', u"はっ"}, {u'九', u"きゅー"}, {u'九', u"く"},
    {u'十', u"じゅー"}, {u'十', u"じゅっ"}, {u'十', u"じっ"},
    {u'百', u"ひゃく"}, {u'百', u"ひゃっ"}, {u'百', u"びゃく"}, {u'百', u"ぴゃく"},
    {u'千', u"せん"}, {u'千', u"ぜん"},
};

// The best of what the word before it names: 一 at the end of a noun of two
// kanji or more before it, read いち, in digits after the rest (世界一 →
// せかい１, 日本一 → にっぽん１). Shorter words (随一, 万一, 逐一) are
// words in kana, as is 一 read いつ (統一, 唯一).
struct NumeralEnding {
    char16_t numeral;
    std::u16string_view kana;
};
inline constexpr NumeralEnding kBestOfEndings[] = {{u'一', u"いち"}};
inline constexpr size_t kBestOfShortestBefore = 2;

// Words that begin with a numeral read in Sino-Japanese but no longer count
// anything: braille writes them in kana (いっぱん, じゅーぶん). Whole words
// as the dictionary gives them.
inline constexpr std::u16string_view kKanaNumeralWords[] = {
    u"一般", u"一緒", u"一応", u"一切", u"一層", u"一生", u"一生涯", u"一生懸命", u"一所懸命",
    u"一心", u"一心不乱", u"一体", u"一旦", u"一気", u"一斉", u"一瞬", u"一致", u"一定",
    u"一貫", u"一環", u"一括", u"一律", u"一向", u"一見", u"一途", u"一種", u"一時",
    u"一番", u"一部", u"一方", u"一員", u"一同", u"一帯", u"一家", u"一行", u"一族", u"一団", u"一群", u"一座", u"一軍",
    u"一味", u"一角", u"一刻", u"一挙", u"一辺倒", u"一丁前", u"一因", u"一昨", u"一昨日",
    u"一昨年", u"一変", u"一掃", u"一新", u"一任", u"一読", u"一瞥", u"一覧", u"一転",
    u"一考", u"一蹴", u"一喝", u"一服", u"一存", u"一念", u"一連", u"一進一退",
    u"一己", u"一髪", u"二枚目", u"二の次", u"三振", u"四六時中", u"九死", u"十分", u"十字", u"十字路",
    u"十字架", u"十二分", u"百姓", u"百科", u"百貨店", u"千差万別", u"千載一遇", u"千秋楽",
    // Four-character idioms whose numerals are part of the idiom.
    u"一期一会", u"一衣帯水", u"一蓮托生", u"一言居士", u"一網打尽",
    u"一騎当千", u"三位一体", u"再三再四", u"四分五裂", u"八面六臂", u"三三五五", u"三々五々",
    u"千変万化", u"千客万来", u"二律背反", u"二者択一", u"七転八倒", u"五里霧中",
    u"一面", u"一助", u"一様", u"一目散", u"一人前", u"八百屋", u"三味線", u"一概", u"一朝一夕",
    u"一閃", u"一文無し", u"一か八か", u"一脈", u"一部分", u"一夜漬け",
    u"二枚舌", u"千羽鶴", u"八方美人", u"百家", u"通り一遍", u"千秋", u"一日千秋",
    u"八幡宮", u"一躍", u"一丸", u"一抹", u"一枚上手", u"一望",
};
// clang-format on

}  // namespace morisora::translation
