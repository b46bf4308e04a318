#include "cli/morisora_convert.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/converter_run.h"
#include "support/temp_folder.h"
#include "translation/dictionary_folder.h"

namespace morisora::cli {
namespace {

TEST(Converter, PrintsCellNamesOfCodePage932Input) {
    // きょうは　いい (cp932), then a line with numbers and letters.
    const std::string input = "\x82\xAB\x82\xE5\x82\xA4\x82\xCD\x81\x40\x82\xA2\x82\xA2\r\nABC\r\n";
    const auto r = convert({}, input);
    EXPECT_EQ(r.status, kCompleted);
    EXPECT_EQ(r.out, "弐こうは　いい\n外大大ABC\n");
    EXPECT_EQ(r.err, "");
}

TEST(Converter, OutputsAndEncodings) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string out;
    };
    const Case cases[] = {
        {"Unicode", {kUtf8, "--output", "unicode"}, "がっこう　１２", "⠐⠡⠂⠪⠉⠀⠼⠁⠃\n"},
        {"UnknownCellShownAsItself", {kUtf8, "--output=unicode"}, "キ", "キ\n"},
        {"Utf8Bom", {kUtf8}, "\xEF\xBB\xBFあ", "あ\n"},
        {"LfEndsALineAsInTheEditor", {kUtf8}, "あ\nい\r\nう\rえ", "あ\nい\nう\nえ\n"},
        {"Cells", {kUtf8, "--cells", "3"}, "あい　うえ", "あい　\nうえ\n"},
        {"HugeCellsIsNoLimit", {kUtf8, "--cells", "99999999999999999999"}, "あい", "あい\n"},
        {"EmptyInput", {}, "", ""},
        {"BasicNotationByDefault", {kUtf8, "--output", "unicode"}, "５００えん", "⠼⠑⠚⠚⠋⠴\n"},
        {"StandardNotation",
         {kUtf8, "--notation", "standard", "--output", "unicode"},
         "５００えん",
         "⠼⠑⠚⠚⠤⠋⠴\n"},
        // Broken between the two blanks after 。, the next line does not begin with one.
        {"StandardWrapDropsTheSecondBlank",
         {kUtf8, "--notation=standard", "--cells", "3"},
         "あい。う",
         "あい。\nう\n"},
        // U+FFFD, then the scratch round trip in the code page makes it "?".
        {"BadBytesAreNotLost", {}, "\x82", "?\n"},
        // A control character has no cell: it shows as its picture.
        {"NulIsVisible", {kUtf8}, std::string("a\0b\tc", 5), "外a␀外b␉外c\n"},
        {"NulIsVisibleAmongPatterns", {kUtf8, "--output=unicode"}, std::string("a\0", 2), "⠰⠁␀\n"},
        {"NulInCodePage932", {}, std::string("\x82\xA0\0", 3), "あ␀\n"},
        {"SeparatorsBreakLinesAsInTheEditor", {kUtf8}, "あ\u2028い\u2029う", "あ\nい\nう\n"},
        {"VuBeforeTheRoundTrip", {kUtf8}, "ゔぁいおりんを　ひく", "六はいおりんを　ひく\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = convert(c.args, c.input);
        EXPECT_EQ(r.status, kCompleted) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(Converter, CharactersTheCodePageLacksAreNamedOnStandardError) {
    const auto r = convert({kUtf8}, "あ😀é😀");
    EXPECT_EQ(r.status, kCompleted);
    EXPECT_EQ(r.out, "あ???\n");
    EXPECT_EQ(
        r.err,
        "この文書には Shift_JIS で扱えない文字が 3 文字あります：😀 é（「?」として点訳します）\n");
}

TEST(Converter, DoubleDashEndsTheOptions) {
    test::TempFolder dir;
    const auto file = dir.path() / "--cells";
    std::ofstream(file, std::ios::binary) << "\x82\xA0";
    const auto r = convert({"--cells", "3", "--", file.string()}, "");
    EXPECT_EQ(r.status, kCompleted) << r.err;
    EXPECT_EQ(r.out, "あ\n");
    EXPECT_EQ(convert({"--", "a", "b"}, "").status, kUsageOrInput);
}

TEST(Converter, OnlyARegularFileIsRead) {
    test::TempFolder dir;
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO without a writer would wait for ever; a folder is no text.
    for (const auto& path : {fifo, dir.path()}) {
        const auto r = convert({path.string()}, "");
        EXPECT_EQ(r.status, kUsageOrInput);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "morisora-convert: cannot read " + path.string() + ": not a regular file\n");
    }
}

TEST(Converter, ReadingStopsWhereTheRunsEndingIsCertain) {
    // Past the longest line, the rest of the line is not kept; the run
    // still stops at that line, after the lines before it.
    std::string longLine = "あ\n" + std::string(200000, 'a') + "\nい\n";
    auto r = convert({kUtf8}, longLine);
    EXPECT_EQ(r.status, kLimitExceeded);
    EXPECT_EQ(r.out, "あ\n");
    EXPECT_EQ(r.err,
              "テキストの2行目が長すぎるため点訳を中止します。改行を入れて短くしてください。\n");

    // Too many lines after a long one: nothing is converted.
    std::string manyLines = std::string(200000, 'a');
    for (int i = 0; i < 40000; ++i) manyLines += "\r\n";
    r = convert({kUtf8}, manyLines);
    EXPECT_EQ(r.status, kLimitExceeded);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("32767行"), std::string::npos);
}

// The most lines a run takes are read whole, whatever their breaks, also
// where a break is the last byte of a piece of the reading (64 KiB) and
// its CR LF is split between two pieces.
TEST(Converter, TheMostLinesAreReadWholeWhateverTheirBreaks) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string br, kana, lastKana;
    };
    for (const Case& c : std::vector<Case>{{"CrLf", {kUtf8}, "\r\n", "あ", "い"},
                                           {"LoneCr", {kUtf8}, "\r", "あ", "い"},
                                           {"LoneLf", {kUtf8}, "\n", "あ", "い"},
                                           {"CodePage932", {}, "\r\n", "\x82\xA0", "\x82\xA2"}}) {
        // Lines of one braille line each, the break of one at byte 65535.
        const std::string words = c.kana + c.kana + c.kana + c.kana + c.br;
        std::string input;
        int lines = 0;
        for (; input.size() + words.size() < 65535; ++lines) input += words;
        input += std::string(65535 - input.size(), 'a') + c.br;
        for (++lines; lines < 32766; ++lines) input += c.kana + c.br;
        input += c.lastKana;
        const auto r = convert(c.args, input);
        EXPECT_EQ(r.status, kCompleted) << c.name;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 32767) << c.name;
        EXPECT_TRUE(r.out.ends_with("\nあ\nい\n")) << c.name;
    }
}

TEST(Converter, WordSpacingAbortPrintsTheLinesBefore) {
    const auto r = convert({kUtf8, "--cells=2"}, "あ\nいいい");
    EXPECT_EQ(r.status, kWordSpacingAbort);
    EXPECT_EQ(r.out, "あ\n");
    EXPECT_EQ(r.err,
              "ひょっとして、分かち書きをしてないのではありませんか？　"
              "処理が重たくなるので点訳を中止します。\n"
              "テキストの2行目: いいい\n");
}

TEST(Converter, LimitExceededSaysSo) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "あ\n";
    const auto r = convert({kUtf8}, text);
    EXPECT_EQ(r.status, kLimitExceeded);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("32767"), std::string::npos);
}

TEST(Converter, UsageErrorsPrintNothingOnStandardOutput) {
    const std::vector<std::vector<std::string>> bad = {
        {"--cells", "0"},
        {"--cells", "-3"},
        {"--cells", "abc"},
        {"--cells", "3x"},
        {"--cells"},
        {"--encoding", "latin1"},
        {"--output", "dots"},
        {"--frobnicate"},
        {"a.txt", "b.txt"},
        {"--cells="},
        {"--notation", "fancy"},
    };
    for (const auto& args : bad) {
        const auto r = convert(args, "あ");
        EXPECT_EQ(r.status, kUsageOrInput) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
    }
}

TEST(Converter, UnreadableFileIsAnInputError) {
    const auto r = convert({"/nonexistent/morisora.txt"}, "");
    EXPECT_EQ(r.status, kUsageOrInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("/nonexistent/morisora.txt"), std::string::npos);
}

TEST(Converter, HelpPrintsUsage) {
    const auto r = convert({"--help"}, "");
    EXPECT_EQ(r.status, kCompleted);
    EXPECT_EQ(r.out.rfind("Usage: morisora-convert", 0), 0u);
}

TEST(Converter, VersionPrintsTheProjectVersion) {
    const auto r = convert({"--version"}, "");
    EXPECT_EQ(r.status, kCompleted);
    EXPECT_EQ(r.out, std::string("morisora-convert ") + MORISORA_VERSION + "\n");
    EXPECT_EQ(r.err, "");
}

// The installed program, from outside: file argument, exit status, no files left behind.
TEST(ConverterProgram, ConvertsAFileAndWritesNoScratchFile) {
    test::TempFolder dir;
    const auto input = dir.path() / "in.txt";
    std::ofstream(input, std::ios::binary) << "\x82\xBD\x81\x60";  // た～
    const auto output = dir.path() / "out.txt";
    const std::string command = std::string("cd '") + dir.path().string() + "' && '" +
                                MORISORA_CONVERT_EXE + "' in.txt > out.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream f(output);
    std::stringstream got;
    got << f.rdbuf();
    EXPECT_EQ(got.str(), "た波波\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "morisora.dat"));

    const std::string abort =
        std::string("printf 'aaaa' | '") + MORISORA_CONVERT_EXE + "' --cells 2 >/dev/null 2>&1";
    const int status = std::system(abort.c_str());
    EXPECT_EQ(WEXITSTATUS(status), kWordSpacingAbort);
}

// The program's status and its message for inputs and outputs that fail.
TEST(ConverterProgram, InputsAndOutputsThatFailEndWithAMessage) {
    test::TempFolder dir;
    const std::string exe = std::string("'") + MORISORA_CONVERT_EXE + "'";
    struct Case {
        const char* name;
        std::string command;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"StandardInputIsAFolder", exe + " < '" + dir.path().string() + "' >/dev/null",
         kUsageOrInput, "cannot read standard input"},
        {"StandardInputIsClosed", exe + " <&- >/dev/null", kUsageOrInput,
         "cannot read standard input"},
        {"StandardOutputIsFull", "printf a | " + exe + " --encoding utf-8 >/dev/full",
         kUsageOrInput, "cannot write standard output: No space left on device"},
        // Endless input: reading stops past the largest text a run converts,
        // or once there are more lines than any run converts.
        {"EndlessInput", exe + " < /dev/zero >/dev/null", kLimitExceeded,
         "テキストが大きすぎるため点訳できません"},
        {"EndlessLines", "yes | " + exe + " >/dev/null", kLimitExceeded, "32767行を超えている"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto err = dir.path() / "err.txt";
        const int status = std::system((c.command + " 2>'" + err.string() + "'").c_str());
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        std::ifstream in(err);
        std::stringstream message;
        message << in.rdbuf();
        EXPECT_NE(message.str().find(c.message), std::string::npos) << message.str();
    }
}

}  // namespace
}  // namespace morisora::cli

namespace morisora::cli {
namespace {

// The in-process converter looks for the dictionary beside the test binary,
// where there is none; these tests show it the build's.
class AutoConverter : public ::testing::Test {
  protected:
    void SetUp() override { translation::overrideDictionaryFolder(MORISORA_DICTIONARY_DIR); }
    void TearDown() override { translation::overrideDictionaryFolder(std::nullopt); }
};

TEST_F(AutoConverter, PrintsTheKanaLinesUnwrapped) {
    const auto r = convert({kUtf8, "--auto", "--output", "kana", "--cells", "4"},
                           "先生は東京へ行こうと思う。\r\n\nｶﾀｶﾅ");
    EXPECT_EQ(r.status, kCompleted) << r.err;
    EXPECT_EQ(r.out, "せんせいわ　とーきょーえ　いこーと　おもう。\n\nかたかな\n");
}

TEST_F(AutoConverter, ConvertsTheKanaIntoCells) {
    const auto r = convert({kUtf8, "--auto"}, "学校");
    EXPECT_EQ(r.status, kCompleted) << r.err;
    EXPECT_EQ(r.out, "壱かっこー\n");
}

// The standard notation writes the blanks after punctuation itself, so the kana
// for it holds none there; the braille comes out the same from either kana.
TEST_F(AutoConverter, LeavesThePunctuationBlanksToTheStandardNotation) {
    const std::string text = "今日は、晴れ。明日も？はい！";
    const auto basic = convert({kUtf8, "--auto", "--output", "kana"}, text);
    const auto standard =
        convert({kUtf8, "--auto", "--output", "kana", "--notation", "standard"}, text);
    EXPECT_EQ(basic.out, "きょーわ、　はれ。　　あしたも？　はい！\n");
    EXPECT_EQ(standard.out, "きょーわ、はれ。あしたも？はい！\n");
    EXPECT_EQ(convert({kUtf8, "--notation", "standard", "--output", "unicode"}, standard.out).out,
              convert({kUtf8, "--output", "unicode"}, basic.out).out);
}

// The standard notation's marks without kana are shown as their cells, and
// ゔ as itself, where the output is UTF-8 for the standard notation; read
// back, that kana gives the braille of the text, no mark twice.
TEST_F(AutoConverter, KanaOutputShowsTheStandardMarksAndReadsBackTheSame) {
    const std::string text =
        "ヴァイオリン\nメールはhanako@example.jpまで\nv2.0を入れる\n"
        "D:\\Data\\new\n五・一五\nNew Yorkへ\n";
    const auto kana =
        convert({kUtf8, "--auto", "--output", "kana", "--notation", "standard"}, text);
    EXPECT_EQ(kana.out,
              "ゔぁいおりん\nめーるわ　⠠⠦hanako@example.jp⠠⠴　まで\n⠦v２.０⠴　を　いれる\n"
              "⠠⠦D:\\Data\\new⠠⠴\n５⠼１５\n⠦New　York⠴　え\n");
    const auto direct =
        convert({kUtf8, "--auto", "--output", "unicode", "--notation", "standard"}, text);
    const auto again = convert({kUtf8, "--output", "unicode", "--notation", "standard"}, kana.out);
    EXPECT_EQ(again.status, kCompleted) << again.err;
    EXPECT_EQ(again.err, "");  // no character lost to the code page
    EXPECT_EQ(again.out, direct.out);
    // The basic notation, and the document's code page, hold neither.
    const auto basic = convert({kUtf8, "--auto", "--output", "kana"}, text);
    EXPECT_EQ(basic.out.find("\xE2\xA0"), std::string::npos) << basic.out;
    EXPECT_EQ(basic.out.find("ゔ"), std::string::npos) << basic.out;
    const auto cp932 = convert({"--auto", "--output", "kana", "--notation", "standard"},
                               "\x83\x94\x83\x42\x83\x5E\x83\x7E\x83\x93");  // ヴィタミン
    EXPECT_EQ(cp932.out, "う゛ぃたみん\n");
}

TEST_F(AutoConverter, KanaOutputNeedsAuto) {
    const auto r = convert({kUtf8, "--output=kana"}, "あ");
    EXPECT_EQ(r.status, kUsageOrInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--auto"), std::string::npos);
}

TEST_F(AutoConverter, NamesTheMissingDictionary) {
    test::TempFolder empty;
    translation::overrideDictionaryFolder(empty.path());
    const auto r = convert({kUtf8, "--auto"}, "先生");
    EXPECT_EQ(r.status, kDictionaryMissing);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find((empty.path() / "dicrc").string()), std::string::npos) << r.err;
}

TEST(AutoConverterProgram, FindsTheDictionaryBesideItself) {
    test::TempFolder dir;
    std::ofstream(dir.path() / "in.txt", std::ios::binary) << "お父さん\n";
    const std::string command = std::string("cd '") + dir.path().string() + "' && '" +
                                MORISORA_CONVERT_EXE +
                                "' --auto --output kana --encoding utf-8 in.txt > out.txt";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream f(dir.path() / "out.txt");
    std::stringstream got;
    got << f.rdbuf();
    EXPECT_EQ(got.str(), "おとーさん\n");
}

}  // namespace
}  // namespace morisora::cli
