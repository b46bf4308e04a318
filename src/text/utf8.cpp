#include "text/utf8.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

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

void appendUtf8(std::u16string_view text, std::string& out) {
    // Room for the most bytes the text can take, made without filling it
    // when the caller reserved enough.
    const size_t start = out.size();
    const size_t most = text.size() * 3;
    if (out.capacity() < start + most) out.reserve(std::max(start + most, out.capacity() * 2));
    out.resize(start + most);
    char* to = writeUtf8(text, out.data() + start, [](char16_t c) { return c; });
    out.resize(static_cast<size_t>(to - out.data()));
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
