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

// Appends decodeCp932(encodeCp932(text)) to `out`, in one pass over the
// text: what a text becomes when it is written in the code page and read
// back.
void appendCp932RoundTrip(std::u16string_view text, std::u16string& out);

// The characters of a text that the code page lacks, each of which the
// round trip turns into one "?": how many there are, and each different one
// once, in the order they first appear.
struct Cp932Losses {
    size_t count = 0;
    std::u32string characters;
};
Cp932Losses cp932Losses(std::u16string_view text);

// The text with ゔ (U+3094), which the code page lacks, written as the code
// page spells it: う and the voiced sound mark ゛.
std::u16string withCp932Spellings(std::u16string_view text);

}  // namespace morisora::text
