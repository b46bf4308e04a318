#pragma once
// Controls made the way the forms describe them: each carries its name as
// objectName, so tests and the loaded-window list can find it, and is placed
// by left, top, width and height in twips.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "platform/twips.h"

namespace morisora::platform::controls {

using platform::placeInTwips;

// A control without a name (a caption label) keeps an empty objectName.
template <typename Control>
Control* named(Control* c, const char* name) {
    if (name) c->setObjectName(QString::fromLatin1(name));
    return c;
}

template <typename Control>
Control* make(QWidget* parent, const char* name) {
    return named(new Control(parent), name);
}

inline QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

inline QLineEdit* lineEdit(QWidget* parent, const char* name) {
    return make<QLineEdit>(parent, name);
}

inline QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    return named(new QCheckBox(caption, parent), name);
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton(caption, parent), name);
}

template <typename Control>
Control* placed(Control* c, int32_t left, int32_t top, int32_t width, int32_t height) {
    placeInTwips(c, left, top, width, height);
    return c;
}

}  // namespace morisora::platform::controls
