#pragma once
// The printout of the editor text: the editor's font, wrapped at the printable
// width, broken into pages, each page framed by a header (caption, page number)
// and a footer (application title, date) with a rule beside each. Millimetres.
#include <cstdint>
#include <string>
#include <string_view>

#include "layout/printer_surface.h"

namespace morisora::layout {

// The page metrics and the page counter, kept by the caller and set afresh by
// every printout.
struct TextPrintState {
    int16_t& printPage;     // the page being printed, 1 for the first
    int32_t& lineHeight;    // p, the line pitch in whole millimetres
    int32_t& linesPerPage;  // L, the whole pitches in the printable height
    int32_t& bodyBottom;    // p × L
    int32_t& printWidth;    // W, the printable width less 10 mm
};

struct TextPrintJob {
    std::u16string_view text;      // the editor text, lines broken by CR LF
    std::u16string_view caption;   // the editor window's caption
    std::u16string_view fontName;  // the editor's font
    double fontSize = 0;           // in points
    std::u16string_view title;     // the application title
    std::u16string_view date;      // today, in the locale's short format
};

inline constexpr int32_t kTextLeftEdge = 10;  // mm
inline constexpr int kFrameLineWidth = 3;     // printer dots
inline constexpr int16_t kLastPrintPage = 32767;

inline constexpr std::u16string_view kPageLimitMessage =
    u"印刷が32767ページを超えるため印刷を中止します。テキストを分けて印刷してください。";
// The reason given when the editor's font is too small to give a line pitch.
inline constexpr std::u16string_view kFontTooSmallReason =
    u"フォントが小さすぎるため、行の間隔が 0 mm になります。";

// The reason given when a body line would not fit between the header and
// the footer (a large font on the paper): nothing is printed.
inline constexpr std::u16string_view kBodyDoesNotFitReason =
    u"フォントが大きすぎるため、本文の行がヘッダーとフッターの間に入りません。"
    u"フォントを小さくしてから印刷してください。";

// The text needs a page after page 32767.
class PageLimitError : public PrintError {
  public:
    PageLimitError();
};

// Sets the printer font and the unit, and computes p, L, p × L and W.
// Throws PrintError when p comes out as 0 mm, or when a body line, drawn
// where the body begins, would reach the footer's rule.
void SetUpTextPrinter(PrinterSurface& printer, std::u16string_view fontName, double fontSize,
                      TextPrintState& state);

// The header and the footer of the current page, in bold italic.
void PrintPageFrame(PrinterSurface& printer, const TextPrintJob& job, const TextPrintState& state);

// The lines of the text, starting and framing new pages as they fill. Every
// page holds at least one line and every line at least one character, so the
// body ends whatever the font. Throws PageLimitError past page 32767.
void PrintTextBody(PrinterSurface& printer, const TextPrintJob& job, TextPrintState& state);

// The whole printout, ended and sent on success. On any failure the document
// is aborted, so nothing half-printed goes out, and the outcome says why.
PrintOutcome PrintTextDocument(PrinterSurface& printer, const TextPrintJob& job,
                               TextPrintState& state);

}  // namespace morisora::layout
