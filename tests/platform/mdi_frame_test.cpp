#include "platform/mdi_frame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>

#include "platform/loaded_windows.h"
#include "platform/menus.h"

namespace morisora::platform {
namespace {

class Child : public MdiChild {
  public:
    Child(const char* name, bool* agrees) : agrees_(agrees) {
        setObjectName(QString::fromLatin1(name));
        menu = newMenu(this, name, QString::fromLatin1(name));
        item = addItem(menu, "item", QStringLiteral("item"), Qt::Key_F5);
        setWidget(new QWidget);
        LoadedWindows::instance().load(this);
    }
    QList<QMenu*> menus() const override { return {menu}; }
    bool queryClose() override {
        ++asked;
        return *agrees_;
    }
    QMenu* menu;
    QAction* item;
    int asked = 0;

  private:
    bool* agrees_;
};

QStringList barMenus(QMainWindow& w) {
    QStringList names;
    for (QAction* a : w.menuBar()->actions()) names << a->text();
    return names;
}

class MdiFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frameMenu = newMenu(&frame, "frame", QStringLiteral("frame"));
        frame.setOwnMenus({frameMenu});
        frame.resize(600, 400);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    MdiFrame frame;
    QMenu* frameMenu;
    bool agrees = true;
};

TEST_F(MdiFrameTest, TheActiveChildsMenusTakeTheFramesPlace) {
    EXPECT_EQ(barMenus(frame), QStringList{"frame"});
    auto* a = new Child("a", &agrees);
    frame.addChild(a);
    EXPECT_EQ(barMenus(frame), QStringList{"a"});
    auto* b = new Child("b", &agrees);
    frame.addChild(b);
    EXPECT_EQ(frame.activeChild(), b);
    EXPECT_EQ(barMenus(frame), QStringList{"b"});

    frame.mdiArea()->setActiveSubWindow(a);
    EXPECT_EQ(barMenus(frame), QStringList{"a"});
    // Only the active child's shortcut fires.
    int firedA = 0, firedB = 0;
    QObject::connect(a->item, &QAction::triggered, [&] { ++firedA; });
    QObject::connect(b->item, &QAction::triggered, [&] { ++firedB; });
    QTest::keyClick(a->widget(), Qt::Key_F5);
    EXPECT_EQ(firedA, 1);
    EXPECT_EQ(firedB, 0);

    a->close();
    settle();
    EXPECT_EQ(barMenus(frame), QStringList{"b"});
    b->close();
    settle();
    EXPECT_EQ(barMenus(frame), QStringList{"frame"});
    EXPECT_EQ(frame.activeChild(), nullptr);
}

TEST_F(MdiFrameTest, TilingPutsTheChildrenOneAboveTheOtherAtFullWidth) {
    auto* a = new Child("a", &agrees);
    auto* b = new Child("b", &agrees);
    frame.addChild(a);
    frame.addChild(b);
    frame.tileHorizontally();
    const QSize client = frame.clientSize();
    EXPECT_EQ(a->geometry(), QRect(0, 0, client.width(), client.height() / 2));
    EXPECT_EQ(b->geometry(),
              QRect(0, client.height() / 2, client.width(), client.height() - client.height() / 2));
    a->close();
    b->close();
    settle();
}

TEST_F(MdiFrameTest, OneRefusalKeepsEveryChildOpen) {
    bool refuses = false;
    auto* a = new Child("a", &agrees);
    auto* b = new Child("b", &refuses);
    frame.addChild(a);
    frame.addChild(b);
    EXPECT_FALSE(frame.closeChildren());
    settle();
    EXPECT_EQ(frame.children().size(), 2);
    EXPECT_EQ(b->asked, 1);

    refuses = true;
    EXPECT_TRUE(frame.closeChildren());
    settle();
    EXPECT_TRUE(frame.children().isEmpty());
    EXPECT_EQ(LoadedWindows::instance().count(), 0);
}

TEST(LoadedWindowsTest, KeepsLoadOrderAndLetsClosedAndDestroyedWindowsGo) {
    LoadedWindows& list = LoadedWindows::instance();
    QWidget first, third;
    auto second = std::make_unique<QWidget>();
    first.setObjectName("frmMain");
    second->setObjectName("frmEdit");
    third.setObjectName("frmVar");
    list.load(&first);
    list.load(second.get());
    list.load(&third);
    list.load(&first);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.formName(1), QStringLiteral("frmEdit"));
    EXPECT_EQ(list.at(2), &third);
    EXPECT_EQ(list.formName(3), QString());
    second.reset();
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.formName(1), QStringLiteral("frmVar"));
    list.unload(&third);
    list.unload(&first);
    EXPECT_EQ(list.count(), 0);
}

}  // namespace
}  // namespace morisora::platform
