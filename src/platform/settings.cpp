#include "platform/settings.h"

#include <QSettings>

namespace morisora::platform {
namespace {

const QString kStandardNotationKey = QStringLiteral("braille/standardNotation");

const QString kRealSizePrintKey = QStringLiteral("print/realSizeBraille");

const QString kOrganization = QStringLiteral("morisora");

}  // namespace

bool readStandardNotation() {
    const QSettings s(kOrganization, kOrganization);
    return s.value(kStandardNotationKey, false).toBool();
}

void writeStandardNotation(bool on) {
    QSettings s(kOrganization, kOrganization);
    s.setValue(kStandardNotationKey, on);
}

bool readRealSizePrint() {
    const QSettings s(kOrganization, kOrganization);
    return s.value(kRealSizePrintKey, false).toBool();
}

void writeRealSizePrint(bool on) {
    QSettings s(kOrganization, kOrganization);
    s.setValue(kRealSizePrintKey, on);
}

}  // namespace morisora::platform
