#pragma once
// The braille document as files for embossers, braille displays and other
// transcribers (BRF, PEF, Unicode braille text), and the same files read back.
// Writers and readers see only dot patterns: what the cells mean is the
// business of back_translation.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/braille_format.h"
#include "conversion/dot_table.h"

namespace morisora::braillefile {

using conversion::Dots;
using BrailleLine = std::vector<Dots>;
using BrailleLines = std::vector<BrailleLine>;

enum class Format { Brf, Pef, Unicode };

// A braille file's limits: as many lines as a conversion run may store, and
// a size no such document comes near, checked before a byte is parsed.
inline constexpr int32_t kMaxLines = 32767;
inline constexpr std::uintmax_t kMaxFileBytes = 32u * 1024u * 1024u;

// A file that cannot be written or read as braille. The message is the
// user's, and names the first bad place.
class BrailleFileError : public std::runtime_error {
  public:
    // A limit: too many lines, or too large a file.
    enum class Kind { Malformed, Limit };
    explicit BrailleFileError(std::u16string message, Kind kind = Kind::Malformed);
    const std::u16string& message() const { return message_; }
    Kind kind() const { return kind_; }

  private:
    std::u16string message_;
    Kind kind_;
};

// The document's cells as patterns: the first `count` lines (an index past
// the end reads as empty). Throws at the first cell with no pattern.
BrailleLines patternsOf(const std::vector<std::u16string>& cells, int32_t count);

// North American Braille ASCII: the ASCII character of a pattern, and the
// pattern of an ASCII character (false when it is none of the 64).
char brailleAscii(Dots d);
bool patternOfAscii(unsigned char c, Dots& d);

struct PefHead {
    std::string title;       // UTF-8; the document's caption
    std::string identifier;  // empty: a fresh urn:uuid
    std::string date;        // YYYY-MM-DD; empty: today (UTC)
};

// Pages of `linesPerPage` lines (at least 1); the last page may be shorter.
std::string writeBrf(const BrailleLines& lines, int linesPerPage);
std::string writePef(const BrailleLines& lines, int cellsPerLine, int linesPerPage,
                     const PefHead& head);
std::string writeUnicodeText(const BrailleLines& lines);

struct FileLayout {
    int cellsPerLine = conversion::kDefaultCharsPerLine;
    int linesPerPage = conversion::kDefaultLinesPerPage;
};
std::string writeBrailleFile(Format format, const BrailleLines& lines, const FileLayout& layout,
                             const PefHead& head);

// Readers: the whole file or an error, never part of it.
BrailleLines readBrf(std::string_view bytes);
BrailleLines readPef(std::string_view bytes);
BrailleLines readUnicodeText(std::string_view bytes);
BrailleLines readBraille(Format format, std::string_view bytes);
// Refuses a file over kMaxFileBytes before reading it.
BrailleLines readBrailleFile(Format format, const std::filesystem::path& path);

// The format a file name suggests (.brf, .pef, anything else Unicode text).
Format formatOfName(const std::filesystem::path& path);

}  // namespace morisora::braillefile
