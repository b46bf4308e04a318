// The page drawing of the braille window in its two views, and the toggle
// between them.
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/braille_navigation.h"
#include "braille/cell_picture.h"
#include "braille/frmTenji.h"
#include "layout/braille_layout.h"
#include "layout/braille_printout.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "tools/cell_images.h"

namespace morisora::braille {
namespace {

using namespace mdlEdit;

// The message names the cell the page stopped at: the character, its code
// point, its braille line and the source line it came from.
QString missingPictureMessage(const frmTenji& window, const std::filesystem::path& imageSet) {
    QString m = QString::fromUtf16(layout::kMissingCellMessage.data(),
                                   qsizetype(layout::kMissingCellMessage.size()));
    const auto line = static_cast<size_t>(std::max(gTopLine, 0));
    if (line >= window.lstCompText.size()) return m;
    const std::u16string& cells = window.lstCompText[line];
    const auto at = layout::cellWithoutPicture(cells, imageSet);
    if (!at) return m;
    char32_t code = cells[*at];
    size_t length = 1;
    if (QChar::isHighSurrogate(cells[*at]) && *at + 1 < cells.size() &&
        QChar::isLowSurrogate(cells[*at + 1])) {
        code = QChar::surrogateToUcs4(cells[*at], cells[*at + 1]);
        length = 2;
    }
    const QString shown = QChar::isPrint(code)
                              ? QString::fromUtf16(cells.data() + *at, qsizetype(length))
                              : QString();
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
    m += QStringLiteral("\n文字「%1」(U+%2)　点字の%3行目").arg(shown, hex).arg(line + 1);
    if (line < window.runLists.sourceLine.size())
        m += QStringLiteral("　テキストの%1行目").arg(window.runLists.sourceLine[line] + 1);
    return m;
}

void drawView(frmTenji& window, const std::filesystem::path& imageSet, int32_t startColumn,
              layout::Direction direction) {
    window.pageTop = gTopLine;
    window.picTenji->cls();
    bool drawn = false;
    {
        // The canvas lets go of the page before any message box is shown.
        PictureBoxCanvas canvas(*window.picTenji, window.imgTenji);
        drawn = layout::drawPage(window.lstCompText, imageSet, startColumn, direction,
                                 window.lstTenji, {gTopLine, gDrawX, gDrawY}, canvas);
    }
    if (!drawn)
        platform::msgBox(missingPictureMessage(window, imageSet), platform::MsgButtons::Ok,
                         platform::MsgIcon::Warning, kAppTitle);
    UpdateBrailleStatus(window);
}

}  // namespace

frmTenji* BrailleWindow() {
    return platform::LoadedWindows::instance().find<frmTenji>();
}

void DrawBraillePage() {
    frmTenji* window = BrailleWindow();
    if (!window) return;
    if (gCheckView) {
        window->picTenji->setBackColor(Qt::black);
        DrawCheckView();
    } else {
        window->picTenji->setBackColor(Qt::white);
        DrawPrintView();
    }
}

void DrawCheckView() {
    if (frmTenji* window = BrailleWindow())
        drawView(*window, checkImageSet(zoomScale()), layout::kCheckStartColumn,
                 layout::Direction::LeftToRight);
}

void DrawPrintView() {
    frmTenji* window = BrailleWindow();
    if (!window) return;
    const double innerWidth = window->picTenji->width() * platform::twipsPerPixelX();
    // A larger picture at the zoom keeps the standard cell's margin at its
    // right instead of running past the page's edge.
    const int32_t grown = platform::twipsFromPixelsX(tools::kCellWidth * (zoomScale() - 1));
    drawView(*window, printImageSet(zoomScale()), layout::printStartColumn(innerWidth) - grown,
             layout::Direction::RightToLeft);
}

void ToggleBrailleView() {
    frmTenji* window = BrailleWindow();
    if (!window) return;
    // The cursor keeps its row: the frame stays where it was, over the line
    // the new page shows there.
    window->lineCursor -= window->pageTop;
    gTopLine = 0;
    if (gCheckView) {
        window->picTenji->setBackColor(Qt::white);
        gCheckView = false;
        DrawPrintView();
        window->mnuReverse->setText(kToCheckViewCaption);
        window->mnuPrint->setVisible(true);
    } else {
        window->picTenji->setBackColor(Qt::black);
        gCheckView = true;
        DrawBraillePage();
        window->mnuReverse->setText(kToPrintViewCaption);
        window->mnuPrint->setVisible(false);
    }
    window->showLineStarts();
}

}  // namespace morisora::braille
