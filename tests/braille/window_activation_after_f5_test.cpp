// After the message boxes of F5 the braille window is the active one, so
// that its keys (Ctrl+R) work without a click. Also run on X11
// (tests/gui.cmake): only a real window system gives the keyboard back to
// whichever window it likes after a box.
#include <QApplication>

#include "braille_fixture.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

struct AfterBoxes {
    const char* name;
    bool warnOverflow;
    QString text;
};

using WindowActivationAfterF5Test = BrailleTest;

TEST_F(WindowActivationAfterF5Test, TheBrailleWindowHasTheKeyboardAfterTheRunsMessageBoxes) {
    const AfterBoxes cases[] = {
        // ア has no picture in the test set.
        {"a missing cell picture", false, QStringLiteral("あア")},
        {"Yes at the overflow question", true, QStringLiteral("あ\r\nい\r\nう")},
    };
    boxes.takeTheKeyboard(true);
    for (const AfterBoxes& c : cases) {
        SCOPED_TRACE(c.name);
        mdlEdit::gWarnOverflow = c.warnOverflow;
        mdlEdit::gLinesPerPage = c.warnOverflow ? 2 : mdlEdit::gLinesPerPage;
        boxes.answer(c.warnOverflow ? MsgAnswer::Yes : MsgAnswer::Ok);
        convert(c.text);
        ASSERT_EQ(boxes.shown().size(), 1u);
        boxes.takeTheKeyboard(false);
        frmTenji* t = tenji();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == frame; }));
        QTest::qWait(50);  // the window system settles where the focus goes
        EXPECT_EQ(frame->activeChild(), t);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(t->isAncestorOf(focus) || focus == t) << focus->objectName().toStdString();
        // The print view lacks the picture too and says so again.
        if (!c.warnOverflow) boxes.answer(MsgAnswer::Ok);
        QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(t->mnuReverse->text(), QStringLiteral("確認用に反転して表示"));
        t->closeWithoutConfirmation();
        settle();
        boxes.clear();
        boxes.takeTheKeyboard(true);
    }
    boxes.takeTheKeyboard(false);
}

}  // namespace
}  // namespace morisora::testing
