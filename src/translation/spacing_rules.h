#pragma once
// The word-spacing rules: whether a blank goes between two words. Rows are
// tried in order; the first whose conditions hold on both words decides.
#include <array>
#include <string_view>

#include "translation/word.h"

namespace morisora::translation {

enum class Spacing : uint8_t {
    Join,              // no blank
    Blank,             // one blank
    TwoBlanks,         // after a full stop inside a line
    PunctuationBlank,  // one blank after a comma, ? or !
    Compound,          // the parts of a compound: the mora rule decides
    Prefix,            // a prefix: apart from a word of three morae or more, or a Sino-Japanese one
};

// What one side of a row asks of its word; an empty field asks nothing.
struct WordTest {
    // Counted: a word in kana that begins with its number in digits (１とー, ３ぼく).
    // OneKanji: a word of one kanji in a Sino-Japanese reading of two morae;
    // SinoWord: a word of two kanji or more; KanjiWord: written with a kanji,
    // its first kana unvoiced (a voiced one, かいしゃ → がいしゃ, fuses it with
    // the word before). VerbNoun: a verb's noun in kanji and kana (抜き,
    // 争い) whose first kana no voicing could change: voiced, one after a
    // count is fused (にどづけ), and the analyser gives some unvoiced
    // (一本釣り), so only where voicing cannot show is it known apart.
    enum class Kind : uint8_t {
        Any,
        Kana,
        Number,
        Latin,
        Symbol,
        OneKanji,
        SinoWord,
        KanjiWord,
        VerbNoun,
        Counted
    } kind = Kind::Any;
    std::u16string_view pos = {};    // a prefix of the part of speech
    std::u16string_view bases = {};  // "て|で": one of these base forms (or texts for symbols)
    std::u16string_view conj = {};   // a part of the conjugation fields
};

struct SpacingRule {
    const char* name;
    WordTest before;
    WordTest after;
    Spacing spacing;
};

using K = WordTest::Kind;

// The words after a quantity that give a range of it.
inline constexpr std::u16string_view kRangeWords =
    u"未満|前後|程度|以上|以下|以内|以降|以前|以後|以来";

// The days of the week, which stand apart from the date before them.
inline constexpr std::u16string_view kWeekdayWords =
    u"月曜日|火曜日|水曜日|木曜日|金曜日|土曜日|日曜日|月曜|火曜|水曜|木曜|金曜|土曜|日曜";

// The times of a day and the seasons, which stand apart from the date
// before them (５か　ごぜん, ３か　あさ, ２０２６ねん　なつ): a date and a time
// are two words, no compound.
inline constexpr std::u16string_view kTimesAfterDates =
    u"午前|午後|正午|朝|昼|夜|夕方|夕刻|未明|深夜|早朝|明け方|夜明け|昼過ぎ|夜中|春|夏|秋|冬|"
    u"上旬|中旬|下旬|初旬";

// Days and times said from today (きょー, まいにち), which say when and are
// no part of a compound with the noun after them (きょー　あめが, まいにち
// あめが); 毎日 the analyser may take for the newspaper.
inline constexpr std::u16string_view kDaysFromToday =
    u"今日|昨日|明日|一昨日|明後日|毎日|毎朝|毎晩|今朝|今晩|今夜|昨夜|昨晩";

// Words of degree that rank the word after them, which stands apart from
// them however short it is, inside a compound the dictionary holds whole too
// (いちばん　まえ, いちばん　うえ).
inline constexpr std::u16string_view kDegreeWords = u"一番";

// Words of kinship, which stand apart from the name they are in apposition
// to, however short (ちち　たろー, つま　はなこ): a name is no part of a compound.
inline constexpr std::u16string_view kKinshipWords =
    u"父|母|兄|姉|弟|妹|妻|夫|孫|娘|息子|甥|姪|祖父|祖母|伯父|叔父|伯母|叔母|"
    u"長男|次男|三男|長女|次女|三女|亡父|亡母|義父|義母|養父|養母|実父|実母|義兄|義姉|義弟|義妹";

// Suffixes of three morae or more in kanji that attach to any noun.
inline constexpr std::u16string_view kAttachingSuffixes = u"通り|尽くめ|尽め|塗れ";

// clang-format off
// Sized by its rows, so that a row added needs nothing else.
inline constexpr SpacingRule kSpacingRules[] = {
    // Brackets and punctuation.
    {"between brackets",                      {K::Symbol, u"記号,括弧閉"},    {K::Symbol, u"記号,括弧開"},      Spacing::Blank},
    {"a parenthesis annotates its word",      {},                            {K::Symbol, {}, u"（"},           Spacing::Join},
    {"an opening bracket starts a unit",      {},                            {K::Symbol, u"記号,括弧開"},      Spacing::Blank},
    {"an ampersand or at sign stands apart",  {},                            {K::Symbol, {}, u"&|＆|@|＠"},     Spacing::Blank},
    {"inside an opening bracket",             {K::Symbol, u"記号,括弧開"},    {},                              Spacing::Join},
    {"punctuation closes on its word",        {},                            {K::Symbol},                     Spacing::Join},
    {"two blanks after a full stop",          {K::Symbol, {}, u"。"},          {},                              Spacing::TwoBlanks},
    {"a blank after a comma",                 {K::Symbol, {}, u"、"},          {},                              Spacing::PunctuationBlank},
    {"a blank after ? and !",                 {K::Symbol, {}, u"？|！"},       {},                              Spacing::PunctuationBlank},
    // 「はい」と, 「はい」です: a particle or an auxiliary goes on the bracket.
    {"a particle after a closing bracket",    {K::Symbol, u"記号,括弧閉"},    {K::Any, u"助詞|助動詞"},          Spacing::Join},
    {"a blank after a closing bracket",       {K::Symbol, u"記号,括弧閉"},    {},                              Spacing::Blank},
    {"after an ampersand or at sign",         {K::Symbol, {}, u"&|＆|@|＠"},    {},                              Spacing::Blank},
    {"a word after a sharp stands apart",     {K::Symbol, {}, u"#|＃"},        {K::Kana},                       Spacing::Blank},
    {"other symbols join",                    {K::Symbol},                   {},                              Spacing::Join},
    // Latin letters and numbers.
    {"letters and digits run on",             {K::Latin},                    {K::Number},                     Spacing::Join},
    {"digits and letters run on",             {K::Number},                   {K::Latin},                      Spacing::Join},
    {"letters run on into letters",           {K::Latin},                    {K::Latin},                      Spacing::Join},
    {"a particle after a Latin word",         {K::Latin},                    {K::Any, u"助詞|助動詞"},          Spacing::Blank},
    {"a Latin word in a compound",            {K::Latin},                    {K::Any, u"名詞"},                Spacing::Compound},
    {"a Latin word after a noun",             {K::Any, u"名詞"},              {K::Latin},                      Spacing::Compound},
    {"a Latin word stands apart",             {K::Latin},                    {},                              Spacing::Blank},
    {"a numeral prefix joins its unit",       {K::Any, u"接頭詞", u"数"},      {K::Latin},                      Spacing::Join},
    // ぎゃくVじがた: a prefix joins a single letter as it joins a short word.
    {"a prefix before a Latin word",          {K::Any, u"接頭詞"},             {K::Latin},                      Spacing::Prefix},
    {"before a Latin word",                   {},                            {K::Latin},                      Spacing::Blank},
    // ２たい１: a score's 対 joins the numbers on both sides.
    {"a score's tai after a number",          {K::Number},                   {K::Any, u"接頭詞", u"対"},        Spacing::Join},
    // ５００えん　きょー, ３めーとる　じゃく: a little over or under a quantity.
    {"over and under after a number",         {K::Number},                   {K::Any, u"名詞,接尾", u"強|弱"},   Spacing::Blank},
    {"over and under after a counter",        {K::Any, u"名詞,接尾,助数詞"},   {K::Any, u"名詞,接尾", u"強|弱"},   Spacing::Blank},
    // ２０さい　みまん, ３０にん　ぜんご: the words of a range are words of their own.
    {"a range after a number",                {K::Number},                   {K::Any, u"名詞", kRangeWords},   Spacing::Blank},
    {"a range after a counter",               {K::Any, u"名詞,接尾,助数詞"},   {K::Any, u"名詞", kRangeWords},   Spacing::Blank},
    // １にちあたり, ３にんあたり: per a quantity, 当たり is its suffix.
    {"atari after a counter attaches",        {K::Any, u"名詞,接尾,助数詞"},   {K::Any, u"名詞", u"当たり|当り"}, Spacing::Join},
    {"a counter after its number",            {K::Number},                   {K::Any, u"名詞,接尾"},           Spacing::Join},
    {"about, full: apart from the number",    {K::Any, u"接頭詞", u"約|満|計|各|毎"}, {K::Number},            Spacing::Blank},
    {"other prefixes join their number",      {K::Any, u"接頭詞"},             {K::Number},                     Spacing::Join},
    {"a number starts a unit",                {},                            {K::Number},                     Spacing::Blank},
    // ５か　どよーび: the day of the week is a word of its own after a date.
    {"a day of the week after a number",      {K::Number},                   {K::Any, u"名詞", kWeekdayWords}, Spacing::Blank},
    {"a time of day after a date",            {K::Number},                   {K::Any, u"名詞", kTimesAfterDates}, Spacing::Blank},
    {"a time of day after a year",            {K::Any, u"名詞,接尾,助数詞"},   {K::Any, u"名詞", kTimesAfterDates}, Spacing::Blank},
    // ３い　にゅーしょー, １じ　かいし: a Sino-Japanese word after a counter is a part of its own.
    {"a Sino word after a counter",           {K::Any, u"名詞,接尾,助数詞"},   {K::SinoWord, u"名詞"},          Spacing::Blank},
    // ４わり　ぬき, １い　あらそい: a verb's noun after a counter is a word of its own, however short.
    {"a verb's noun after a counter",         {K::Any, u"名詞,接尾,助数詞"},   {K::VerbNoun, u"名詞,一般"},      Spacing::Blank},
    {"a word after a number",                 {K::Number},                   {K::Any, u"名詞"},                Spacing::Join},
    // Prefixes, suffixes, particles and auxiliaries attach.
    // お/ご, the native prefixes and the kanji ones that fuse with any word
    // (さいほーそー, さいじゅーよー, ふかのー, ひこーしき, ごさどー, だいきぼ) attach, however long the word.
    {"the prefixes o and go attach",          {K::Any, u"接頭詞", u"お|ご|御"},  {},                              Spacing::Join},
    {"fusing prefixes attach",                {K::Any, u"接頭詞", u"再|最|不|非|無|未|誤|大|小|薄ら|相"}, {},           Spacing::Join},
    {"a kanji prefix before a long word",     {K::Any, u"接頭詞"},             {},                              Spacing::Prefix},
    {"a word of degree before what it ranks", {K::Any, u"名詞,副詞可能", kDegreeWords}, {K::Any, u"名詞"},     Spacing::Blank},
    // おいしゃさん, せんせいさま, あなたさま: after a common noun or a pronoun a title is a suffix.
    {"a title after a common noun joins",     {K::Kana, u"名詞,一般|名詞,サ変接続|名詞,形容動詞語幹"}, {K::Any, u"名詞,接尾,人名"}, Spacing::Join},
    {"a title after a pronoun attaches",      {K::Any, u"名詞,代名詞"},        {K::Any, u"名詞,接尾,人名"},       Spacing::Join},
    {"a title after a name stands apart",     {},                            {K::Any, u"名詞,接尾,人名"},       Spacing::Blank},
    // せかい　はつ, にっぽん　はつ: 初, the first of all, is a word of its own after the noun it ranks in.
    {"first of all after a noun",             {K::Any, u"名詞"},              {K::Kana, u"名詞,接尾,一般|名詞,一般", u"初"}, Spacing::Blank},
    // ぎんざ　どおり, とーきょー　あたり: after a name the suffix is a word of its own, the mora rule deciding.
    {"a suffix after a name",                 {K::Any, u"名詞,固有名詞"},      {K::Any, u"名詞,接尾,一般"},       Spacing::Compound},
    // しょーがつ　かざり, こども　あつかい: a suffix in kanji that is a noun's
    // own reading is a part of the compound, the mora rule deciding; voiced
    // it is fused (ゆのみぢゃわん, てつどーがいしゃ), and the suffixes of
    // manner and of being covered attach (よていどおり, くろずくめ, ちまみれ).
    {"as, full of: suffixes that attach",     {},                            {K::Any, u"名詞,接尾,一般", kAttachingSuffixes}, Spacing::Join},
    {"a suffix in kanji after a noun",        {K::Any, u"名詞"},              {K::KanjiWord, u"名詞,接尾,一般"}, Spacing::Compound},
    {"a suffix attaches",                     {},                            {K::Any, u"名詞,接尾"},           Spacing::Join},
    {"a verb suffix attaches",                {},                            {K::Any, u"動詞,接尾"},           Spacing::Join},
    {"an adjective suffix attaches",          {},                            {K::Any, u"形容詞,接尾"},         Spacing::Join},
    // かった　ものの, いう　ものの: the particle ものの is the formal noun もの
    // and の, and stands apart as もので and ものなら do.
    {"monono stands apart as a formal noun",  {},                            {K::Any, u"助詞,接続助詞", u"ものの"}, Spacing::Blank},
    // ごかくにんの　ほど: after の, ほど is the formal noun, whatever the analyser tags it.
    {"hodo after no stands apart",            {K::Any, u"助詞,連体化", u"の"},  {K::Any, u"助詞,副助詞", u"ほど"}, Spacing::Blank},
    {"a particle attaches",                   {},                            {K::Any, u"助詞"},                Spacing::Join},
    {"nai after te-ru stands apart",          {K::Any, u"動詞,非自立", u"てる|でる"}, {K::Any, u"助動詞", u"ない"}, Spacing::Blank},
    {"nai after a verb attaches",             {K::Any, u"動詞"},              {K::Any, u"助動詞", u"ない"},      Spacing::Join},
    {"nai after anything else stands apart",  {},                            {K::Any, u"助動詞", u"ない"},      Spacing::Blank},
    // でわ　ありません, でも　ある: after は or も ある is a word of its own;
    // after だ's で too (ねこで　ある, がくせいで　あった).
    {"aru after wa or mo stands apart",       {K::Any, u"助詞,係助詞", u"は|も"}, {K::Any, u"助動詞", u"ある"}, Spacing::Blank},
    {"aru after de stands apart",             {K::Any, u"助動詞", u"だ", u"連用"}, {K::Any, u"助動詞", u"ある"}, Spacing::Blank},
    {"gozaimasu after de attaches",           {K::Any, u"助詞|助動詞", u"で|だ"}, {K::Any, u"助動詞", u"ござる"}, Spacing::Join},
    {"gozaimasu after a word stands apart",   {},                            {K::Any, u"助動詞", u"ござる"},    Spacing::Blank},
    {"an auxiliary verb attaches",            {},                            {K::Any, u"助動詞"},              Spacing::Join},
    // After て and で the auxiliary verbs and adjectives stand apart.
    {"an auxiliary verb after te",            {K::Any, u"助詞,接続助詞", u"て|で"}, {K::Any, u"動詞,非自立"},     Spacing::Blank},
    {"an auxiliary adjective after te",       {K::Any, u"助詞,接続助詞", u"て|で"}, {K::Any, u"形容詞,非自立"},   Spacing::Blank},
    // してわ　いけない, しても　いい, いかなければ　ならない, すれば　いい: は or
    // も after て, and ば, keep the auxiliary apart.
    {"an auxiliary verb after te wa, te mo, ba", {K::Any, u"助詞,係助詞|助詞,接続助詞", u"は|も|ば"}, {K::Any, u"動詞,非自立"}, Spacing::Blank},
    // ねると　いい: after と too.
    {"an auxiliary adjective after te wa, te mo, ba, to", {K::Any, u"助詞,係助詞|助詞,接続助詞|助詞,格助詞,引用", u"は|も|ば|と"}, {K::Any, u"形容詞,非自立"}, Spacing::Blank},
    // これで　いい, いえで　よい: after だ's で the adjective is a word of its own.
    {"an auxiliary adjective after de",       {K::Any, u"助動詞", u"だ", u"連用"}, {K::Any, u"形容詞,非自立"}, Spacing::Blank},
    // おあそび　ください, ごらん　なさい: after a noun the verb is a word of its own.
    {"an auxiliary verb after a noun",        {K::Any, u"名詞"},              {K::Any, u"動詞,非自立"},         Spacing::Blank},
    // だれか　いませんか, よんでばかり　いる: after any other particle いる is a word of its own.
    {"iru after a particle stands apart",     {K::Any, u"助詞"},              {K::Any, u"動詞,非自立", u"いる|居る"}, Spacing::Blank},
    // おきかせ　ください: after a causative's stem ください stands apart as after any verb's.
    {"kudasai after a causative's stem",      {K::Any, u"動詞,接尾", u"せる|させる", u"連用"}, {K::Any, u"動詞,非自立", u"くださる|下さる|なさる"}, Spacing::Blank},
    {"other auxiliary verbs attach",          {},                            {K::Any, u"動詞,非自立"},         Spacing::Join},
    {"other auxiliary adjectives attach",     {},                            {K::Any, u"形容詞,非自立"},       Spacing::Join},
    // Formal nouns stand apart, but not those that work as particles.
    {"yo-u after kono, sono, ano, dono",     {K::Any, u"連体詞", u"この|その|あの|どの"}, {K::Any, u"名詞,非自立", u"よう"}, Spacing::Join},
    // ようだ, そうだ: the stem of an auxiliary verb attaches (ゆめのよーな,
    // ふるそーだ as hearsay).
    {"an auxiliary's stem attaches",          {},                            {K::Any, u"名詞,非自立,助動詞語幹|名詞,特殊,助動詞語幹"}, Spacing::Join},
    // たのしみですこと: こと after です and ます ends the sentence as a particle.
    {"koto after desu and masu attaches",     {K::Any, u"助動詞", u"です|ます"}, {K::Any, u"名詞,非自立", u"こと"}, Spacing::Join},
    // こどもだもの, いきますもの: after a plain だ, です or ます, where no noun
    // can follow, もの is the particle that ends the sentence.
    {"mono after da, desu and masu attaches", {K::Any, u"助動詞", u"だ|です|ます", u"基本形"}, {K::Any, u"名詞,非自立", u"もの|もん"}, Spacing::Join},
    {"nominalising no and n attach",          {},                            {K::Any, u"名詞,非自立", u"の|ん|みたい"}, Spacing::Join},
    // それきり, いったきり: きり works as a particle.
    {"kiri attaches as a particle",           {},                            {K::Any, u"名詞,非自立", u"きり|っきり"}, Spacing::Join},
    // おとしもの, しらべものを, なつもの: after a verb's stem or a bare noun
    // もの and こと end a compound noun; as formal nouns they come after a
    // plain form, の or an adnominal (よむ　もの, ひとの　もの).
    {"mono and koto after a verb's stem",     {K::Any, u"動詞", {}, u"連用形"}, {K::Any, u"名詞,非自立", u"もの|こと|物|事"}, Spacing::Join},
    {"mono and koto after a bare noun",       {K::Any, u"名詞,一般|名詞,サ変接続"}, {K::Any, u"名詞,非自立", u"もの|こと|物|事"}, Spacing::Join},
    {"a formal noun stands apart",            {},                            {K::Any, u"名詞,非自立"},         Spacing::Blank},
    // Compounds.
    // とむ　あんど　じぇりー: アンド is the conjunction, a word of its own.
    {"and stands apart",                      {},                            {K::Kana, u"名詞", u"アンド"},     Spacing::Blank},
    {"after and",                             {K::Kana, u"名詞", u"アンド"},  {K::Any, u"名詞"},                Spacing::Blank},
    {"surname and given name",                {K::Any, u"名詞,固有名詞,人名,姓"}, {K::Any, u"名詞,固有名詞,人名,名"}, Spacing::Blank},
    {"a word of kinship before a name",       {K::Any, u"名詞,一般", kKinshipWords}, {K::Any, u"名詞,固有名詞"}, Spacing::Blank},
    // わかりしだい, うつむきかげん: after a verb's stem they work as suffixes.
    {"shidai and kagen after a verb's stem",  {K::Any, u"動詞", {}, u"連用形"}, {K::Any, u"名詞", u"次第|加減"},   Spacing::Join},
    // こども　あつかい　する: a verb's stem before する is a noun, no compound verb.
    {"suru after a verb's stem",              {K::Any, u"動詞", {}, u"連用"},   {K::Any, u"動詞,自立", u"する"},  Spacing::Blank},
    // おまたせ　いたしました: いたす after a verb's stem is the humble verb, never a compound's part.
    {"itasu after a verb's stem stands apart", {K::Any, u"動詞", {}, u"連用"},  {K::Any, u"動詞,自立", u"いたす|致す"}, Spacing::Blank},
    {"a compound verb stays joined",          {K::Any, u"動詞", {}, u"連用"},   {K::Any, u"動詞,自立"},           Spacing::Join},
    {"a compound adjective stays joined",     {K::Any, u"動詞", {}, u"連用"},   {K::Any, u"形容詞,自立"},         Spacing::Join},
    // おおさかし　きたく: after 市, 区 or 県 a place name begins a word, however short.
    {"a place name after its city or ward",   {K::Any, u"名詞,接尾,地域"},     {K::Any, u"名詞,固有名詞,地域"},   Spacing::Blank},
    {"a noun after a day from today",         {K::Any, u"名詞,副詞可能|名詞,固有名詞,組織", kDaysFromToday}, {K::Any, u"名詞"}, Spacing::Blank},
    // はれ　のち　くもり: のち, then, is a word of its own between nouns.
    {"nochi, then, stands apart",             {},                            {K::Any, u"名詞,副詞可能", u"のち"}, Spacing::Blank},
    {"a noun after nochi",                    {K::Any, u"名詞,副詞可能", u"のち"}, {K::Any, u"名詞"},           Spacing::Blank},
    // じこの　ため　つーこーどめ: a formal noun is no part of a compound with the noun after it.
    {"a noun after a formal noun",            {K::Any, u"名詞,非自立,一般|名詞,非自立,副詞可能"}, {K::Any, u"名詞,一般|名詞,サ変接続|名詞,形容動詞語幹|名詞,副詞可能|名詞,固有名詞|名詞,代名詞"}, Spacing::Blank},
    // つみ　１とー, しろ　１しょく: a word whose number is written in digits
    // is a part of its own after a noun, however short the noun.
    {"a noun before a counted word",          {K::Any, u"名詞"},              {K::Counted},                     Spacing::Blank},
    // きん　かいきん, がん　よぼー: a noun of one kanji that is the object of
    // a verbal noun of two kanji is a word of its own; before other nouns it
    // is a short part (とーたいかい, けんしょくいん).
    {"a one-kanji noun before a verbal noun", {K::OneKanji, u"名詞,一般"},     {K::SinoWord, u"名詞,サ変接続"},   Spacing::Blank},
    // しお　こさじ: a kitchen measure after what it measures is a word of its own.
    {"a kitchen measure after a noun",        {K::Any, u"名詞"},              {K::Any, u"名詞", u"大さじ|小さじ|大匙|小匙"}, Spacing::Blank},
    // ぜったい　なにか, きょー　だれが: a pronoun is no part of a compound.
    {"a pronoun after a noun",                {K::Any, u"名詞"},              {K::Any, u"名詞,代名詞"},          Spacing::Blank},
    {"the parts of a compound noun",          {K::Any, u"名詞"},              {K::Any, u"名詞"},                Spacing::Compound},
    // Everything else: an independent word starts a unit.
    {"a noun starts a unit",                  {},                            {K::Any, u"名詞"},                Spacing::Blank},
    {"a verb starts a unit",                  {},                            {K::Any, u"動詞"},                Spacing::Blank},
    {"an adjective starts a unit",            {},                            {K::Any, u"形容詞"},              Spacing::Blank},
    {"an adverb starts a unit",               {},                            {K::Any, u"副詞"},                Spacing::Blank},
    {"an adnominal starts a unit",            {},                            {K::Any, u"連体詞"},              Spacing::Blank},
    {"a conjunction or interjection",         {},                            {K::Any, u"接続詞|感動詞|フィラー"},  Spacing::Blank},
    {"a word with no analysis starts a unit", {},                            {K::Kana, u""},                  Spacing::Blank},
};
// One-kanji words after a name that say what the person made or said, or
// (儀, in formal notices) that the notice is about them: apart from the
// name, in their Sino-Japanese reading (運慶　さく, うえだ　やく, たろー　ぎ).
struct AfterNameRow {
    char16_t kanji;
    std::u16string_view written;
};
inline constexpr AfterNameRow kAfterNames[] = {
    {u'作', u"さく"}, {u'訳', u"やく"}, {u'談', u"だん"}, {u'記', u"き"},     {u'絵', u"え"},
    {u'画', u"が"},   {u'著', u"ちょ"}, {u'編', u"へん"}, {u'述', u"じゅつ"}, {u'筆', u"ひつ"},
    {u'儀', u"ぎ"},
};
// Two-kanji words read in a native reading of two morae (熟字訓): no
// Sino-Japanese part, so the mora rule joins them as any short part
// (かじしょくにん, てっぽーかじ, へやわり).
inline constexpr std::u16string_view kNativeTwoKanjiWords[] = {
    u"鍛冶", u"海女", u"海士", u"部屋", u"足袋", u"太刀", u"山車", u"寄席", u"乳母",
    u"梅雨", u"海苔", u"蚊帳", u"独楽", u"稚児", u"河岸", u"野良",
};
// Loanwords of two morae that are words of their own in a compound, as
// three-mora parts are (きー　ほるだー, ますたー　きー, ぎあ　ぼっくす),
// unlike those that merely spell a part of a longer word (カー in
// カーペット, パー in パーセント, ラン in ホームラン).
inline constexpr std::u16string_view kShortLoanwordParts[] = {
    u"キー", u"ギア",
};
// Verbs and adjectives the dictionary holds whole that are a noun (and its
// particle) and a verb or the adjective ない: written apart (きに　いった,
// てに　いれる, やくに　たたない, しかた　ない, いうまでも　ない).
struct PhraseVerbRow {
    std::u16string_view base;  // the whole word's base form
    std::u16string_view head;  // the noun and particle, as written
    std::u16string_view verb;  // the base form of the verb or adjective after them
};
inline constexpr PhraseVerbRow kPhraseVerbs[] = {
    {u"気に入る", u"きに", u"入る"},
    {u"手に入れる", u"てに", u"入れる"},
    {u"役に立つ", u"やくに", u"立つ"},
    {u"仕方ない", u"しかた", u"ない"},
    {u"言うまでもない", u"いうまでも", u"ない"},
    // A noun and する, where を can come between (こいを　する): こい　する,
    // とく　する, unlike a fused one (あいする, かんする).
    {u"恋する", u"こい", u"する"},
    {u"得する", u"とく", u"する"},
    {u"損する", u"そん", u"する"},
    {u"涙する", u"なみだ", u"する"},
};
// Kanji that, alone before a verb or an adjective, are a native prefix in
// their own reading, whatever the analyser made of them: あいたずさえる,
// あいととのう, あいなく.
struct VerbPrefixRow {
    std::u16string_view kanji;
    std::u16string_view written;
};
inline constexpr VerbPrefixRow kVerbPrefixes[] = {
    {u"相", u"あい"},
};
// clang-format on

}  // namespace morisora::translation
