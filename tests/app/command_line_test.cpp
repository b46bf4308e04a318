#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace morisora::app {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> args;
    std::optional<int> status;
    const char* startOfOutput;
};

TEST(CommandLine, AnswersHelpAndVersionAndLeavesTheRestToQt) {
    const Case cases[] = {
        {"no arguments start the program", {}, std::nullopt, ""},
        {"Qt's options start it too", {"-platform", "offscreen"}, std::nullopt, ""},
        {"--help", {"--help"}, 0, "Usage: morisora"},
        {"-h among Qt's options", {"-platform", "xcb", "-h"}, 0, "Usage: morisora"},
        {"--version", {"--version"}, 0, "morisora " MORISORA_VERSION "\n"},
        {"help wins over version", {"--version", "--help"}, 0, "Usage: morisora"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(answerInfoOptions(c.args, out), c.status) << c.name;
        EXPECT_EQ(out.str().rfind(c.startOfOutput, 0), 0u) << c.name << ": " << out.str();
        if (!c.status) {
            EXPECT_EQ(out.str(), "") << c.name;
        }
    }
}

}  // namespace
}  // namespace morisora::app
