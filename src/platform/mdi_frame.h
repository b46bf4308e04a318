#pragma once
// The multiple-document frame. Qt does not merge a child's menu bar into the
// frame's, so the frame keeps one menu bar and fills it with the active
// child's menus, or with its own while no child is open.
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace morisora::platform {

// A child window of the frame: a sub-window that brings its own menus.
class MdiChild : public QMdiSubWindow {
    Q_OBJECT
  public:
    using QMdiSubWindow::QMdiSubWindow;
    // The child's menu bar, in order.
    virtual QList<QMenu*> menus() const = 0;
    // The close request: true when the window may close (it may ask the
    // user). Closing the window asks it too, unless the frame already did.
    virtual bool queryClose() { return true; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Called once the close has been agreed, before the window goes.
    virtual void unloading() {}

  private:
    friend class MdiFrame;
    bool closeAgreed_ = false;
};

class MdiFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit MdiFrame(QWidget* parent = nullptr);
    ~MdiFrame() override;

    QMdiArea* mdiArea() const { return area_; }

    // Shows the child in the frame's client area; it becomes the active one.
    void addChild(MdiChild* child);
    // The child that has the focus, or the one that had it last while
    // another top-level window (a dialog) is active. nullptr when none is open.
    MdiChild* activeChild() const;
    QList<MdiChild*> children() const;  // open children, in the order they were added

    // Arranges the open children one above the other, each the full width.
    void tileHorizontally();

    // Puts the close request to every open child, last added first, then
    // closes them all. False, with every child left open, when one refuses.
    bool closeChildren();

    // The client area's size in pixels.
    QSize clientSize() const;

    QList<QMenu*> ownMenus() const { return ownMenus_; }
    // Menus the frame shows while no child window is open.
    void setOwnMenus(QList<QMenu*> menus);
    // Fills the menu bar from the active child (or the frame's own menus).
    void refreshMenuBar();

  private:
    QMdiArea* area_;
    QList<QMenu*> ownMenus_;
};

}  // namespace morisora::platform
