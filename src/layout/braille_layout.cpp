#include "layout/braille_layout.h"

#include <cmath>
#include <system_error>

#include "text/utf8.h"

namespace morisora::layout {
namespace {

bool canBeFileName(char16_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    switch (c) {
        case u'/':
        case u'\\':
        case u':':
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
        case u'|':
            return false;
        default:
            return true;
    }
}

std::filesystem::path pictureIn(const std::filesystem::path& folder, char16_t cell) {
    const std::string name = text::toUtf8(std::u16string_view(&cell, 1)) + ".bmp";
    return folder / std::filesystem::path(std::u8string(name.begin(), name.end()));
}

char16_t otherCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
    if (c >= u'ａ' && c <= u'ｚ') return static_cast<char16_t>(c - u'ａ' + u'Ａ');
    if (c >= u'Ａ' && c <= u'Ｚ') return static_cast<char16_t>(c - u'Ａ' + u'ａ');
    return c;
}

const std::u16string& lineAt(const std::vector<std::u16string>& document, int64_t index) {
    // Past the end, a line reads as empty.
    static const std::u16string empty;
    if (index < 0 || index >= static_cast<int64_t>(document.size())) return empty;
    return document[static_cast<size_t>(index)];
}

// The picture paths of one line's cells, in order.
void appendPaths(const std::u16string& line, const std::filesystem::path& imageSet,
                 std::vector<std::filesystem::path>& paths) {
    for (char16_t cell : line) {
        auto path = cellImagePath(imageSet, cell);
        // A cell with no possible file keeps its place with an empty path,
        // which the load then refuses.
        paths.push_back(path ? std::move(*path) : std::filesystem::path());
    }
}

std::optional<PictureSize> loadPicture(const std::filesystem::path& path, CellCanvas& canvas) {
    if (path.empty()) return std::nullopt;
    return canvas.load(path);
}

}  // namespace

std::string imageSetName(ImageSet set, int scale) {
    std::string name = set == ImageSet::Check ? "tenV" : "tenP";
    if (scale > kMinScale) name += std::to_string(scale);
    return name;
}

std::optional<std::filesystem::path> cellImagePath(const std::filesystem::path& folder,
                                                   char16_t cell) {
    if (!canBeFileName(cell)) return std::nullopt;
    auto path = pictureIn(folder, cell);
    const char16_t other = otherCase(cell);
    if (other != cell) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            auto alternative = pictureIn(folder, other);
            if (std::filesystem::exists(alternative, ec)) return alternative;
        }
    }
    return path;
}

std::optional<size_t> cellWithoutPicture(std::u16string_view line,
                                         const std::filesystem::path& imageSet) {
    std::error_code ec;
    for (size_t i = 0; i < line.size(); ++i) {
        const auto path = cellImagePath(imageSet, line[i]);
        if (!path || !std::filesystem::is_regular_file(*path, ec)) return i;
    }
    return std::nullopt;
}

bool drawPage(const std::vector<std::u16string>& document, const std::filesystem::path& imageSet,
              int32_t startColumn, Direction direction, std::vector<std::filesystem::path>& paths,
              DrawState state, CellCanvas& canvas) {
    state.drawX = startColumn;
    state.drawY = 0;
    paths.clear();
    for (int i = 0; i < kLinesOnScreen; ++i)
        appendPaths(lineAt(document, int64_t{state.topLine} + i), imageSet, paths);

    const double sign = direction == Direction::LeftToRight ? 1.0 : -1.0;
    size_t counter = 0;
    for (const auto& path : paths) {
        const auto size = loadPicture(path, canvas);
        if (!size) return false;
        canvas.paint(state.drawX, state.drawY, *size);
        state.drawX = roundHalfEven(state.drawX + sign * 1.5 * size->width);
        ++counter;
        if (counter >= lineAt(document, state.topLine).size()) {
            ++state.topLine;
            state.drawX = startColumn;
            state.drawY = roundHalfEven(state.drawY + 2.0 * size->height);
            counter = 0;
        }
    }
    state.drawX = startColumn;
    return true;
}

bool printDocument(const std::vector<std::u16string>& document,
                   const std::filesystem::path& imageSet, double printableWidth,
                   std::vector<std::filesystem::path>& paths, CellCanvas& canvas,
                   const PaperGeometry& geometry) {
    const int32_t start = roundHalfEven(printableWidth - kPaperRightMargin);
    int32_t x = start;
    int32_t y = kPaperTop;
    int lineOfPage = 1;
    // The page after the 19th line is begun only when a cell goes on it, so
    // a document of 19 lines gives no empty second page.
    bool pageDue = false;
    for (const auto& line : document) {
        paths.clear();
        appendPaths(line, imageSet, paths);
        PictureSize last;
        for (const auto& path : paths) {
            const auto size = loadPicture(path, canvas);
            if (!size) {
                paths.clear();
                return false;
            }
            last = geometry.picture.value_or(*size);
            if (pageDue) {
                canvas.newPage();
                pageDue = false;
            }
            canvas.paint(x, y, last);
            x = roundHalfEven(x - (geometry.cellStepWidths * last.width + geometry.cellStepTwips));
        }
        paths.clear();
        x = start;
        y = roundHalfEven(y + geometry.lineStepHeights * last.height + geometry.lineStepTwips);
        if (++lineOfPage == kLinesOnPaper + 1) {
            lineOfPage = 1;
            y = kPaperTop;
            pageDue = true;
        }
    }
    return true;
}

}  // namespace morisora::layout
