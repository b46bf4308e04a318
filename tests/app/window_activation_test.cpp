// The modeless dialogs the menus open take the keyboard at once: what the
// user types next goes to the dialog, never into the document behind it.
#include <QApplication>
#include <QTimer>

#include "app/frmVar.h"
#include "braille/frmTenStyle.h"
#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

// Also run on X11 (tests/gui.cmake): the offscreen platform activates every
// window it shows, so only a real window system shows a window left inactive.
using WindowActivationTest = AppTest;

struct OpenedByMenu {
    const char* name;
    QAction* frmEdit::*item;
    const char* form;
    const char* typed;  // what the user types next
    bool closes;        // whether that ends the dialog
};

TEST_F(WindowActivationTest, AMenuDialogOpensActivatedAndTakesWhatIsTypedNext) {
    const OpenedByMenu cases[] = {
        {"version, then Enter presses OK", &frmEdit::mnuVar, "frmVar", "\r", true},
        {"braille format, then 12", &frmEdit::mnuTenStyle, "frmTenStyle", "12", false},
    };
    for (const OpenedByMenu& c : cases) {
        SCOPED_TRACE(c.name);
        editor()->txtEdit->setText(QStringLiteral("てんじ"));
        editor()->txtEdit->setFocus();
        (editor()->*c.item)->trigger();
        QWidget* dialog = loadedForm(QString::fromLatin1(c.form));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->window(), dialog);
        for (const char* k = c.typed; *k; ++k) {
            if (*k == '\r')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClick(QApplication::focusWidget(), *k);
        }
        settle();
        EXPECT_EQ(editor()->txtEdit->Text(), QStringLiteral("てんじ"));
        if (c.closes) {
            // The keyboard is back with the window the dialog came from.
            EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == frame; }));
        }
        EXPECT_EQ(loadedForm(QString::fromLatin1(c.form)) == nullptr, c.closes);
        if (QWidget* open = loadedForm(QString::fromLatin1(c.form))) open->close();
        settle();
        EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    }
}

// A real message box, closed as the user would: the keyboard is back with
// the frame afterwards, so the next Alt+F reaches its menu.
TEST_F(WindowActivationTest, AfterAMessageBoxTheWindowBehindItHasTheKeyboard) {
    platform::setMessageBoxBackend(nullptr);
    QTimer::singleShot(300, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    platform::msgBox(QStringLiteral("てすと"));
    platform::setMessageBoxBackend(&boxes);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == frame; }));
}

}  // namespace
}  // namespace morisora::testing
