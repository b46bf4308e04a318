// Which Latin text braille quotes, and with which marks.
#include "translation/latin_quotes.h"

#include <gtest/gtest.h>

namespace morisora::translation {
namespace {

TEST(LatinQuotes, WordsByTheirMarks) {
    struct Row {
        const char* rule;
        std::u16string_view word;
        LatinQuote quote;
    };
    const Row rows[] = {
        {"an address", u"info@example.jp", LatinQuote::Computer},
        {"a scheme and a path", u"https://example.jp/a/b", LatinQuote::Computer},
        {"a drive", u"d:\\data", LatinQuote::Computer},
        {"a domain and a path", u"www.example.jp/news", LatinQuote::Computer},
        {"the yen sign of a code page", u"\\", LatinQuote::Computer},
        {"marks with @ among them", u"@#%", LatinQuote::Computer},
        {"a file name", u"readme.txt", LatinQuote::Foreign},
        {"an abbreviation with stops", u"U.K.", LatinQuote::Foreign},
        {"an apostrophe", u"90's", LatinQuote::Foreign},
        {"full-width stops", u"Ｕ．Ｋ．", LatinQuote::Foreign},
        {"a plain word", u"Excel", LatinQuote::None},
        {"a hyphen", u"e-mail", LatinQuote::None},
        {"one slash between words", u"AC/DC", LatinQuote::None},
        {"a colon at the end", u"Note:", LatinQuote::None},
        {"a time", u"10:30", LatinQuote::None},
        {"a decimal", u"2.5", LatinQuote::None},
        {"one mark alone", u"@", LatinQuote::None},
        {"a stop that ends the word", u"Dr.", LatinQuote::None},
        {"a parenthesis is no Latin text", u"(a)", LatinQuote::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rule);
        EXPECT_EQ(quoteOfWord(r.word), r.quote);
    }
}

TEST(LatinQuotes, AsciiQuoteMarksInJapaneseText) {
    struct Row {
        const char* rule;
        std::u16string_view line;
        std::u16string_view written;
    };
    const Row rows[] = {
        {"a pair around kana opens and closes", u"それは\"うそ\"です", u"それは“うそ”です"},
        {"single marks around kanji", u"'本'の字", u"‘本’の字"},
        {"a pair apart from its words by blanks", u"彼は \"はい\" と", u"彼は “はい” と"},
        {"marks alone close, the back quote opens", u"\"'`", u"”’‘"},
        {"a mark with no word after it closes", u"\"'\"", u"”’”"},
        {"inside a bracket", u"「\"あ\"」", u"「“あ”」"},
        {"around Latin words they stay", u"He said \"hi\"", u"He said \"hi\""},
        {"a pair around a Latin word with Japanese outside", u"\"Hello\"と言う", u"“Hello”と言う"},
        {"and with Japanese before it", u"彼は\"OK\"と", u"彼は“OK”と"},
        {"a pair with blanks outside stays", u"He said \"hi\" と", u"He said \"hi\" と"},
        {"a lone inch mark beside Japanese stays", u"5'11\"です", u"5'11\"です"},
        {"an apostrophe between digits and a letter", u"80'sの歌", u"80'sの歌"},
        {"after a digit, an inch mark", u"５\"の画面", u"５\"の画面"},
        {"back quotes of code", u"これは`x`です", u"これは`x`です"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rule);
        std::u16string line(r.line);
        EXPECT_EQ(curlJapaneseQuotes(line), r.line != r.written);
        EXPECT_EQ(line, r.written);
    }
}

TEST(LatinQuotes, Phrases) {
    EXPECT_TRUE(isQuotedPhrase(u"Good morning"));
    EXPECT_TRUE(isQuotedPhrase(u"yes, we can"));
    EXPECT_TRUE(isQuotedPhrase(u"it's fine"));
    EXPECT_FALSE(isQuotedPhrase(u"see you"));
    EXPECT_FALSE(isQuotedPhrase(u"NHK BS"));
    EXPECT_TRUE(isNumeroSign(u"No."));
    EXPECT_FALSE(isNumeroSign(u"No"));
}

}  // namespace
}  // namespace morisora::translation
