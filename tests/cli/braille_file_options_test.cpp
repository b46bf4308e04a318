// The converter's braille files: --output brf|pef with --lines, and --from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/morisora_convert.h"
#include "support/converter_run.h"
#include "support/temp_folder.h"

namespace morisora::cli {
namespace {

TEST(ConverterBrailleFiles, BrfPagesOfTheGivenLines) {
    const auto r =
        convert({kUtf8, "--output", "brf", "--cells", "2", "--lines", "2"}, "あい　う\nか");
    EXPECT_EQ(r.status, kCompleted) << r.err;
    // あい　 does not fit two cells: the blank at the third is dropped.
    EXPECT_EQ(r.out, "AB\r\nC\r\n\f*\r\n");
    EXPECT_EQ(convert({kUtf8, "--output=brf"}, "あ\nい").out, "A\r\nB\r\n");
}

TEST(ConverterBrailleFiles, PefFromTheSameRun) {
    const auto r = convert({kUtf8, "--output", "pef", "--lines=1"}, "あ\nい");
    EXPECT_EQ(r.status, kCompleted);
    EXPECT_NE(r.out.find("<volume cols=\"32\" rows=\"1\" rowgap=\"0\" duplex=\"false\">"),
              std::string::npos);
    EXPECT_NE(r.out.find("<page>\n          <row>⠁</row>\n        </page>\n        <page>\n"
                         "          <row>⠃</row>"),
              std::string::npos)
        << r.out;
}

TEST(ConverterBrailleFiles, ACellWithoutAPatternIsAnInputError) {
    const auto r = convert({kUtf8, "--output", "brf"}, "あ\nいキ");
    EXPECT_EQ(r.status, kUsageOrInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("2行目の2マス目の「キ」"), std::string::npos) << r.err;
}

TEST(ConverterBrailleFiles, FromEachFormatBackToKana) {
    const struct {
        const char* from;
        std::string input;
    } cases[] = {{"brf", "\"*1[\r\n#AB\r\n"},
                 {"unicode", "⠐⠡⠂⠪\n⠼⠁⠃\n"},
                 {"pef",
                  "<pef xmlns='http://www.daisy.org/ns/2008/pef'><body><volume cols='4' rows='2'>"
                  "<section><page><row>⠐⠡⠂⠪</row><row>⠼⠁⠃</row></page></section></volume>"
                  "</body></pef>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const auto utf8 = convert({"--from", c.from, kUtf8}, c.input);
        EXPECT_EQ(utf8.status, kCompleted) << utf8.err;
        EXPECT_EQ(utf8.out, "がっこ\n１２\n");
        // Code page 932 with CR LF, the editor's own format, by default.
        EXPECT_EQ(convert({"--from", c.from}, c.input).out,
                  "\x82\xAA\x82\xC1\x82\xB1\r\n\x82\x50\x82\x51\r\n");
    }
}

TEST(ConverterBrailleFiles, FromRefusesBadFilesWithTheConvertersCodes) {
    const auto bad = convert({"--from", "brf"}, "AB\r\nab\r\n");
    EXPECT_EQ(bad.status, kUsageOrInput);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err,
              "morisora-convert: BRF "
              "ファイルの2行目の1マス目に、点字の64パターンにない文字（0x61）があります。\n");

    std::string many;
    for (int i = 0; i < 32768; ++i) many += "A\n";
    const auto limit = convert({"--from=brf"}, many);
    EXPECT_EQ(limit.status, kLimitExceeded);
    EXPECT_EQ(limit.out, "");

    EXPECT_EQ(convert({"--from", "pef"}, "<pef").status, kUsageOrInput);
    EXPECT_EQ(convert({"--from", "dots"}, "").status, kUsageOrInput);
    EXPECT_EQ(convert({"--output", "bra"}, "").status, kUsageOrInput);
    EXPECT_EQ(convert({"--lines", "0"}, "").status, kUsageOrInput);
}

TEST(ConverterBrailleFiles, CellsKeptAreSaidOnceOnStandardError) {
    const auto r = convert({"--from", "unicode", kUtf8}, "⠠⠁⠠⠁\n⠠⠁\n");
    EXPECT_EQ(r.status, kCompleted);
    EXPECT_EQ(r.out, "零あ零あ\n零あ\n");
    EXPECT_EQ(r.err,
              "読み方が一つに決まらないマスは、マスの名前（壱、数、外など）のまま残しました。\n");
}

TEST(ConverterBrailleFiles, TextToBrfAndBackThroughTheProgram) {
    test::TempFolder dir;
    const auto brf = dir.path() / "doc.brf";
    std::ofstream(dir.path() / "in.txt", std::ios::binary) << "きょうは　『ほん』　１２３\n";
    const std::string exe = std::string("'") + MORISORA_CONVERT_EXE + "'";
    const std::string command = "cd '" + dir.path().string() + "' && " + exe +
                                " --encoding utf-8 --output brf in.txt > doc.brf && " + exe +
                                " --from brf --encoding utf-8 doc.brf > back.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream f(dir.path() / "back.txt");
    std::stringstream got;
    got << f.rdbuf();
    EXPECT_EQ(got.str(), "きょうは　『ほん』　１２３\n");
}

}  // namespace
}  // namespace morisora::cli
