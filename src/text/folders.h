#pragma once
// Where the program keeps its files: its own folder (the scratch file), its
// data folders (the cell image sets) and the per-user cache folder, used when
// the program's folder cannot be written.
#include <filesystem>
#include <optional>
#include <string_view>

namespace morisora::text {

// The folder of the running executable; tests may point it elsewhere.
std::filesystem::path programFolder();
void setProgramFolder(std::optional<std::filesystem::path> folder);

// A data folder of the program: `name` beside the executable (the build tree,
// or the program copied as one folder), else ../share/morisora/`name` (the
// installed layout). When neither exists, the one beside the executable, so
// that a message names where it was looked for first.
std::filesystem::path dataFolder(std::string_view name);

// $XDG_CACHE_HOME/morisora, else ~/.cache/morisora; empty when neither is known.
std::filesystem::path userCacheFolder();

}  // namespace morisora::text
