#pragma once
// The editor's module procedures: its text document files and cut, copy and
// paste on the text box of the frame's active child.
#include <QString>

namespace morisora {
class frmEdit;
}  // namespace morisora

namespace morisora::editor {

// The frame's active child when that is the editor, else nullptr.
frmEdit* ActiveEditor();

void OpenDocument();
void SaveDocument();
void SaveDocumentAs();
// Throws text::FileError when the file cannot be written; the file on disk
// is then as it was.
void WriteDocumentFile(const QString& path);

// Nothing happens when the active child is not the editor.
void CutText();
void CopyText();
void PasteText();

}  // namespace morisora::editor
