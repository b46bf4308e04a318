#pragma once
// The command-line converter: the application's conversion run on a file or
// standard input, the braille document on standard output.
#include <iosfwd>
#include <string>
#include <vector>

namespace morisora::cli {

enum ExitCode {
    kCompleted = 0,
    kUsageOrInput = 2,
    kWordSpacingAbort = 3,
    kLimitExceeded = 4,
    kDictionaryMissing = 5,
};

// The version of the program and its package.
inline constexpr const char kVersion[] = MORISORA_VERSION;

// args excludes the program name. Output and errors are UTF-8.
int runConverter(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace morisora::cli
