#include <QMenuBar>

#include "support/app_fixture.h"

namespace morisora::testing {
namespace {

using namespace mdlEdit;

// One menu bar as text: "menu: item shortcut, -, ..." per line, with
// submenus in brackets and disabled items marked with "!".
QString describe(const QList<QAction*>& actions);

QString describeItem(QAction* a) {
    if (a->isSeparator()) return QStringLiteral("-");
    QString s = (a->isEnabled() ? QString() : QStringLiteral("!")) + a->text();
    if (!a->shortcut().isEmpty()) s += u' ' + a->shortcut().toString();
    if (a->menu()) s += QStringLiteral(" [") + describe(a->menu()->actions()) + u']';
    return s;
}

QString describe(const QList<QAction*>& actions) {
    QStringList items;
    for (QAction* a : actions) items << describeItem(a);
    return items.join(QStringLiteral(", "));
}

QStringList menuBarOf(frmMain* frame) {
    QStringList lines;
    for (QAction* top : frame->menuBar()->actions())
        lines << top->text() + QStringLiteral(": ") + describe(top->menu()->actions());
    return lines;
}

using StartupTest = AppTest;

TEST_F(StartupTest, FrameOpensOneEmptyUntitledEditorCoveringItsClientArea) {
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("もりそら For Windows"));
    EXPECT_EQ(platform::applicationTitle(), QStringLiteral("もりそら For Windows"));
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmEdit"}));
    EXPECT_EQ(gCharsPerLine, 32);
    EXPECT_EQ(gLinesPerPage, 24);
    EXPECT_TRUE(gEditorOnly);

    frmEdit* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("(無題)"));
    EXPECT_EQ(e->txtEdit->Text(), QString());
    EXPECT_EQ(e->txtEdit->Tag, QString());
    EXPECT_FALSE(e->txtEdit->isLocked());
    EXPECT_EQ(e->geometry(), QRect(QPoint(0, 0), frame->clientSize()));
    EXPECT_FALSE(e->isMaximized());
    EXPECT_EQ(frame->activeChild(), e);
    EXPECT_EQ(e->txtEdit->font().pointSizeF(), 11.25);
}

TEST_F(StartupTest, EditorMenuBarHasEveryItemWithTheTextStateDisablingSix) {
    EXPECT_EQ(
        menuBarOf(frame),
        (QStringList{
            "ファイル(&F): 新規作成(&N) Ctrl+N, 開く(&O)... Ctrl+O, 点字ファイルを開く(&R)..., "
            "閉じる(&C), -, "
            "上書き保存(&S) Ctrl+S, 名前を付けて保存(&A)..., -, 印刷(&P)... Ctrl+P, "
            "ページ設定(&S)..., -, 終わる(&X)",
            "編集(&E): !切り取り(&T) Ctrl+X, !コピー(&C) Ctrl+C, 貼り付け(&P) Ctrl+V, -, "
            "!全て選択(&A) Ctrl+A, -, !検索(&F)... Ctrl+F, !置換(&R)..., "
            "!文字列一括変換(&S) [小文字変換(&L), 大文字変換(&U), ひらがな変換(&H), "
            "カタカナ変換(&K), 半角変換(&N), 全角変換(&W)]",
            "表示(&V): フォントの設定(&F)..., 色の設定(&C) [文字列(&S)..., 背景(&B)...]",
            "点字(&B): 点字にコンバート(&C) F5, 自動点訳用かなに変換(&K) F6, "
            "点字文書の書式(&S), 標準の点字表記で点訳(&N)",
            "ヘルプ(&H): バージョン情報(&A)...",
        }));
}

TEST_F(StartupTest, ClosingTheUntouchedEditorAsksNothingAndShowsTheFrameMenus) {
    editor()->mnuClose->trigger();
    settle();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(loadedNames(), QStringList{"frmMain"});
    EXPECT_EQ(menuBarOf(frame),
              (QStringList{"ファイル(&F): 新規作成(&N) Ctrl+N, 開く(&O)... Ctrl+O, -, 終わる(&X)",
                           "ヘルプ(&H): バージョン情報(&A)..."}));

    // New from the frame: a fresh untitled editor at the full client size.
    gEditorOnly = false;
    frame->mnuNew->trigger();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->windowTitle(), QStringLiteral("(無題)"));
    EXPECT_EQ(editor()->geometry(), QRect(QPoint(0, 0), frame->clientSize()));
    EXPECT_TRUE(gEditorOnly);
    EXPECT_EQ(menuBarOf(frame).size(), 5);
}

TEST_F(StartupTest, ShortcutsReachTheActiveEditorsItems) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    frmEdit* e = editor();
    e->txtEdit->setFocus();
    dialogs.cancel();  // the print dialog that Ctrl+P opens
    struct Case {
        QAction* item;
        QKeySequence keys;
    };
    for (const Case& c : {Case{e->mnuConvert, Qt::Key_F5}, Case{e->mnuPrint, Qt::CTRL | Qt::Key_P},
                          Case{e->mnuSearch, Qt::CTRL | Qt::Key_F}}) {
        c.item->setEnabled(true);
        int fired = 0;
        auto conn = QObject::connect(c.item, &QAction::triggered, [&] { ++fired; });
        // F5 on the empty text is refused with a message.
        if (c.item == e->mnuConvert) boxes.answer(platform::MsgAnswer::Ok);
        QTest::keySequence(e->txtEdit, c.keys);
        QObject::disconnect(conn);
        EXPECT_EQ(fired, 1) << c.keys.toString().toStdString();
    }
}

TEST_F(StartupTest, ResizingTheFrameLeavesTheEditorAloneAndTheBoxFollowsTheEditor) {
    frmEdit* e = editor();
    const QRect before = e->geometry();
    frame->resize(frame->width() + 120, frame->height() + 80);
    QCoreApplication::processEvents();
    EXPECT_EQ(e->geometry(), before);

    e->resize(300, 200);
    QCoreApplication::processEvents();
    // The box fills the window inside its border and title bar.
    EXPECT_NEAR(e->txtEdit->width(), 300, 16);
    EXPECT_NEAR(e->txtEdit->height(), 200, 40);
    EXPECT_TRUE(e->rect().contains(e->txtEdit->geometry()));
}

}  // namespace
}  // namespace morisora::testing
