#include "translation/numbers.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace morisora::translation {
namespace {

TEST(TranslationNumbers, WritesNumerals) {
    struct Row {
        std::u16string_view numerals;
        std::optional<std::u16string_view> written;
    };
    const Row rows[] = {
        {u"二〇二六", u"２０２６"},
        {u"三百五十", u"３５０"},
        {u"十", u"１０"},
        {u"二十三", u"２３"},
        {u"千", u"１０００"},
        {u"二千十", u"２０１０"},
        {u"一億二千万", u"１おく２０００まん"},
        {u"1000万", u"１０００まん"},
        {u"3万5000", u"３まん５０００"},
        {u"万", std::nullopt},
        {u"百千", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(text::toUtf8(r.numerals));
        const auto got = writeNumber(r.numerals);
        ASSERT_EQ(got.has_value(), r.written.has_value());
        if (got) {
            EXPECT_EQ(text::toUtf8(*got), text::toUtf8(*r.written));
        }
    }
}

TEST(TranslationNumbers, CountedWords) {
    EXPECT_EQ(writeCounted(u"２０", u"日"), u"はつか");
    EXPECT_EQ(writeCounted(u"２", u"人"), u"ふたり");
    EXPECT_EQ(writeCounted(u"２１", u"日"), std::nullopt);
    EXPECT_EQ(writeCounted(u"６", u"本"), u"６ぽん");
    EXPECT_EQ(writeCounted(u"２", u"本"), std::nullopt);
    EXPECT_TRUE(isNumeral(u"二〇"));
    EXPECT_FALSE(isNumeral(u"一般"));
}

}  // namespace
}  // namespace morisora::translation
