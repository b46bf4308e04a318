#pragma once
// The rules of a document's text, the same for the editor and the
// command-line converter: which characters break a line, and how the text
// stands in its file (code page 932, ended by one CR LF).
#include <string>
#include <string_view>

namespace morisora::text {

// Each line break of a text (CR LF, a lone CR, a lone LF, and the line and
// paragraph separators U+2028 and U+2029 that an editor makes) becomes
// CR LF: the form the rest of the program holds a text in.
std::u16string withCrLfBreaks(std::u16string_view text);
// The same, keeping the text's own string when it has CR LF breaks only.
std::u16string withCrLfBreaks(std::u16string&& text);

// CR LF, a lone CR and a lone LF each become LF: the form of an editor
// widget that breaks lines at LF.
std::u16string withLfBreaks(std::u16string_view text);

// The text without the one line break (CR LF, CR or LF) that ends a file,
// so that what was saved comes back exactly.
std::u16string_view withoutFinalBreak(std::u16string_view fileText);

// The file's bytes for a text: the text in code page 932, then CR LF.
std::string documentFileBytes(std::u16string_view text);

// The text a file's bytes hold: decoded (invalid bytes become U+FFFD), with
// its final line break taken off.
std::u16string documentTextOfFile(std::string_view bytes);

}  // namespace morisora::text
