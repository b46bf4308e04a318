#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"

namespace morisora::fuzz {
namespace {

FailureHandler& handler() {
    static FailureHandler h = nullptr;
    return h;
}

}  // namespace

void fail(std::string_view what) {
    const std::string message(what);
    if (handler()) handler()(message);  // may throw
    std::fprintf(stderr, "invariant broken: %s\n", message.c_str());
    std::abort();
}

void setFailureHandler(FailureHandler h) {
    handler() = h;
}

}  // namespace morisora::fuzz
