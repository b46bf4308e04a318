#pragma once
// The editor's commands on its text box: select all, the character-class
// conversions of the selection, and the font and colour dialogs. Cut, copy
// and paste are the module procedures CutText, CopyText and PasteText.
#include "platform/common_dialog.h"
#include "platform/text_box.h"
#include "text/char_class.h"

namespace morisora::editor {

void selectAll(platform::TextBox& box);

// Replaces the selection with its conversion (one undo step); the caret ends
// behind it. With nothing selected nothing changes.
void convertSelection(platform::TextBox& box, text::CharConversion conversion);

// The font and colour dialogs through the common dialog. Cancel, or any
// failure on the way, ends the command silently with nothing more changed.
void chooseFont(platform::TextBox& box, platform::CommonDialog& dialog);
void chooseForeColor(platform::TextBox& box, platform::CommonDialog& dialog);
void chooseBackColor(platform::TextBox& box, platform::CommonDialog& dialog);

}  // namespace morisora::editor
