#include "platform/line_breaks.h"

#include "text/document_text.h"

namespace morisora::platform {
namespace {

std::u16string_view view(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())};
}

}  // namespace

QString toEditorBreaks(const QString& text) {
    // Only a CR is ever rewritten: without one the text is shared, not copied.
    if (!text.contains(u'\r')) return text;
    return QString::fromStdU16String(text::withLfBreaks(view(text)));
}

QString toCrLf(const QString& editorText) {
    return QString::fromStdU16String(text::withCrLfBreaks(view(editorText)));
}

}  // namespace morisora::platform
