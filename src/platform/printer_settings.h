#pragma once
// The application's printer settings: the print and print-setup dialogs
// change them, and the printouts print with them.
class QPrinter;

namespace morisora::platform {

QPrinter& applicationPrinter();

}  // namespace morisora::platform
