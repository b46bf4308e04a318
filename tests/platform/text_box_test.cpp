#include "platform/text_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "platform/line_breaks.h"

namespace morisora::platform {
namespace {

struct BreakCase {
    const char* name;
    QString given;     // as the rest of the program hands it over
    QString editor;    // as Qt's editor holds it
    QString readBack;  // as the rest of the program gets it back
};

TEST(LineBreaksTest, EveryKindOfBreakComesBackAsCrLf) {
    const BreakCase cases[] = {
        {"empty", "", "", ""},
        {"no break", "abc", "abc", "abc"},
        {"crlf", "a\r\nb", "a\nb", "a\r\nb"},
        {"lone cr", "a\rb", "a\nb", "a\r\nb"},
        {"lone lf", "a\nb", "a\nb", "a\r\nb"},
        {"cr cr lf", "a\r\r\nb", "a\n\nb", "a\r\n\r\nb"},
        {"lf cr", "a\n\rb", "a\n\nb", "a\r\n\r\nb"},
        {"trailing crlf", "a\r\n", "a\n", "a\r\n"},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toEditorBreaks(c.given), c.editor);
        EXPECT_EQ(toCrLf(toEditorBreaks(c.given)), c.readBack);

        TextBox box;
        box.setText(c.given);
        EXPECT_EQ(box.Text(), c.readBack);
        EXPECT_EQ(box.isTextEmpty(), c.readBack.isEmpty());
    }
}

TEST(TextBoxTest, TextIsGivenBackExactlyWithSpecialCharacters) {
    TextBox box;
    const QString text = QStringLiteral("a\u00a0b\tc\u3000d\r\n\u0001e");
    box.setText(text);
    EXPECT_EQ(box.Text(), text);
}

TEST(TextBoxTest, ShiftEnterIsALineBreakLikeEnter) {
    TextBox box;
    box.show();
    QTest::keyClicks(&box, QStringLiteral("a"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, QStringLiteral("b"));
    EXPECT_EQ(box.Text(), QStringLiteral("a\r\nb"));
}

TEST(TextBoxTest, TheLockStopsTypingOnly) {
    TextBox box;
    box.setText(QStringLiteral("abc"));
    box.setLocked(true);
    box.show();
    QTest::keyClicks(&box, QStringLiteral("x"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    // The caret still moves and selects, for the commands that use it.
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("a"));
    box.setText(QStringLiteral("set by a command"));
    EXPECT_EQ(box.Text(), QStringLiteral("set by a command"));
}

TEST(TextBoxTest, MenuShortcutsAreLetThroughToTheMenuItems) {
    QWidget window;
    auto* box = new TextBox(&window);
    QAction paste(&window);
    paste.setShortcut(Qt::CTRL | Qt::Key_V);
    window.addAction(&paste);
    int pasted = 0;
    QObject::connect(&paste, &QAction::triggered, [&] { ++pasted; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    // Without the claim the box handles Ctrl+V itself.
    QTest::keySequence(box, Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(pasted, 0);
    box->setMenuShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V)});
    QTest::keySequence(box, Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(pasted, 1);
}

}  // namespace
}  // namespace morisora::platform
