#pragma once
// Fractional positions become whole twips, pixels or millimetres by rounding
// to the nearest, a half to the even neighbour.
#include <cstdint>

namespace morisora::layout {

int32_t roundHalfEven(double value);

}  // namespace morisora::layout
