#pragma once
// The program's shared state and the texts shown in more than one place:
// the forms and the procedures read and write these globals directly. The
// procedures are declared beside their definitions, in the folder of their
// subsystem.
#include <QString>
#include <cstdint>

#include "conversion/braille_format.h"

namespace morisora::mdlEdit {

// Every global with its value at the program's start.
struct Globals {
    // --- Braille format settings: changed only by the braille format dialog.
    int16_t charsPerLine = conversion::kDefaultCharsPerLine;  // cells per braille line
    int16_t linesPerPage = conversion::kDefaultLinesPerPage;  // braille lines per page
    int16_t paperIndex = 0;                                   // 0 = A4
    bool formatSet = false;
    bool warnOverflow = false;  // ask once when the document passes one page

    // --- The braille window.
    int32_t topLine = 0;  // index of the braille line drawn next
    int32_t drawX = 0;    // twips: top left corner of the next cell image
    int32_t drawY = 0;
    bool checkView = false;  // true while the check view is shown

    // --- The conversion run.
    int32_t brailleLineCount = 0;  // braille lines of the last conversion
    bool overflowAsked = false;    // the overflow question was asked in this run
    // Write the standard notation; read from what the last run remembered.
    bool standardNotation = false;

    // --- The editor.
    // True from each load of the editor window until a conversion starts:
    // while it holds, the editor is the frame's only child window.
    bool editorOnly = false;
    // The path handed from the open dialog to the editor's load, or from the
    // save dialog to the write; empty at all other times.
    QString filePath;

    // --- The text printout.
    int16_t printPage = 0;
    int32_t printLineHeight = 0;  // mm
    int32_t printLinesPerPage = 0;
    int32_t printBodyBottom = 0;  // mm
    int32_t printWidth = 0;       // mm
};

inline Globals globals;

// Every global back to its value at the program's start: the start-up and
// the test fixtures call it.
inline void resetGlobals() {
    globals = Globals{};
}

// The globals under the names the procedures use.
inline int16_t& gCharsPerLine = globals.charsPerLine;
inline int16_t& gLinesPerPage = globals.linesPerPage;
inline int16_t& gPaperIndex = globals.paperIndex;
inline bool& gFormatSet = globals.formatSet;
inline bool& gWarnOverflow = globals.warnOverflow;
inline int32_t& gTopLine = globals.topLine;
inline int32_t& gDrawX = globals.drawX;
inline int32_t& gDrawY = globals.drawY;
inline bool& gCheckView = globals.checkView;
inline int32_t& gBrailleLineCount = globals.brailleLineCount;
inline bool& gOverflowAsked = globals.overflowAsked;
inline bool& gStandardNotation = globals.standardNotation;
inline bool& gEditorOnly = globals.editorOnly;
inline QString& gFilePath = globals.filePath;
inline int16_t& gPrintPage = globals.printPage;
inline int32_t& gPrintLineHeight = globals.printLineHeight;
inline int32_t& gPrintLinesPerPage = globals.printLinesPerPage;
inline int32_t& gPrintBodyBottom = globals.printBodyBottom;
inline int32_t& gPrintWidth = globals.printWidth;

// --- Texts the program shows in more than one place.
inline const QString kAppTitle = QStringLiteral("もりそら For Windows");
inline const QString kUntitled = QStringLiteral("(無題)");
inline const QString kModified = QStringLiteral("変更あり");  // the editor's modified flag
inline const QString kTooManyForms = QStringLiteral("これ以上フォームを開くことはできません");

}  // namespace morisora::mdlEdit
