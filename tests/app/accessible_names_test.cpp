#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "app/app_commands.h"
#include "app/frmVar.h"
#include "braille/braille_commands.h"
#include "braille/frmTenStyle.h"
#include "editor/frmEdit.h"
#include "editor/frmReplace.h"
#include "editor/frmSearch.h"
#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

// What a screen reader would say of every control a person can reach: a
// window or control without a name is read as its kind alone.
QStringList unnamedIn(QWidget* form) {
    QStringList unnamed;
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(form) && w != form) continue;
        const bool reachable =
            w == form || w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w);
        if (!reachable) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return unnamed;
}

QStringList unnamedMenuItems(const QList<QAction*>& actions) {
    QStringList unnamed;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        if (a->text().remove(u'&').trimmed().isEmpty()) unnamed << a->objectName();
        if (a->menu()) unnamed << unnamedMenuItems(a->menu()->actions());
    }
    return unnamed;
}

TEST_F(AppTest, EveryFormControlAndMenuItemHasAnAccessibleName) {
    EXPECT_EQ(unnamedMenuItems(frame->menuBar()->actions()), QStringList());
    EXPECT_EQ(unnamedIn(editor()), QStringList());
    editor()->txtEdit->setText(QStringLiteral("あ"));
    editor()->mnuSearch->trigger();
    editor()->mnuReplace->trigger();
    braille::ShowBrailleFormat();
    app::ShowVersionInfo();
    settle();
    int forms = 0;
    QList<QWidget*> all = QApplication::topLevelWidgets() + frame->findChildren<QWidget*>();
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (QWidget* form : all) {
        if (qobject_cast<frmSearch*>(form) || qobject_cast<frmReplace*>(form) ||
            qobject_cast<frmTenStyle*>(form) || qobject_cast<frmVar*>(form)) {
            ++forms;
            EXPECT_EQ(unnamedIn(form), QStringList()) << form->objectName().toStdString();
        }
    }
    EXPECT_EQ(forms, 4);
}

}  // namespace
}  // namespace morisora::testing
