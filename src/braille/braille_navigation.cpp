#include "braille/braille_navigation.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/frmTenji.h"
#include "conversion/dot_table.h"
#include "layout/braille_layout.h"
#include "platform/twips.h"
#include "tools/cell_images.h"

namespace morisora::braille {
namespace {

using namespace mdlEdit;

constexpr int kPage = layout::kLinesOnScreen;
const QString kZoomKey = QStringLiteral("braille/zoom");
const QString kLineNumbersKey = QStringLiteral("braille/lineNumbers");

QSettings settings() {
    return QSettings(QStringLiteral("morisora"), QStringLiteral("morisora"));
}

int& storedScale() {
    static int scale =
        std::clamp(settings().value(kZoomKey, 1).toInt(), layout::kMinScale, layout::kMaxScale);
    return scale;
}

int32_t lastLine() {
    return std::max(gBrailleLineCount - 1, 0);
}

// The page's top line that shows `line`, moving the page as little as it can.
int32_t topShowing(int32_t top, int32_t line) {
    if (line < top) return line;
    if (line >= top + kPage) return line - kPage + 1;
    return top;
}

// Shows the page from `top` through the bar, as the bar draws it. A bar
// already there after a toggle, whose page shows other lines, draws nothing
// of itself: the page is drawn from it here.
void showPageFrom(frmTenji& window, int32_t top) {
    top = std::clamp(top, 0, window.vsTenji->maximum());
    if (window.vsTenji->value() != top) {
        window.vsTenji->setValue(top);  // draws the page and updates the status
    } else if (window.pageTop != top) {
        gTopLine = top;
        DrawBraillePage();
    } else {
        UpdateBrailleStatus(window);
    }
}

void moveTo(frmTenji& window, int32_t cursor, int32_t top) {
    window.lineCursor = std::clamp(cursor, 0, lastLine());
    window.cursorLeads = true;
    showPageFrom(window, topShowing(top, window.lineCursor));
    window.cursorLeads = false;
}

QString toQString(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

bool& storedLineNumbers() {
    static bool shown = settings().value(kLineNumbersKey, false).toBool();
    return shown;
}

}  // namespace

bool lineNumbersShown() {
    return storedLineNumbers();
}

void setLineNumbersShown(bool shown) {
    storedLineNumbers() = shown;
    settings().setValue(kLineNumbersKey, shown);
    if (frmTenji* window = BrailleWindow()) {
        window->mnuLineNumbers->setChecked(shown);
        // Numbers of many digits take a wider page, drawn anew.
        if (!window->fitToLineNumbers()) return UpdateBrailleStatus(*window);
        gTopLine = window->pageTop;
        DrawBraillePage();
    }
}

int lineNumberMargin(const frmTenji& window) {
    const auto digits = static_cast<int>(QString::number(gBrailleLineCount).size());
    if (!lineNumbersShown() || digits <= 4) return kLineNumberMargin;
    const QFontMetrics metrics = window.picTenji->fontMetrics();
    int digit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        digit = std::max(digit, metrics.horizontalAdvance(QChar(d)));
    return kLineNumberMargin + (digits - 4) * digit;
}

int zoomScale() {
    return storedScale();
}

void setZoomScale(int scale) {
    scale = std::clamp(scale, layout::kMinScale, layout::kMaxScale);
    if (scale == storedScale()) return;
    storedScale() = scale;
    settings().setValue(kZoomKey, scale);
    if (frmTenji* window = BrailleWindow()) {
        window->fitToZoom();
        // The same page again, its lines from where they begin.
        gTopLine = window->pageTop;
        DrawBraillePage();
        window->showLineStarts();
    }
}

void ZoomIn() {
    setZoomScale(zoomScale() + 1);
}
void ZoomOut() {
    setZoomScale(zoomScale() - 1);
}
void ZoomReset() {
    setZoomScale(layout::kMinScale);
}

QSize zoomedPageSize(int scale, int cells, int numberMargin) {
    // The print view keeps a bar's width free at the right of the line.
    const int margins =
        platform::pixelsFromTwipsX(layout::kCheckStartColumn + layout::kScrollBarWidth);
    const double line = (1.5 * (std::max(cells, 1) - 1) + 1) * tools::kCellWidth * scale;
    return {margins + static_cast<int>(std::ceil(line)) + 4 + numberMargin,
            2 * layout::kLinesOnScreen * tools::kCellHeight * scale};
}

void MoveInDocument(frmTenji& window, Move move) {
    // From the page shown, which after a toggle is not the bar's.
    const int32_t cursor = window.lineCursor, top = window.pageTop;
    switch (move) {
        case Move::LineUp:
            return moveTo(window, cursor - 1, top);
        case Move::LineDown:
            return moveTo(window, cursor + 1, top);
        case Move::PageUp:
            return moveTo(window, cursor - kPage, top - kPage);
        case Move::PageDown:
            return moveTo(window, cursor + kPage, top + kPage);
        case Move::First:
            return moveTo(window, 0, 0);
        case Move::Last:
            return moveTo(window, lastLine(), gBrailleLineCount - kPage);
    }
}

void ScrollLines(frmTenji& window, int lines) {
    // From the page shown; the cursor then stays on the page.
    showPageFrom(window, window.pageTop + lines);
}

QString statusText(int32_t cursorLine, int32_t lineCount, int32_t linesPerPage) {
    const int32_t perPage = std::max(linesPerPage, 1);
    const int32_t line = lineCount > 0 ? std::clamp(cursorLine, 0, lineCount - 1) + 1 : 0;
    const int32_t page = lineCount > 0 ? (line - 1) / perPage + 1 : 0;
    const int32_t pages = (lineCount + perPage - 1) / perPage;
    return QStringLiteral("行 %1 / %2　ページ %3 / %4")
        .arg(line)
        .arg(lineCount)
        .arg(page)
        .arg(pages);
}

QString lineForReading(const frmTenji& window, int32_t line) {
    if (line < 0 || line >= gBrailleLineCount || size_t(line) >= window.lstCompText.size())
        return {};
    std::u16string text;
    // A cell without a known pattern is read as itself.
    for (char16_t cell : window.lstCompText[size_t(line)]) {
        const auto dots = conversion::cellDots(cell);
        text += dots ? conversion::unicodeBraille(*dots) : cell;
    }
    const auto& from = window.runLists.sourceLine;
    if (size_t(line) < from.size() && from[size_t(line)] >= 0 &&
        size_t(from[size_t(line)]) < window.lstBaseText.size()) {
        text += u'\u3000';
        text += window.lstBaseText[size_t(from[size_t(line)])];
    }
    return toQString(text);
}

void UpdateBrailleStatus(frmTenji& window) {
    const int32_t top = window.pageTop;
    // The pitch of the lines as drawn: twice the height of a cell picture.
    const int cell =
        window.imgTenji.isNull() ? tools::kCellHeight * zoomScale() : window.imgTenji.height();
    const int pitch = 2 * cell;
    // The frame's edges lie in the gaps above and below the line, `pad` clear
    // of its cells.
    const int pad = std::max(2, cell / 5);
    const int edge = PictureBox::kFrameWidth;
    QScrollBar* upDown = window.scrTenji->verticalScrollBar();
    const int view = window.scrTenji->viewport()->height();
    const bool tall = window.picTenji->height() > view;
    int rows = kPage;
    if (tall && window.pageLeads) {
        // The bar chose the top line: it comes into view, with the lines
        // whose frame fits below it.
        upDown->setValue(0);
        rows = std::clamp((view - cell - pad - edge) / pitch + 1, 1, kPage);
    }
    window.lineCursor =
        std::clamp(window.lineCursor, top, std::max(top, std::min(top + rows - 1, lastLine())));
    window.lineCursor = std::clamp(window.lineCursor, 0, lastLine());
    const QString status = statusText(window.lineCursor, gBrailleLineCount, gLinesPerPage);
    window.lblStatus->setText(status);

    std::vector<int> pageEnds;
    for (int i = 0; i < kPage; ++i) {
        const int32_t line = top + i;
        if (line < gBrailleLineCount - 1 && (line + 1) % std::max<int>(gLinesPerPage, 1) == 0)
            pageEnds.push_back(i * pitch + cell + (pitch - cell) / 2);
    }
    QRect cursor;
    if (gBrailleLineCount > 0 && window.lineCursor >= top && window.lineCursor < top + kPage) {
        // Above the page's first line there is no gap: that edge falls
        // outside the box.
        const int y = (window.lineCursor - top) * pitch - pad - edge;
        cursor = QRect(0, y, window.picTenji->width(), cell + 2 * (pad + edge));
    }
    std::vector<PictureBox::LineNumber> numbers;
    if (lineNumbersShown()) {
        const int width = window.picTenji->width();
        const int margin = lineNumberMargin(window);
        for (int i = 0; i < kPage && top + i < gBrailleLineCount; ++i) {
            const int left = gCheckView ? width - margin : 0;
            numbers.push_back(
                {QRect(left, i * pitch, margin - 6, cell), QString::number(top + i + 1)});
        }
    }
    window.picTenji->setMarks(std::move(pageEnds), cursor, std::move(numbers));
    // A page taller than the frame allows follows the cursor up and down.
    if (!cursor.isNull() && tall) {
        if (cursor.top() < upDown->value()) upDown->setValue(cursor.top());
        if (cursor.bottom() > upDown->value() + view) upDown->setValue(cursor.bottom() - view + 1);
    }

    const QString name = QStringLiteral("点字ページ　") + status;
    const QString reading = lineForReading(window, window.lineCursor);
    if (window.picTenji->accessibleName() != name) window.picTenji->setAccessibleName(name);
    if (reading != window.readingShown) {
        const QString before = window.readingShown;
        window.readingShown = reading;
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent changed(window.picTenji, 0, before, reading);
            QAccessible::updateAccessibility(&changed);
            QAccessibleTextCursorEvent caret(window.picTenji, 0);
            QAccessible::updateAccessibility(&caret);
        }
    }
}

}  // namespace morisora::braille
