#include "conversion/scratch_file.h"

#include <system_error>

#include "text/cp932.h"
#include "text/folders.h"
#include "text/text_file.h"

namespace morisora::conversion {
namespace {

template <class Reader>
std::vector<std::u16string> readAllLines(Reader& reader) {
    std::vector<std::u16string> lines;
    while (!reader.eof()) lines.push_back(reader.readLine());
    return lines;
}

}  // namespace

std::vector<std::u16string> MemoryScratch::roundTrip(std::u16string_view editorText) {
    std::string bytes;
    text::appendQuotedLine(bytes, editorText);
    text::LineReader reader(text::decodeCp932(bytes));
    return readAllLines(reader);
}

DiskScratch::DiskScratch(std::vector<std::filesystem::path> folders)
    : folders_(std::move(folders)) {}

std::vector<std::u16string> DiskScratch::roundTrip(std::u16string_view editorText) {
    std::string failures;
    for (const auto& folder : folders_) {
        if (folder.empty()) continue;
        const auto path = folder / kScratchFileName;
        try {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);  // the cache folder may be new
            {
                text::TextFileWriter writer(path);
                writer.writeQuoted(editorText);
                writer.close();
            }
            text::TextFileReader reader(path);
            auto lines = readAllLines(reader);
            used_ = path;
            return lines;
        } catch (const text::FileError& e) {
            if (!failures.empty()) failures += "\n";
            failures += e.what();
        }
    }
    if (failures.empty()) failures = "no folder to write the scratch file in";
    throw text::FileError(kScratchFileName, failures);
}

std::vector<std::filesystem::path> defaultScratchFolders() {
    return {text::programFolder(), text::userCacheFolder()};
}

}  // namespace morisora::conversion
