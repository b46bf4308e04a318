// The page drawing of the braille window in its two views, and the toggle
// between them.
#include "app/mdlEdit.h"
#include "braille/braille_commands.h"
#include "braille/cell_picture.h"
#include "braille/frmTenji.h"
#include "layout/braille_layout.h"
#include "layout/braille_printout.h"
#include "platform/loaded_windows.h"
#include "platform/message_box.h"
#include "platform/twips.h"

namespace morisora::braille {
namespace {

using namespace mdlEdit;

void drawView(frmTenji& window, const std::filesystem::path& imageSet, int32_t startColumn,
              layout::Direction direction) {
    window.picTenji->cls();
    bool drawn = false;
    {
        // The canvas lets go of the page before any message box is shown.
        PictureBoxCanvas canvas(*window.picTenji, window.imgTenji);
        drawn = layout::drawPage(window.lstCompText, imageSet, startColumn, direction,
                                 window.lstTenji, {gTopLine, gDrawX, gDrawY}, canvas);
    }
    if (!drawn)
        platform::msgBox(QString::fromUtf16(layout::kMissingCellMessage.data(),
                                            layout::kMissingCellMessage.size()),
                         platform::MsgButtons::Ok, platform::MsgIcon::Warning, kAppTitle);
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
        drawView(*window, checkImageSet(), layout::kCheckStartColumn,
                 layout::Direction::LeftToRight);
}

void DrawPrintView() {
    frmTenji* window = BrailleWindow();
    if (!window) return;
    const double innerWidth = window->picTenji->width() * platform::twipsPerPixelX();
    drawView(*window, printImageSet(), layout::printStartColumn(innerWidth),
             layout::Direction::RightToLeft);
}

void ToggleBrailleView() {
    frmTenji* window = BrailleWindow();
    if (!window) return;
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
}

}  // namespace morisora::braille
