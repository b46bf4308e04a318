#pragma once
// The application as a whole: its title and ending it at once.
#include <QString>
#include <functional>

namespace morisora::platform {

// The title of every message box that names none, and the frame's caption.
const QString& applicationTitle();
void setApplicationTitle(const QString& title);

// Unloads every loaded window without asking anything and leaves the event
// loop. Tests replace the last step so the test process goes on.
void endApplication();
void setEndApplicationHook(std::function<void()> hook);  // empty: QCoreApplication::exit

// Loads Qt's own Japanese texts (file dialog buttons and the like).
void installJapaneseQtTranslations();

}  // namespace morisora::platform
