#include "platform/loaded_windows.h"

#include <algorithm>

namespace morisora::platform {

LoadedWindows& LoadedWindows::instance() {
    static LoadedWindows list;
    return list;
}

void LoadedWindows::load(QWidget* window) {
    if (!window || isLoaded(window)) return;
    windows_.emplace_back(window);
    connect(window, &QObject::destroyed, this, [this] {
        prune();
        emit changed();
    });
    emit changed();
}

void LoadedWindows::unload(QWidget* window) {
    const auto before = windows_.size();
    std::erase_if(windows_, [window](const QPointer<QWidget>& w) { return w == window; });
    if (windows_.size() != before) {
        QObject::disconnect(window, nullptr, this, nullptr);
        emit changed();
    }
}

void LoadedWindows::prune() {
    std::erase_if(windows_, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

int LoadedWindows::count() const {
    return static_cast<int>(std::count_if(windows_.begin(), windows_.end(),
                                          [](const QPointer<QWidget>& w) { return !w.isNull(); }));
}

QWidget* LoadedWindows::at(int index) const {
    int i = 0;
    for (const auto& w : windows_) {
        if (w.isNull()) continue;
        if (i++ == index) return w;
    }
    return nullptr;
}

QString LoadedWindows::formName(int index) const {
    QWidget* w = at(index);
    return w ? w->objectName() : QString();
}

bool LoadedWindows::isLoaded(const QWidget* window) const {
    return window && std::any_of(windows_.begin(), windows_.end(),
                                 [window](const QPointer<QWidget>& w) { return w == window; });
}

}  // namespace morisora::platform
