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
    QWidget* at(int index) const;                  // nullptr past the end
    QString formName(int index) const;             // empty past the end
    QWidget* find(const QString& formName) const;  // the first loaded of that name
    bool isLoaded(const QWidget* window) const;

  signals:
    void changed();

  private:
    LoadedWindows() = default;
    void prune();
    std::vector<QPointer<QWidget>> windows_;
};

}  // namespace morisora::platform
