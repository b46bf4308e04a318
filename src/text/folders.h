#pragma once
// Where the program keeps its files: its own folder (the cell image sets,
// the scratch file) and the per-user cache folder, used when the program's
// folder cannot be written.
#include <filesystem>
#include <optional>

namespace morisora::text {

// The folder of the running executable; tests may point it elsewhere.
std::filesystem::path programFolder();
void setProgramFolder(std::optional<std::filesystem::path> folder);

// $XDG_CACHE_HOME/morisora, else ~/.cache/morisora; empty when neither is known.
std::filesystem::path userCacheFolder();

}  // namespace morisora::text
