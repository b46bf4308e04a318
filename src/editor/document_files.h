#pragma once
// The text document file: plain text in code page 932, the editor text
// followed by one CR LF.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

namespace morisora::editor {

inline const QString kDocumentFilter = QStringLiteral(
    "ﾃｷｽﾄﾌｧｲﾙ(*.txt,*.ini)|*.txt;*.ini|HTMLﾌｧｲﾙ(*.html,*.htm)|*.html;*.htm|"
    "すべてのﾌｧｲﾙ(*.*)|*.*");

// The largest document file the editor opens. A conversion takes far less:
// its 32,767 braille lines of at most 32 cells hold about a million cells,
// some 4 MB of text. The editor edits larger texts it never converts, and
// 64 MiB is what it still opens in seconds and keeps within about a
// gigabyte; anything larger would only exhaust memory.
inline constexpr int64_t kDocumentSizeLimit = int64_t{64} << 20;

// The file's bytes for an editor text (CR LF breaks): the text, then CR LF.
std::string documentBytes(const QString& text);

// How many characters of an editor text the code page lacks: they would be
// saved as "?".
size_t unsavableCharacters(const QString& text);

// Reads a document file, its lines broken by "\n". Only a regular file of at most
// kDocumentSizeLimit bytes is read; anything else is refused before reading. Throws text::FileError
// with the reason in our own words (UTF-8).
QString readDocumentText(const QString& path);

// Writes through a temporary file in the same folder that then replaces the
// target, keeping the old file's mode, owner and group, so a failed write
// leaves the old file as it was. Where that cannot be done (the folder is not
// writable, the owner cannot be kept, the file has other hard links), the
// file is rewritten in place, its old content first kept in a temporary file
// elsewhere and put back if the write fails. Throws text::FileError naming
// the file and the reason in our own words (UTF-8).
void writeFileReplacing(const QString& path, const std::string& bytes);

// The longest line the editor takes as it is: the longest any conversion
// converts. The text box lays out a whole line at every key typed into it,
// so a line of megabytes costs a second a key.
inline constexpr qsizetype kLongestEditorLine = 32765;

// Where the text (lines broken by "\n") has lines longer than
// kLongestEditorLine, asks whether to break them; on Yes breaks each into
// lines of that length and returns true. (A file in code page 932 holds no
// surrogate pairs to split.)
bool offerToBreakLongLines(QString& text);

// The common reasons a file cannot be read or written, in our own words
// (missing, no permission, a folder, no space, too large); the system's
// text for the others.
QString systemErrorText(int error);

}  // namespace morisora::editor
