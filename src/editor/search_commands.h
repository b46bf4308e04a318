#pragma once
// What the buttons of the search and replace dialogs do to the editor's
// text box. Each press reads the box's text and selection afresh.
#include <QString>
#include <cstddef>

#include "platform/text_box.h"

namespace morisora::editor {

inline const QString kSearchDone = QStringLiteral("文書の検索が終わりました");
inline const QString kReplaceDone = QStringLiteral("文書の検索と置換が終わりました");

// The dialog's fields at the press.
struct SearchRequest {
    QString searchText;    // txtSearch
    bool exact = false;    // chkKubetu
    bool fromTop = false;  // chkTop
};

enum class PressResult {
    Found,        // the hit is selected
    NotFound,     // the message was shown; the selection is as it was
    EmptySearch,  // nothing to look for: the message was shown, nothing changed
};

// Search and Next: selects the next hit, or shows notFoundMessage.
PressResult searchNext(platform::TextBox& box, const SearchRequest& request,
                       const QString& notFoundMessage);

// Replace: replaces the selection if it equals the search text, then selects
// the next hit, or shows the replace dialog's message.
PressResult replaceNext(platform::TextBox& box, const SearchRequest& request,
                        const QString& replacement);

// Replace All: Replace until nothing more is found, as one undo step, then
// the message once. Returns the number of replacements.
std::size_t replaceAll(platform::TextBox& box, const SearchRequest& request,
                       const QString& replacement);

// Gives the box the keyboard focus, bringing its window to the front.
void focusTextBox(platform::TextBox& box);

}  // namespace morisora::editor
