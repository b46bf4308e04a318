#include "translation/dictionary_folder.h"

#include <mutex>

#include "text/folders.h"

namespace morisora::translation {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gOverride;

}  // namespace

std::filesystem::path dictionaryFolder() {
    {
        std::lock_guard lock(gMutex);
        if (gOverride) return *gOverride;
    }
    return text::dataFolder(kDictionaryFolderName);
}

void overrideDictionaryFolder(std::optional<std::filesystem::path> folder) {
    std::lock_guard lock(gMutex);
    gOverride = std::move(folder);
}

}  // namespace morisora::translation
