#pragma once
// Text in code page 932 as files hold it: lines ended by CR LF, the quoted
// line of the scratch file, the line reader, and a whole file's bytes.
// Every failure is thrown as FileError.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morisora::text {

class FileError : public std::runtime_error {
  public:
    FileError(std::filesystem::path path, std::string reason);
    const std::filesystem::path& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    std::filesystem::path path_;
    std::string reason_;
};

// Appends the encoded forms to a byte buffer; the file writer and the
// in-memory round trip share them.
void appendLine(std::string& out, std::u16string_view text);        // text CR LF
void appendQuotedLine(std::string& out, std::u16string_view text);  // "text" CR LF

// Reads lines from decoded text. A line ends at CR LF or at a lone CR, which
// are not part of it; a lone LF stays inside the line.
class LineReader {
  public:
    explicit LineReader(std::u16string text) : text_(std::move(text)) {}
    bool eof() const { return pos_ >= text_.size(); }
    std::u16string readLine();

  private:
    std::u16string text_;
    size_t pos_ = 0;
};

// The whole file's bytes; throws FileError.
std::string readFileBytes(const std::filesystem::path& path);

}  // namespace morisora::text
