#include "text/string_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/text_collation.h"
#include "text/utf8.h"

namespace morisora::text {
namespace {

constexpr auto kExact = CompareMode::Exact;
constexpr auto kText = CompareMode::Text;

struct FindCase {
    const char* name;
    std::u16string_view text;
    std::u16string_view pattern;
    std::size_t from;
    CompareMode mode;
    std::optional<Match> expected;
};

const FindCase kFinds[] = {
    {"aXa from 0", u"aXa", u"a", 0, kExact, Match{0, 1}},
    {"aXa from 1", u"aXa", u"a", 1, kExact, Match{2, 1}},
    {"aXa from 3 (end)", u"aXa", u"a", 3, kExact, std::nullopt},
    {"start index itself", u"aXa", u"a", 2, kText, Match{2, 1}},
    {"past the end", u"aXa", u"a", 9, kText, std::nullopt},
    {"empty pattern", u"aXa", u"", 0, kText, std::nullopt},
    {"empty text", u"", u"a", 0, kText, std::nullopt},

    // Text mode ignores case, width and kana kind; exact mode ignores nothing.
    {"case, text", u"xxAx", u"a", 0, kText, Match{2, 1}},
    {"case, exact", u"xxAx", u"a", 0, kExact, std::nullopt},
    {"full-width letters, text", u"xＡＢＣ", u"abc", 0, kText, Match{1, 3}},
    {"full-width letters, exact", u"xＡＢＣ", u"abc", 0, kExact, std::nullopt},
    {"katakana finds hiragana, text", u"てんじ　点字", u"テンジ", 0, kText, Match{0, 3}},
    {"katakana finds hiragana, exact", u"てんじ　点字", u"テンジ", 0, kExact, std::nullopt},
    {"full width finds half width, text", u"x ｶﾞｯｺｳ", u"ガッコウ", 0, kText, Match{2, 5}},
    {"full width finds half width, exact", u"x ｶﾞｯｺｳ", u"ガッコウ", 0, kExact, std::nullopt},
    {"half width finds full width, text", u"xガx", u"ｶﾞ", 0, kText, Match{1, 1}},
    {"long vowel of either width, text", u"x ｶｰﾄﾞ", u"カード", 0, kText, Match{2, 4}},
    {"long vowel after a voiced half-width kana", u"ｹﾞｰﾑ", u"ゲーム", 0, kText, Match{0, 4}},
    {"full-width long vowel finds half width", u"x ｺｰﾋｰ", u"こーひー", 0, kText, Match{2, 4}},
    {"small kana of the other kind, text", u"xァx", u"ぁ", 0, kText, Match{1, 1}},
    {"half-width small kana, text", u"xｬx", u"ゃ", 0, kText, Match{1, 1}},

    // ...but keeps voicing and letters apart.
    {"か is not が", u"xがx", u"か", 0, kText, std::nullopt},
    {"が is not か", u"xかx", u"が", 0, kText, std::nullopt},
    {"ｶ is not ガ", u"xｶx", u"ガ", 0, kText, std::nullopt},
    {"あ is not い", u"xあx", u"い", 0, kText, std::nullopt},
    {"や is not the ゃ of きゃく", u"きゃく", u"や", 0, kText, std::nullopt},
    {"あ is not ぁ", u"xぁx", u"あ", 0, kText, std::nullopt},
    {"つ is not っ", u"がっこう", u"つ", 0, kText, std::nullopt},

    {"line break, text", u"a\r\nb", u"\r\n", 0, kText, Match{1, 2}},
    {"behind a surrogate pair", u"𠮷野家", u"野", 0, kText, Match{2, 1}},
    // Collation ignores these entirely; they are found as they are.
    {"control character, text",
     u"ab\x01"
     u"c\x01",
     u"\x01", 0, kText, Match{2, 1}},
    {"zero-width space, text", u"a\u200Bb", u"\u200B", 0, kText, Match{1, 1}},
};

TEST(StringSearchTest, FindsFromTheStartIndex) {
    for (const FindCase& c : kFinds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findText(c.text, c.pattern, c.from, c.mode), c.expected);
    }
}

TEST(StringSearchTest, SearcherWalksEveryOccurrence) {
    const std::u16string_view text = u"カナかなｶﾅ kana かな";
    for (auto [mode, expected] :
         {std::pair{kText, std::vector<Match>{{0, 2}, {2, 2}, {4, 2}, {12, 2}}},
          std::pair{kExact, std::vector<Match>{{2, 2}, {12, 2}}}}) {
        TextSearcher searcher(text, u"かな", mode);
        std::vector<Match> found;
        for (auto m = searcher.find(0); m; m = searcher.find(m->end())) found.push_back(*m);
        EXPECT_EQ(found, expected);
    }
}

struct EqualsCase {
    std::u16string_view text;
    std::u16string_view pattern;
    bool text_mode;
    bool exact_mode;
};

TEST(StringSearchTest, ComparesWholeStrings) {
    const EqualsCase cases[] = {
        {u"abc", u"abc", true, true},     {u"ABC", u"abc", true, false},
        {u"ＡＢＣ", u"abc", true, false}, {u"ｶﾞｯｺｳ", u"がっこう", true, false},
        {u"が", u"か", false, false},     {u"ab", u"a", false, false},
        {u"", u"a", false, false},        {u"", u"", true, true},
        {u"\x01", u"\x02", false, false},
    };
    for (const EqualsCase& c : cases) {
        SCOPED_TRACE(toUtf8(c.text) + " / " + toUtf8(c.pattern));
        EXPECT_EQ(textEquals(c.text, c.pattern, kText), c.text_mode);
        EXPECT_EQ(textEquals(c.text, c.pattern, kExact), c.exact_mode);
    }
}

// The image made at build time must open with this ICU and judge as the rules
// do; otherwise every first search would build the collator afresh.
TEST(StringSearchTest, TheBuiltCollatorImageMatchesItsRules) {
    UErrorCode err = U_ZERO_ERROR;
    UCollator* root = ucol_open("", &err);
    UCollator* image =
        ucol_openBinary(detail::kTextCollatorImage, detail::kTextCollatorImageSize, root, &err);
    ASSERT_TRUE(U_SUCCESS(err)) << u_errorName(err);
    UCollator* rules = detail::openTextCollatorFromRules(&err);
    ASSERT_TRUE(U_SUCCESS(err)) << u_errorName(err);
    ucol_setStrength(image, UCOL_SECONDARY);
    const std::u16string_view samples[] = {u"か",   u"カ", u"ｶ",  u"が",   u"ｶﾞ",
                                           u"や",   u"ゃ", u"ｬ",  u"カー", u"ｶｰ",
                                           u"かあ", u"A",  u"ａ", u"点字", u"亜"};
    for (auto a : samples)
        for (auto b : samples)
            EXPECT_EQ(ucol_strcoll(image, reinterpret_cast<const UChar*>(a.data()),
                                   static_cast<int32_t>(a.size()),
                                   reinterpret_cast<const UChar*>(b.data()),
                                   static_cast<int32_t>(b.size())) == UCOL_EQUAL,
                      ucol_strcoll(rules, reinterpret_cast<const UChar*>(a.data()),
                                   static_cast<int32_t>(a.size()),
                                   reinterpret_cast<const UChar*>(b.data()),
                                   static_cast<int32_t>(b.size())) == UCOL_EQUAL)
                << toUtf8(a) << " / " << toUtf8(b);
    ucol_close(rules);
    ucol_close(image);
    ucol_close(root);
}

}  // namespace
}  // namespace morisora::text
