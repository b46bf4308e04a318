// The libFuzzer entry of one target, chosen at build time.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return morisora::fuzz::MORISORA_FUZZ_ENTRY(data, size);
}
