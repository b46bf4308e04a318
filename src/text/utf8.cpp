#include "text/utf8.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <stdexcept>

namespace morisora::text {

std::u16string fromUtf8(std::string_view bytes) {
    std::u16string out;
    std::string_view rest = bytes;
    // ICU counts in int32_t: convert long inputs in pieces cut at a character start.
    constexpr size_t kPiece = 1 << 28;
    while (!rest.empty()) {
        size_t n = std::min(rest.size(), kPiece);
        while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
            --n;
        if (n == 0) n = std::min(rest.size(), kPiece);
        const size_t at = out.size();
        out.resize(at + n);
        int32_t written = 0;
        UErrorCode err = U_ZERO_ERROR;
        u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data() + at), static_cast<int32_t>(n),
                             &written, rest.data(), static_cast<int32_t>(n), 0xFFFD, nullptr, &err);
        if (U_FAILURE(err)) throw std::runtime_error("UTF-8 decoding failed");
        out.resize(at + static_cast<size_t>(written));
        rest.remove_prefix(n);
    }
    return out;
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    std::u16string_view rest = text;
    constexpr size_t kPiece = 1 << 26;
    while (!rest.empty()) {
        size_t n = std::min(rest.size(), kPiece);
        // Keep a surrogate pair in one piece.
        if (n < rest.size() && U16_IS_LEAD(rest[n - 1])) --n;
        if (n == 0) n = 1;
        const size_t at = out.size();
        out.resize(at + n * 3);
        int32_t written = 0;
        UErrorCode err = U_ZERO_ERROR;
        u_strToUTF8WithSub(out.data() + at, static_cast<int32_t>(n * 3), &written,
                           reinterpret_cast<const UChar*>(rest.data()), static_cast<int32_t>(n),
                           0xFFFD, nullptr, &err);
        if (U_FAILURE(err)) throw std::runtime_error("UTF-8 encoding failed");
        out.resize(at + static_cast<size_t>(written));
        rest.remove_prefix(n);
    }
    return out;
}

}  // namespace morisora::text
