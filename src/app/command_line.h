#pragma once
// The options the application answers on the terminal before it opens any
// window, so that they work without a display.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace morisora::app {

// args excludes the program name. Returns the exit status when an option was
// answered, nullopt when the application is to start; every other argument
// is left to Qt.
std::optional<int> answerInfoOptions(const std::vector<std::string>& args, std::ostream& out);

}  // namespace morisora::app
