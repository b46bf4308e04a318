#pragma once
// The printer as a drawing surface: what the braille printout and the text
// printout ask of it. The application implements it on the system's printers;
// tests record it.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace morisora::layout {

// A printer (or a step of a printout) that cannot go on. Every operation of a
// surface that fails throws it; the printouts catch it at one place, abort the
// document and report the reason, so a failure cannot pass as a printout.
class PrintError : public std::runtime_error {
  public:
    explicit PrintError(std::u16string reason);
    // For the user, shown after the printout's own failure text.
    const std::u16string& reason() const { return reason_; }

  private:
    std::u16string reason_;
};

enum class PrintUnit {
    Twips,        // 1440 to the inch; what a fresh surface uses
    Millimetres,  // 25.4 to the inch
};

inline constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

// Positions are measured in the current unit from the top left corner of the
// printable area, y growing downwards. The first drawing operation opens the
// print document; there is no separate start.
class PrinterSurface {
  public:
    virtual ~PrinterSurface() = default;

    // Lengths read and given after this are in that unit.
    virtual void setUnit(PrintUnit unit) = 0;

    // The font of the texts printed and measured from now on. Size in points.
    virtual void setFontName(std::u16string_view name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;

    // Measures text in the current font: the advance of the whole string, and
    // the height of one text line.
    virtual double textWidth(std::u16string_view text) = 0;
    virtual double textHeight(std::u16string_view text) = 0;

    virtual double printableWidth() = 0;
    virtual double printableHeight() = 0;

    virtual double currentX() = 0;
    virtual double currentY() = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    // Prints the text with the top of its character cells at the current
    // position, then moves to the start of the next text line: x becomes 0 and
    // y grows by one text line of the current font.
    virtual void printText(std::u16string_view text) = 0;

    // The width of drawn lines, in printer dots.
    virtual void setLineWidth(int dots) = 0;
    // A straight black line; the current position stays where it was.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;

    // Paints a picture file scaled to the given box, its top left corner at
    // (x, y). A picture that cannot be read is a failure.
    virtual void paintPicture(const std::filesystem::path& picture, double x, double y,
                              double width, double height) = 0;

    virtual void newPage() = 0;
    // Sends the document to the printer; a document in which nothing was drawn
    // sends nothing. The next drawing operation opens a new document.
    virtual void endDocument() = 0;
    // Throws the document away, whatever has been drawn; nothing goes out.
    // Also when nothing was drawn, and after a failure of any operation.
    virtual void abortDocument() noexcept = 0;
};

// A length read from a surface, refused (PrintError) when it is not finite or
// too large for the whole numbers the printouts make of it.
double checkedLength(double value);

// Followed by a line break and the reason of the failure.
inline constexpr std::u16string_view kPrintFailedMessage = u"印刷できませんでした。";

enum class PrintEnd {
    Printed,      // the document was ended and sent to the printer
    MissingCell,  // a cell picture could not be loaded; the document aborted
    PageLimit,    // the text needs more pages than the page counter holds; aborted
    Failed,       // the surface or a step of the printout failed; aborted
    DoesNotFit,   // the cells would not fit the paper; nothing was drawn
};

// How a printout ended, and the warning to show unless it was printed.
struct [[nodiscard]] PrintOutcome {
    PrintEnd end = PrintEnd::Printed;
    std::u16string message;
    bool printed() const { return end == PrintEnd::Printed; }
};

// The outcome of a printout that failed with `error`.
PrintOutcome failedPrintout(const PrintError& error);

}  // namespace morisora::layout
