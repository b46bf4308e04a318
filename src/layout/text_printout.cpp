#include "layout/text_printout.h"

#include <cmath>

#include "layout/half_even.h"

namespace morisora::layout {
namespace {

std::u16string pageLabel(int16_t page) {
    const std::string digits = std::to_string(page);
    std::u16string label(digits.begin(), digits.end());
    return label + u"Page";
}

bool isPair(std::u16string_view text, size_t at) {
    return at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF &&
           text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
}

// The length `n`, moved on past a surrogate pair it would split: a pair is
// one character and never split across lines.
size_t wholeCharacters(std::u16string_view text, size_t n) {
    return n > 0 && isPair(text, n - 1) ? n + 1 : n;
}

struct LineBreak {
    size_t printed;   // characters of the line
    size_t consumed;  // characters removed from the text, the CR LF included
};

// Where the line at the front of `rest` ends: at its CR LF, or before the first
// character that would reach past W. A line keeps at least its first
// character, so a character wider than the line still moves the text on.
//
// A prefix is never narrower than a shorter one, so the first prefix that
// reaches past W is found by doubling the length until one does and halving
// the interval after: a line costs a few dozen measurements, not one for each
// of its characters, each of the whole prefix.
LineBreak breakLine(PrinterSurface& printer, std::u16string_view rest, size_t lineEnd,
                    double width) {
    const bool atLineEnd = lineEnd != std::u16string_view::npos;
    const size_t limit = atLineEnd ? lineEnd : rest.size();
    const auto overflows = [&](size_t length) {
        return kTextLeftEdge + printer.textWidth(rest.substr(0, length)) > width;
    };
    size_t fits = 0;  // the longest prefix known to fit
    size_t over = 0;  // the shortest prefix known to overflow, once one does
    for (size_t step = 1; fits < limit; step *= 2) {
        const size_t length = wholeCharacters(rest, std::min(fits + step, limit));
        if (overflows(length)) {
            over = length;
            break;
        }
        fits = length;
    }
    if (over == 0) return atLineEnd ? LineBreak{limit, limit + 2} : LineBreak{limit, limit};
    while (over - fits > 1) {
        const size_t length = wholeCharacters(rest, fits + (over - fits) / 2);
        if (length >= over) break;  // no whole character lies between them
        (overflows(length) ? over : fits) = length;
    }
    // `over` is now `fits` and the one character that overflowed.
    return fits == 0 ? LineBreak{over, over} : LineBreak{fits, fits};
}

// The body begins this many pitches from the top, below the header's rule.
constexpr double kBodyTopPitches = 4;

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
    const double textHeight = checkedLength(printer.textHeight(u"A"));
    state.lineHeight = roundHalfEven(textHeight * 1.5);
    // A text line of a third of a millimetre or less: every later step would
    // divide by the pitch.
    if (state.lineHeight <= 0) throw PrintError(std::u16string(kFontTooSmallReason));
    state.linesPerPage = static_cast<int32_t>(
        std::floor(checkedLength(printer.printableHeight()) / state.lineHeight));
    state.bodyBottom = state.lineHeight * state.linesPerPage;
    state.printWidth = roundHalfEven(checkedLength(printer.printableWidth() - 10));
    // The first body line stands half a pitch below the top of the body;
    // where it would reach the footer's rule no page could show it, and
    // the printout would be empty pages.
    const double p = state.lineHeight;
    if (kBodyTopPitches * p + 0.5 * p + textHeight > p * (state.linesPerPage - 1))
        throw PrintError(std::u16string(kBodyDoesNotFitReason));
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
    const double bodyTop = kBodyTopPitches * p;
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
