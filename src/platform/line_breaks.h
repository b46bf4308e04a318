#pragma once
// The rest of the program sees a text box's text with CR LF line breaks, as
// the Windows text box holds it; Qt's editor holds "\n". These convert at
// that one boundary, by the document text's rules (text/document_text.h).
#include <QString>

namespace morisora::platform {

// CR LF, a lone CR and a lone LF each become "\n".
QString toEditorBreaks(const QString& text);

// Each "\n", and each paragraph or line separator (U+2029, U+2028: Qt's
// editor makes the latter for Shift+Enter), becomes CR LF.
QString toCrLf(const QString& editorText);

}  // namespace morisora::platform
