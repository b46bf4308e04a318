#include "text/folders.h"

#include <cstdlib>
#include <system_error>

namespace morisora::text {
namespace {

std::optional<std::filesystem::path>& programFolderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

std::filesystem::path programFolder() {
    if (programFolderOverride()) return *programFolderOverride();
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : cwd;
}

void setProgramFolder(std::optional<std::filesystem::path> folder) {
    programFolderOverride() = std::move(folder);
}

std::filesystem::path dataFolder(std::string_view name) {
    const auto program = programFolder();
    auto beside = program / name;
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
    auto shared = (program / ".." / "share" / "morisora" / name).lexically_normal();
    if (std::filesystem::is_directory(shared, ec)) return shared;
    return beside;
}

std::filesystem::path userCacheFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "morisora";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".cache" / "morisora";
    return {};
}

}  // namespace morisora::text
