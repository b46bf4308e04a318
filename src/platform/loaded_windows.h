#pragma once
// The application's loaded windows in load order, each with its form name
// (the widget's objectName: "frmMain", "frmEdit", ...). The single-document
// rule counts them. Message boxes and common dialogs are never in it.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace morisora::platform {

class LoadedWindows : public QObject {
    Q_OBJECT
  public:
    static LoadedWindows& instance();

    // A window enters when it loads; loading it twice keeps one entry.
    void load(QWidget* window);
    // A window leaves when it closes (a destroyed window leaves by itself).
    void unload(QWidget* window);

    int count() const;
    QWidget* at(int index) const;       // nullptr past the end
    QString formName(int index) const;  // empty past the end
    // The first loaded window of that form, else nullptr.
    template <typename Form>
    Form* find() const {
        for (const auto& w : windows_)
            if (auto* form = qobject_cast<Form*>(w.data())) return form;
        return nullptr;
    }
    bool isLoaded(const QWidget* window) const;

  signals:
    void changed();

  private:
    LoadedWindows() = default;
    void prune();
    std::vector<QPointer<QWidget>> windows_;
};

}  // namespace morisora::platform
