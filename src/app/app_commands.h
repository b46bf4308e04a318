#pragma once
// The frame's procedures: start-up's new document under the single-document
// rule, the end of the application and the version dialog.

namespace morisora {
class frmMain;
}  // namespace morisora

namespace morisora::app {

// The frame; nullptr before it loads or after it unloads.
frmMain* MainForm();

void NewDocument();
void ExitApplication();
// Shows the version dialog activated, or brings the open one forward.
void ShowVersionInfo();

}  // namespace morisora::app
