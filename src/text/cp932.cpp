#include "text/cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

#include <bitset>
#include <memory>
#include <stdexcept>
#include <vector>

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

namespace {

bool isSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// What the round trip makes of each character, learnt by sending each
// different character through the converter once and kept for the thread:
// a text has a few thousand different characters at most, and the code
// page is stateless, so a character comes back the same wherever it stands.
class RoundTripTable {
  public:
    RoundTripTable() : back_(0x10000) {
        back_[u'\n'] = u'\n';
        known_.set(u'\n');
        for (char16_t c = 0xD800; c <= 0xDFFF; ++c) known_.set(c);  // see surrogateSpan()
    }

    // What the round trip makes of a character that is not a surrogate;
    // 0xFFFF for one that the converter did not give one character for.
    char16_t back(char16_t c) {
        if (!known_.test(c)) [[unlikely]]
            learn(c);
        return back_[c];
    }
    // A character the code page lacks comes back as "?" (and "?" is its own).
    bool lost(char16_t c) { return c != u'?' && back(c) == u'?'; }

  private:
    void learn(char16_t c) {
        const std::u16string returned = decodeCp932(encodeCp932(std::u16string_view(&c, 1)));
        back_[c] = returned.size() == 1 ? returned[0] : 0xFFFF;
        known_.set(c);
    }

    std::vector<char16_t> back_;
    std::bitset<0x10000> known_;
};

RoundTripTable& roundTripTable() {
    thread_local RoundTripTable table;
    return table;
}

// A surrogate pair is one character the code page lacks; so is a lone
// surrogate. Returns the code units it spans at `i`.
size_t surrogateSpan(std::u16string_view text, size_t i) {
    return U16_IS_LEAD(text[i]) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1]) ? 2 : 1;
}

}  // namespace

void appendCp932RoundTrip(std::u16string_view text, std::u16string& out) {
    RoundTripTable& table = roundTripTable();
    const size_t start = out.size();
    out.resize(start + text.size());
    char16_t* to = out.data() + start;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isSurrogate(c)) [[unlikely]] {
            *to++ = u'?';
            i += surrogateSpan(text, i) - 1;
            continue;
        }
        const char16_t back = table.back(c);
        if (back == 0xFFFF) [[unlikely]] {
            // Not one character for one: the rest goes the whole way.
            out.resize(static_cast<size_t>(to - out.data()));
            out += decodeCp932(encodeCp932(text.substr(i)));
            return;
        }
        *to++ = back;
    }
    out.resize(static_cast<size_t>(to - out.data()));
}

Cp932Losses cp932Losses(std::u16string_view text) {
    Cp932Losses losses;
    RoundTripTable& table = roundTripTable();
    std::unique_ptr<std::bitset<0x110000>> listed;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        char32_t lostChar = c;
        if (isSurrogate(c)) [[unlikely]] {
            const size_t span = surrogateSpan(text, i);
            if (span == 2) lostChar = U16_GET_SUPPLEMENTARY(c, text[i + 1]);
            i += span - 1;
        } else if (!table.lost(c)) [[likely]] {
            continue;
        }
        ++losses.count;
        if (!listed) listed = std::make_unique<std::bitset<0x110000>>();
        if (!listed->test(lostChar)) {
            listed->set(lostChar);
            losses.characters += lostChar;
        }
    }
    return losses;
}

std::u16string withCp932Spellings(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'\u3094')
            out += u"\u3046\u309B";
        else
            out += c;
    }
    return out;
}

}  // namespace morisora::text
