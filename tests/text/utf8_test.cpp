#include "text/utf8.h"

#include <gtest/gtest.h>

namespace morisora::text {
namespace {

// The writer that appends to a string and the one with a string of its own
// (ICU's) give the same bytes, ill-formed text included.
TEST(Utf8, AppendingWritesWhatToUtf8Writes) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"Ascii", u"a\tz", "a\tz"},
        {"TwoBytes", u"é", "\xC3\xA9"},
        {"ThreeBytes", u"あ⠁\uFFFF", "\xE3\x81\x82\xE2\xA0\x81\xEF\xBF\xBF"},
        {"Pair", u"𠮷", "\xF0\xA0\xAE\xB7"},
        {"LoneLead", std::u16string(1, char16_t(0xD842)) + u"x", "\xEF\xBF\xBDx"},
        {"LeadAtTheEnd", u"x" + std::u16string(1, char16_t(0xD842)), "x\xEF\xBF\xBD"},
        {"LoneTrail", std::u16string(1, char16_t(0xDFB7)), "\xEF\xBF\xBD"},
        {"TrailThenLead", std::u16string{char16_t(0xDFB7), char16_t(0xD842)},
         "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toUtf8(c.text), c.bytes);
        std::string out = ">";
        appendUtf8(c.text, out);
        EXPECT_EQ(out, ">" + c.bytes);
    }
}

}  // namespace
}  // namespace morisora::text
