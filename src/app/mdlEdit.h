#pragma once
// The program's shared state and module procedures: the forms read and write
// these globals directly, and their event handlers call these procedures.
// Procedures are defined beside the subsystem they belong to.
#include <QString>
#include <cstdint>

namespace morisora {
class frmMain;
class frmEdit;
}  // namespace morisora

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

// --- The conversion command, the braille window's views and the braille
// format dialog (braille/).
void ConvertToBraille();
void DrawBraillePage();  // the page in the current view, from gTopLine
void DrawCheckView();
void DrawPrintView();
void ToggleBrailleView();
void ShowBrailleFormat();  // opens the braille format dialog, or brings it forward
void LoadBrailleFormat();
void ApplyBrailleFormat();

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

// --- The forms, as the procedures reach them.
frmMain* MainForm();      // the frame; nullptr before it loads or after it unloads
frmEdit* ActiveEditor();  // the frame's active child when that is the editor

// --- Start-up, the single-document rule, exit, version (app/).
void NewDocument();
void ExitApplication();
void ShowVersionInfo();

// --- Text document files (editor/).
void OpenDocument();
void SaveDocument();
void SaveDocumentAs();
// Throws text::FileError when the file cannot be written; the file on disk
// is then as it was.
void WriteDocumentFile(const QString& path);

// --- Printing (printing/, braille/braille_print.h).
// The printer setup dialog; its choice serves the braille and the text printout.
void ShowPrinterSetup();
// The print command of the editor: the print dialog, then the whole text.
// Cancel ends it silently.
void PrintTextCommand();
// The text of the active editor on the current printer; a printout that
// fails is aborted and its reason shown.
void PrintTextDocument();

// --- Editing commands (editor/): cut, copy and paste on txtEdit of the
// frame's active child; nothing happens when that is not the editor.
void CutText();
void CopyText();
void PasteText();

}  // namespace morisora::mdlEdit
