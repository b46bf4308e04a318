#pragma once
// The collation of the text-mode search: Japanese at secondary strength,
// tailored. Building it from its rules is slow, so the build makes an image
// of it once (make-text-collator) and the search opens that.
#include <unicode/ucol.h>

#include <cstdint>
#include <string>

namespace morisora::text::detail {

// The rules: the Japanese ones and our tailoring.
std::u16string textCollationRules();

// Built from the rules; the caller closes it.
UCollator* openTextCollatorFromRules(UErrorCode* err);

// The image made at build time (generated source).
extern const uint8_t* const kTextCollatorImage;
extern const int32_t kTextCollatorImageSize;

}  // namespace morisora::text::detail
