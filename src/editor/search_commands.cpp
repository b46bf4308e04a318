#include "editor/search_commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <string_view>

#include "app/mdlEdit.h"
#include "platform/line_breaks.h"
#include "platform/message_box.h"
#include "text/replace.h"

namespace morisora::editor {
namespace {

std::u16string_view view(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// The search and replacement texts with their breaks as the box's text has
// them (CR LF), so that positions found in that text stay true after a
// replacement and no hit begins or ends inside a CR LF.
QString crLfForm(const QString& s) {
    return platform::toCrLf(s);
}

text::Selection selectionOf(const platform::TextBox& box) {
    return {static_cast<std::size_t>(box.SelStart()), static_cast<std::size_t>(box.SelLength())};
}

void select(platform::TextBox& box, const text::Selection& s) {
    box.select(static_cast<int32_t>(s.start), static_cast<int32_t>(s.length));
}

void tell(const QString& message) {
    platform::msgBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                     mdlEdit::kAppTitle);
}

// One press's view of the box and the dialog, kept alive while the text
// services look at it.
struct Press {
    Press(const platform::TextBox& box, const SearchRequest& request)
        : text(box.Text()), searchText(crLfForm(request.searchText)), selection(selectionOf(box)) {
        options.searchText = view(searchText);
        options.mode = request.exact ? text::CompareMode::Exact : text::CompareMode::Text;
        options.fromTop = request.fromTop;
    }
    Press(const Press&) = delete;  // options looks into searchText
    Press& operator=(const Press&) = delete;
    QString text;
    QString searchText;
    text::Selection selection;
    text::SearchOptions options;
};

// Puts the new text into the box in one edit, so that it is one undo step.
// Only the stretch between the first and the last difference is rewritten,
// so the view keeps its place; the cuts never fall inside a CR LF, which
// both texts hold only whole. A replacement by the same text still changes
// the document (the last replacement is written again), as replacing does.
void rewrite(platform::TextBox& box, std::u16string_view before, std::u16string_view after,
             std::size_t replacementLength, std::size_t caret) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first -
        before.begin());
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head == before.size() && tail == 0 && before.size() == after.size()) {
        head = caret - replacementLength;
        tail = before.size() - caret;
    }
    if (head > 0 && before[head - 1] == u'\r') --head;
    if (tail > 0 && before[before.size() - tail] == u'\n') --tail;
    box.select(static_cast<int32_t>(head), static_cast<int32_t>(before.size() - head - tail));
    box.setSelText(QString(reinterpret_cast<const QChar*>(after.data() + head),
                           static_cast<qsizetype>(after.size() - head - tail)));
}

}  // namespace

PressResult searchNext(platform::TextBox& box, const SearchRequest& request,
                       const QString& notFoundMessage) {
    const Press press(box, request);
    if (press.searchText.isEmpty()) {
        tell(notFoundMessage);
        return PressResult::EmptySearch;
    }
    const auto hit = text::findNext(view(press.text), press.selection, press.options);
    if (!hit) {
        tell(notFoundMessage);
        return PressResult::NotFound;
    }
    // The hit as it stands in the text: a text-mode hit may be longer or
    // shorter than the search text (ｶﾞ for ガ).
    select(box, *hit);
    return PressResult::Found;
}

PressResult replaceNext(platform::TextBox& box, const SearchRequest& request,
                        const QString& replacement) {
    const Press press(box, request);
    if (press.searchText.isEmpty()) {
        tell(kReplaceDone);
        return PressResult::EmptySearch;
    }
    const QString with = crLfForm(replacement);
    const auto outcome =
        text::replaceNext(view(press.text), press.selection, press.options, view(with));
    if (outcome.replaced) box.setSelText(with);
    if (!outcome.hit) {
        tell(kReplaceDone);
        return PressResult::NotFound;
    }
    select(box, *outcome.hit);
    return PressResult::Found;
}

std::size_t replaceAll(platform::TextBox& box, const SearchRequest& request,
                       const QString& replacement) {
    const Press press(box, request);
    if (press.searchText.isEmpty()) {
        tell(kReplaceDone);
        return 0;
    }
    const QString with = crLfForm(replacement);
    const auto result =
        text::replaceAll(view(press.text), press.selection, press.options, view(with));
    if (result.count > 0) {
        rewrite(box, view(press.text), result.text, with.size(), result.selection.start);
        select(box, result.selection);
    }
    tell(kReplaceDone);
    return result.count;
}

void focusTextBox(platform::TextBox& box) {
    QWidget* window = box.window();
    // Activated, not raised: the dialog, owned by the frame, stays in front.
    window->activateWindow();
    for (QWidget* w = box.parentWidget(); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
            break;
        }
    }
    box.setFocus(Qt::OtherFocusReason);
}

}  // namespace morisora::editor
