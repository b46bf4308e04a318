#pragma once
// Hand-over between the standard library's UTF-16 strings and ICU, which
// counts in int32_t. Internal to the text services.
#include <unicode/unistr.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morisora::text::detail {

inline int32_t icuLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("text too long for the locale services");
    return static_cast<int32_t>(size);
}

inline icu::UnicodeString toIcu(std::u16string_view text) {
    return icu::UnicodeString(text.data(), icuLength(text.size()));
}

inline std::u16string fromIcu(const icu::UnicodeString& text) {
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

}  // namespace morisora::text::detail
