#pragma once
// The text document file: plain text in code page 932, the editor text
// followed by one CR LF.
#include <QString>
#include <cstddef>
#include <string>

namespace morisora::editor {

inline const QString kDocumentFilter = QStringLiteral(
    "ﾃｷｽﾄﾌｧｲﾙ(*.txt,*.ini)|*.txt;*.ini|HTMLﾌｧｲﾙ(*.html,*.htm)|*.html;*.htm|"
    "すべてのﾌｧｲﾙ(*.*)|*.*");

// The file's bytes for an editor text (CR LF breaks): the text, then CR LF.
std::string documentBytes(const QString& text);

// How many characters of an editor text the code page lacks: they would be
// saved as "?".
size_t unsavableCharacters(const QString& text);

// The editor text a file's bytes hold: decoded, with the one line break
// that ends the file taken off, so that what was saved comes back exactly.
// Invalid bytes become U+FFFD.
QString documentText(const std::string& bytes);

// Reads a document file; throws text::FileError.
QString readDocumentText(const QString& path);

// Writes through a temporary file in the same folder that then replaces the
// target, so a failed write leaves the old file as it was. Throws
// text::FileError naming the file and the reason.
void writeFileReplacing(const QString& path, const std::string& bytes);

}  // namespace morisora::editor
