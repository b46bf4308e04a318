#pragma once
// Runs the command-line converter in the test's own process on a given
// standard input, and keeps what it printed on each stream.
#include <sstream>
#include <string>
#include <vector>

#include "cli/morisora_convert.h"

namespace morisora::cli {

struct Result {
    int status;
    std::string out;
    std::string err;
};

inline Result convert(std::vector<std::string> args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runConverter(args, in, out, err);
    return {status, out.str(), err.str()};
}

inline const std::string kUtf8 = "--encoding=utf-8";

}  // namespace morisora::cli
