#include "app/command_line.h"

#include <algorithm>
#include <ostream>

namespace morisora::app {
namespace {

constexpr const char kUsage[] =
    "Usage: morisora [Qt options]\n"
    "       morisora --help | --version\n"
    "\n"
    "Opens the editor of もりそら For Windows: type or open a word-spaced hiragana\n"
    "text and press F5 to see it in braille and print it. To convert on the\n"
    "terminal, use morisora-convert.\n"
    "\n"
    "  --help       this text\n"
    "  --version    the program's version\n"
    "\n"
    "Qt's own options are understood as well, e.g. -platform offscreen, or\n"
    "-display :1 on X11.\n";

bool has(const std::vector<std::string>& args, const char* a, const char* b) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& s) { return s == a || s == b; });
}

}  // namespace

std::optional<int> answerInfoOptions(const std::vector<std::string>& args, std::ostream& out) {
    if (has(args, "--help", "-h")) {
        out << kUsage;
        return 0;
    }
    if (has(args, "--version", "-v")) {
        out << "morisora " << MORISORA_VERSION << '\n';
        return 0;
    }
    return std::nullopt;
}

}  // namespace morisora::app
