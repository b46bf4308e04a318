#include "layout/half_even.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace morisora::layout {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(222.5), 222);
    EXPECT_EQ(roundHalfEven(223.5), 224);
    EXPECT_EQ(roundHalfEven(9777.5), 9778);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(202.6), 203);
}

TEST(Rounding, HoldsWhateverTheRoundingModeAndLeavesItAsItWas) {
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(roundHalfEven(222.5), 222);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    std::fesetround(saved);
}

}  // namespace
}  // namespace morisora::layout
