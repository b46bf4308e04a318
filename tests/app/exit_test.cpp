#include <QCloseEvent>

#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

using ExitTest = AppTest;

TEST_F(ExitTest, ExitWithAnUnmodifiedDocumentEndsWithoutAQuestion) {
    frame->mnuVar->trigger();
    editor()->mnuExit->trigger();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(loadedNames(), QStringList());
}

TEST_F(ExitTest, CancelAtTheQuestionKeepsEveryWindow) {
    QTest::keyClick(editor()->txtEdit, Qt::Key_A);
    frame->mnuVar->trigger();
    boxes.answer(MsgAnswer::Cancel);
    editor()->mnuExit->trigger();
    EXPECT_FALSE(ended);
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit", "frmVar"}));
    EXPECT_EQ(editor()->txtEdit->Text(), QStringLiteral("a"));
}

TEST_F(ExitTest, NoAtTheQuestionEndsTheApplication) {
    QTest::keyClick(editor()->txtEdit, Qt::Key_A);
    boxes.answer(MsgAnswer::No);
    editor()->mnuExit->trigger();
    EXPECT_TRUE(ended);
    EXPECT_EQ(loadedNames(), QStringList());
}

TEST_F(ExitTest, YesWithTheSaveDialogCancelledDoesNotEnd) {
    QTest::keyClick(editor()->txtEdit, Qt::Key_A);
    boxes.answer(MsgAnswer::Yes);
    dialogs.cancel();
    editor()->mnuExit->trigger();
    EXPECT_FALSE(ended);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->txtEdit->Text(), QStringLiteral("a"));
}

TEST_F(ExitTest, ExitFromTheFrameWithNoEditorEnds) {
    editor()->close();
    settle();
    frame->mnuExit->trigger();
    EXPECT_TRUE(ended);
}

TEST_F(ExitTest, ClosingTheFrameAsksTheEditorAndCancelKeepsBoth) {
    QTest::keyClick(editor()->txtEdit, Qt::Key_A);
    boxes.answer(MsgAnswer::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_FALSE(ended);
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    EXPECT_TRUE(frame->isVisible());

    boxes.answer(MsgAnswer::No);
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(ended);
    EXPECT_EQ(loadedNames(), QStringList());
    EXPECT_EQ(boxes.shown().size(), 2u);
}

}  // namespace
}  // namespace morisora::testing
