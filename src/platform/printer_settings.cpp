#include "platform/printer_settings.h"

#include <QPrinter>

namespace morisora::platform {

QPrinter& applicationPrinter() {
    // Made on first use: looking up printers can be slow.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace morisora::platform
