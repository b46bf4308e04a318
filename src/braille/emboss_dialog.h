#pragma once
// Where the braille goes: a CUPS queue or a network embosser's raw port,
// chosen in a dialog. The dialog, the queue list and the transport sit
// behind one small interface, so that tests script all three.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "emboss/embosser.h"

namespace morisora::braille {

struct EmbossTarget {
    bool cups = true;
    QString queue;  // with cups
    QString host;   // without
    int port = emboss::kRawPort;
};

class EmbossBackend {
  public:
    virtual ~EmbossBackend() = default;
    virtual QStringList queues() = 0;
    // The dialog; nothing when the user cancelled.
    virtual std::optional<EmbossTarget> chooseTarget(const QStringList& queues,
                                                     const EmbossTarget& last) = 0;
    virtual std::unique_ptr<emboss::Embosser> embosser(const EmbossTarget& target) = 0;
};

// nullptr puts the dialog, CUPS and the raw port back.
void setEmbossBackend(EmbossBackend* backend);
EmbossBackend& embossBackend();

// What the target is called in messages: the queue, or host:port.
QString targetName(const EmbossTarget& target);

}  // namespace morisora::braille
