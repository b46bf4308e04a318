#pragma once
// UTF-8 for the terminal, file names and messages; ill-formed input becomes U+FFFD.
#include <string>
#include <string_view>

namespace morisora::text {

std::u16string fromUtf8(std::string_view bytes);
std::string toUtf8(std::u16string_view text);
// Appends the UTF-8 of a text to `out`: toUtf8 without a string of its own.
void appendUtf8(std::u16string_view text, std::string& out);

}  // namespace morisora::text
