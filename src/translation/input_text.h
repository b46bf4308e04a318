#pragma once
// The input as the analyser reads it: half-width kana made full-width,
// full-width letters and digits made ASCII, the old spellings 〻 and ヂャ
// made 々 and ジャ, 𠮷 made 吉, and each character's place in
// the original kept, so that what passes through is the original.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morisora::translation {

enum class CharRole : uint8_t {
    Text,    // read by the analyser
    Blank,   // a space of any kind: a word boundary the input already has
    Opaque,  // control characters, lone surrogates: passed through as they are
};

struct InputText {
    std::u16string text;
    std::vector<uint32_t> origin;  // text.size() + 1 places in the original line
    std::vector<CharRole> roles;   // one per code unit of text
};

InputText normaliseLine(std::u16string_view line);

// The variant kanji of names in text made their common forms (髙 高, 德 徳),
// in place and one for one; false when there were none. For words the
// dictionary does not know with the variant (it knows 山﨑 and 來未).
bool commonKanjiForms(std::u16string& text);

}  // namespace morisora::translation
