#include "app/frmVar.h"
#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

using SingleDocumentTest = AppTest;

void expectRefusal(const platform::MessageBoxRequest& box) {
    EXPECT_EQ(box.text, QStringLiteral("これ以上フォームを開くことはできません"));
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.title, QStringLiteral("もりそら For Windows"));
}

TEST_F(SingleDocumentTest, NewAndOpenFromTheEditorAreRefusedAndTouchNothing) {
    frmEdit* e = editor();
    e->txtEdit->setText(QStringLiteral("てんじ"));
    for (QAction* item : {e->mnuNew, e->mnuOpen}) {
        boxes.answer(platform::MsgAnswer::Ok);
        item->trigger();
    }
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& box : boxes.shown()) expectRefusal(box);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    EXPECT_EQ(editor(), e);
    EXPECT_EQ(e->txtEdit->Text(), QStringLiteral("てんじ"));
}

TEST_F(SingleDocumentTest, AnOpenDialogWindowCountsUntilItCloses) {
    frame->mnuVar->trigger();
    editor()->close();
    settle();
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmVar"}));

    for (QAction* item : {frame->mnuNew, frame->mnuOpen}) {
        boxes.answer(platform::MsgAnswer::Ok);
        item->trigger();
    }
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& box : boxes.shown()) expectRefusal(box);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(editor(), nullptr);

    platform::LoadedWindows::instance().find<frmVar>()->close();
    settle();
    frame->mnuNew->trigger();
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
}

TEST_F(SingleDocumentTest, VersionItemShowsOneDialogThatClosesWithOkOrEsc) {
    editor()->mnuVar->trigger();
    editor()->mnuVar->trigger();
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit", "frmVar"}));

    auto* dialog = platform::LoadedWindows::instance().find<frmVar>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("もりそら for Windows Var1.10"));
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), frame);
    EXPECT_TRUE(dialog->cmdOk->isDefault());
    EXPECT_TRUE(dialog->rect().contains(dialog->cmdOk->geometry()));

    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    settle();
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    EXPECT_TRUE(editor()->isVisible());

    // Esc unloads it just the same.
    frame->activeChild()->setFocus();
    editor()->mnuVar->trigger();
    QWidget* again = platform::LoadedWindows::instance().find<frmVar>();
    ASSERT_NE(again, nullptr);
    QTest::keyClick(again, Qt::Key_Escape);
    settle();
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
}

}  // namespace
}  // namespace morisora::testing
