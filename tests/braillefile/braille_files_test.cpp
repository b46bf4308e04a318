#include "braillefile/braille_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "text/utf8.h"

namespace morisora::braillefile {
namespace {

using conversion::dots;

BrailleLines linesOf(std::initializer_list<std::initializer_list<int>> numbers) {
    BrailleLines lines;
    for (const auto& line : numbers) {
        lines.emplace_back();
        for (int n : line) lines.back().push_back(n == 0 ? Dots{0} : dots(n));
    }
    return lines;
}

std::string messageOf(Format format, std::string_view bytes) {
    try {
        readBraille(format, bytes);
    } catch (const BrailleFileError& e) {
        return text::toUtf8(e.message());
    }
    return "(read without complaint)";
}

TEST(BrailleAscii, EveryPatternHasItsOwnCharacterAndBack) {
    std::string seen;
    for (Dots d = 0; d < 64; ++d) {
        const char c = brailleAscii(d);
        ASSERT_GE(c, 0x20);
        ASSERT_LE(c, 0x5F);
        Dots back = 0xFF;
        ASSERT_TRUE(patternOfAscii(static_cast<unsigned char>(c), back));
        EXPECT_EQ(back, d);
        seen += c;
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
}

TEST(BrailleAscii, StandardCharacters) {
    const struct {
        int numbers;
        char ascii;
    } rows[] = {
        {0, ' '},      {1, 'A'},    {1356, 'Z'}, {2, '1'},   {356, '0'},   {3456, '#'},
        {2346, '!'},   {5, '"'},    {6, ','},    {56, ';'},  {36, '-'},    {46, '.'},
        {4, '@'},      {45, '^'},   {456, '_'},  {246, '['}, {1256, '\\'}, {12456, ']'},
        {123456, '='}, {1456, '?'}, {16, '*'},   {346, '+'}, {2356, '7'},  {236, '8'},
    };
    for (const auto& row : rows)
        EXPECT_EQ(brailleAscii(row.numbers ? dots(row.numbers) : Dots{0}), row.ascii)
            << "dots " << row.numbers;
    Dots d;
    EXPECT_FALSE(patternOfAscii('a', d));
    EXPECT_FALSE(patternOfAscii('\0', d));
    EXPECT_FALSE(patternOfAscii(0x60, d));
}

TEST(BrfWriter, CrLfLinesAndAFormFeedBetweenPagesOnly) {
    const auto lines = linesOf({{1, 12}, {0, 14}, {3456, 1}, {2}});
    EXPECT_EQ(writeBrf(lines, 2), "AB\r\n C\r\n\f#A\r\n1\r\n");
    EXPECT_EQ(writeBrf(lines, 4), "AB\r\n C\r\n#A\r\n1\r\n");
    EXPECT_EQ(writeBrf(lines, 1), "AB\r\n\f C\r\n\f#A\r\n\f1\r\n");
    EXPECT_EQ(writeBrf({}, 24), "");
}

TEST(UnicodeWriter, OneBrailleLineALineBlankCellsAsU2800) {
    EXPECT_EQ(writeUnicodeText(linesOf({{1, 0, 12}, {}})), "⠁⠀⠃\n\n");
}

TEST(PefWriter, HeadBodyAndPagesOfRows) {
    const auto lines = linesOf({{1}, {12, 0}, {14}});
    const std::string pef = writePef(lines, 32, 2, {"「本」 <&>", "urn:uuid:test", "2026-12-20"});
    for (const char* part :
         {"<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\">",
          "<dc:format>application/x-pef+xml</dc:format>",
          "<dc:identifier>urn:uuid:test</dc:identifier>",
          "<dc:title>「本」 &lt;&amp;&gt;</dc:title>", "<dc:date>2026-12-20</dc:date>",
          "<volume cols=\"32\" rows=\"2\" rowgap=\"0\" duplex=\"false\">",
          "<page>\n          <row>⠁</row>\n          <row>⠃⠀</row>\n        </page>\n"
          "        <page>\n          <row>⠉</row>\n        </page>"})
        EXPECT_NE(pef.find(part), std::string::npos) << part;
    EXPECT_EQ(readPef(pef), lines);
}

TEST(PefWriter, FreshIdentifierAndTodayWhenNotGiven) {
    const std::string pef = writePef({}, 32, 24, {"t", "", ""});
    EXPECT_NE(pef.find("<dc:identifier>urn:uuid:"), std::string::npos);
    EXPECT_NE(pef.find("<dc:date>20"), std::string::npos);
    EXPECT_NE(pef.find("<page>\n        </page>"), std::string::npos);  // a section needs a page
    EXPECT_TRUE(readPef(pef).empty());
}

TEST(Writers, RefuseACellWithoutAPatternNamingItsPlace) {
    try {
        patternsOf({u"あい", u"うカ"}, 2);
        FAIL() << "no error";
    } catch (const BrailleFileError& e) {
        EXPECT_EQ(text::toUtf8(e.message()),
                  "点字文書の2行目の2マス目の「カ」は点字のパターンがないため、点字ファイルにできま"
                  "せん。");
    }
    EXPECT_EQ(patternsOf({u"あ"}, 2), linesOf({{1}, {}}));  // past the end reads as empty
}

TEST(Readers, EachFormatReadsWhatItsWriterWrote) {
    const auto lines = linesOf({{1, 0, 123456}, {}, {3456, 2}, {56}, {236}});
    for (auto format : {Format::Brf, Format::Pef, Format::Unicode})
        EXPECT_EQ(readBraille(format, writeBrailleFile(format, lines, {32, 2}, {"t", "i", "d"})),
                  lines);
}

TEST(Readers, LineEndsAndPageBreaksAsOtherProgramsWriteThem) {
    const auto ab = linesOf({{1}, {12}});
    EXPECT_EQ(readBrf("A\nB\n"), ab);
    EXPECT_EQ(readBrf("A\rB"), ab);
    EXPECT_EQ(readBrf("A\r\n\fB\r\n\f"), ab);
    EXPECT_EQ(readBrf("A\fB"), ab);
    EXPECT_EQ(readBrf("A\r\n\r\nB\r\n"), linesOf({{1}, {}, {12}}));
    EXPECT_EQ(readUnicodeText("\xEF\xBB\xBF⠁\r\n⠃"), ab);
    EXPECT_EQ(readUnicodeText("⠁ ⠃\n"), linesOf({{1, 0, 12}}));
}

TEST(Readers, PefWithCommentsSectionsAndVolumes) {
    const std::string pef =
        "<?xml version='1.0'?><!-- made elsewhere -->"
        "<pef xmlns='http://www.daisy.org/ns/2008/pef' version='2008-1'><head/><body>"
        "<volume cols='2' rows='2' rowgap='0' duplex='true'>"
        "<section><page><row>⠁</row><!-- c --><row><![CDATA[⠃]]></row></page></section>"
        "<section cols='3'><page><row>⠉⠉⠉</row></page></section></volume>"
        "<volume cols='1' rows='1' rowgap='0' duplex='false'><section><page><row/></page>"
        "</section></volume></body></pef>";
    EXPECT_EQ(readPef(pef), linesOf({{1}, {12}, {14, 14, 14}, {}}));
}

struct BadInput {
    const char* name;
    Format format;
    std::string bytes;
    const char* message;  // a part of it
};

void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class RefusedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RefusedInput, NamesTheFirstBadPlace) {
    const auto& c = GetParam();
    const std::string message = messageOf(c.format, c.bytes);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
}

const std::string kPefStart =
    "<pef xmlns='http://www.daisy.org/ns/2008/pef' version='2008-1'><head/><body>"
    "<volume cols='2' rows='2' rowgap='0' duplex='false'><section>";
const std::string kPefEnd = "</section></volume></body></pef>";

INSTANTIATE_TEST_SUITE_P(
    Braille, RefusedInput,
    ::testing::Values(
        BadInput{"brf_empty", Format::Brf, "", "点字ファイルが空です。"},
        BadInput{"brf_lower_case", Format::Brf, "AB\r\nCa\r\n",
                 "2行目の2マス目に、点字の64パターンにない文字（0x61）"},
        BadInput{"brf_nul", Format::Brf, std::string("A\0", 2),
                 "1行目の2マス目に、点字の64パターンにない文字（0x00）"},
        BadInput{"brf_utf8", Format::Brf, "⠁", "（0xE2）"},
        BadInput{"brf_tab", Format::Brf, "\tA", "1行目の1マス目"},
        BadInput{"unicode_empty", Format::Unicode, "", "空"},
        BadInput{"unicode_lone_surrogate", Format::Unicode, "⠁\n⠁\xED\xA0\x80",
                 "2行目の2マス目は UTF-8 として正しくありません"},
        BadInput{"unicode_truncated", Format::Unicode, "⠁\xE2\xA0", "1行目の2マス目は UTF-8"},
        BadInput{"unicode_overlong", Format::Unicode, "\xC0\xA0", "UTF-8"},
        BadInput{"unicode_latin", Format::Unicode, "⠁⠃c",
                 "1行目の3マス目に、点字でない文字（U+0063）"},
        BadInput{"unicode_eight_dot", Format::Unicode, "⣿", "六点でない点字（U+28FF）"},
        BadInput{"unicode_no_braille", Format::Unicode, "  \r\n \n", "点字が一つもありません"},
        BadInput{"pef_empty", Format::Pef, "", "空"},
        BadInput{"pef_truncated", Format::Pef, kPefStart + "<page><row>⠁</ro",
                 "PEF ファイルとして読めません（ファイルの1行目"},
        BadInput{"pef_not_xml", Format::Pef, "⠁⠃", "PEF ファイルとして読めません"},
        BadInput{"pef_wrong_namespace", Format::Pef,
                 "<pef xmlns='http://example.org/pef'><body/></pef>", "名前空間"},
        BadInput{"pef_no_namespace", Format::Pef, "<pef><body/></pef>", "名前空間"},
        BadInput{"pef_no_body", Format::Pef,
                 "<pef xmlns='http://www.daisy.org/ns/2008/pef'><head/></pef>",
                 "body がありません"},
        BadInput{"pef_no_volume", Format::Pef,
                 "<pef xmlns='http://www.daisy.org/ns/2008/pef'><body/></pef>",
                 "volume がありません"},
        BadInput{"pef_no_cols", Format::Pef,
                 "<pef xmlns='http://www.daisy.org/ns/2008/pef'><body><volume "
                 "rows='2'><section/></volume></body></pef>",
                 "volume の cols が正しくありません"},
        BadInput{"pef_bad_rows", Format::Pef,
                 "<pef xmlns='http://www.daisy.org/ns/2008/pef'><body><volume cols='2' "
                 "rows='-1'><section/></volume></body></pef>",
                 "rows が正しくありません"},
        BadInput{"pef_row_longer_than_cols", Format::Pef,
                 kPefStart + "<page><row>⠁</row></page><page><row>⠁</row><row>⠁⠁⠁</row></page>" +
                     kPefEnd,
                 "2ページ目の2行目が cols（2マス）より長くなっています"},
        BadInput{"pef_too_many_rows", Format::Pef,
                 kPefStart + "<page><row/><row/><row/></page>" + kPefEnd,
                 "1ページ目の行数が rows（2行）を超えています"},
        BadInput{"pef_not_braille", Format::Pef, kPefStart + "<page><row>⠁a</row></page>" + kPefEnd,
                 "1ページ目の1行目の2マス目に、点字でない文字（U+0061）"},
        BadInput{"pef_space_in_row", Format::Pef,
                 kPefStart + "<page><row> ⠁</row></page>" + kPefEnd,
                 "1マス目に、点字でない文字（U+0020）"},
        BadInput{"pef_eight_dot", Format::Pef, kPefStart + "<page><row>⡀</row></page>" + kPefEnd,
                 "六点でない点字（U+2840）"},
        BadInput{"pef_stray_element", Format::Pef, kPefStart + "<page><b/></page>" + kPefEnd,
                 "ここにあってはならない <b>"},
        BadInput{"pef_text_in_page", Format::Pef, kPefStart + "<page>x</page>" + kPefEnd,
                 "ここにあってはならない 文字"},
        BadInput{"pef_entities", Format::Pef,
                 "<!DOCTYPE pef [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>"
                 "<pef xmlns='http://www.daisy.org/ns/2008/pef'><body>&b;</body></pef>",
                 "DOCTYPE"},
        BadInput{"pef_undefined_entity", Format::Pef,
                 kPefStart + "<page><row>&x;</row></page>" + kPefEnd,
                 "PEF ファイルとして読めません"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Readers, RefuseMoreLinesThanTheBrailleLineLimit) {
    std::string brf;
    for (int i = 0; i < kMaxLines; ++i) brf += "A\r\n";
    EXPECT_EQ(readBrf(brf).size(), static_cast<size_t>(kMaxLines));
    brf += "B\r\n";
    EXPECT_EQ(messageOf(Format::Brf, brf),
              "点字ファイルが32767行を超えるため読み込めません。ファイルを分けてください。");
    std::string pef = kPefStart;
    for (int i = 0; i <= kMaxLines / 2; ++i) pef += "<page><row/><row/></page>";
    EXPECT_NE(messageOf(Format::Pef, pef + kPefEnd).find("32767行"), std::string::npos);
}

TEST(Readers, RefuseAHundredMegabyteFileBeforeReadingIt) {
    test::TempFolder folder;
    const auto path = folder.path() / "huge.pef";
    std::ofstream(path).put('<');
    std::filesystem::resize_file(path, 100u * 1024u * 1024u);  // sparse: nothing to read
    for (auto format : {Format::Brf, Format::Pef, Format::Unicode}) {
        try {
            readBrailleFile(format, path);
            ADD_FAILURE() << "read";
        } catch (const BrailleFileError& e) {
            EXPECT_EQ(text::toUtf8(e.message()),
                      "点字ファイルが大きすぎるため読み込めません（32MB まで）。");
        }
    }
    EXPECT_NE(messageOf(Format::Pef, std::string(kMaxFileBytes + 1, ' ')).find("大きすぎる"),
              std::string::npos);
}

TEST(Readers, FormatOfTheFileName) {
    EXPECT_EQ(formatOfName("a/b.BRF"), Format::Brf);
    EXPECT_EQ(formatOfName("b.pef"), Format::Pef);
    EXPECT_EQ(formatOfName("b.txt"), Format::Unicode);
}

}  // namespace
}  // namespace morisora::braillefile
