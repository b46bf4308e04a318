#include "text/cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <memory>
#include <stdexcept>

namespace morisora::text {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Every illegal, truncated or unassigned sequence becomes exactly one U+FFFD.
// ICU's own substitute would give U+001A for some single bytes.
void toUnicodeReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
    static const UChar kReplacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}

// Every character the code page lacks becomes one "?". ICU's own substitute
// callback silently drops the "default ignorable" ones (U+00AD soft hyphen,
// U+200B, U+FEFF and others), which would lose them without a trace.
// The context, when set, counts them.
void fromUnicodeQuestionMark(const void* context, UConverterFromUnicodeArgs* args, const UChar*,
                             int32_t, UChar32, UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close, clone: nothing to write
    if (context) ++*static_cast<size_t*>(const_cast<void*>(context));
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

ConverterPtr openConverter() {
    UErrorCode err = U_ZERO_ERROR;
    ConverterPtr conv(ucnv_open("windows-932", &err));
    if (U_FAILURE(err)) throw std::runtime_error("code page 932 converter unavailable");
    ucnv_setSubstChars(conv.get(), "?", 1, &err);
    ucnv_setFromUCallBack(conv.get(), fromUnicodeQuestionMark, nullptr, nullptr, nullptr, &err);
    ucnv_setToUCallBack(conv.get(), toUnicodeReplacement, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err)) throw std::runtime_error("code page 932 converter set-up failed");
    return conv;
}

// One converter per thread, reset before each use: opening one costs more than
// converting a short line.
UConverter& converter() {
    thread_local ConverterPtr conv = openConverter();
    ucnv_reset(conv.get());
    return *conv;
}

// The code points that other encoders give the code page's own characters.
char16_t toCodePageForm(char16_t c) {
    switch (c) {
        case 0x301C:
            return 0xFF5E;  // wave dash -> fullwidth tilde
        case 0x2016:
            return 0x2225;  // double vertical line -> parallel to
        case 0x2212:
            return 0xFF0D;  // minus sign -> fullwidth hyphen-minus
        case 0x2014:
            return 0x2015;  // em dash -> horizontal bar
        case 0x00A2:
            return 0xFFE0;  // cent
        case 0x00A3:
            return 0xFFE1;  // pound
        case 0x00AC:
            return 0xFFE2;  // not sign
        default:
            return c;
    }
}

}  // namespace

std::string encodeCp932(std::u16string_view text, size_t* missing) {
    if (missing) *missing = 0;
    if (text.empty()) return {};
    std::u16string mapped(text);
    for (char16_t& c : mapped) c = toCodePageForm(c);

    UConverter& conv = converter();
    UErrorCode setErr = U_ZERO_ERROR;
    ucnv_setFromUCallBack(&conv, fromUnicodeQuestionMark, missing, nullptr, nullptr, &setErr);
    // Two bytes per code unit is the most the code page needs; the pointer
    // interface keeps texts beyond 2 GiB of output working too.
    std::string out(mapped.size() * 2 + 8, '\0');
    char* target = out.data();
    const UChar* source = reinterpret_cast<const UChar*>(mapped.data());
    UErrorCode err = U_ZERO_ERROR;
    ucnv_fromUnicode(&conv, &target, out.data() + out.size(), &source, source + mapped.size(),
                     nullptr, true, &err);
    if (U_FAILURE(err))
        throw std::runtime_error(std::string("code page 932 encoding failed: ") + u_errorName(err));
    out.resize(static_cast<size_t>(target - out.data()));
    return out;
}

std::u16string decodeCp932(std::string_view bytes) {
    if (bytes.empty()) return {};
    UConverter& conv = converter();
    // A byte never gives more than one UTF-16 code unit in this code page.
    std::u16string out(bytes.size() + 8, u'\0');
    UChar* target = reinterpret_cast<UChar*>(out.data());
    const char* source = bytes.data();
    UErrorCode err = U_ZERO_ERROR;
    ucnv_toUnicode(&conv, &target, target + out.size(), &source, source + bytes.size(), nullptr,
                   true, &err);
    if (U_FAILURE(err))
        throw std::runtime_error(std::string("code page 932 decoding failed: ") + u_errorName(err));
    out.resize(static_cast<size_t>(target - reinterpret_cast<UChar*>(out.data())));
    return out;
}

}  // namespace morisora::text
