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

TEST(TextFile, LinesAndQuotedLinesInTheCodePage) {
    std::string bytes;
    appendLine(bytes, u"きょう～");
    appendQuotedLine(bytes, u"a\"b");
    appendLine(bytes, u"");
    EXPECT_EQ(bytes, "\x82\xAB\x82\xE5\x82\xA4\x81\x60\r\n\"a\"b\"\r\n\r\n");
}

TEST(TextFile, FailuresAreReportedWithThePath) {
    test::TempFolder dir;
    const auto missing = dir.path() / "none" / "x.txt";
    try {
        readFileBytes(missing);
        FAIL() << "read a file in a missing folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_FALSE(e.reason().empty());
    }
    // A folder opens on Linux but cannot be read.
    EXPECT_THROW(readFileBytes(dir.path()), FileError);
}

}  // namespace
}  // namespace morisora::text
