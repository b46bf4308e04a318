#pragma once
// Menus built the way the forms describe them: every menu and item carries
// its name as objectName, so tests and the frame can find it.
#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace morisora::platform {

QMenu* newMenu(QWidget* owner, const char* name, const QString& caption);
QMenu* addSubmenu(QMenu* menu, const char* name, const QString& caption);
QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {});

}  // namespace morisora::platform
