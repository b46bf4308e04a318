#pragma once
// The round trip of the editor text through the scratch file "morisora.dat":
// written as "text" CR LF in code page 932, read back line by line.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morisora::conversion {

inline constexpr char kScratchFileName[] = "morisora.dat";

// Why a scratch file at the expected name was not used: anything but a
// plain file of one name could lead the write to another file.
inline constexpr char kScratchIsALink[] =
    "シンボリックリンクのため使いません（リンク先のファイルを書き換えないため）";
inline constexpr char kScratchHasOtherNames[] =
    "ほかの名前（ハードリンク）を持つファイルのため使いません";
inline constexpr char kScratchNotAFile[] = "通常のファイルではないため使いません";

class ScratchFile {
  public:
    virtual ~ScratchFile() = default;
    // The lines read back, quotes still on. Throws text::FileError.
    virtual std::vector<std::u16string> roundTrip(std::u16string_view editorText) = 0;
};

// The same bytes and the same line splitting, without a file.
class MemoryScratch : public ScratchFile {
  public:
    std::vector<std::u16string> roundTrip(std::u16string_view editorText) override;
};

// Writes into the first of the folders that takes the file, so a program
// folder without write permission falls back to the next one. The file is
// never reached through a link, and is locked from the write to the end of
// the read, so two instances sharing it each read back their own text.
class DiskScratch : public ScratchFile {
  public:
    explicit DiskScratch(std::vector<std::filesystem::path> folders);
    std::vector<std::u16string> roundTrip(std::u16string_view editorText) override;
    // The file of the last successful round trip.
    const std::filesystem::path& usedPath() const { return used_; }

  private:
    std::vector<std::filesystem::path> folders_;
    std::filesystem::path used_;
};

// The program folder, then the per-user cache folder.
std::vector<std::filesystem::path> defaultScratchFolders();

}  // namespace morisora::conversion
