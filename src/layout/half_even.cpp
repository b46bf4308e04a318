#include "layout/half_even.h"

#include <cfenv>
#include <cmath>

namespace morisora::layout {

int32_t roundHalfEven(double value) {
    // nearbyint follows the rounding mode, which is to-nearest-even unless
    // someone changed it.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST) std::fesetround(saved);
    return static_cast<int32_t>(r);
}

}  // namespace morisora::layout
