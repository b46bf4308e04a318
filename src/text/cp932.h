#pragma once
// Code page 932 (Shift_JIS as Windows has it) in both directions.
#include <cstddef>
#include <string>
#include <string_view>

namespace morisora::text {

// Characters the code page lacks become one "?" each (a pair of surrogates
// counts as one character). Characters that other Japanese encoders use for
// the code page's own (U+301C wave dash and friends) are written as the code
// page's counterparts.
// `missing`, when given, receives the number of characters written as "?"
// for want of a place in the code page.
std::string encodeCp932(std::u16string_view text, size_t* missing = nullptr);

// Invalid or truncated byte sequences become U+FFFD, never nothing.
std::u16string decodeCp932(std::string_view bytes);

}  // namespace morisora::text
