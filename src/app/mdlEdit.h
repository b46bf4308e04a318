#pragma once
// The program's shared state and the texts shown in more than one place:
// the forms and the procedures read and write these globals directly. The
// procedures are declared beside their definitions, in the folder of their
// subsystem.
#include <QString>
#include <cstdint>

namespace morisora::mdlEdit {

// --- Braille format settings: changed only by the braille format dialog.
inline int16_t gCharsPerLine = 32;  // cells per braille line
inline int16_t gLinesPerPage = 24;  // braille lines per page
inline int16_t gPaperIndex = 0;     // 0 = A4
inline bool gFormatSet = false;
inline bool gWarnOverflow = false;  // ask once when the document passes one page

// --- The braille window.
inline int32_t gTopLine = 0;  // index of the braille line drawn next
inline int32_t gDrawX = 0;    // twips: top left corner of the next cell image
inline int32_t gDrawY = 0;
inline bool gCheckView = false;  // true while the check view is shown

// --- The conversion run.
inline int32_t gBrailleLineCount = 0;  // braille lines of the last conversion
inline bool gOverflowAsked = false;    // the overflow question was asked in this run

// --- The editor.
// True from each load of the editor window until a conversion starts: while
// it holds, the editor is the frame's only child window.
inline bool gEditorOnly = false;
// The path handed from the open dialog to the editor's load, or from the save
// dialog to the write; empty at all other times.
inline QString gFilePath;

// --- The text printout.
inline int16_t gPrintPage = 0;
inline int32_t gPrintLineHeight = 0;  // mm
inline int32_t gPrintLinesPerPage = 0;
inline int32_t gPrintBodyBottom = 0;  // mm
inline int32_t gPrintWidth = 0;       // mm

// --- Texts the program shows in more than one place.
inline const QString kAppTitle = QStringLiteral("もりそら For Windows");
inline const QString kUntitled = QStringLiteral("(無題)");
inline const QString kModified = QStringLiteral("変更あり");  // the editor's modified flag
inline const QString kTooManyForms = QStringLiteral("これ以上フォームを開くことはできません");

}  // namespace morisora::mdlEdit
