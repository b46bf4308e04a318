// The translation rules on analyses written by hand: each row names the rule
// it shows.
#include <gtest/gtest.h>

#include "text/utf8.h"
#include "translation/fake_analyser.h"
#include "translation/input_text.h"
#include "translation/spelling.h"
#include "translation/translator.h"

namespace morisora::translation {
namespace {

using testing::FakeAnalyser;
using testing::Given;

// clang-format off
const std::vector<Given> kWords = {
    {u"先生", u"名詞,一般,*,*", u"センセイ", u"センセー"},
    {u"は", u"助詞,係助詞,*,*", u"ハ", u"ワ"},
    {u"東京", u"名詞,固有名詞,地域,一般", u"トウキョウ", u"トーキョー"},
    {u"へ", u"助詞,格助詞,一般,*", u"ヘ", u"エ"},
    {u"を", u"助詞,格助詞,一般,*", u"ヲ", u"オ"},
    {u"と", u"助詞,格助詞,引用,*", u"ト"},
    {u"が", u"助詞,格助詞,一般,*", u"ガ"},
    {u"行こ", u"動詞,自立,*,*", u"イコ", u"イコ", u"行く", u"五段・カ行促音便,未然ウ接続"},
    {u"う", u"助動詞,*,*,*", u"ウ", u"ウ", u"う", u"不変化型,基本形"},
    {u"思う", u"動詞,自立,*,*", u"オモウ", u"オモウ", u"思う", u"五段・ワ行促音便,基本形"},
    {u"大きい", u"形容詞,自立,*,*", u"オオキイ", u"オーキイ"},
    {u"お父さん", u"名詞,一般,*,*", u"オトウサン", u"オトーサン"},
    {u"鼻血", u"名詞,一般,*,*", u"ハナヂ", u"ハナジ"},
    {u"映画", u"名詞,一般,*,*", u"エイガ", u"エーガ"},
    {u"読ん", u"動詞,自立,*,*", u"ヨン", u"ヨン", u"読む", u"五段・マ行,連用タ接続"},
    {u"で", u"助詞,接続助詞,*,*", u"デ"},
    {u"いる", u"動詞,非自立,*,*", u"イル", u"イル", u"いる", u"一段,基本形"},
    {u"勉強", u"名詞,サ変接続,*,*", u"ベンキョウ", u"ベンキョー"},
    {u"する", u"動詞,自立,*,*", u"スル", u"スル", u"する", u"サ変・スル,基本形"},
    {u"こと", u"名詞,非自立,一般,*", u"コト"},
    {u"の", u"名詞,非自立,一般,*", u"ノ"},
    {u"だ", u"助動詞,*,*,*", u"ダ"},
    {u"ない", u"形容詞,自立,*,*", u"ナイ"},
    {u"山田", u"名詞,固有名詞,人名,姓", u"ヤマダ"},
    {u"太郎", u"名詞,固有名詞,人名,名", u"タロウ", u"タロー"},
    {u"さん", u"名詞,接尾,人名,*", u"サン"},
    {u"お", u"接頭詞,名詞接続,*,*", u"オ"},
    {u"茶", u"名詞,一般,*,*", u"チャ"},
    {u"子供", u"名詞,一般,*,*", u"コドモ"},
    {u"たち", u"名詞,接尾,一般,*", u"タチ"},
    {u"国際", u"名詞,一般,*,*", u"コクサイ"},
    {u"連合", u"名詞,サ変接続,*,*", u"レンゴウ", u"レンゴー"},
    {u"駅", u"名詞,一般,*,*", u"エキ"},
    {u"前", u"名詞,副詞可能,*,*", u"マエ"},
    {u"広場", u"名詞,一般,*,*", u"ヒロバ"},
    {u"一心不乱", u"名詞,形容動詞語幹,*,*", u"イッシン:フラン", u"イッシン:フラン", u"一心:不乱"},
    {u"思い", u"動詞,自立,*,*", u"オモイ", u"オモイ", u"思う", u"五段・ワ行促音便,連用形"},
    {u"出す", u"動詞,自立,*,*", u"ダス", u"ダス", u"出す", u"五段・サ行,基本形"},
    {u"テレビ", u"名詞,一般,*,*", u"テレビ"},
    {u"カタカナ", u"名詞,一般,*,*"},
    {u"ガギ", u"名詞,一般,*,*"},
    {u"CD", u"名詞,一般,*,*"},
    {u"C", u"名詞,一般,*,*"},
    {u"四季", u"名詞,一般,*,*", u"シキ"},
    {u"すすめ", u"名詞,一般,*,*", u"ススメ"},
    {u"ススメ", u"名詞,一般,*,*", u"ススメ"},
    {u"ふ", u"名詞,一般,*,*", u"フ"},
    {u"ぶ", u"名詞,一般,*,*", u"ブ"},
    {u"いす", u"名詞,一般,*,*", u"イス"},
    {u"ず", u"助動詞,*,*,*", u"ズ"},
    {u"ゞ", u"記号,一般,*,*"},
    {u"人", u"名詞,一般,*,*", u"ヒト"},
    {u"々", u"記号,一般,*,*"},
    {u"人人", u"名詞,一般,*,*", u"ヒトビト"},
    {u"結婚式", u"名詞,一般,*,*", u"ケッコンシキ"},
    {u"場", u"名詞,接尾,一般,*", u"ジョウ", u"ジョー"},
    {u"式場", u"名詞,一般,*,*", u"シキジョウ", u"シキジョー"},
    {u"劇団", u"名詞,一般,*,*", u"ゲキダン"},
    {u"一般", u"名詞,一般,*,*", u"イッパン"},
    {u"四国", u"名詞,固有名詞,地域,一般", u"シコク"},
    {u"五臓六腑", u"名詞,一般,*,*", u"ゴゾウロップ", u"ゴゾーロップ"},
    {u"嫩", u"名詞,一般,*,*"},
    {u"〒", u"記号,一般,*,*", u"ユウビンバンゴウ"},
    {u"\U0001F600", u"記号,一般,*,*"},
    {u"\uFF9E", u"記号,一般,*,*"},
    {u"、", u"記号,読点,*,*", u"、"},
    {u"。", u"記号,句点,*,*", u"。"},
    {u"「", u"記号,括弧開,*,*", u"「"},
    {u"」", u"記号,括弧閉,*,*", u"」"},
    {u"二", u"名詞,数,*,*", u"ニ"},
    {u"〇", u"名詞,数,*,*", u"レイ"},
    {u"六", u"名詞,数,*,*", u"ロク"},
    {u"三", u"名詞,数,*,*", u"サン"},
    {u"百", u"名詞,数,*,*", u"ヒャク"},
    {u"五", u"名詞,数,*,*", u"ゴ"},
    {u"十", u"名詞,数,*,*", u"ジュウ", u"ジュー"},
    {u"一", u"名詞,数,*,*", u"イチ"},
    {u"万", u"名詞,数,*,*", u"マン"},
    {u"1", u"名詞,数,*,*"},
    {u"500", u"名詞,数,*,*"},
    {u",", u"名詞,サ変接続,*,*"},
    {u"年", u"名詞,接尾,助数詞,*", u"ネン"},
    {u"円", u"名詞,接尾,助数詞,*", u"エン"},
    {u"日", u"名詞,接尾,助数詞,*", u"ニチ"},
    {u"日間", u"名詞,接尾,助数詞,*", u"ニチカン"},
    {u"四", u"名詞,数,*,*", u"ヨン"},
    {u"七", u"名詞,数,*,*", u"ナナ"},
    {u"八", u"名詞,数,*,*", u"ハチ"},
    {u"錠", u"名詞,接尾,助数詞,*", u"ジョウ", u"ジョー"},
    {u"度", u"名詞,接尾,助数詞,*", u"ド"},
    {u"に", u"助詞,格助詞,一般,*", u"ニ"},
    {u"おき", u"名詞,接尾,一般,*", u"オキ"},
    {u"当たり", u"名詞,一般,*,*", u"アタリ"},
    {u"二日", u"名詞,一般,*,*", u"フツカ"},
    {u"曜日", u"名詞,一般,*,*", u"ヨウビ", u"ヨービ"},
    {u"金曜日", u"名詞,副詞可能,*,*", u"キンヨウビ", u"キンヨービ"},
    {u"本", u"名詞,接尾,助数詞,*", u"ホン"},
    {u"第", u"接頭詞,数接続,*,*", u"ダイ"},
    {u"各", u"接頭詞,名詞接続,*,*", u"カク"},
    {u"再", u"接頭詞,名詞接続,*,*", u"サイ"},
    {u"誤", u"接頭詞,名詞接続,*,*", u"ゴ"},
    {u"作動", u"名詞,サ変接続,*,*", u"サドウ", u"サドー"},
    {u"最", u"接頭詞,名詞接続,*,*", u"サイ"},
    {u"扱い", u"動詞,自立,*,*", u"アツカイ", u"アツカイ", u"扱う", u"五段・ワ行促音便,連用形"},
    {u"重要", u"名詞,形容動詞語幹,*,*", u"ジュウヨウ", u"ジューヨー"},
    {u"約", u"接頭詞,数接続,*,*", u"ヤク"},
    {u"四季", u"名詞,一般,*,*", u"シキ"},
    {u"一般", u"名詞,一般,*,*", u"イッパン"},
    {u"六法", u"名詞,一般,*,*", u"ロッポウ", u"ロッポー"},
    {u"九州", u"名詞,固有名詞,地域,一般", u"キュウシュウ", u"キューシュー"},
    {u"月", u"名詞,一般,*,*", u"ツキ"},
    {u"（", u"記号,括弧開,*,*"},
    {u"）", u"記号,括弧閉,*,*"},
    {u"やったぁ", u"感動詞,*,*,*"},
    {u"ぇ", u"名詞,一般,*,*"},
    {u"そぅ", u"副詞,一般,*,*"},
    {u"ティー", u"名詞,一般,*,*", u"ティー"},
    {u"一番", u"名詞,副詞可能,*,*", u"イチバン"},
    {u"一番上", u"名詞,副詞可能,*,*", u"イチバン:ウエ", u"イチバン:ウエ", u"一番:上"},
    {u"二男", u"名詞,一般,*,*", u"ジナン"},
    {u"男", u"名詞,接尾,助数詞,*", u"ナン"},
    {u"女", u"名詞,接尾,助数詞,*", u"ジョ"},
    {u"一歩一歩", u"副詞,一般,*,*", u"イッポイッポ"},
    {u"袖", u"名詞,一般,*,*", u"ソデ"},
    {u"立て", u"名詞,接尾,一般,*", u"ダテ"},
    {u"寸", u"名詞,接尾,助数詞,*", u"スン"},
    {u"つ", u"副詞,*,*,*", u"ツ"},
    {u"目", u"名詞,接尾,一般,*", u"メ"},
    {u"晩", u"名詞,接尾,助数詞,*", u"バン"},
    {u"赤", u"名詞,一般,*,*", u"アカ"},
    {u"一色", u"名詞,一般,*,*", u"イッショク"},
    {u"増し", u"名詞,接尾,一般,*", u"マシ"},
    {u"正", u"接頭詞,名詞接続,*,*", u"セイ", u"セー"},
    {u"従", u"動詞,自立,*,*", u"シタガエ", u"シタガエ", u"従る", u"一段,連用形"},
    {u"位", u"名詞,接尾,助数詞,*", u"イ"},
    {u"すすめ", u"名詞,一般,*,*", u"ススメ"},
    {u"いすず", u"名詞,一般,*,*", u"イスズ"},
    {u"複", u"名詞,一般,*,*", u"フク"},
    {u"々", u"記号,一般,*,*"},
    {u"線", u"名詞,接尾,一般,*", u"セン"},
    {u"段", u"名詞,一般,*,*", u"ダン"},
    {u"ざあ", u"副詞,一般,*,*", u"ザア", u"ザー"},
    {u"もっと", u"副詞,一般,*,*", u"モット"},
    {u"場面", u"名詞,一般,*,*", u"バメン"},
    {u"段段畑", u"名詞,一般,*,*", u"ダンダンバタケ"},
    {u"屡々", u"副詞,一般,*,*", u"シバシバ"},
    {u"ばらばら", u"副詞,一般,*,*", u"バラバラ"},
    {u"さまざま", u"名詞,形容動詞語幹,*,*", u"サマザマ"},
    {u"何", u"名詞,数,*,*", u"ナン"},
    {u"幾", u"名詞,数,*,*", u"イク"},
    {u"千", u"名詞,数,*,*", u"セン"},
    {u"ジャム", u"名詞,一般,*,*", u"ジャム"},
    {u"ヷイオリン", u"名詞,一般,*,*"},
    {u"ヰスキー", u"名詞,一般,*,*"},
    {u"ヱブスター", u"名詞,固有名詞,人名,一般"},
    {u"ヒァー", u"感動詞,*,*,*"},
    {u"ヱビス", u"名詞,固有名詞,一般,*", u"エビス"},
    {u"縫う", u"動詞,自立,*,*", u"ヌウ", u"ヌウ", u"縫う", u"五段・ワ行ウ音便,連用タ接続"},
    {u"方面", u"名詞,一般,*,*", u"ホウメン", u"ホーメン"},
    {u"話し", u"動詞,自立,*,*", u"ハナシ", u"ハナシ", u"話す", u"五段・サ行,連用形"},
    {u"て", u"助詞,接続助詞,*,*", u"テ"},
    {u"ない", u"助動詞,*,*,*", u"ナイ", u"ナイ", u"ない", u"特殊・ナイ,基本形"},
    {u"問題", u"名詞,ナイ形容詞語幹,*,*", u"モンダイ"},
    {u"国内", u"名詞,一般,*,*", u"コクナイ"},
    {u"初", u"名詞,接尾,一般,*", u"ハツ"},
    {u"世界初", u"名詞,一般,*,*", u"セカイハツ"},
    {u"世界", u"名詞,一般,*,*", u"セカイ"},
    {u"原初", u"名詞,一般,*,*", u"ゲンショ"},
    {u"天気予報", u"名詞,一般,*,*", u"テンキヨホウ", u"テンキヨホー"},
    {u"副会長", u"名詞,一般,*,*", u"フクカイチョウ", u"フクカイチョー"},
    {u"一網打尽", u"名詞,一般,*,*", u"イチモウ:ダジン", u"イチモー:ダジン", u"一網:打尽"},
    {u"副", u"名詞,一般,*,*", u"フク"},
    {u"会長", u"名詞,一般,*,*", u"カイチョウ", u"カイチョー"},
    {u"天気", u"名詞,一般,*,*", u"テンキ"},
    {u"予報", u"名詞,サ変接続,*,*", u"ヨホウ", u"ヨホー"},
    {u"図書館", u"名詞,一般,*,*", u"トショカン"},
    {u"図書", u"名詞,一般,*,*", u"トショ"},
    {u"館", u"名詞,一般,*,*", u"カン"},
    {u"アイスクリーム", u"名詞,一般,*,*", u"アイス:クリーム", {}, u"アイス:クリーム"},
    {u"アイス", u"名詞,一般,*,*", u"アイス"},
    {u"クリーム", u"名詞,一般,*,*", u"クリーム"},
    {u"ダイヤモンド", u"名詞,一般,*,*", u"ダイヤモンド"},
    {u"ダイヤ", u"名詞,一般,*,*", u"ダイヤ"},
    {.surface = u"モンド", .pos = u"名詞,一般,*,*", .reading = u"モンド", .cost = 7000},
    {u"ナイトゲーム", u"名詞,一般,*,*", u"ナイトゲーム"},
    {u"ナイト", u"名詞,一般,*,*", u"ナイト"},
    {u"ゲーム", u"名詞,一般,*,*", u"ゲーム"},
    // Known to the analyser only in its parts: no reading of its own.
    {u"ラズベリーパイ", u"名詞,一般,*,*"},
    {u"ラズベリー", u"名詞,一般,*,*", u"ラズベリー"},
    {u"パイ", u"名詞,一般,*,*", u"パイ"},
    {u"ダイヤモンドソーダ", u"名詞,一般,*,*"},
    {u"ソーダ", u"名詞,一般,*,*", u"ソーダ"},
    {u"ホームラン", u"名詞,一般,*,*", u"ホームラン"},
    {u"キーチェーン", u"名詞,一般,*,*", u"キーチェーン"},
    {u"キー", u"名詞,一般,*,*", u"キー"},
    {u"チェーン", u"名詞,一般,*,*", u"チェーン"},
    {u"カーネーション", u"名詞,一般,*,*", u"カーネーション"},
    {u"カー", u"名詞,一般,*,*", u"カー"},
    {u"ネーション", u"名詞,一般,*,*", u"ネーション"},
    {u"シフト", u"名詞,サ変接続,*,*", u"シフト"},
    {u"スポーツ", u"名詞,一般,*,*", u"スポーツ"},
    {.surface = u"マスター", .pos = u"名詞,サ変接続,*,*", .reading = u"マスター", .cost = 7000},
    {u"マスターキー", u"名詞,一般,*,*", u"マスターキー"},
    {u"ストップアンドゴー", u"名詞,一般,*,*", u"ストップアンドゴー"},
    {u"ストップ", u"名詞,サ変接続,*,*", u"ストップ"},
    {u"ゴー", u"名詞,一般,*,*", u"ゴー"},
    {u"トム", u"名詞,固有名詞,人名,名", u"トム"},
    {u"アンド", u"名詞,固有名詞,一般,*", u"アンド"},
    {u"ジェリー", u"名詞,一般,*,*", u"ジェリー"},
    {u"逆", u"接頭詞,名詞接続,*,*", u"ギャク"},
    {u"OS", u"名詞,一般,*,*"},
    {u"相", u"名詞,一般,*,*", u"ソウ", u"ソー"},
    {u"整う", u"動詞,自立,*,*", u"トトノウ", u"トトノウ", u"整う", u"五段・ワ行促音便,基本形"},
    {u"鍛冶", u"名詞,一般,*,*", u"カジ"},
    {u"地図", u"名詞,一般,*,*", u"チズ"},
    {u"職人", u"名詞,一般,*,*", u"ショクニン"},
    {u"油断", u"名詞,サ変接続,*,*", u"ユダン"},
    {u"なら", u"助動詞,*,*,*", u"ナラ", u"ナラ", u"だ", u"特殊・ダ,仮定形"},
    {u"それ", u"名詞,代名詞,一般,*", u"ソレ"},
    {u"きり", u"名詞,非自立,副詞可能,*", u"キリ"},
    {u"大", u"接頭詞,名詞接続,*,*", u"ダイ"},
    {u"盛り上がり", u"名詞,一般,*,*", u"モリアガリ"},
    {u"事件", u"名詞,一般,*,*", u"ジケン"},
    {u"硫酸カリウム", u"名詞,一般,*,*", u"リュウサンカリウム", u"リューサンカリウム"},
    {u"硫酸", u"名詞,一般,*,*", u"リュウサン", u"リューサン"},
    {u"小", u"接頭詞,名詞接続,*,*", u"ショウ", u"ショー"},
    {u"金持ち", u"名詞,一般,*,*", u"カネモチ"},
    {u"学者", u"名詞,一般,*,*", u"ガクシャ"},
    {u"然", u"副詞,一般,*,*", u"シカ"},
    {u"桃の節句", u"名詞,一般,*,*", u"モモノセック"},
    {u"節句", u"名詞,一般,*,*", u"セック"},
    {u"天の邪鬼", u"名詞,一般,*,*", u"アマノジャク"},
    {u"邪鬼", u"名詞,一般,*,*", u"ジャキ"},
    {u"分かり", u"動詞,自立,*,*", u"ワカリ", u"ワカリ", u"分かる", u"五段・ラ行,連用形"},
    {u"次第", u"名詞,副詞可能,*,*", u"シダイ"},
    {u"館長", u"名詞,一般,*,*", u"カンチョウ", u"カンチョー"},
    {u"図書館長", u"名詞,一般,*,*", u"トショカンチョウ", u"トショカンチョー", {}, u"*,*", true},
    {u"木の葉", u"名詞,一般,*,*", u"キノ:ハ", u"キノ:ハ", u"木の:葉"},
    {u"カリウム", u"名詞,一般,*,*", u"カリウム"},
    {u"中性", u"名詞,一般,*,*", u"チュウセイ", u"チューセイ"},
    {u"塩", u"名詞,一般,*,*", u"シオ"},
    {u"メートル", u"名詞,接尾,助数詞,*", u"メートル"},
    {u"強", u"名詞,接尾,一般,*", u"キョウ", u"キョー"},
    {u"ホーム", u"名詞,一般,*,*", u"ホーム"},
    {u"ラン", u"名詞,一般,*,*", u"ラン"},
    {u"20", u"名詞,数,*,*"},
    {u"歳", u"名詞,接尾,助数詞,*", u"サイ"},
    {u"郎", u"名詞,一般,*,*", u"ロウ", u"ロー"},
    {u"銀", u"名詞,一般,*,*", u"ギン"},
    {u"七条", u"名詞,固有名詞,地域,一般", u"シチジョウ", u"シチジョー"},
    {u"八幡", u"名詞,固有名詞,地域,一般", u"ハチマン"},
    {u"（月）", u"名詞,副詞可能,*,*", u"ゲツヨウビ", u"ゲツヨービ"},
    {u"＠", u"記号,一般,*,*", u"アット"},
    {u"＃", u"記号,一般,*,*"},
    {u"数", u"接頭詞,名詞接続,*,*", u"スウ", u"スー"},
    {u"m", u"名詞,一般,*,*"},
    {u"七重八重", u"名詞,一般,*,*", u"ナナエヤエ"},
    {u"七重", u"名詞,一般,*,*", u"ナナエ"},
    {u"一重二重", u"名詞,一般,*,*", u"ヒトエフタエ"},
    {u"分", u"名詞,接尾,助数詞,*", u"フン"},
    {u"割", u"名詞,接尾,助数詞,*", u"ワリ"},
    {u"分間", u"名詞,接尾,助数詞,*", u"フンカン"},
    {u"一度", u"副詞,一般,*,*", u"イチド"},
    {u"八方美人", u"名詞,一般,*,*", u"ハッポウビジン", u"ハッポービジン"},
    {u"八方", u"名詞,一般,*,*", u"ハッポウ", u"ハッポー"},
    {u"美人", u"名詞,一般,*,*", u"ビジン"},
    {u"一杯", u"副詞,一般,*,*", u"イッパイ"},
    {u"も", u"助詞,係助詞,*,*", u"モ"},
    {u"いい", u"形容詞,非自立,*,*", u"イイ"},
    {u"すれ", u"動詞,自立,*,*", u"スレ", u"スレ", u"する", u"サ変・スル,仮定形"},
    {u"ば", u"助詞,接続助詞,*,*", u"バ"},
    {u"ため", u"名詞,非自立,副詞可能,*", u"タメ"},
    {u"通行", u"名詞,サ変接続,*,*", u"ツウコウ", u"ツーコー"},
    {u"あり", u"助動詞,*,*,*", u"アリ", u"アリ", u"ある", u"五段・ラ行アル,連用形"},
    {u"そう", u"名詞,特殊,助動詞語幹,*", u"ソウ", u"ソー"},
    {u"未満", u"名詞,接尾,一般,*", u"ミマン"},
    {u"前後", u"名詞,接尾,副詞可能,*", u"ゼンゴ"},
    {u"以上", u"名詞,非自立,副詞可能,*", u"イジョウ", u"イジョー"},
    {u"いも", u"名詞,一般,*,*", u"イモ"},
    {u"ゥ", u"フィラー,*,*,*", u"ゥ"},
    {u"かぜ", u"名詞,一般,*,*", u"カゼ"},
    {u"ェ", u"フィラー,*,*,*", u"ェ"},
    {u"ぁ", u"フィラー,*,*,*", u"ァ"},
    {u"ヴィオラ", u"名詞,一般,*,*", u"ビオラ"},
    {u"あ", u"感動詞,*,*,*", u"ア"},
    {u"カ", u"名詞,一般,*,*", u"カ"},
    {u"ト", u"名詞,一般,*,*", u"ト"},
    {u"核", u"名詞,一般,*,*", u"カク"},
    {u"党", u"名詞,一般,*,*", u"トウ", u"トー"},
    {u"株", u"名詞,一般,*,*", u"カブ"},
    {u"実験", u"名詞,サ変接続,*,*", u"ジッケン"},
    {u"大会", u"名詞,一般,*,*", u"タイカイ"},
    {u"正月", u"名詞,一般,*,*", u"ショウガツ", u"ショーガツ"},
    {u"飾り", u"名詞,接尾,一般,*", u"カザリ"},
    {u"鉄道", u"名詞,一般,*,*", u"テツドウ", u"テツドー"},
    {u"会社", u"名詞,接尾,一般,*", u"ガイシャ"},
    {u"予定", u"名詞,サ変接続,*,*", u"ヨテイ"},
    {u"通り", u"名詞,接尾,一般,*", u"ドオリ"},
    {u"落とし", u"動詞,自立,*,*", u"オトシ", u"オトシ", u"落とす", u"五段・サ行,連用形"},
    {u"読む", u"動詞,自立,*,*", u"ヨム", u"ヨム", u"読む", u"五段・マ行,基本形"},
    {u"もの", u"名詞,非自立,一般,*", u"モノ"},
    {u"冬", u"名詞,一般,*,*", u"フユ"},
    {u"カリ", u"名詞,一般,*,*", u"カリ"},
    {u"米大統領", u"名詞,一般,*,*", u"アメリカダイトウリョウ", u"アメリカダイトーリョー"},
    {u"独首相", u"名詞,一般,*,*", u"ドイツ:シュショウ", u"ドイツ:シュショー"},
    {u"大統領", u"名詞,一般,*,*", u"ダイトウリョウ", u"ダイトーリョー"},
    {u"首相", u"名詞,一般,*,*", u"シュショウ", u"シュショー"},
    {u"英", u"名詞,固有名詞,地域,国", u"エイ"},
    {u"仏", u"名詞,固有名詞,地域,国", u"フツ"},
    {u"政府", u"名詞,一般,*,*", u"セイフ"},
    {u"文学", u"名詞,一般,*,*", u"ブンガク"},
    {u"晴れ", u"名詞,一般,*,*", u"ハレ"},
    {u"のち", u"名詞,副詞可能,*,*", u"ノチ"},
    {u"曇り", u"名詞,一般,*,*", u"クモリ"},
    {u"午前", u"名詞,副詞可能,*,*", u"ゴゼン"},
    {u"今日", u"名詞,副詞可能,*,*", u"キョウ", u"キョー"},
    {u"雨", u"名詞,一般,*,*", u"アメ"},
    {u"大阪", u"名詞,固有名詞,地域,一般", u"オオサカ", u"オーサカ"},
    {u"市", u"名詞,接尾,地域,*", u"シ"},
    {u"北", u"名詞,固有名詞,地域,一般", u"キタ"},
    {u"区", u"名詞,接尾,地域,*", u"ク"},
    {u"夏", u"名詞,副詞可能,*,*", u"ナツ"},
    {u"紙", u"名詞,接尾,一般,*", u"シ"},
    {u"あなた", u"名詞,代名詞,一般,*", u"アナタ"},
    {u"妹", u"名詞,一般,*,*", u"イモウト", u"イモート"},
    {u"様", u"名詞,接尾,人名,*", u"サマ"},
    {u"ご", u"接頭詞,名詞接続,*,*", u"ゴ"},
    {u"苦労", u"名詞,サ変接続,*,*", u"クロウ", u"クロー"},
    {u"ものの", u"助詞,接続助詞,*,*", u"モノノ"},
    {u"です", u"助動詞,*,*,*", u"デス", u"デス", u"です", u"特殊・デス,基本形"},
    {u"な", u"助動詞,*,*,*", u"ナ", u"ナ", u"だ", u"特殊・ダ,体言接続"},
};

struct Case {
    const char* name;
    std::u16string_view input;
    std::u16string_view kana;
};

const Case kSpelling[] = {
    {"particle ha is written wa",         u"先生は",      u"せんせいわ"},
    {"particle he is written e",          u"東京へ",      u"とーきょーえ"},
    {"particle wo stays wo",              u"茶を",        u"ちゃを"},
    {"long u of the o row is a mark",     u"お父さん",    u"おとーさん"},
    {"a verb's u stays",                  u"思う",        u"おもう"},
    {"i after the e row stays",           u"映画",        u"えいが"},
    {"oo stays where it is spelt",        u"大きい",      u"おおきい"},
    {"di where the spelling has it",      u"鼻血",        u"はなぢ"},
    {"auxiliary u lengthens the vowel",   u"行こう",      u"いこー"},
    {"katakana is written in hiragana",   u"テレビ",      u"てれび"},
    {"half-width katakana",               u"ｶﾀｶﾅ",        u"かたかな"},
    {"half-width voiced marks join",      u"ｶﾞｷﾞ",        u"がぎ"},
    {"a small vowel with no unit is large", u"やったぁ",  u"やったあ"},
    {"a small u after the o row is long", u"そぅ",        u"そー"},
    {"a small e after ei spells the long vowel", u"先生ぇ", u"せんせえ"},
    {"a small vowel of a unit stays",     u"ティー",      u"てぃー"},
    {"u-onbin before te is long",         u"縫うて",      u"ぬーて"},
    {"old dya in a loanword is ja",       u"ヂャム",      u"じゃむ"},
    {"old wa with the voiced mark is va", u"ワ゛イオリン", u"う゛ぁいおりん"},
    {"old wi in a loanword is i",         u"ヰスキー",    u"いすきー"},
    {"old we in a loanword is we",        u"ヱブスター",  u"うぇぶすたー"},
    {"old hiragana wi is i",              u"ゐす",        u"いす"},
    {"old hiragana we is e",              u"ゑ",          u"え"},
    {"a word the dictionary reads keeps it", u"ヱビス",   u"えびす"},
    {"but a v as written, not read b",    u"ヴィオラ",    u"う\u309Bぃおら"},
    {"a small a after the i row is ya",   u"ヒァー",      u"ひゃー"},
    {"nan voices the hundred after it",   u"何百",        u"なんびゃく"},
    {"and the thousand",                  u"何千",        u"なんぜん"},
    {"nan changes a counter's sound as san does", u"何本", u"なんぼん"},
    {"no voicing after another kana",     u"幾千",        u"いくせん"},
    // A small vowel cut off its word draws out the sound before it.
    {"a small u cut off after the o row is long", u"いもゥ", u"いもー"},
    {"another small vowel cut off is large", u"かぜェ",   u"かぜえ"},
    {"a small vowel alone is large",      u"ゥ",          u"う"},
    {"another small vowel after ei is large", u"先生ぁ",  u"せんせいあ"},
    {"a word goes on after the small e",  u"先生ぇは",    u"せんせえわ"},
    // Sound marks on kana that take none have no cell.
    {"a voiced mark on a vowel is left out", u"あ゛",     u"あ"},
    {"a combining voiced mark too",       u"あ\u3099",    u"あ"},
    {"a semi-voiced mark on ka is left out", u"カ゜",     u"か"},
    {"a half-width one too",              u"ｶﾟ",          u"か"},
    {"a combining mark on a blank marks nothing", u"ト\u3000\u309A", u"と\u3000"},
    {"a spacing mark after a blank stays", u"ト\u3000゛", u"と\u3000゛"},
};

const Case kSpacing[] = {
    {"particles and auxiliaries attach",  u"先生は東京へ行こうと思う", u"せんせいわ　とーきょーえ　いこーと　おもう"},
    {"an auxiliary verb after te",        u"読んでいる",  u"よんで　いる"},
    {"a noun and suru stand apart",       u"勉強する",    u"べんきょー　する"},
    {"a formal noun and nai stand apart", u"勉強することがない", u"べんきょー　する　ことが　ない"},
    {"nominalising no attaches",          u"思うのだ",    u"おもうのだ"},
    {"surname, given name and title",     u"山田太郎さん", u"やまだ　たろー　さん"},
    {"a title after a pronoun attaches",  u"あなた様",    u"あなたさま"},
    {"a title after a common noun attaches", u"妹さん",   u"いもーとさん"},
    {"after a verbal noun too",           u"ご苦労様",    u"ごくろーさま"},
    {"the prefix o attaches",             u"お茶",        u"おちゃ"},
    {"a suffix attaches",                 u"子供たち",    u"こどもたち"},
    {"compound parts of three morae",     u"国際連合",    u"こくさい　れんごー"},
    {"a part of two morae stays joined",  u"駅前",        u"えきまえ"},
    {"a joined pair is a long part",      u"駅前広場",    u"えきまえ　ひろば"},
    {"the dictionary's compound parts",   u"一心不乱",    u"いっしん　ふらん"},
    {"a compound verb stays joined",      u"思い出す",    u"おもいだす"},
    {"two blanks after a full stop",      u"先生は。先生は", u"せんせいわ。　　せんせいわ"},
    {"one blank after a comma",           u"先生は、先生は", u"せんせいわ、　せんせいわ"},
    {"a particle after a closing bracket", u"「先生」と思う", u"「せんせい」と　おもう"},
    {"an auxiliary after a closing bracket", u"（先生）だ", u"（せんせい）だ"},
    {"o attaches, a kanji prefix too",    u"お茶各茶",    u"おちゃ　かくちゃ"},
    {"a kanji prefix before a long word", u"各方面",      u"かく　ほーめん"},
    {"a fusing prefix before a long word", u"再勉強",     u"さいべんきょー"},
    {"the prefix of error fuses too",     u"誤作動",      u"ごさどー"},
    {"the superlative prefix fuses too",  u"最重要",      u"さいじゅーよー"},
    {"suru after a verb's stem",          u"先生扱いする", u"せんせい　あつかい　する"},
    {"nai after a verb attaches",         u"話しない",    u"はなしない"},
    {"nai after te stands apart",         u"話してない",  u"はなして　ない"},
    {"nai after a noun stands apart",     u"問題ない",    u"もんだい　ない"},
    {"an auxiliary adjective after te mo", u"読んでもいい", u"よんでも　いい"},
    {"an auxiliary verb after te wa",     u"読んではいる", u"よんでわ　いる"},
    {"te mo alone still attaches",        u"読んでも",    u"よんでも"},
    {"an auxiliary adjective after ba",   u"すればいい",  u"すれば　いい"},
    {"an auxiliary verb after ba",        u"すればいる",  u"すれば　いる"},
    {"an auxiliary adjective after to",   u"するといい",  u"すると　いい"},
    {"aru after wa stands apart",         u"先生はあり",  u"せんせいわ　あり"},
    {"hearsay sou attaches",              u"するそうだ",  u"するそーだ"},
    {"a noun after a formal noun",        u"するため通行", u"する　ため　つーこー"},
    {"a one-kanji noun before a verbal noun", u"核実験",  u"かく　じっけん"},
    {"before another noun it is a short part", u"党大会", u"とーたいかい"},
    {"a native one-kanji noun is a short part", u"株実験", u"かぶじっけん"},
    {"a suffix in kanji after a noun",    u"正月飾り",    u"しょーがつ　かざり"},
    {"a voiced suffix is fused",          u"鉄道会社",    u"てつどーがいしゃ"},
    {"as, full of: suffixes that attach", u"予定通り",    u"よていどおり"},
    {"mono and koto after a verb's stem", u"落としもの",  u"おとしもの"},
    {"mono and koto after a bare noun",   u"冬もの",      u"ふゆもの"},
    {"a formal noun after a plain form",  u"読むもの",    u"よむ　もの"},
    {"monono stands apart as a formal noun", u"思うものの", u"おもう　ものの"},
    {"mono after desu ends the sentence", u"先生ですもの", u"せんせいですもの"},
    {"after na it is the formal noun",    u"重要なもの",  u"じゅーよーな　もの"},
    {"first of all after a noun",         u"国内初",      u"こくない　はつ"},
    {"first of all in a noun held whole", u"世界初",      u"せかい　はつ"},
    {"a noun held whole in sho stays",    u"原初",        u"げんしょ"},
    {"a kanji compound held whole",       u"天気予報",    u"てんき　よほー"},
    {"a held-whole compound with a short part", u"山田副会長", u"やまだ　ふくかいちょー"},
    {"its short part stays joined",       u"図書館",      u"としょかん"},
    {"our own entry held whole stays whole", u"図書館長",  u"としょかんちょー"},
    {"a loanword compound given in parts", u"アイスクリーム", u"あいす　くりーむ"},
    {"a loanword that spells a rare word stays whole", u"ダイヤモンド", u"だいやもんど"},
    {"a loanword held whole of two common ones", u"ナイトゲーム", u"ないと　げーむ"},
    {"an unknown run of two loanwords",   u"ダイヤモンドソーダ", u"だいやもんど　そーだ"},
    {"its short part stays joined too",   u"ラズベリーパイ", u"らずべりーぱい"},
    {"a loanword with a short part",      u"ホームラン",  u"ほーむらん"},
    {"a short part that is a word divides a known whole", u"キーチェーン", u"きー　ちぇーん"},
    {"beside it the other part may be rare", u"マスターキー", u"ますたー　きー"},
    {"a short part that merely spells stays joined", u"カーネーション", u"かーねーしょん"},
    {"a short word apart after a loanword", u"シフトキー",  u"しふと　きー"},
    {"another short word joins",          u"スポーツカー", u"すぽーつかー"},
    {"a known whole around and",          u"ストップアンドゴー", u"すとっぷ　あんど　ごー"},
    {"and between two words",             u"トムアンドジェリー", u"とむ　あんど　じぇりー"},
    {"a short word after and",            u"ジェリーアンドトム", u"じぇりー　あんど　とむ"},
    {"ai before a verb is a fused prefix", u"相整う",     u"あいととのう"},
    {"the kanji alone stays a noun",      u"相は",        u"そーわ"},
    {"a native two-kanji word is short",  u"鍛冶職人",    u"かじしょくにん"},
    {"a Sino two-kanji word is a part",   u"地図職人",    u"ちず　しょくにん"},
    {"the word after a part in no",       u"木の葉",      u"きの　は"},
    {"a salt after an element",           u"カリウム塩",  u"かりうむえん"},
    {"a salt after a word in sei",        u"中性塩",      u"ちゅーせいえん"},
    {"salt alone",                        u"塩は",        u"しおわ"},
    {"a salt after kari, potassium",      u"カリ塩を",    u"かりえんを"},
    {"a country's initial read whole as its name", u"米大統領", u"べい　だいとーりょー"},
    {"and given in parts",                u"独首相",      u"どく　しゅしょー"},
    {"a country's initial apart from a noun", u"英政府",  u"えい　せいふ"},
    {"not from another initial",          u"英仏",        u"えいふつ"},
    {"nor from a suffix",                 u"英紙",        u"えいし"},
    {"nor from a study of its language",  u"英文学",      u"えいぶんがく"},
    {"nochi, then, between two nouns",    u"晴れのち曇り", u"はれ　のち　くもり"},
    {"a noun after a day from today",     u"今日雨",      u"きょー　あめ"},
    {"a place name after its city",       u"大阪市北区",  u"おおさかし　きたく"},
    {"nara before nai is the verb naru",  u"油断ならない", u"ゆだん　ならない"},
    {"nara alone is da's",                u"油断なら",    u"ゆだんなら"},
    {"kiri attaches as a particle",       u"それきり",    u"それきり"},
    {"dai before a native compound is oo", u"大盛り上がり", u"おおもりあがり"},
    {"dai before a Sino word stays",      u"大事件",      u"だいじけん"},
    {"shou before a native compound is ko", u"小金持ち",  u"こかねもち"},
    {"a word held whole around no",       u"桃の節句",    u"ももの　せっく"},
    {"its tail read anew keeps it whole", u"天の邪鬼",    u"あまのじゃく"},
    {"shidai after a verb's stem attaches", u"分かり次第", u"わかりしだい"},
    {"shidai after a noun is a word",     u"先生次第",    u"せんせい　しだい"},
    {"zen after a noun is a suffix",      u"学者然",      u"がくしゃぜん"},
    {"the adverb shika alone",            u"然",          u"しか"},
    {"kanji and katakana held whole",     u"硫酸カリウム", u"りゅーさん　かりうむ"},
    {"a parenthesis annotates its word",  u"先生（先生）", u"せんせい（せんせい）"},
    {"a comma between words is Japanese", u"先生,先生",   u"せんせい、　せんせい"},
    {"an at sign stands apart",           u"先生＠先生",  u"せんせい　＠　せんせい"},
    {"a word after a sharp stands apart", u"1＃で",       u"１＃　で"},
    {"a tab is a blank",                  u"先生\tは",    u"せんせい　わ"},
    {"the input's own blanks stay",       u"先生　は",    u"せんせい　わ"},
    {"no blank at the ends",              u"「先生」。",  u"「せんせい」。"},
    {"a short adverb written twice is one word", u"ざあざあ", u"ざあざあ"},
    {"a longer one stands apart",         u"もっともっと", u"もっと　もっと"},
    {"a word of degree before what it ranks", u"一番前",  u"いちばん　まえ"},
    {"and in a compound held whole",      u"一番上",      u"いちばん　うえ"},
};

const Case kNumbers[] = {
    {"a year in digits",                  u"二〇二六年",  u"２０２６ねん"},
    {"multipliers summed",                u"三百五十円",  u"３５０えん"},
    {"ten thousand in kana",              u"三万五百円",  u"３まん５００えん"},
    {"a day of the month in kana",        u"一日",        u"ついたち"},
    {"a counter's sound after a digit",   u"三本",        u"３ぼん"},
    {"ASCII digits in full width, the group mark the basic tables' 位", u"1,500円", u"１位５００えん"},
    {"a decimal point the basic tables' 小", u"2.5円",      u"２小５えん"},
    {"the month after a number",          u"４月",        u"４がつ"},
    {"a day of the week in brackets",     u"一日（月）",  u"ついたち（げつ）"},
    // The first day is a date after a month, a length of time where it is counted.
    {"the first day after a month",       u"四月一日に二百円", u"４がつ　ついたちに　２００えん"},
    {"one day before a number of times",  u"一日二錠",    u"１にち　２じょー"},
    {"one day and ni before a number",    u"一日に三度",  u"１にちに　３ど"},
    {"one day before a word that counts it", u"一日おきに", u"１にちおきに"},
    {"atari after a counter attaches",    u"一日当たり二錠", u"１にちあたり　２じょー"},
    {"one day taken to do a thing",       u"一日で",      u"１にちで"},
    {"one day after one day",             u"一日一日を",  u"１にち　１にちを"},
    {"a day's word before kan",           u"七日間",      u"なのかかん"},
    {"a time of day apart from its date", u"五日午前",    u"いつか　ごぜん"},
    {"a season apart from its year",      u"三年夏",      u"３ねん　なつ"},
    {"a day in digits and ka before kan", u"十四日間",    u"１４かかん"},
    {"one day before kan in digits",      u"一日間",      u"１にちかん"},
    {"a day of the week after a date",    u"八日金曜日",  u"よーか　きんよーび"},
    {"an order before Sunday",            u"第二日曜日",  u"だい２　にちよーび"},
    {"about is apart from its number",    u"約三年",      u"やく　３ねん"},
    {"over is apart from its number",     u"五百強",      u"５００　きょー"},
    {"under is apart from its counter",   u"十歳未満",    u"１０さい　みまん"},
    {"about is apart from its counter",   u"三十円前後",  u"３０えん　ぜんご"},
    {"and from a bare number",            u"三十前後",    u"３０　ぜんご"},
    {"over as a formal noun likewise",    u"三歳以上",    u"３さい　いじょー"},
    {"and from its counter",              u"三メートル強", u"３めーとる　きょー"},
    {"full-width digits",                 u"１５００円",  u"１５００えん"},
    {"a number after a prefix",           u"第三",        u"だい３"},
    {"an idiom's numerals in kana in its parts", u"一網打尽", u"いちもー　だじん"},
    {"a word that counts in digits",      u"劇団四季",    u"げきだん　４き"},
    {"a word whose number no longer counts", u"一般",     u"いっぱん"},
    {"a place name keeps its kana",       u"四国",        u"しこく"},
    {"two numbered halves apart",         u"五臓六腑",    u"５ぞー　６ぷ"},
    {"twenty years old in kanji",         u"二十歳",      u"はたち"},
    {"twenty years old in digits",        u"20歳",        u"２０さい"},
    {"a numeral and ro is a given name",  u"銀五郎",      u"ぎんごろー"},
    {"a numbered street in digits",       u"七条",        u"７じょー"},
    {"other place names keep their kana", u"八幡",        u"はちまん"},
    {"a kana numeral apart from digits",  u"1一般",       u"１　いっぱん"},
    {"a bracketed word read inside",      u"（月）",      u"（げつ）"},
    {"a numeral prefix joins its unit",   u"数m",         u"すーm"},
    {"halves of Japanese numerals apart", u"七重八重",    u"ななえ　やえ"},
    {"halves divided where their kana end alike", u"一重二重", u"ひとえ　ふたえ"},
    {"a tenth after wari",                u"三割二分",    u"３わり　２ぶ"},
    {"minutes otherwise",                 u"三分",        u"３ぷん"},
    {"a longer counter changes its sound", u"三分間",     u"３ぷんかん"},
    {"one day counted, not the first",    u"約一日",      u"やく　１にち"},
    {"two numbers a unit apart with a comma are approximate", u"二、三日", u"２・３にち"},
    {"numbers farther apart are listed",  u"二、四日",    u"２、　４にち"},
    {"an adverb whose numeral counts",    u"一度",        u"１ど"},
    {"parts of an idiom keep their kana", u"八方美人",    u"はっぽー　びじん"},
    {"an adverb of amount stays kana",    u"一杯",        u"いっぱい"},
    {"a noun before a counted word",      u"赤一色",      u"あか　１しょく"},
    {"a count of days before mashi",      u"一日増しに",  u"１にちましに"},
    {"a court rank's prefix in its reading", u"正一位",   u"しょー１い"},
    {"a rank's three is mi",              u"従三位",      u"じゅ３み"},
    {"a rank's counter only",             u"正三年",      u"せい３ねん"},
    {"daughters join the count of sons",  u"二男一女",    u"２なん１じょ"},
    {"sons counted as a number and counter", u"一男二女", u"１なん２じょ"},
    {"other counts stay apart",           u"二男一年",    u"２なん　１ねん"},
    {"a count said twice counts",         u"一歩一歩",    u"１ぽ　１ぽ"},
    {"a tenth before what it measures",   u"七分袖",      u"７ぶそで"},
    {"cream whipped to tenths",           u"八分立て",    u"８ぶだて"},
    {"a tenth after sun",                 u"一寸五分",    u"１すん　５ぶ"},
    {"tsu after digits is their counter", u"3つ目",       u"３つめ"},
    {"and ends the number before another", u"1つ1つ",     u"１つ　１つ"},
    {"one day counted before me",         u"一日目",      u"１にちめ"},
    {"one night in kana",                 u"一晩",        u"ひとばん"},
    {"three nights in digits",            u"三晩",        u"３ばん"},
};

const Case kIterationMarks[] = {
    {"hiragana repeated",                 u"すゝめ",      u"すすめ"},
    {"the voiced mark repeats voiced",    u"いすゞ",      u"いすず"},
    {"katakana repeated unvoiced",        u"スヽメ",      u"すすめ"},
    {"a kanji mark read with its kanji",  u"人々",        u"ひとびと"},
    {"a mark that starts the next word",  u"結婚式々場",  u"けっこんしき　しきじょー"},
    {"a mark alone goes on its word",     u"ふゞ",        u"ふぶ"},
    {"a mark after no kanji passes",      u"「々」",      u"「々」"},
    {"the long mark repeats two kana",    u"ばら〳〵",    u"ばらばら"},
    {"its voiced form voices the first",  u"さま〴〵",    u"さまざま"},
    {"the older kanji mark reads as 々",   u"屡〻",        u"しばしば"},
    {"a run of marks is one word",        u"段々々々畑",  u"だんだんだんだんばたけ"},
    {"two marks after two kanji repeat both", u"場面々々", u"ばめん　ばめん"},
    {"a lone mark is read by its name",   u"〻",          u"にのじてん"},
    {"a name of more than one word",      u"〴",          u"くのじてん　うえ　だくてん"},
    {"a line of rules, each named",       u"──",          u"よこせんよこせん"},
    {"a named mark among words passes",   u"先生〃",      u"せんせい〃"},
};

const Case kLetters[] = {
    {"Latin letters kept",                u"CD",          u"CD"},
    {"full-width letters made ASCII",     u"ＣＤ",        u"CD"},
    {"a particle after a Latin word",     u"CDを",        u"CD　を"},
    {"a letter joins its word",           u"Cテレビ",     u"Cてれび"},
    {"a Latin word is a part of its own", u"CDテレビ",    u"CD　てれび"},
    {"a prefix joins a letter",           u"逆V",          u"ぎゃくV"},
    {"a prefix before a Latin word",      u"逆OS",         u"ぎゃく　OS"},
    {"accented letters without accents",  u"Résumé",      u"Resume"},
    {"a combining accent goes with its letter", u"e\u0301te", u"ete"},
    {"a letter with no plain form passes", u"æ",          u"æ"},
};

const Case kPassThrough[] = {
    {"a kanji with no reading",           u"嫩",          u"嫩"},
    {"a symbol the dictionary reads",     u"〒",          u"〒"},
    {"an emoji",                          u"先生\U0001F600", u"せんせい\U0001F600"},
    {"NUL",                               std::u16string_view(u"先生\0は", 4), std::u16string_view(u"せんせい\0わ", 6)},
    {"a control character",               u"先生\x1bは",  u"せんせい\x1bわ"},
    {"a lone surrogate",                  u"先生\xD800",  u"せんせい\xD800"},
    {"a lone half-width sound mark",      u"\uFF9E",      u"\uFF9E"},
};
// clang-format on

void check(const Case* begin, const Case* end) {
    FakeAnalyser analyser(kWords);
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        EXPECT_EQ(text::toUtf8(translateLine(analyser, c->input)), text::toUtf8(c->kana));
    }
}

TEST(TranslationRules, Spelling) {
    check(std::begin(kSpelling), std::end(kSpelling));
}
TEST(TranslationRules, Spacing) {
    check(std::begin(kSpacing), std::end(kSpacing));
}
TEST(TranslationRules, Numbers) {
    check(std::begin(kNumbers), std::end(kNumbers));
}
TEST(TranslationRules, IterationMarks) {
    check(std::begin(kIterationMarks), std::end(kIterationMarks));
}
TEST(TranslationRules, Letters) {
    check(std::begin(kLetters), std::end(kLetters));
}
TEST(TranslationRules, PassThrough) {
    check(std::begin(kPassThrough), std::end(kPassThrough));
}

// A loanword written with the old kana, which the analyser cut into short
// pieces it took for names, is one word: ヱ is we, ヲ wo. The dictionary's
// own word keeps its reading, and the particle ヲ of old texts stays one.
TEST(TranslationRules, OldKanaBeginALoanword) {
    FakeAnalyser loanwords({
        {u"ヱス", u"名詞,固有名詞,人名,一般", u"エス"},
        {u"タン", u"名詞,一般,*,*", u"タン"},
        {u"ヲル", u"名詞,固有名詞,一般,*", u"ヲル", u"オル"},
        {u"ト", u"名詞,一般,*,*", u"ト"},
        {u"ヱビス", u"名詞,固有名詞,一般,*", u"エビス"},
        {u"ビール", u"名詞,一般,*,*", u"ビール"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(loanwords, u"ヱスタン")), "うぇすたん");
    EXPECT_EQ(text::toUtf8(translateLine(loanwords, u"ヲルト")), "うぉると");
    EXPECT_EQ(text::toUtf8(translateLine(loanwords, u"ヱビスビール")), "えびす　びーる");
    FakeAnalyser oldText({
        {u"之", u"名詞,代名詞,一般,*", u"コレ"},
        {u"ヲ", u"助詞,格助詞,一般,*", u"ヲ", u"オ"},
        {u"スル", u"動詞,自立,*,*", u"スル", u"スル", u"する", u"サ変・スル,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(oldText, u"之ヲスル")), "これを　する");
}

// A filler of one kana run straight into a word that never follows one is
// that word's first kana; after a blank or a mark it is a filler.
TEST(TranslationRules, FillerCutOffAWord) {
    FakeAnalyser analyser({
        {u"あ", u"フィラー,*,*,*", u"ア"},
        {u"まど", u"名詞,一般,*,*", u"マド"},
        {u"です", u"助動詞,*,*,*", u"デス"},
        {u"、", u"記号,読点,*,*", u"、"},
        {u"いく", u"動詞,自立,*,*", u"イク", u"イク", u"いく", u"五段・カ行促音便,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"あまどです")), "あまどです");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"あ　まどです")), "あ　まどです");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"あ、まど")), "あ、　まど");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"あいく")), "あ　いく");
}

// を of the old kana spelling inside a word: お, where お and the noun after
// it make one noun; elsewhere the particle.
TEST(TranslationRules, OldKanaWoInsideAWord) {
    FakeAnalyser analyser({
        {u"さくら", u"名詞,一般,*,*", u"サクラ"},
        {u"を", u"助詞,格助詞,一般,*", u"ヲ", u"オ"},
        {u"とこ", u"名詞,一般,*,*", u"トコ"},
        {u"おとこ", u"名詞,一般,*,*", u"オトコ"},
        {u"かさ", u"名詞,一般,*,*", u"カサ"},
        {u"ねる", u"動詞,自立,*,*", u"ネル", u"ネル", u"ねる", u"一段,基本形"},
        {u"も", u"助詞,係助詞,*,*", u"モ"},
        {u"とる", u"動詞,自立,*,*", u"トル", u"トル", u"とる", u"五段・ラ行,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"さくらをとこ")), "さくら　おとこ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"さくらをかさ")), "さくらを　かさ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"さくらをとる")), "さくらを　とる");
    // A noun cut out of a longer run of kana is the particle's.
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"さくらをとこねる")), "さくらを　とこ　ねる");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"をとこも")), "おとこも");
}

// A word the analyser reads beginning with を after another word is the
// particle and the word after it.
TEST(TranslationRules, WoBeginsNoWord) {
    FakeAnalyser analyser({
        {u"ひも", u"名詞,一般,*,*", u"ヒモ"},
        {u"かみ", u"動詞,自立,*,*", u"カミ", u"カミ", u"かむ", u"五段・マ行,連用形"},
        {u"をきる", u"動詞,自立,*,*", u"オキル", u"オキル", u"をきる", u"一段,基本形"},
        {u"きる", u"動詞,自立,*,*", u"キル", u"キル", u"きる", u"五段・ラ行,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"ひもをきる")), "ひもを　きる");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"かみをきる")), "かみを　きる");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"をきる")), "おきる");
}

// を, し and て before the causative しむ of written Japanese are one
// particle that names who is made to act; before any other verb し is する.
TEST(TranslationRules, ShiteAfterWoBeforeTheCausative) {
    FakeAnalyser analyser({
        {u"彼", u"名詞,代名詞,一般,*", u"カレ"},
        {u"旅", u"名詞,一般,*,*", u"タビ"},
        {u"を", u"助詞,格助詞,一般,*", u"ヲ", u"オ"},
        {u"し", u"動詞,自立,*,*", u"シ", u"シ", u"する", u"サ変・スル,連用形"},
        {u"て", u"助詞,接続助詞,*,*", u"テ"},
        {u"語ら", u"動詞,自立,*,*", u"カタラ", u"カタラ", u"語る", u"五段・ラ行,未然形"},
        {u"しめ", u"動詞,接尾,*,*", u"シメ", u"シメ", u"しめる", u"一段,連用形"},
        {u"た", u"助動詞,*,*,*", u"タ"},
        // The analyser's cut of 読ましむれば: a verb in し and a word in む.
        {u"読まし", u"動詞,自立,*,*", u"ヨマシ", u"ヨマシ", u"読ます", u"五段・サ行,連用形"},
        {u"むれ", u"動詞,自立,*,*", u"ムレ", u"ムレ", u"むれる", u"一段,連用形"},
        {u"ば", u"助詞,接続助詞,*,*", u"バ"},
        {u"楽しめる", u"動詞,自立,*,*", u"タノシメル", u"タノシメル", u"楽しめる", u"一段,基本形"},
        {u"帰る", u"動詞,自立,*,*", u"カエル", u"カエル", u"帰る", u"五段・ラ行,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"彼をして語らしめた")),
              "かれをして　かたらしめた");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"彼をして読ましむれば")),
              "かれをして　よましむれば");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"旅をして帰る")), "たびを　して　かえる");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"旅をして楽しめる")),
              "たびを　して　たのしめる");
}

// A word of kinship before a name is a word of its own, however short; so
// is 儀 after the name. Another short noun is a part of a compound with it.
TEST(TranslationRules, KinshipBeforeAName) {
    FakeAnalyser analyser({
        {u"妻", u"名詞,一般,*,*", u"ツマ"},
        {u"兄", u"名詞,一般,*,*", u"アニ"},
        {u"森", u"名詞,一般,*,*", u"モリ"},
        {u"花子", u"名詞,固有名詞,人名,名", u"ハナコ"},
        {u"次郎", u"名詞,固有名詞,人名,名", u"ジロウ", u"ジロー"},
        {u"儀", u"名詞,一般,*,*", u"ギ"},
        {u"の", u"助詞,連体化,*,*", u"ノ"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"妻花子")), "つま　はなこ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"兄次郎儀")), "あに　じろー　ぎ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"妻の花子")), "つまの　はなこ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"森次郎")), "もりじろー");
}

// なき and a kanji held as one noun (なき声) right after a noun is the
// adjective なき, without, and the noun; after a particle it is the noun.
TEST(TranslationRules, NakiAfterANoun) {
    FakeAnalyser analyser({
        {u"声", u"名詞,一般,*,*", u"コエ"},
        {u"鳥", u"名詞,一般,*,*", u"トリ"},
        {u"の", u"助詞,連体化,*,*", u"ノ"},
        {u"なき声", u"名詞,一般,*,*", u"ナキゴエ"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"声なき声")), "こえ　なき　こえ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"鳥のなき声")), "とりの　なきごえ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"なき声")), "なきごえ");
}

// ある after だ's で is a word of its own, as after は and も; a noun and
// する the dictionary holds as one verb stand apart unless they fused.
TEST(TranslationRules, AruAfterDeAndANounBeforeSuru) {
    FakeAnalyser analyser({
        {u"猫", u"名詞,一般,*,*", u"ネコ"},
        {u"で", u"助動詞,*,*,*", u"デ", u"デ", u"だ", u"特殊・ダ,連用形"},
        {u"ある", u"助動詞,*,*,*", u"アル", u"アル", u"ある", u"五段・ラ行アル,基本形"},
        {u"恋する", u"動詞,自立,*,*", u"コイスル", u"コイスル", u"恋する", u"サ変・−スル,基本形"},
        {u"愛する", u"動詞,自立,*,*", u"アイスル", u"アイスル", u"愛する", u"サ変・−スル,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"猫である")), "ねこで　ある");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"恋する")), "こい　する");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"愛する")), "あいする");
}

// An adverb held whole that is もう and another adverb or a count is two
// words; one that merely begins with もう stays whole.
TEST(TranslationRules, MouBeforeAnAdverb) {
    FakeAnalyser analyser({
        {u"もう少し", u"副詞,助詞類接続,*,*", u"モウスコシ", u"モースコシ"},
        {u"少し", u"副詞,助詞類接続,*,*", u"スコシ"},
        {u"もう一度", u"副詞,一般,*,*", u"モウイチド", u"モーイチド"},
        {u"一", u"名詞,数,*,*", u"イチ"},
        {u"度", u"名詞,接尾,助数詞,*", u"ド"},
        {u"もうろう", u"副詞,一般,*,*", u"モウロウ", u"モーロー"},
        {u"ろう", u"助動詞,*,*,*", u"ロウ", u"ロー"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"もう少し")), "もー　すこし");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"もう一度")), "もー　１ど");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"もうろう")), "もーろー");
}

// を ends its phrase even inside an idiom the dictionary holds as one noun.
TEST(TranslationRules, WoInsideAWordHeldWhole) {
    FakeAnalyser analyser({
        {u"軌を一に", u"名詞,サ変接続,*,*", u"キヲイツニ"},
        {u"する", u"動詞,自立,*,*", u"スル", u"スル", u"する", u"サ変・スル,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"軌を一にする")), "きを　いつに　する");
}

// 退ける after て is のける; elsewhere しりぞける.
TEST(TranslationRules, NokeruAfterTe) {
    FakeAnalyser analyser({
        {u"言っ", u"動詞,自立,*,*", u"イッ", u"イッ", u"言う", u"五段・ワ行促音便,連用タ接続"},
        {u"て", u"助詞,接続助詞,*,*", u"テ"},
        {u"退け", u"動詞,自立,*,*", u"シリゾケ", u"シリゾケ", u"退ける", u"一段,連用形"},
        {u"た", u"助動詞,*,*,*", u"タ"},
        {u"敵", u"名詞,一般,*,*", u"テキ"},
        {u"を", u"助詞,格助詞,一般,*", u"ヲ", u"オ"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"言って退けた")), "いって　のけた");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"敵を退けた")), "てきを　しりぞけた");
}

// A name the dictionary holds whole divides where its sides are the
// dictionary's words in readings that make the whole one's, though the
// analysis of a side alone reads it otherwise; a common noun keeps to its
// sides' own readings (a voiced side fuses), and a name whose sides read
// otherwise stays whole.
TEST(TranslationRules, NameDividesInItsPartsReadings) {
    FakeAnalyser analyser({
        {u"大和絵巻", u"名詞,固有名詞,一般,*", u"ヤマトエマキ"},
        {u"大和", u"名詞,固有名詞,地域,一般", u"ダイワ"},
        {u"大和", u"名詞,固有名詞,地域,一般", u"ヤマト"},
        {u"絵巻", u"名詞,一般,*,*", u"エマキ"},
        {u"大和銀行", u"名詞,固有名詞,組織,*", u"ダイワギンコウ", u"ダイワギンコー"},
        {u"銀行", u"名詞,一般,*,*", u"ギンコウ", u"ギンコー"},
        {u"大和寺院", u"名詞,固有名詞,一般,*", u"オオワジイン"},
        {u"寺院", u"名詞,一般,*,*", u"ジイン"},
        {u"柱時計", u"名詞,一般,*,*", u"ハシラドケイ", u"ハシラドケー"},
        {u"柱", u"名詞,一般,*,*", u"ハシラ"},
        {u"時計", u"名詞,一般,*,*", u"トケイ", u"トケー"},
        {u"時計", u"名詞,一般,*,*", u"ドケイ", u"ドケー"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"大和絵巻")), "やまと　えまき");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"大和銀行")), "だいわ　ぎんこー");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"大和寺院")), "おおわじいん");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"柱時計")), "はしらどけい");
}

// 市 after a native common noun is a market, いち; after a place name, a
// Sino-Japanese noun (a kind of city) or one kanji it is the city, し.
TEST(TranslationRules, MarketAfterANativeNoun) {
    FakeAnalyser analyser({
        {u"市", u"名詞,接尾,地域,*", u"シ"},
        {u"だるま", u"名詞,一般,*,*", u"ダルマ"},
        {u"古着", u"名詞,一般,*,*", u"フルギ"},
        {u"つくば", u"名詞,固有名詞,地域,一般", u"ツクバ"},
        {u"指定", u"名詞,サ変接続,*,*", u"シテイ"},
        {u"中核", u"名詞,一般,*,*", u"チュウカク", u"チューカク"},
        {u"陶器", u"名詞,一般,*,*", u"トウキ", u"トーキ"},
        {u"骨董", u"名詞,一般,*,*", u"コットウ", u"コットー"},
        {u"隣", u"名詞,一般,*,*", u"トナリ"},
        {u"あま", u"名詞,一般,*,*", u"アマ"},
    });
    const std::pair<std::u16string_view, const char*> rows[] = {
        {u"だるま市", "だるまいち"}, {u"古着市", "ふるぎいち"},   {u"つくば市", "つくばし"},
        {u"指定市", "していし"},     {u"中核市", "ちゅーかくし"}, {u"陶器市", "とーきし"},
        {u"骨董市", "こっとーし"},   {u"隣市", "となりし"},       {u"あま市", "あまし"},
    };
    for (const auto& [text, kana] : rows) {
        SCOPED_TRACE(text::toUtf8(text));
        EXPECT_EQ(text::toUtf8(translateLine(analyser, text)), kana);
    }
}

// 家 after a surname is the family, け; after a common noun the maker, か.
TEST(TranslationRules, FamilyAfterASurname) {
    FakeAnalyser analyser({
        {u"森田", u"名詞,固有名詞,人名,姓", u"モリタ"},
        {u"家", u"名詞,接尾,一般,*", u"カ"},
        {u"写真", u"名詞,一般,*,*", u"シャシン"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"森田家")), "もりたけ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"写真家")), "しゃしんか");
}

// 何時 before も, でも, までも, とは, とも is いつ; the hour before other particles.
TEST(TranslationRules, ItsuBeforeParticles) {
    FakeAnalyser analyser({
        {u"何", u"名詞,数,*,*", u"ナン"},
        {u"時", u"名詞,接尾,助数詞,*", u"ジ"},
        {u"も", u"助詞,係助詞,*,*", u"モ"},
        {u"でも", u"助詞,副助詞,*,*", u"デモ"},
        {u"まで", u"助詞,副助詞,*,*", u"マデ"},
        {u"と", u"助詞,格助詞,引用,*", u"ト"},
        {u"は", u"助詞,係助詞,*,*", u"ハ", u"ワ"},
        {u"に", u"助詞,格助詞,一般,*", u"ニ"},
    });
    const std::pair<std::u16string_view, const char*> rows[] = {
        {u"何時も", "いつも"},           {u"何時でも", "いつでも"}, {u"何時までも", "いつまでも"},
        {u"何時とは", "いつとわ"},       {u"何時とも", "いつとも"}, {u"何時に", "なんじに"},
        {u"何時までに", "なんじまでに"}, {u"何時と", "なんじと"},
    };
    for (const auto& [text, kana] : rows) {
        SCOPED_TRACE(text::toUtf8(text));
        EXPECT_EQ(text::toUtf8(translateLine(analyser, text)), kana);
    }
}

// The city's office after a place name: the unit on the name, the office
// apart; alone or after a common word it stays one word.
TEST(TranslationRules, CityOfficeAfterAPlaceName) {
    FakeAnalyser analyser({
        {u"高崎", u"名詞,固有名詞,地域,一般", u"タカサキ"},
        {u"市役所", u"名詞,一般,*,*", u"シヤクショ"},
        {u"区役所", u"名詞,一般,*,*", u"クヤクショ"},
        {u"県知事", u"名詞,一般,*,*", u"ケンチジ"},
        {u"市議会", u"名詞,一般,*,*", u"シギカイ"},
        {u"市長", u"名詞,一般,*,*", u"シチョウ", u"シチョー"},
        {u"新しい", u"形容詞,自立,*,*", u"アタラシイ", u"アタラシイ", u"新しい",
         u"形容詞・イ段,基本形"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"高崎市役所")), "たかさきし　やくしょ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"高崎区役所")), "たかさきく　やくしょ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"市役所")), "しやくしょ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"新しい区役所")), "あたらしい　くやくしょ");
    // The governor and the assembly as the office; the mayor, one kanji
    // after the unit, stays a word of its own.
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"高崎県知事")), "たかさきけん　ちじ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"高崎市議会")), "たかさきし　ぎかい");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"県知事")), "けんちじ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"高崎市長")), "たかさき　しちょー");
}

// A name of the old kind the dictionary holds whole, read with の that its
// kanji lack: the clan's name and の, then the given name apart. A name
// whose の its parts' readings do not explain stays whole.
TEST(TranslationRules, OldNameWithNo) {
    FakeAnalyser analyser({
        {u"橘諸兄", u"名詞,固有名詞,人名,一般", u"タチバナノモロエ"},
        {u"橘", u"名詞,固有名詞,人名,姓", u"タチバナ"},
        {u"諸兄", u"名詞,固有名詞,人名,名", u"モロエ"},
        {u"大江広元", u"名詞,固有名詞,人名,一般", u"オオエノヒロモト", u"オーエノヒロモト"},
        {u"大江", u"名詞,固有名詞,人名,姓", u"オオエ", u"オーエ"},
        {u"広元", u"名詞,固有名詞,人名,名", u"ヒロモト"},
        {u"橘家持", u"名詞,固有名詞,人名,一般", u"タチバナノヤカモチ"},
        {u"家持", u"名詞,一般,*,*", u"イエモチ"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"橘諸兄")), "たちばなの　もろえ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"大江広元")), "おおえの　ひろもと");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"橘家持")), "たちばなのやかもち");
}

// 天の before a name is あまの, the name a part of the word with it.
TEST(TranslationRules, AmaNoBeforeNames) {
    FakeAnalyser analyser({
        {u"天", u"名詞,一般,*,*", u"テン"},
        {u"の", u"助詞,連体化,*,*", u"ノ"},
        {u"浮橋", u"名詞,固有名詞,地域,一般", u"ウキハシ"},
        {u"岩", u"名詞,固有名詞,人名,姓", u"イワ"},
        {u"声", u"名詞,一般,*,*", u"コエ"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"天の浮橋")), "あまの　うきはし");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"天の岩")), "あまのいわ");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"天の声")), "てんの　こえ");
}

// 入り after the particle の is the noun いり; elsewhere the verb's stem.
TEST(TranslationRules, IriAfterNo) {
    FakeAnalyser analyser({
        {u"客", u"名詞,一般,*,*", u"キャク"},
        {u"の", u"助詞,連体化,*,*", u"ノ"},
        {u"入り", u"動詞,自立,*,*", u"ハイリ", u"ハイリ", u"入る", u"五段・ラ行,連用形"},
        {u"ます", u"助動詞,*,*,*", u"マス"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"客の入り")), "きゃくの　いり");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"客入ります")), "きゃく　はいります");
}

// で of だ before an auxiliary adjective: apart, as after て; the particle
// で takes a verb apart as any word does.
TEST(TranslationRules, AdjectiveAfterDe) {
    FakeAnalyser analyser({
        {u"家", u"名詞,一般,*,*", u"イエ"},
        {u"で", u"助動詞,*,*,*", u"デ", u"デ", u"だ", u"特殊・ダ,連用形"},
        {u"いい", u"形容詞,非自立,*,*", u"イイ"},
        {u"ない", u"助動詞,*,*,*", u"ナイ", u"ナイ", u"ない", u"特殊・ナイ,基本形"},
        {u"す", u"助動詞,*,*,*", u"ス"},
    });
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"家でいい")), "いえで　いい");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"家でない")), "いえで　ない");
    EXPECT_EQ(text::toUtf8(translateLine(analyser, u"家です")), "いえです");
}

TEST(TranslationRules, SpellingOfReadingAndPronunciation) {
    struct Row {
        const char* name;
        std::u16string_view reading, spoken, written;
    };
    const Row rows[] = {
        {"kou", u"コウコウ", u"コーコー", u"こーこー"},
        {"yuu", u"ユウキ", u"ユーキ", u"ゆーき"},
        {"ei", u"センセイ", u"センセー", u"せんせい"},
        {"iu", u"イウ", u"ユー", u"いう"},
        {"no pronunciation", u"ガッコウ", u"", u"がっこう"},
        {"loanword", u"コーヒー", u"コーヒー", u"こーひー"},
        {"vu", u"ヴァイオリン", u"ヴァイオリン", u"う\u309Bぁいおりん"},
        {"a devoiced vowel's mark", u"ゴチソウサマデシタ", u"ゴチソーサマデシ’タ",
         u"ごちそーさまでした"},
        {"and the particle after it", u"デスハ", u"デス’ワ", u"ですわ"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(text::toUtf8(spellReading(r.reading, r.spoken)), text::toUtf8(r.written));
    }
}

TEST(TranslationInput, KeepsThePlaceOfEveryCharacter) {
    const InputText in = normaliseLine(u"ｶﾞＡ\x01 ");
    EXPECT_EQ(text::toUtf8(in.text), text::toUtf8(u"ガA\x01 "));
    EXPECT_EQ(in.origin, (std::vector<uint32_t>{0, 2, 3, 4, 5}));
    EXPECT_EQ(in.roles, (std::vector<CharRole>{CharRole::Text, CharRole::Text, CharRole::Opaque,
                                               CharRole::Blank}));
}

// ’ inside a word of letters is its apostrophe; elsewhere a quotation mark.
TEST(TranslationInput, ATypographicApostropheInsideAWordOfLetters) {
    struct Row {
        const char* name;
        std::u16string_view line, text;
    };
    const Row rows[] = {
        {"between letters", u"It’s", u"It's"},
        {"before a full-width letter", u"Ｉ’ｍ", u"I'm"},
        {"closing a quotation after a letter", u"‘OK’と", u"‘OK’と"},
        {"after kana", u"‘ほん’の", u"‘ほん’の"},
        {"between a digit and a letter", u"80’s", u"80's"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(text::toUtf8(normaliseLine(r.line).text), text::toUtf8(r.text));
    }
}

// 𠮷, beyond the basic plane, is read as 吉, still in its own two units;
// the other variant kanji of names the stage reads as their common forms
// only where the analyser cannot read them.
TEST(TranslationInput, ReadsVariantKanjiAsTheirCommonForms) {
    const InputText in = normaliseLine(u"髙𠮷田");
    EXPECT_EQ(text::toUtf8(in.text), text::toUtf8(u"髙吉田"));
    EXPECT_EQ(in.origin, (std::vector<uint32_t>{0, 1, 3, 4}));
    std::u16string text = u"髙橋と德川";
    EXPECT_TRUE(commonKanjiForms(text));
    EXPECT_EQ(text::toUtf8(text), text::toUtf8(u"高橋と徳川"));
    EXPECT_FALSE(commonKanjiForms(text));
}

}  // namespace
}  // namespace morisora::translation
