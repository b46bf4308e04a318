#pragma once
// Working in the braille window: the zoom, the line cursor and the moves
// through the document, the status line and the marks on the page.
#include <QSize>
#include <QString>
#include <cstdint>

namespace morisora {
class frmTenji;
}

namespace morisora::braille {

// The zoom: 1 (the standard size) to 4, remembered between runs.
int zoomScale();
void setZoomScale(int scale);  // clamped; redraws the braille window at it
void ZoomIn();
void ZoomOut();
void ZoomReset();
// Line numbers in the page's free margin, remembered between runs.
bool lineNumbersShown();
void setLineNumbersShown(bool shown);

// The margin the line numbers take beside the cells, in pixels. Numbers of
// up to four digits keep clear of the cells in the margin there always was,
// and stored layouts and printed pages keep its places; each digit more that
// the document's last number needs, while the numbers are shown, widens it by
// a digit, so a longer number keeps as clear.
inline constexpr int kLineNumberMargin = 48;
int lineNumberMargin(const frmTenji& window);

// The pixels a page of six lines of `cells` cells takes at a scale, in either
// view, beside a margin of `numberMargin` for the line numbers.
QSize zoomedPageSize(int scale, int cells, int numberMargin = kLineNumberMargin);

// The moves of the keys and the wheel. Each sets the line cursor and moves
// the page through the scroll bar, so the page is drawn as the bar draws it.
enum class Move { LineUp, LineDown, PageUp, PageDown, First, Last };
void MoveInDocument(frmTenji& window, Move move);
// The wheel: `lines` down (negative: up), the cursor kept on the page.
void ScrollLines(frmTenji& window, int lines);

// "行 12 / 340　ページ 1 / 15" for the line under the cursor (0-based), pages
// of the format's lines; "行 0 / 0　ページ 0 / 0" for an empty document.
QString statusText(int32_t cursorLine, int32_t lineCount, int32_t linesPerPage);

// The braille line under the cursor as a screen reader and a braille display
// take it: the cells as Unicode braille, an ideographic space, the source line.
QString lineForReading(const frmTenji& window, int32_t line);

// After the page or the cursor moved: the status line, the marks, and the
// accessible name and text of the page.
void UpdateBrailleStatus(frmTenji& window);

}  // namespace morisora::braille
