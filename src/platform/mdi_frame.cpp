#include "platform/mdi_frame.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScrollBar>

#include "platform/loaded_windows.h"

namespace morisora::platform {

void MdiChild::closeEvent(QCloseEvent* event) {
    if (!closeAgreed_ && !queryClose()) {
        event->ignore();
        return;
    }
    closeAgreed_ = true;
    unloading();
    LoadedWindows::instance().unload(this);
    QMdiSubWindow::closeEvent(event);
}

MdiFrame::MdiFrame(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiFrame::refreshMenuBar);
    connect(&LoadedWindows::instance(), &LoadedWindows::changed, this, &MdiFrame::refreshMenuBar);
}

MdiFrame::~MdiFrame() {
    // The area reports activations while it is being torn down.
    disconnect(area_, nullptr, this, nullptr);
    disconnect(&LoadedWindows::instance(), nullptr, this, nullptr);
}

void MdiFrame::addChild(MdiChild* child) {
    child->setAttribute(Qt::WA_DeleteOnClose);
    area_->addSubWindow(child);
    child->show();
    area_->setActiveSubWindow(child);
    refreshMenuBar();
}

QList<MdiChild*> MdiFrame::children() const {
    QList<MdiChild*> out;
    const LoadedWindows& loaded = LoadedWindows::instance();
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = qobject_cast<MdiChild*>(w);
        // A child that has agreed to close is on its way out already.
        if (child && loaded.isLoaded(child) && !child->closeAgreed_) out << child;
    }
    return out;
}

MdiChild* MdiFrame::activeChild() const {
    const QList<MdiChild*> open = children();
    for (QMdiSubWindow* w : {area_->activeSubWindow(), area_->currentSubWindow()}) {
        auto* child = qobject_cast<MdiChild*>(w);
        if (child && open.contains(child)) return child;
    }
    // Nothing active (the frame is not the active window): the latest
    // in activation order is the one the user comes back to.
    const QList<QMdiSubWindow*> order = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* child = qobject_cast<MdiChild*>(*it);
        if (child && open.contains(child)) return child;
    }
    return nullptr;
}

void MdiFrame::tileHorizontally() {
    const QList<MdiChild*> open = children();
    if (open.isEmpty()) return;
    const QSize client = clientSize();
    const int n = static_cast<int>(open.size());
    int top = 0;
    for (int i = 0; i < n; ++i) {
        const int bottom = client.height() * (i + 1) / n;
        if (open[i]->isMaximized() || open[i]->isMinimized()) open[i]->showNormal();
        open[i]->setGeometry(0, top, client.width(), bottom - top);
        top = bottom;
    }
}

bool MdiFrame::closeChildren() {
    QList<MdiChild*> open = children();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (!(*it)->queryClose()) return false;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        (*it)->closeAgreed_ = true;
        (*it)->close();
    }
    return true;
}

QSize MdiFrame::clientSize() const {
    return area_->viewport()->size();
}

void MdiFrame::setOwnMenus(QList<QMenu*> menus) {
    ownMenus_ = std::move(menus);
    refreshMenuBar();
}

void MdiFrame::refreshMenuBar() {
    MdiChild* child = activeChild();
    const QList<QMenu*> wanted = child ? child->menus() : ownMenus_;
    QList<QAction*> wantedActions;
    for (QMenu* m : wanted) wantedActions << m->menuAction();
    if (menuBar()->actions() == wantedActions) return;
    // clear() leaves the menus alone: they belong to their windows.
    menuBar()->clear();
    menuBar()->addActions(wantedActions);
}

}  // namespace morisora::platform
