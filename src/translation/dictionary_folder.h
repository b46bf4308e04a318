#pragma once
// Where the analyser's dictionary lives: the folder mecab-dic beside the
// executable (the build tree), else ../share/morisora/mecab-dic from it
// (an installed package).
#include <filesystem>
#include <optional>

namespace morisora::translation {

inline constexpr const char* kDictionaryFolderName = "mecab-dic";

std::filesystem::path dictionaryFolder();

// Tests point the analyser at a folder of their own; nullopt restores the search.
void overrideDictionaryFolder(std::optional<std::filesystem::path> folder);

}  // namespace morisora::translation
