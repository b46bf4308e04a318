#pragma once
// UTF-8 for the terminal, file names and messages; ill-formed input becomes U+FFFD.
#include <string>
#include <string_view>

namespace morisora::text {

std::u16string fromUtf8(std::string_view bytes);
std::string toUtf8(std::u16string_view text);

}  // namespace morisora::text
