#include "core/boundary.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Boundary, ADecimalInputOnTheBoundaryCountsAsOnIt)
{
    // (4.8 - 4) / 16 is 0.04999999999999999 in double.
    EXPECT_FALSE(core::lessAtBoundary((4.8 - 4) / 16, 0.05));
    EXPECT_TRUE(core::lessAtBoundary(0.0499999, 0.05));
    EXPECT_FALSE(core::greaterAtBoundary(0.6 * 2.5 * 1.5, 2.25));
    EXPECT_TRUE(core::greaterAtBoundary(2.2500001, 2.25));
    EXPECT_FALSE(core::lessAtBoundary(NAN, 1));
    EXPECT_FALSE(core::greaterAtBoundary(NAN, 1));
    EXPECT_TRUE(std::isinf(core::toComparable(INFINITY)));
    EXPECT_EQ(core::toComparable(-0.30000000000000004), -0.3);
}
