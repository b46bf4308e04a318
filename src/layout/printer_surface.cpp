#include "layout/printer_surface.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "text/utf8.h"

namespace morisora::layout {

PrintError::PrintError(std::u16string reason)
    : std::runtime_error(text::toUtf8(reason)), reason_(std::move(reason)) {}

double checkedLength(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<int32_t>::max() / 2)
        throw PrintError(u"プリンタから正しい寸法を読み取れません。");
    return value;
}

PrintOutcome failedPrintout(const PrintError& error) {
    std::u16string message(kPrintFailedMessage);
    message += u'\n';
    message += error.reason();
    return {PrintEnd::Failed, std::move(message)};
}

}  // namespace morisora::layout
