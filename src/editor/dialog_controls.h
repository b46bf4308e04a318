#pragma once
// Controls of the search and replace dialogs, placed as their forms give
// them: left, top, width and height in twips.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/twips.h"

namespace morisora::editor::controls {

using platform::placeInTwips;

template <typename Control>
Control* named(Control* c, const char* name) {
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

inline QLineEdit* lineEdit(QWidget* parent, const char* name) {
    return named(new QLineEdit(parent), name);
}

inline QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    return named(new QCheckBox(caption, parent), name);
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton(caption, parent), name);
}

// The window flags of both dialogs: a fixed dialog border with a close box
// and neither minimise nor maximise.
inline constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                Qt::MSWindowsFixedSizeDialogHint;

// The client area: the form's outer width less its border, and wide and
// tall enough for its controls with a margin, whatever the border and the
// title bar take here.
inline void fixClientSize(QWidget* dialog, int outerWidth, int rightmost, int lowestBottom) {
    using namespace platform;
    dialog->setFixedSize(pixelsFromTwipsX(std::max(outerWidth - 90, rightmost + 120)),
                         pixelsFromTwipsY(lowestBottom + 120));
}

}  // namespace morisora::editor::controls
