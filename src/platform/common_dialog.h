#pragma once
// The common dialog object: one instance on the frame keeps its values from
// one use to the next, and shows the open, save, print, print-setup, colour
// and font dialogs through a backend (Qt dialogs, or a scripted double).
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <optional>

namespace morisora::platform {

// Flag values as the dialogs' callers write them.
namespace cdl {
// open and save
inline constexpr int32_t OFNReadOnly = 0x1;  // in: tick the box; out: the box was ticked
inline constexpr int32_t OFNOverwritePrompt = 0x2;
inline constexpr int32_t OFNHideReadOnly = 0x4;
inline constexpr int32_t OFNPathMustExist = 0x800;
inline constexpr int32_t OFNFileMustExist = 0x1000;
// colour
inline constexpr int32_t CCRGBInit = 0x1;
inline constexpr int32_t CCFullOpen = 0x2;
inline constexpr int32_t CCShowHelp = 0x8;
// font
inline constexpr int32_t CFScreenFonts = 0x1;
inline constexpr int32_t CFPrinterFonts = 0x2;
inline constexpr int32_t CFEffects = 0x100;
// print
inline constexpr int32_t PDNoSelection = 0x4;
inline constexpr int32_t PDNoPageNums = 0x8;
inline constexpr int32_t PDPrintSetup = 0x40;
inline constexpr int32_t PDUseDevModeCopies = 0x40000;
inline constexpr int32_t PDHidePrintToFile = 0x100000;
}  // namespace cdl

// Thrown by a Show... call that was cancelled in cancel-as-error mode; the
// command catches it at its boundary and ends silently.
class DialogCancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "common dialog cancelled"; }
};

struct FileDialogSetup {
    QString title;
    QString filter;  // "description|patterns|description|patterns..."
    QString fileName;
    int32_t flags = 0;
};

struct OpenDialogResult {
    QString fileName;  // full path
    bool readOnly = false;
};

struct FontValues {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
};

struct PrintValues {
    int32_t flags = 0;
    int16_t copies = 1;
    int16_t fromPage = 0;
    int16_t toPage = 0;
    int16_t min = 0;
    int16_t max = 0;
};

class CommonDialogBackend {
  public:
    virtual ~CommonDialogBackend() = default;
    // Each returns nothing (or false) when the user cancelled.
    virtual std::optional<OpenDialogResult> showOpen(const FileDialogSetup& setup) = 0;
    virtual std::optional<QString> showSave(const FileDialogSetup& setup) = 0;
    virtual std::optional<QColor> showColor(const QColor& initial, int32_t flags) = 0;
    virtual std::optional<FontValues> showFont(const FontValues& initial, int32_t flags) = 0;
    virtual bool showPrint(PrintValues& values) = 0;
    virtual bool showPrintSetup(int32_t flags) = 0;
};

// nullptr puts the Qt dialogs back.
void setCommonDialogBackend(CommonDialogBackend* backend);
CommonDialogBackend& commonDialogBackend();

// "desc|*.a;*.b|..." as Qt name filters: "desc (*.a *.b)".
QStringList qtNameFilters(const QString& filter);

class CommonDialog {
  public:
    // The control's properties, named as its users know them.
    bool CancelError = false;
    int32_t Flags = 0;
    QString Filter;
    QString DialogTitle;
    QString FileName;
    QColor Color{Qt::black};
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    int16_t Copies = 1;
    int16_t FromPage = 0;
    int16_t ToPage = 0;
    int16_t Min = 0;
    int16_t Max = 0;

    // Each returns true on OK. On Cancel it throws DialogCancelled in
    // cancel-as-error mode and returns false otherwise, changing nothing.
    bool ShowOpen();     // FileName and the read-only bit of Flags come back
    bool ShowSave();     // FileName comes back
    bool ShowColor();    // Color comes back
    bool ShowFont();     // FontName, FontSize, FontBold, FontItalic come back
    bool ShowPrinter();  // the print dialog, or print setup when Flags has PDPrintSetup

  private:
    bool cancelled();
    FileDialogSetup fileSetup() const;
};

}  // namespace morisora::platform
