// The stage on MeCab and the dictionary the build made.
#include "translation/translator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "support/temp_folder.h"
#include "text/cp932.h"
#include "text/utf8.h"
#include "translation/kana.h"
#include "translation/mecab_analyser.h"

namespace morisora::translation {
namespace {

std::string translated(std::u16string_view text) {
    static Translator translator(MORISORA_DICTIONARY_DIR);
    return text::toUtf8(translator.translate(text));
}

TEST(Translator, OrdinarySentences) {
    struct Row {
        const char* name;
        std::u16string_view text, kana;
    };
    const Row rows[] = {
        {"readings, particles and long vowels", u"先生は東京へ行こうと思う。",
         u"せんせいわ　とーきょーえ　いこーと　おもう。"},
        {"names and a year", u"山田太郎さんは二〇二六年に三百五十円の本を買った。",
         u"やまだ　たろー　さんわ　２０２６ねんに　３５０えんの　ほんを　かった。"},
        {"te and an auxiliary, a noun and suru", u"本を読んでいる。勉強する。",
         u"ほんを　よんで　いる。　　べんきょー　する。"},
        {"half-width kana and letters", u"ﾃﾚﾋﾞとＣＤ", u"てれびと　CD"},
        {"words that are numbers", u"一つ一般", u"ひとつ　いっぱん"},
        {"nai after the contracted te-iru", u"まだ話してない", u"まだ　はなして　ない"},
        {"gozaimasu after a word", u"おはようございます", u"おはよー　ございます"},
        {"gozaimasu after de", u"これでございます", u"これでございます"},
        {"o and a verb's stem make a noun", u"お読み頂く", u"およみ　いただく"},
        {"what a named person made", u"運慶作", u"うんけい　さく"},
        {"a long run of letters", u"abcdefghijklmnopqrstuvwxyzabcdefghijklmn",
         u"abcdefghijklmnopqrstuvwxyzabcdefghijklmn"},
        {"a demonstrative word of the dictionary", u"そのまま", u"そのまま"},
        {"an address kept whole", u"メールはinfo@example.jpへ", u"めーるわ　info@example.jp　え"},
        {"a foreign phrase kept as letters", u"Good morningと言った",
         u"Good\u3000morning　と　いった"},
        {"No. apart from its number", u"No.5", u"No.　５"},
        {"numbers listed with a middle dot", u"一・二年生", u"１・２ねんせい"},
        {"a postal code in kanji numerals and a dash", u"〒一〇〇―〇〇〇一", u"〒１００―０００１"},
        {"an approximate number", u"三十四五人", u"３４・５にん"},
        {"a Cyrillic word stands apart", u"日本語とМосква", u"にほんごと　Москва"},
        {"a polygon in the reading of its parts", u"三角形", u"３かくけい"},
        {"a fraction's denominator", u"五分の四", u"５ぶんの　４"},
        {"a denominator the dictionary holds whole", u"十分の三", u"１０ぶんの　３"},
        {"that word elsewhere", u"十分な量", u"じゅーぶんな　りょー"},
        {"a cupful that means full", u"胸が一杯になる", u"むねが　いっぱいに　なる"},
        {"full before the copula", u"元気一杯です", u"げんき　いっぱいです"},
        {"a cupful counted", u"コップ一杯の水", u"こっぷ　１ぱいの　みず"},
        {"one more cupful is counted", u"もう一杯飲む", u"もー　１ぱい　のむ"},
        {"but full already is not", u"もう一杯です", u"もー　いっぱいです"},
        {"above a count is a noun of its own", u"三歳上の兄", u"３さい　うえの　あに"},
        {"below a native count", u"二つ下の妹", u"ふたつ　したの　いもーと"},
        {"above a number and its counter", u"二階上の部屋", u"２かい　うえの　へや"},
        {"a suffix after a noun keeps its reading", u"歴史上の人物", u"れきしじょーの　じんぶつ"},
        {"and more than a count is its own word", u"千円以上", u"１０００えん　いじょー"},
        {"a sheet that means a cut above", u"彼の方が一枚上だ",
         u"かれの　ほーが　いちまい　うえだ"},
        {"and its word the dictionary gives whole", u"一枚上手", u"いちまい　うわて"},
        {"a sheet counted", u"一枚の紙", u"１まいの　かみ"},
        {"all over, not one face", u"辺り一面の雪", u"あたり　いちめんの　ゆき"},
        {"faces listed are counted", u"一面、二面", u"１めん、　２めん"},
        {"a body of troops counts nothing", u"兵の一隊が来た", u"へいの　いったいが　きた"},
        {"and at the end of a line", u"騎兵の一隊", u"きへいの　いったい"},
        {"troops numbered are counted", u"三隊に分ける", u"３たいに　わける"},
        {"once after a noun is nothing but it", u"正直一遍の人", u"しょーじき　いっぺんの　ひと"},
        {"once after an adverb counts", u"もう一遍言って", u"もー　１ぺん　いって"},
        {"and after a particle", u"週に一遍だけ", u"しゅーに　１ぺんだけ"},
        {"a verb's noun after a count stands apart", u"二割抜きの価格", u"２わり　ぬきの　かかく"},
        {"as a longer one does", u"三位争い", u"３い　あらそい"},
        {"a voiced one after a count is fused", u"二度漬け禁止", u"２どづけ　きんし"},
        {"a noun of no verb after a count joins", u"一本道を歩く", u"１ぽんみちを　あるく"},
        {"living as a count of people is voiced", u"三人暮らしの家", u"３にんぐらしの　いえ"},
        {"a room for a count of people", u"二人部屋に泊まる", u"ふたりべやに　とまる"},
        {"a seat for a count of people", u"三人掛けの席", u"３にんがけの　せき"},
        {"a pass for a count of days", u"一日券で乗る", u"１にちけんで　のる"},
        {"what a day holds counts the day", u"一日の摂取量", u"１にちの　せっしゅりょー"},
        {"as does its course", u"一日の終わりに", u"１にちの　おわりに"},
        {"but after a month it is the first", u"四月一日の朝", u"４がつ　ついたちの　あさ"},
        {"as it is before other nouns", u"一日の式典", u"ついたちの　しきてん"},
        {"above and below a slant are nouns", u"左斜め上を指す", u"ひだり　ななめうえを　さす"},
        {"a person after a condition and の", u"十八歳未満の方は", u"１８さい　みまんの　かたわ"},
        {"after a state one is in", u"授乳中の方", u"じゅにゅーちゅーの　かた"},
        {"after an honorific", u"来場される方も", u"らいじょー　される　かたも"},
        {"pointed at before a particle", u"あの方は先生です", u"あの　かたわ　せんせいです"},
        {"but a side compared", u"あの方がいい", u"あの　ほーが　いい"},
        {"and a direction", u"海の方へ行く", u"うみの　ほーえ　いく"},
        {"a thing after a verb's noun", u"調べ物が多い", u"しらべものが　おおい"},
        {"a mountain after an adjective", u"大きい山です", u"おおきい　やまです"},
        {"a score's tai joins both numbers", u"五対三で勝つ", u"５たい３で　かつ"},
        {"a seismic step joins its number", u"震度六弱", u"しんど　６じゃく"},
        {"long vowels of a word the dictionary has in hiragana as written", u"ほうれんそうを茹でる",
         u"ほーれんそーを　ゆでる"},
        {"and a う that is a verb's stays", u"そう思う", u"そー　おもう"},
        {"a one-kanji tail after a longer head and の", u"除夜の鐘", u"じょやの　かね"},
        {"after one kanji the whole is one word", u"日の丸の旗", u"ひのまるの　はた"},
        {"hodo after no is a formal noun", u"ご確認のほど、", u"ごかくにんの　ほど、"},
        {"a verb after a particle is no compound's second", u"宿場町として栄えた",
         u"しゅくばまちと　して　さかえた"},
        {"and the compound keeps its voicing", u"見栄えがする", u"みばえが　する"},
        {"by before a comma is the verb yoru", u"台風によって、", u"たいふーに　よって、"},
        {"a Sino word after a counter is a part of its own", u"二位入賞", u"２い　にゅーしょー"},
        {"a day counted before a word of one", u"一日体験", u"１にち　たいけん"},
        {"and before a rate asked", u"一日に何回", u"１にちに　なんかい"},
        {"a numeral in a word that counts nothing", u"町を一望する", u"まちを　いちぼー　する"},
        {"the capital after an adjective or の", u"水の都", u"みずの　みやこ"},
        {"a counter the analyser reads as a ridge", u"二棟", u"２とー"},
        {"an event held, not gone to", u"会議を行っている", u"かいぎを　おこなって　いる"},
        {"and a way gone along", u"道を行って", u"みちを　いって"},
        {"kudasai after a causative stem", u"お聞かせください", u"おきかせ　ください"},
        {"a pronoun is no part of a compound", u"毎回何か忘れる", u"まいかい　なにか　わすれる"},
        {"an opening after a verb's stem is voiced and fused", u"差し込み口に", u"さしこみぐちに"},
        {"and a mouthful stays", u"ひと口飲む", u"ひとくち　のむ"},
        {"a Sino word after a percentage", u"三％増加", u"３％　ぞーか"},
        {"a part of a month after it", u"６月下旬に", u"６がつ　げじゅんに"},
        {"a kitchen measure after what it measures", u"塩小さじ一", u"しお　こさじ　１"},
        {"a temperature's tenths", u"三十八度二分", u"３８ど　２ぶ"},
        {"a day counted before its amount's words", u"一日の摂取目安量",
         u"１にちの　せっしゅ　めやすりょー"},
        {"over a quantity stays apart", u"千円強", u"１０００えん　きょー"},
        {"as after the noun slant alone", u"斜め下", u"ななめした"},
        {"one o'clock the dictionary gives whole", u"一時から始まる", u"１じから　はじまる"},
        {"and after it", u"一時過ぎに", u"１じすぎに"},
        {"for a while it stays in kana", u"一時中断する", u"いちじ　ちゅーだん　する"},
        {"ten minutes before, not enough", u"十分前に着いた", u"１０ふん　まえに　ついた"},
        {"before after a count is a word of its own", u"五年前の話", u"５ねん　まえの　はなし"},
        {"ahead as well", u"三キロ先", u"３きろ　さき"},
        {"and after a count of some", u"数日前に", u"すーにち　まえに"},
        {"a suffix of time after a count attaches", u"三年後に", u"３ねんごに"},
        {"beats after a number are voiced", u"二拍子の曲", u"２びょーしの　きょく"},
        {"the word elsewhere is not", u"拍子抜けした", u"ひょーしぬけ　した"},
        {"a forecast's for a while, which the analyser took for an hour", u"曇り一時雪",
         u"くもり　いちじ　ゆき"},
        {"and where it gave it whole", u"午後は一時雨", u"ごごわ　いちじ　あめ"},
        {"in places, which it took for a suffix", u"晴れ所により雨", u"はれ　ところに　より　あめ"},
        {"a suffix of a place before niyori stays", u"研究所により", u"けんきゅーじょに　より"},
        {"a country's initial read by its kanji", u"米ドルで払う", u"べい　どるで　はらう"},
        {"in a compound given in parts", u"独首相が来日した",
         u"どく　しゅしょーが　らいにち　した"},
        {"and as a word before a noun", u"英政府", u"えい　せいふ"},
        {"but not between initials", u"日米", u"にちべい"},
        {"nor before a suffix", u"米紙", u"べいし"},
        {"nor before a study of its language", u"英文学を学ぶ", u"えいぶんがくを　まなぶ"},
        {"a word the analyser takes for a name", u"和英辞典", u"わえい　じてん"},
        {"rice, which the analyser takes for the country", u"米作りと米粉",
         u"こめづくりと　こめこ"},
        {"a ward's assembly as a city's is", u"区議会議員", u"くぎかい　ぎいん"},
        {"a name held whole keeps its middle dots", u"ニューヨーク・タイムズの記事",
         u"にゅーよーく・たいむずの　きじ"},
        {"the noun fine weather, not a verb's stem", u"天気は晴れのち曇り",
         u"てんきわ　はれ　のち　くもり"},
        {"rain, not a compound's suffix, after every day", u"毎日雨が降る",
         u"まいにち　あめが　ふる"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(translated(r.text), text::toUtf8(r.kana));
    }
}

// Quotation marks and a number's marks as each notation's tables know them:
// the standard one has its own, the basic one only the corner brackets and
// 小 and 位.
TEST(Translator, MarksAsTheNotationWritesThem) {
    static Translator translator(MORISORA_DICTIONARY_DIR);
    struct Row {
        const char* name;
        std::u16string_view text, basic, standard;
    };
    const Row rows[] = {
        {"ASCII marks in Japanese text", u"彼は\"はい\"と言った", u"かれわ　「はい」と　いった",
         u"かれわ　“はい”と　いった"},
        {"curly ones", u"“はい”と‘いいえ’", u"「はい」と　「いいえ」", u"“はい”と　‘いいえ’"},
        {"and the double prime ones", u"〝はい〟", u"「はい」", u"〝はい〟"},
        {"corner brackets stay", u"「はい」と", u"「はい」と", u"「はい」と"},
        {"a decimal point", u"2.5キロ", u"２小５きろ", u"２.５きろ"},
        {"a group mark", u"1,500円", u"１位５００えん", u"１,５００えん"},
        {"a middle dot before a unit is a decimal point", u"二・五キロ", u"２小５きろ",
         u"２．５きろ"},
        {"before other words it lists", u"一・二年生", u"１・２ねんせい", u"１・２ねんせい"},
        {"a comma between words is no group mark", u"東京,大阪", u"とーきょー、　おおさか",
         u"とーきょー、おおさか"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(text::toUtf8(translator.translate(r.text, PunctuationBlanks::Written)),
                  text::toUtf8(r.basic));
        EXPECT_EQ(text::toUtf8(translator.translate(r.text, PunctuationBlanks::LeftToConversion)),
                  text::toUtf8(r.standard));
    }
}

// What F6 writes is saved and converted through code page 932: a sign the
// stage wrote as a braille cell would come out of F5 as "?".
TEST(Translator, WritesOnlyWhatTheDocumentsCodePageHolds) {
    static Translator translator(MORISORA_DICTIONARY_DIR);
    const std::u16string_view texts[] = {
        u"メールはinfo@example.jpへ",
        u"C:\\Users",
        u"Good morning, Mr. Smith",
        u"U.S.A.と80's",
        u"一・二年生",
        u"三十四五人",
        u"二十一二",
        u"七・五・三",
        u"\"'`と'あ'",
    };
    for (const auto text : texts) {
        const auto kana = translator.translate(text);
        SCOPED_TRACE(text::toUtf8(kana));
        EXPECT_EQ(text::cp932Losses(kana).count, 0u);
    }
}

// The units of a sentence: where a word attaches and where it starts a unit.
TEST(Translator, DividesASentenceIntoUnits) {
    struct Row {
        const char* name;
        std::u16string_view text, kana;
    };
    const Row rows[] = {
        {"the stem of you-da attaches", u"雨のようだ", u"あめのよーだ"},
        {"koto after desu is a particle", u"きれいですこと", u"きれいですこと"},
        {"kudasai after a noun stands apart", u"お待ちください", u"おまち　ください"},
        {"shite after ni works as a particle", u"幸いにして", u"さいわいにして"},
        {"shite after an adjective's adverbial form", u"若くして死んだ", u"わかくして　しんだ"},
        {"one day before is a count of days, no date", u"一日前に届いた",
         u"１にち　まえに　とどいた"},
        {"after a count of days the dictionary holds whole too", u"二日前から",
         u"ふつか　まえから"},
        {"a noun after a span of time in 中 is a word of its own", u"一晩中雨だった",
         u"ひとばんじゅー　あめだった"},
        {"a noun after a count's 前 is a word of its own", u"五分前行動",
         u"５ふん　まえ　こーどー"},
        {"an interval after a counter, not a verb's stem", u"二十五分おき、三時間おき",
         u"２５ふんおき、　３じかんおき"},
        {"the verb with its ending stays", u"五分おきて待つ", u"５ふん　おきて　まつ"},
        {"one in an address is the block's number", u"二丁目一番三号",
         u"２ちょーめ　１ばん　３ごー"},
        {"before a number of go too", u"一番五号", u"１ばん　５ごー"},
        {"elsewhere it is the word for the most", u"一番奥の部屋", u"いちばん　おくの　へや"},
        {"a portion after a count, not an old verb's stem", u"三週間分もらった",
         u"３しゅーかんぶん　もらった"},
        {"snow falls, where the analyser read getting off", u"夜に雪が降りました",
         u"よるに　ゆきが　ふりました"},
        {"frost settles", u"霜が降りた朝", u"しもが　おりた　あさ"},
        {"itasu after a verb's stem stands apart", u"お待たせいたしました",
         u"おまたせ　いたしました"},
        {"iru after a particle other than te stands apart", u"誰かいませんか",
         u"だれか　いませんか"},
        {"shite making a thing so, with an object", u"手を温かくして眠る",
         u"てを　あたたかく　して　ねむる"},
        {"shite making a thing so, before an auxiliary", u"早くしてください",
         u"はやく　して　ください"},
        {"shite after kara", u"子供だからして", u"こどもだからして"},
        {"shite after beku", u"知るべくして知った", u"しるべくして　しった"},
        {"shite after to is the verb", u"友としている", u"ともと　して　いる"},
        {"a word with nai fused in is one word", u"隈なく探す", u"くまなく　さがす"},
        {"a noun with nashi fused in", u"底なしの沼", u"そこなしの　ぬま"},
        {"dutsu is written zutsu", u"二つづつ", u"ふたつずつ"},
        {"a u that is no long vowel stays", u"閏年", u"うるうどし"},
        {"a one-kanji suffix the dictionary gives no long vowel", u"通信量と草食獣",
         u"つーしんりょーと　そーしょくじゅー"},
        {"a verb's u-onbin before tari", u"吸うたり", u"すーたり"},
        {"an adjective's u-onbin after the i row", u"美しう", u"うつくしゅー"},
        {"an adjective's u-onbin after the a row", u"高うございます", u"たこー　ございます"},
        {"a demonstrative and iu stand apart", u"ああいう人", u"ああ　いう　ひと"},
        {"dou and shite stand apart", u"どうして行くの", u"どー　して　いくの"},
        {"a small vowel the analyser cut off goes on", u"なんだよぉ", u"なんだよお"},
        {"a katakana noun written twice is one word", u"プラスプラスの関係",
         u"ぷらすぷらすの　かんけい"},
        {"written twice apart it is two", u"プラス　プラス", u"ぷらす　ぷらす"},
        {"a word drawn out by a small vowel is read without it", u"お客さまぁ", u"おきゃくさまあ"},
        {"a small vowel that makes a unit with its kana draws nothing out", u"ファイルを開く",
         u"ふぁいるを　ひらく"},
        {"a title after a common noun attaches", u"お医者さんに聞く", u"おいしゃさんに　きく"},
        {"after a word drawn out as well", u"社長ぉさまぁ", u"しゃちょーおさまあ"},
        {"an interjection with its small vowel, no particle drawn out", u"「はぁ」と言う",
         u"「はあ」と　いう"},
        {"a particle after a word drawn out still", u"あのねぇ", u"あのねえ"},
        {"a title after a name stands apart", u"森さんに聞く", u"もり　さんに　きく"},
        {"a long suffix after a place name stands apart", u"銀座通りを歩く",
         u"ぎんざ　どおりを　あるく"},
        {"a short one after a name attaches", u"アメリカ式", u"あめりかしき"},
        {"nakunaru is nai and naru apart", u"水がなくなった", u"みずが　なく　なった"},
        {"in kanji as well", u"傷が無くなれば", u"きずが　なく　なれば"},
        {"nakunaru for dying is one verb", u"祖母が亡くなった", u"そぼが　なくなった"},
        {"the suffix kko and nai apart", u"勝てっこない", u"かてっこ　ない"},
        {"after a noun the analyser made", u"行きっこない", u"いきっこ　ない"},
        {"a verb held whole with its noun and particle", u"その本が気に入った",
         u"その　ほんが　きに　いった"},
        {"in another form", u"役に立たない道具", u"やくに　たたない　どーぐ"},
        {"the noun made of it stays whole", u"お気に入りの店", u"おきにいりの　みせ"},
        {"an adjective held whole as a noun and nai", u"仕方なく帰った", u"しかた　なく　かえった"},
        {"and as a phrase and nai", u"言うまでもない", u"いうまでも　ない"},
        {"a verb and the noun it describes, held whole", u"やる気が出ない", u"やる　きが　でない"},
        {"a noun of a verb's stem stays whole", u"飲み物を買う", u"のみものを　かう"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(translated(r.text), text::toUtf8(r.kana));
    }
}

// Kana the dictionary knows no word in stays one word; kana written against
// digits runs on.
TEST(Translator, KeepsSyllablesWholeAndKanaOnTheirDigits) {
    struct Row {
        const char* name;
        std::u16string_view text, kana;
    };
    const Row rows[] = {
        {"the iroha as written, he no particle", u"イロハニホヘト", u"いろはにほへと"},
        {"rows of contracted syllables", u"ミャミュミョリャリュリョ", u"みゃみゅみょりゃりゅりょ"},
        {"rows of the syllabary in hiragana", u"らりるれろわをん", u"らりるれろわをん"},
        {"and in half-width kana", u"ﾏﾐﾑﾒﾓﾔﾕﾖ", u"まみむめもやゆよ"},
        {"a hiragana filler before a word stays apart", u"まあいいや", u"まあ　いいや"},
        {"a kana after its digits", u"12ヌ", u"１２ぬ"},
        {"a kana the analyser takes for a prefix", u"4コ5", u"４こ５"},
        {"a verb after digits starts a unit", u"選択肢が3ある", u"せんたくしが　３　ある"},
        {"so does an adverb", u"5とても", u"５　とても"},
        {"single kana between digits are labels", u"2イ3ロ", u"２い３ろ"},
        {"in hiragana too", u"1あ2い", u"１あ２い"},
        {"a particle in hiragana is no label", u"1か2か", u"１か　２か"},
        {"a particle between digits is no label", u"1と2", u"１と　２"},
        {"a known loanword stays apart from its number", u"パート2", u"ぱーと　２"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(translated(r.text), text::toUtf8(r.kana));
    }
}

// Words the dictionary holds whole, divided as braille divides compounds.
TEST(Translator, DividesCompoundsTheDictionaryHoldsWhole) {
    struct Row {
        const char* name;
        std::u16string_view text, kana;
    };
    const Row rows[] = {
        {"four kanji as two two-kanji words", u"臨機応変", u"りんき　おーへん"},
        {"a voiced join keeps one word", u"株式会社", u"かぶしきがいしゃ"},
        {"a loanword of two loanwords", u"バスケットボール", u"ばすけっと　ぼーる"},
        {"a loanword compound and its neighbour", u"コントロールパネル", u"こんとろーる　ぱねる"},
        {"a loanword of words with long vowels", u"スーパーマーケット", u"すーぱー　まーけっと"},
        {"a loanword of three loanwords", u"オールスターゲーム", u"おーる　すたー　げーむ"},
        {"a loanword that is no compound", u"コミュニケーション", u"こみゅにけーしょん"},
        {"a part of two morae stays joined", u"チョコレート", u"ちょこれーと"},
        {"a part of a noun and its suffix", u"上野動物園", u"うえの　どーぶつえん"},
        {"a country's initial, the rest as spoken", u"中首相", u"ちゅー　しゅしょー"},
        {"a country's name in kanji begins a word", u"中国人", u"ちゅーごくじん"},
        {"kanji and kana, two words of three morae", u"立ち居振る舞いが美しい",
         u"たちい　ふるまいが　うつくしい"},
        {"kanji and kana with a short part", u"通り雨が降る", u"とおりあめが　ふる"},
        {"four kanji as two doubled halves", u"正々堂々と戦う", u"せいせい　どーどーと　たたかう"},
        {"doubled halves, the second read short", u"時時刻刻", u"じじ　こっこく"},
        {"a doubled word of two kanji stays whole", u"段々畑", u"だんだんばたけ"},
        {"a compound whose reading is written as spoken", u"音声案内を聞く",
         u"おんせい　あんないを　きく"},
        {"a suffix in kanji is a noun's own word", u"欠席届を出す", u"けっせき　とどけを　だす"},
        {"voiced it is fused", u"保険会社に聞く", u"ほけんがいしゃに　きく"},
        {"a name in another reading of its part", u"日本書紀を読む", u"にほん　しょきを　よむ"},
        {"a name whose part the analyser cuts", u"源氏物語", u"げんじ　ものがたり"},
        {"a place name with a short part stays whole", u"日本橋", u"にほんばし"},
        {"no cut through the word a fragment and its suffix end", u"伊勢崎線に乗る",
         u"いせさきせんに　のる"},
        {"kanji and katakana divide between them", u"塩化ナトリウムを溶かす",
         u"えんか　なとりうむを　とかす"},
        {"never inside the loanword", u"タンパク質を含む", u"たんぱくしつを　ふくむ"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(translated(r.text), text::toUtf8(r.kana));
    }
}

// A compound the dictionary holds whole divides into three nouns or more
// (or two, one a noun and its suffix) whose readings make the whole one's,
// a name's part in another of its readings where the whole reads so.
TEST(Translator, DividesCompoundsOfSeveralWords) {
    struct Row {
        const char* name;
        std::u16string_view text, kana;
    };
    const Row rows[] = {
        {"a name of three words, the first in its other reading", u"日本経済新聞を読む",
         u"にほん　けいざい　しんぶんを　よむ"},
        {"the first in its own reading", u"日本中央競馬会", u"にっぽん　ちゅーおー　けいばかい"},
        {"a name and a suffix on the second part", u"日本赤十字社", u"にほん　せきじゅーじしゃ"},
        {"a place of two words as the first part", u"東日本旅客鉄道",
         u"ひがしにほん　りょかく　てつどー"},
        {"a common noun of three words", u"景気動向指数が上がる",
         u"けいき　どーこー　しすーが　あがる"},
        {"a common word in another voicing", u"科学警察研究所",
         u"かがく　けいさつ　けんきゅーしょ"},
        {"a numeral inside a part counts nothing", u"十文字学園女子短期大学",
         u"じゅーもんじ　がくえん　じょし　たんきだいがく"},
        {"never through a common word", u"京都外国語大学", u"きょーと　がいこくご　だいがく"},
        {"a one-kanji fragment and a suffix is no part", u"小原井峠", u"おばらいとーげ"},
        {"a voiced part is fused to the one before", u"谷内林新田", u"やちばやししんでん"},
        {"a common word in a reading that fits by chance", u"北多久町中多久",
         u"きたたくまちなかたく"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(translated(r.text), text::toUtf8(r.kana));
    }
}

// Single loanwords that merely spell shorter ones stay whole; compounds of
// loanwords divide into common loanwords of three morae or more, or キー
// and ギア, known to the dictionary or to our user dictionary, each part
// standing apart.
TEST(Translator, DividesLoanwordsOnlyIntoTheirOwnParts) {
    const std::u16string_view whole[] = {
        u"ダイヤモンド", u"インターナショナル", u"コントロール",       u"アルミニウム",
        u"チョコレート", u"エレベーター",       u"カレンダー",         u"パイナップル",
        u"ハンバーガー", u"コンピューター",     u"アナウンサー",       u"カーネーション",
        u"オーケストラ", u"カタログ",           u"ボランティア",       u"スパゲッティ",
        u"アスパラガス", u"プラスチック",       u"キャラクター",       u"スケジュール",
        u"レストラン",   u"パスポート",         u"コミュニケーション", u"サンドイッチ",
        u"シャンプー",   u"トランペット",       u"マヨネーズ",         u"カフェテリア",
        u"オリンピック", u"ペンギン",           u"ダンボール",         u"ロマンチック",
        u"ドラマチック", u"カーテン",           u"パンフレット",       u"インタビュー",
        u"テレビジョン", u"ヘリコプター",       u"コンクリート",       u"ステンレス",
        u"シンフォニー", u"ホームラン",         u"アイロン",           u"キーボード",
        u"キーワード",   u"キーボーディスト",   u"カーペット",         u"パーセント",
        u"ウイスキー",
    };
    // Common words of all lengths; the long ones spell common words too
    // (センチ＋メンタル, インター＋フェース) but are single loanwords.
    const std::u16string_view common[] = {
        u"エスカレーター",
        u"インフルエンザ",
        u"マグネシウム",
        u"テクノロジー",
        u"ファッション",
        u"カーディガン",
        u"トレーニング",
        u"カウンセラー",
        u"インストラクター",
        u"マネージャー",
        u"プロデューサー",
        u"ディレクター",
        u"バドミントン",
        u"アニメーション",
        u"ドキュメンタリー",
        u"インフォメーション",
        u"アプリケーション",
        u"ネットワーク",
        u"セキュリティー",
        u"パラシュート",
        u"チンパンジー",
        u"オランウータン",
        u"ブロッコリー",
        u"キャンディー",
        u"プロジェクト",
        u"マーケティング",
        u"オーディション",
        u"ミーティング",
        u"インフレーション",
        u"クラリネット",
        u"サクソフォン",
        u"アコーディオン",
        u"ミュージカル",
        u"シンポジウム",
        u"エントランス",
        u"ステーション",
        u"プラットホーム",
        u"チャンピオン",
        u"サラリーマン",
        u"アクセサリー",
        u"アルファベット",
        u"インスタント",
        u"インテリジェンス",
        u"ウェートレス",
        u"オートマチック",
        u"カタストロフィー",
        u"カリキュラム",
        u"キャンペーン",
        u"グラフィック",
        u"コマーシャル",
        u"コレクション",
        u"コンディション",
        u"シミュレーション",
        u"ジャーナリスト",
        u"セールスマン",
        u"センチメートル",
        u"デモンストレーション",
        u"ノスタルジー",
        u"バーベキュー",
        u"パフォーマンス",
        u"ファンタジー",
        u"フィクション",
        u"プライバシー",
        u"プレッシャー",
        u"プロフェッショナル",
        u"ペナルティー",
        u"モチベーション",
        u"ユニフォーム",
        u"レクリエーション",
        u"アイデンティティー",
        u"カリフラワー",
        u"キャタピラー",
        u"ソフトウェア",
        u"ダイナマイト",
        u"トーナメント",
        u"ニックネーム",
        u"マーマレード",
        u"センチメンタル",
        u"ペパーミント",
        u"ファンタスティック",
        u"メンテナンス",
        u"パーソナリティー",
        u"ダイナミック",
        u"オートメーション",
        u"トランスポート",
        u"トランスミッション",
        u"インターチェンジ",
        u"インターフェース",
        u"スーパーバイザー",
        u"ダウンロード",
        u"ストロベリー",
        u"ドキュメント",
        u"サブスクリプション",
        u"パラリンピック",
        u"スタンダード",
        u"アドバンテージ",
        u"テレビ",
        u"プレゼント",
        u"ハンカチ",
        u"スケート",
    };
    for (const auto& table : {std::span<const std::u16string_view>(whole),
                              std::span<const std::u16string_view>(common)})
        for (std::u16string_view w : table) {
            SCOPED_TRACE(text::toUtf8(w));
            EXPECT_EQ(translated(w), text::toUtf8(toHiragana(w)));
        }
    struct Row {
        std::u16string_view text, kana;
    };
    const Row divided[] = {
        {u"アイスクリーム", u"あいす　くりーむ"},
        {u"キャッチボール", u"きゃっち　ぼーる"},
        {u"オレンジジュース", u"おれんじ　じゅーす"},
        {u"コントロールパネル", u"こんとろーる　ぱねる"},
        {u"スーパーマーケット", u"すーぱー　まーけっと"},
        {u"ソフトクリーム", u"そふと　くりーむ"},
        {u"ショートケーキ", u"しょーと　けーき"},
        {u"チーズケーキ", u"ちーず　けーき"},
        {u"バレーボール", u"ばれー　ぼーる"},
        {u"ハンドバッグ", u"はんど　ばっぐ"},
        {u"テーブルクロス", u"てーぶる　くろす"},
        {u"ガソリンスタンド", u"がそりん　すたんど"},
        {u"ビデオカメラ", u"びでお　かめら"},
        {u"シャープペンシル", u"しゃーぷ　ぺんしる"},
        {u"ホームページ", u"ほーむ　ぺーじ"},
        {u"ポテトチップス", u"ぽてと　ちっぷす"},
        {u"クリスマスツリー", u"くりすます　つりー"},
        {u"メールアドレス", u"めーる　あどれす"},
        {u"トイレットペーパー", u"といれっと　ぺーぱー"},
        {u"クレジットカード", u"くれじっと　かーど"},
        {u"テレビゲーム", u"てれび　げーむ"},
        {u"ジェットコースター", u"じぇっと　こーすたー"},
        {u"インターネット", u"いんたー　ねっと"},
        {u"フィードバック", u"ふぃーど　ばっく"},
        // Compounds of common loanwords, each part of three morae or more.
        {u"グレープフルーツ", u"ぐれーぷ　ふるーつ"},
        {u"ゲームセンター", u"げーむ　せんたー"},
        {u"ショッピングセンター", u"しょっぴんぐ　せんたー"},
        {u"コーヒーカップ", u"こーひー　かっぷ"},
        {u"ダンスパーティー", u"だんす　ぱーてぃー"},
        {u"テニスコート", u"てにす　こーと"},
        {u"サッカーボール", u"さっかー　ぼーる"},
        {u"ゴルフクラブ", u"ごるふ　くらぶ"},
        {u"マラソンランナー", u"まらそん　らんなー"},
        {u"アイスコーヒー", u"あいす　こーひー"},
        {u"トマトジュース", u"とまと　じゅーす"},
        {u"チキンカレー", u"ちきん　かれー"},
        {u"ビーフシチュー", u"びーふ　しちゅー"},
        {u"ニュースキャスター", u"にゅーす　きゃすたー"},
        {u"ノートパソコン", u"のーと　ぱそこん"},
        {u"デジタルカメラ", u"でじたる　かめら"},
        {u"テープレコーダー", u"てーぷ　れこーだー"},
        {u"アイスホッケー", u"あいす　ほっけー"},
        {u"マウンテンバイク", u"まうんてん　ばいく"},
        {u"リビングルーム", u"りびんぐ　るーむ"},
        {u"システムキッチン", u"しすてむ　きっちん"},
        {u"ペーパータオル", u"ぺーぱー　たおる"},
        {u"ハンドクリーム", u"はんど　くりーむ"},
        {u"コンサートホール", u"こんさーと　ほーる"},
        {u"サマータイム", u"さまー　たいむ"},
        {u"ランチタイム", u"らんち　たいむ"},
        {u"タイムマシン", u"たいむ　ましん"},
        {u"コーヒーショップ", u"こーひー　しょっぷ"},
        {u"ペットショップ", u"ぺっと　しょっぷ"},
        {u"ポイントカード", u"ぽいんと　かーど"},
        {u"キャッシュカード", u"きゃっしゅ　かーど"},
        {u"カレーライス", u"かれー　らいす"},
        {u"ガイドライン", u"がいど　らいん"},
        {u"ワークショップ", u"わーく　しょっぷ"},
        {u"ボーイフレンド", u"ぼーい　ふれんど"},
        {u"ボディーガード", u"ぼでぃー　がーど"},
        {u"ラストスパート", u"らすと　すぱーと"},
        {u"オーバーコート", u"おーばー　こーと"},
        {u"ナイトゲーム", u"ないと　げーむ"},
        {u"ゴールライン", u"ごーる　らいん"},
        {u"スタートライン", u"すたーと　らいん"},
        {u"スピードメーター", u"すぴーど　めーたー"},
        {u"ブックカバー", u"ぶっく　かばー"},
        {u"ハンドタオル", u"はんど　たおる"},
        {u"ベッドカバー", u"べっど　かばー"},
        {u"フライドチキン", u"ふらいど　ちきん"},
        {u"ミートソース", u"みーと　そーす"},
        {u"サラダオイル", u"さらだ　おいる"},
        {u"チョコレートケーキ", u"ちょこれーと　けーき"},
        {u"ピアノコンサート", u"ぴあの　こんさーと"},
        {u"ロックバンド", u"ろっく　ばんど"},
        {u"ホテルロビー", u"ほてる　ろびー"},
        {u"シルバーシート", u"しるばー　しーと"},
        {u"ライフジャケット", u"らいふ　じゃけっと"},
        {u"サイドミラー", u"さいど　みらー"},
        {u"ナイトクラブ", u"ないと　くらぶ"},
        {u"ブルーベリー", u"ぶるー　べりー"},
        {u"パイプライン", u"ぱいぷ　らいん"},
        {u"セルフサービス", u"せるふ　さーびす"},
        {u"カップケーキ", u"かっぷ　けーき"},
        {u"ペーパーナイフ", u"ぺーぱー　ないふ"},
        {u"クロスワード", u"くろす　わーど"},
        {u"ビニールハウス", u"びにーる　はうす"},
        {u"ウインドサーフィン", u"ういんど　さーふぃん"},
        {u"デスクトップ", u"ですく　とっぷ"},
        {u"ノートブック", u"のーと　ぶっく"},
        {u"ハンドブック", u"はんど　ぶっく"},
        {u"ガイドブック", u"がいど　ぶっく"},
        {u"ソーラーパネル", u"そーらー　ぱねる"},
        {u"ハーフタイム", u"はーふ　たいむ"},
        // キー and ギア are parts of their own, though of two morae.
        {u"キーパンチャー", u"きー　ぱんちゃー"},
        {u"ファンクションキー", u"ふぁんくしょん　きー"},
        {u"トップギア", u"とっぷ　ぎあ"},
        {u"ギアチェンジ", u"ぎあ　ちぇんじ"},
    };
    for (const Row& r : divided) {
        SCOPED_TRACE(text::toUtf8(r.text));
        EXPECT_EQ(translated(r.text), text::toUtf8(r.kana));
    }
}

// Our user dictionary: readings the system dictionary gets wrong, idioms
// in their two parts, compounds held whole.
TEST(Translator, ReadsWordsByTheUserDictionary) {
    struct Row {
        const char* name;
        std::u16string_view text, kana;
    };
    const Row rows[] = {
        {"a reading the system dictionary gets wrong", u"仮名で書く", u"かなで　かく"},
        {"a four-character idiom in its two parts", u"以心伝心だ", u"いしん　でんしんだ"},
        {"an idiom with the iteration mark", u"是々非々", u"ぜぜ　ひひ"},
        {"a prefixed word held whole", u"旧街道を歩く", u"きゅーかいどーを　あるく"},
        {"a weather word held whole, not a prefix and a noun", u"低気圧が来る",
         u"ていきあつが　くる"},
        {"a compound whose last kanji the analyser misreads", u"夕焼け空と子守歌",
         u"ゆーやけぞらと　こもりうた"},
        {"a numeral word that counts, read whole", u"一番星が出た", u"１ばんぼしが　でた"},
        {"a word whose numeral counts nothing", u"一文無しだ", u"いちもんなしだ"},
        {"its parts keep the numeral in kana", u"通り一遍の挨拶", u"とおり　いっぺんの　あいさつ"},
        {"a word the analyser reads as a count", u"百家争鳴", u"ひゃっか　そーめい"},
        {"the best of a word the dictionary holds", u"世界一の山", u"せかい１の　やま"},
        {"a numeral word the system dictionary lacks", u"三重塔", u"３じゅーのとー"},
        {"a race after its distance", u"百メートル走を走る", u"１００めーとるそーを　はしる"},
        {"a word whose one is all of it", u"一丸となって", u"いちがんと　なって"},
        {"an idiom whose numerals count nothing", u"一日千秋の思い",
         u"いちじつ　せんしゅーの　おもい"},
        {"an adjective with ない fused, in its parts", u"無礼極まりない",
         u"ぶれい　きわまり　ない"},
        {"an adverb phrase in its parts", u"何時になく", u"いつに　なく"},
        {"a phrase held whole, its words apart", u"あっという間に", u"あっと　いう　まに"},
        {"a kanji spelling of おいて", u"会場に於て", u"かいじょーに　おいて"},
        {"a compound the system dictionary splits wrongly", u"万国旗が揺れる",
         u"ばんこくきが　ゆれる"},
        {"a word the analyser would take for a number", u"白い百合が咲く", u"しろい　ゆりが　さく"},
        {"a place read as a name's kanji", u"洛北の寺を訪ねる", u"らくほくの　てらを　たずねる"},
        {"a compound read in its on reading", u"冷鉱泉を沸かす", u"れいこーせんを　わかす"},
        {"a compound the analyser reads as a name", u"上矢印を押す", u"うえやじるしを　おす"},
        {"a term of medicine", u"高張性の液", u"こーちょーせいの　えき"},
        {"a fused verb of ai", u"二人が相対する", u"ふたりが　あいたいする"},
        {"a tree held whole around no", u"松の木の下で", u"まつの　きの　したで"},
        {"a fixed phrase around no", u"開かずの間を開ける", u"あかずの　まを　あける"},
        {"a verb's stem the analyser misreads", u"糅てて加えて雨だ", u"かてて　くわえて　あめだ"},
        {"magou is spoken long", u"見まごうほどの姿", u"みまごーほどの　すがた"},
        {"a prefix in Sino-Japanese, apart before a long word", u"海の富栄養化",
         u"うみの　ふ　えいよーか"},
        {"the noun of that kanji stays", u"富と名声", u"とみと　めいせい"},
        {"no, written 乃 in a name the dictionary lacks", u"川乃さん", u"かわの　さん"},
        {"a name known with 乃 keeps its reading", u"美乃", u"よしの"},
        {"the variant kanji of names read as their common forms", u"髙田さんと𠮷村さん",
         u"たかだ　さんと　よしむら　さん"},
        {"a name the dictionary knows with the variant", u"來未さん", u"くみ　さん"},
        {"a menu's command the analyser reads as a verb's stem and tsuke", u"貼り付けを選ぶ",
         u"はりつけを　えらぶ"},
        {"a word of a numeral read in its native reading, not a count", u"猫は三毛猫だ",
         u"ねこわ　みけねこだ"},
        {"garbled text, not a suffix and a verb", u"文字化けしている", u"もじばけ　して　いる"},
        {"a word the analyser takes for a name", u"源泉の泉温を測る",
         u"げんせんの　せんおんを　はかる"},
        {"the prefix of error before a noun, not a word of its first two kanji", u"審判の誤判定だ",
         u"しんぱんの　ごはんていだ"},
        {"the prefix of error, not the verb's stem", u"誤作動と誤変換", u"ごさどーと　ごへんかん"},
        {"the verb of that kanji stays", u"誤って消す", u"あやまって　けす"},
        {"a greeting the system dictionary holds whole", u"今後ともよろしくお願いします。",
         u"こんごとも　よろしく　おねがい　します。"},
        {"a request the system dictionary holds whole", u"階段をご利用ください",
         u"かいだんを　ごりよー　ください"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(translated(r.text), text::toUtf8(r.kana));
    }
}

// The stage keeps our entries whole; it must tell them from the system
// dictionary's words.
TEST(Translator, KnowsTheWordsOfOurUserDictionary) {
    MecabAnalyser analyser(MecabModel::open(MORISORA_DICTIONARY_DIR));
    std::vector<Morpheme> words;
    analyser.analyse(u"墨字の先生", words);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].surface, u"墨字");
    EXPECT_TRUE(words[0].userEntry);
    EXPECT_FALSE(words[1].userEntry);
    EXPECT_FALSE(words[2].userEntry);
}

// The analyser gives a word in every reading the dictionary holds, and
// nothing for a string that is no word of it.
TEST(Translator, GivesEveryEntryOfAWord) {
    MecabAnalyser analyser(MecabModel::open(MORISORA_DICTIONARY_DIR));
    std::vector<Morpheme> words;
    analyser.entries(u"日本", words);
    std::vector<std::u16string> readings;
    for (const Morpheme& m : words) {
        EXPECT_EQ(m.surface, u"日本");
        readings.push_back(m.reading);
    }
    EXPECT_NE(std::find(readings.begin(), readings.end(), u"ニホン"), readings.end());
    EXPECT_NE(std::find(readings.begin(), readings.end(), u"ニッポン"), readings.end());
    analyser.entries(u"日本の", words);
    EXPECT_TRUE(words.empty());
    analyser.entries(u"", words);
    EXPECT_TRUE(words.empty());
}

TEST(Translator, KeepsTheLineBreaks) {
    EXPECT_EQ(translated(u"先生\r\n\r\n先生\n先生\r"), "せんせい\r\n\r\nせんせい\nせんせい\r");
    EXPECT_EQ(translated(u""), "");
}

TEST(Translator, LongTextsInParallelAsLineByLine) {
    std::u16string text;
    for (int i = 0; i < 4000; ++i) text += u"先生は東京へ行こうと思う。\r\n山田さん\r\n";
    const std::string whole = translated(text);
    std::string expected;
    for (int i = 0; i < 4000; ++i)
        expected += "せんせいわ　とーきょーえ　いこーと　おもう。\r\nやまだ　さん\r\n";
    EXPECT_EQ(whole, expected);
}

TEST(Translator, NamesTheMissingDictionaryFile) {
    morisora::test::TempFolder folder;
    try {
        Translator translator(folder.path());
        FAIL() << "opened an empty folder";
    } catch (const DictionaryError& e) {
        EXPECT_NE(std::string(e.what()).find("dicrc"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(folder.path().string()), std::string::npos);
    }
}

}  // namespace
}  // namespace morisora::translation
