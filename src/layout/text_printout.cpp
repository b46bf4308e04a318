#include "layout/text_printout.h"

#include <cmath>

#include "layout/braille_layout.h"

namespace morisora::layout {
namespace {

std::u16string pageLabel(int16_t page) {
    const std::string digits = std::to_string(page);
    std::u16string label(digits.begin(), digits.end());
    return label + u"Page";
}

// One character: a surrogate pair is never split across lines.
size_t characterLength(std::u16string_view text, size_t at) {
    const bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF &&
                      text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
    return pair ? 2 : 1;
}

struct LineBreak {
    size_t printed;   // characters of the line
    size_t consumed;  // characters removed from the text, the CR LF included
};

// Where the line at the front of `rest` ends: at its CR LF, or before the first
// character that would reach past W. A line keeps at least its first
// character, so a character wider than the line still moves the text on.
LineBreak breakLine(PrinterSurface& printer, std::u16string_view rest, size_t lineEnd,
                    double width) {
    size_t i = 0;
    while (i < rest.size()) {
        if (i == lineEnd) return {i, i + 2};
        const size_t next = i + characterLength(rest, i);
        if (kTextLeftEdge + printer.textWidth(rest.substr(0, next)) > width)
            return i == 0 ? LineBreak{next, next} : LineBreak{i, i};
        i = next;
    }
    return {i, i};
}

void printLine(PrinterSurface& printer, std::u16string_view line, double pitch) {
    printer.setCurrentX(kTextLeftEdge);
    printer.setCurrentY(printer.currentY() + pitch * 0.5);
    printer.printText(line);
}

}  // namespace

PageLimitError::PageLimitError() : PrintError(std::u16string(kPageLimitMessage)) {}

void SetUpTextPrinter(PrinterSurface& printer, std::u16string_view fontName, double fontSize,
                      TextPrintState& state) {
    printer.setFontName(fontName);
    printer.setFontSize(fontSize);
    printer.setUnit(PrintUnit::Millimetres);
    state.lineHeight = roundHalfEven(checkedLength(printer.textHeight(u"A") * 1.5));
    // A text line of a third of a millimetre or less: every later step would
    // divide by the pitch.
    if (state.lineHeight <= 0) throw PrintError(std::u16string(kFontTooSmallReason));
    state.linesPerPage = static_cast<int32_t>(
        std::floor(checkedLength(printer.printableHeight()) / state.lineHeight));
    state.bodyBottom = state.lineHeight * state.linesPerPage;
    state.printWidth = roundHalfEven(checkedLength(printer.printableWidth() - 10));
}

void PrintPageFrame(PrinterSurface& printer, const TextPrintJob& job, const TextPrintState& state) {
    const double p = state.lineHeight;
    const double w = state.printWidth;
    const double footer = p * (state.linesPerPage - 1);
    printer.setFontBold(true);
    printer.setFontItalic(true);
    printer.setLineWidth(kFrameLineWidth);

    printer.setCurrentX(kTextLeftEdge);
    printer.setCurrentY(p);
    printer.printText(job.caption);
    const std::u16string label = pageLabel(state.printPage);
    printer.setCurrentX(w - printer.textWidth(label));
    printer.setCurrentY(p);
    printer.printText(label);
    printer.drawLine(kTextLeftEdge, 2 * p, w, 2 * p);

    printer.setCurrentX(kTextLeftEdge);
    printer.setCurrentY(footer);
    printer.printText(job.title);
    printer.setCurrentX(w - printer.textWidth(job.date));
    printer.setCurrentY(footer);
    printer.printText(job.date);
    const double rule = state.bodyBottom - p;
    printer.drawLine(kTextLeftEdge, rule, w, rule);

    printer.setFontBold(false);
    printer.setFontItalic(false);
}

void PrintTextBody(PrinterSurface& printer, const TextPrintJob& job, TextPrintState& state) {
    const std::u16string_view text = job.text;
    const double p = state.lineHeight;
    const double bodyTop = 4 * p;
    const double lastLineStart = p * (state.linesPerPage - 4);
    const double width = state.printWidth;

    printer.setCurrentY(bodyTop);
    // With fewer than 8 pitches to a page the page-break test holds at the top
    // of every page; a fresh page therefore always takes its first line.
    bool pageHasLine = false;
    size_t pos = 0;
    size_t lineEnd = text.find(u"\r\n");  // the first CR LF at or after pos
    while (pos < text.size()) {
        if (pageHasLine && printer.currentY() > lastLineStart) {
            if (state.printPage == kLastPrintPage) throw PageLimitError();
            printer.newPage();
            ++state.printPage;
            PrintPageFrame(printer, job, state);
            printer.setCurrentY(bodyTop);
            pageHasLine = false;
        }
        if (lineEnd != std::u16string_view::npos && lineEnd < pos)
            lineEnd = text.find(u"\r\n", pos);
        const std::u16string_view rest = text.substr(pos);
        const size_t restEnd = lineEnd == std::u16string_view::npos ? lineEnd : lineEnd - pos;
        const LineBreak line = breakLine(printer, rest, restEnd, width);
        printLine(printer, rest.substr(0, line.printed), p);
        pageHasLine = true;
        pos += line.consumed;
    }
}

PrintOutcome PrintTextDocument(PrinterSurface& printer, const TextPrintJob& job,
                               TextPrintState& state) {
    try {
        SetUpTextPrinter(printer, job.fontName, job.fontSize, state);
        state.printPage = 1;
        PrintPageFrame(printer, job, state);
        PrintTextBody(printer, job, state);
        printer.endDocument();
        return {};
    } catch (const PageLimitError&) {
        printer.abortDocument();
        return {PrintEnd::PageLimit, std::u16string(kPageLimitMessage)};
    } catch (const PrintError& e) {
        printer.abortDocument();
        return failedPrintout(e);
    } catch (...) {
        printer.abortDocument();
        throw;
    }
}

}  // namespace morisora::layout
