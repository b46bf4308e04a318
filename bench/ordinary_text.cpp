#include "ordinary_text.h"

#include <array>
#include <random>
#include <string_view>

namespace morisora::bench {
namespace {

// clang-format off
constexpr std::array<std::u16string_view, 16> kSubjects{
    u"私は", u"先生は", u"山田太郎さんが", u"子供たちは", u"お父さんと母は", u"東京の友人が",
    u"図書館の職員は", u"近所の人たちも", u"彼女は", u"学生の多くが", u"鈴木さんは",
    u"会社の同僚が", u"町の人々は", u"委員会は", u"祖母は", u"担当者が",
};
constexpr std::array<std::u16string_view, 16> kTimes{
    u"昨日", u"二〇二六年の春に", u"毎朝七時に", u"先週の土曜日に", u"来月", u"三日前に",
    u"夕方", u"去年の夏", u"十二月二十四日に", u"今朝", u"週末に", u"午後三時半に",
    u"一年前から", u"休みの日に", u"その後", u"初めて",
};
constexpr std::array<std::u16string_view, 16> kObjects{
    u"新しい本を", u"点字の資料を", u"駅前の喫茶店でコーヒーを", u"三百五十円の切符を",
    u"大きな荷物を", u"図書館で雑誌を", u"ｶﾀｶﾅの多い説明書を", u"古い写真を", u"手紙を",
    u"パソコンでメールを", u"公園の桜を", u"会議の記録を", u"美味しい料理を",
    u"二つの問題を", u"地域の歴史を", u"天気予報を",
};
constexpr std::array<std::u16string_view, 16> kVerbs{
    u"読んでいます", u"買いました", u"勉強しました", u"書いてくださいました", u"見に行こうと思う",
    u"届けてしまった", u"調べることにした", u"楽しみにしている", u"整理しておきます",
    u"説明してもらった", u"確かめたそうです", u"探していたのだ", u"作ることができる",
    u"送らなければならない", u"見たことがない", u"持って来た",
};
constexpr std::array<std::u16string_view, 4> kEnds{u"。", u"。", u"か？", u"ね。"};
constexpr std::array<std::u16string_view, 8> kClauses{
    u"雨が降っていたので、", u"時間があれば、", u"ＮＨＫのニュースによると、", u"驚いたことに、",
    u"一九八〇年代には、", u"例えば、", u"「よろしく」と言って、", u"もし可能なら、",
};
// clang-format on

}  // namespace

std::u16string ordinaryText(size_t characters, uint32_t seed) {
    std::mt19937 random(seed);
    auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    std::u16string text;
    text.reserve(characters + 256);
    while (text.size() < characters) {
        const int sentences = 1 + static_cast<int>(random() % 4);
        for (int s = 0; s < sentences; ++s) {
            if (random() % 3 == 0) text += pick(kClauses);
            text += pick(kSubjects);
            text += pick(kTimes);
            text += pick(kObjects);
            text += pick(kVerbs);
            text += pick(kEnds);
        }
        text += u'\n';
    }
    return text;
}

}  // namespace morisora::bench
