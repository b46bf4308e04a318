#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

using platform::MsgAnswer;

using EditorWindowTest = AppTest;

bool sixItemsEnabled(frmEdit* e) {
    const QList<QAction*> six = {e->mnuCut,    e->mnuCopy,    e->mnuAllSel,
                                 e->mnuSearch, e->mnuReplace, e->mnuStrConvert->menuAction()};
    const bool first = six.front()->isEnabled();
    for (QAction* a : six) EXPECT_EQ(a->isEnabled(), first) << a->objectName().toStdString();
    return first;
}

TEST_F(EditorWindowTest, TypingEnablesTheSixItemsAndSetsTheFlagWhichDeletingDoesNotClear) {
    frmEdit* e = editor();
    EXPECT_FALSE(sixItemsEnabled(e));
    QTest::keyClick(e->txtEdit, Qt::Key_A);
    EXPECT_EQ(e->txtEdit->Text(), QStringLiteral("a"));
    EXPECT_TRUE(sixItemsEnabled(e));
    EXPECT_EQ(e->txtEdit->Tag, QStringLiteral("変更あり"));

    QTest::keyClick(e->txtEdit, Qt::Key_Backspace);
    EXPECT_EQ(e->txtEdit->Text(), QString());
    EXPECT_FALSE(sixItemsEnabled(e));
    EXPECT_EQ(e->txtEdit->Tag, QStringLiteral("変更あり"));
    // The items that never follow the text stay enabled.
    for (QAction* a : {e->mnuPaste, e->mnuFont, e->mnuSave, e->mnuConvert})
        EXPECT_TRUE(a->isEnabled());

    boxes.answer(MsgAnswer::Cancel);
    e->mnuClose->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto& box = boxes.shown()[0];
    EXPECT_EQ(box.text, QStringLiteral("(無題)　を保存しますか？"));
    EXPECT_EQ(box.icon, platform::MsgIcon::Question);
    EXPECT_EQ(box.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(box.defaultButton, MsgAnswer::Yes);
    EXPECT_EQ(box.title, QStringLiteral("もりそら For Windows"));
}

TEST_F(EditorWindowTest, EnterMakesALineBreakThatOthersSeeAsCrLf) {
    frmEdit* e = editor();
    QTest::keyClicks(e->txtEdit, QStringLiteral("ab"));
    QTest::keyClick(e->txtEdit, Qt::Key_Return);
    QTest::keyClicks(e->txtEdit, QStringLiteral("c"));
    EXPECT_EQ(e->txtEdit->Text(), QStringLiteral("ab\r\nc"));
}

// The close question's answers, and what the save after Yes does.
struct CloseCase {
    const char* name;
    bool titled;
    MsgAnswer answer;
    enum { NoDialog, SaveOk, SaveCancelled, SaveFails } save;
    bool closes;
};

class CloseQuestionTest : public AppTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, AnswersDecideWhetherTheWindowCloses) {
    const CloseCase& c = GetParam();
    if (c.titled) {
        writeFile("doc.txt", "old\r\n");
        openFromFrame(path("doc.txt"));
    }
    frmEdit* e = editor();
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e->txtEdit, QStringLiteral("new "));
    const QString text = e->txtEdit->Text();

    boxes.answer(c.answer);
    if (c.save == CloseCase::SaveOk) dialogs.chooseFile(path("saved.txt"));
    if (c.save == CloseCase::SaveCancelled) dialogs.cancel();
    if (c.save == CloseCase::SaveFails) {
        dialogs.chooseFile(path("no-such-folder/saved.txt"));
        boxes.answer(MsgAnswer::Ok);  // the warning
    }
    e->close();
    settle();

    EXPECT_EQ(editor() != nullptr, !c.closes);
    if (!c.closes) {
        EXPECT_EQ(e->txtEdit->Text(), text);
        EXPECT_EQ(e->txtEdit->Tag, QStringLiteral("変更あり"));
    }
    const bool wrote = c.answer == MsgAnswer::Yes && c.save != CloseCase::SaveCancelled &&
                       c.save != CloseCase::SaveFails;
    if (c.titled)
        EXPECT_EQ(readFile("doc.txt"), wrote ? QByteArray("new old\r\n") : QByteArray("old\r\n"));
    else
        EXPECT_EQ(readFile("saved.txt"), wrote ? QByteArray("new \r\n") : QByteArray("<missing>"));
}

INSTANTIATE_TEST_SUITE_P(
    , CloseQuestionTest,
    ::testing::Values(CloseCase{"Cancel", false, MsgAnswer::Cancel, CloseCase::NoDialog, false},
                      CloseCase{"No", false, MsgAnswer::No, CloseCase::NoDialog, true},
                      CloseCase{"YesTitledWritesAtOnce", true, MsgAnswer::Yes, CloseCase::NoDialog,
                                true},
                      CloseCase{"YesUntitledSaved", false, MsgAnswer::Yes, CloseCase::SaveOk, true},
                      CloseCase{"YesUntitledSaveCancelledKeepsTheText", false, MsgAnswer::Yes,
                                CloseCase::SaveCancelled, false},
                      CloseCase{"YesUntitledWriteFailsKeepsTheText", false, MsgAnswer::Yes,
                                CloseCase::SaveFails, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorWindowTest, QuestionForAFileNamesItsFullPath) {
    writeFile("a.txt", "x\r\n");
    openFromFrame(path("a.txt"));
    QTest::keyClick(editor()->txtEdit, Qt::Key_B);
    boxes.answer(MsgAnswer::No);
    editor()->mnuClose->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, path("a.txt") + QStringLiteral("　を保存しますか？"));
}

}  // namespace
}  // namespace morisora::testing
