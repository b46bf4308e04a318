#pragma once
// The fuzz targets' entry functions. The libFuzzer binaries call them from
// LLVMFuzzerTestOneInput; the regression test replays saved inputs through
// them in the ordinary test run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morisora::fuzz {

// Code page 932 decoding, the line reader over it, and encoding back.
int cp932OneInput(const uint8_t* data, size_t size);

// A whole conversion run on arbitrary text with arbitrary settings.
int conversionOneInput(const uint8_t* data, size_t size);

// The automatic translation stage on arbitrary text.
int translationOneInput(const uint8_t* data, size_t size);

// The braille file readers on arbitrary bytes.
int brfReadOneInput(const uint8_t* data, size_t size);
int pefReadOneInput(const uint8_t* data, size_t size);
int unicodeReadOneInput(const uint8_t* data, size_t size);

// Text in the tables' alphabet, converted, written as a braille file, read
// back and back-translated: the text again, up to what wrapping joins.
int roundTripOneInput(const uint8_t* data, size_t size);

// A broken invariant. Aborts (what the fuzzer catches) unless a test has
// installed a handler of its own.
[[noreturn]] void fail(std::string_view what);
using FailureHandler = void (*)(const std::string& what);
void setFailureHandler(FailureHandler handler);

inline void check(bool ok, std::string_view what) {
    if (!ok) fail(what);
}

}  // namespace morisora::fuzz
