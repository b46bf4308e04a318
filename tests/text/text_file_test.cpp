#include "text/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/temp_folder.h"

namespace morisora::text {
namespace {

std::vector<std::u16string> readAll(std::u16string text) {
    LineReader reader(std::move(text));
    std::vector<std::u16string> lines;
    while (!reader.eof()) lines.push_back(reader.readLine());
    return lines;
}

struct LineCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> lines;
};

class LineReading : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineReading, EndsLinesAtCrLfOrLoneCr) {
    EXPECT_EQ(readAll(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineReading,
                         ::testing::Values(LineCase{"Empty", u"", {}},
                                           LineCase{"OneLineWithBreak", u"a\r\n", {u"a"}},
                                           LineCase{"OneLineWithoutBreak", u"a", {u"a"}},
                                           LineCase{"TwoLines", u"a\r\nb\r\n", {u"a", u"b"}},
                                           LineCase{"LoneCr", u"a\rb", {u"a", u"b"}},
                                           LineCase{"LoneLfStaysInTheLine", u"a\nb\r\n", {u"a\nb"}},
                                           LineCase{"CrCrLf", u"a\r\r\n", {u"a", u""}},
                                           LineCase{"BlankLines", u"\r\n\r\n", {u"", u""}},
                                           LineCase{"TrailingCr", u"a\r", {u"a"}}),
                         [](const auto& info) { return info.param.name; });

TEST(TextFile, WritesLinesAndQuotedLinesInTheCodePage) {
    test::TempFolder dir;
    const auto path = dir.path() / "out.txt";
    TextFileWriter writer(path);
    writer.writeLine(u"きょう～");
    writer.writeQuoted(u"a\"b");
    writer.writeLine(u"");
    writer.close();
    EXPECT_EQ(readFileBytes(path), "\x82\xAB\x82\xE5\x82\xA4\x81\x60\r\n\"a\"b\"\r\n\r\n");

    TextFileReader reader(path);
    EXPECT_EQ(reader.readLine(), u"きょう～");
    EXPECT_EQ(reader.readLine(), u"\"a\"b\"");
    EXPECT_FALSE(reader.eof());
    EXPECT_EQ(reader.readLine(), u"");
    EXPECT_TRUE(reader.eof());
}

TEST(TextFile, FailuresAreReportedWithThePath) {
    test::TempFolder dir;
    const auto missing = dir.path() / "none" / "x.txt";
    try {
        TextFileWriter writer(missing);
        FAIL() << "opened a file in a missing folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_FALSE(e.reason().empty());
    }
    EXPECT_THROW(TextFileReader{missing}, FileError);
    // A folder opens on Linux but cannot be read.
    EXPECT_THROW(TextFileReader{dir.path()}, FileError);
}

TEST(TextFile, FullDiskIsAnErrorNotSilence) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TextFileWriter writer("/dev/full");
    EXPECT_THROW(
        {
            writer.writeLine(std::u16string(100000, u'あ'));
            writer.close();
        },
        FileError);
}

}  // namespace
}  // namespace morisora::text
