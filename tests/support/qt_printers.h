#pragma once
// Lets GoogleTest print Qt strings as text, breaks shown, in its failure
// messages instead of as byte dumps.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    QString shown = s;
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    *os << '"' << shown.toStdString() << '"';
}
