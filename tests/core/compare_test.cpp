#include "core/compare.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Compare, ADecimalInputOnTheBoundaryCountsAsOnIt)
{
    // (4.8 - 4) / 16 is 0.04999999999999999 in double.
    EXPECT_FALSE(core::less12((4.8 - 4) / 16, 0.05));
    EXPECT_TRUE(core::less12(0.0499999, 0.05));
    EXPECT_FALSE(core::greater12(0.6 * 2.5 * 1.5, 2.25));
    EXPECT_TRUE(core::greater12(2.2500001, 2.25));
    EXPECT_FALSE(core::less12(NAN, 1));
    EXPECT_FALSE(core::greater12(NAN, 1));
    EXPECT_TRUE(std::isinf(core::roundTo12Significant(INFINITY)));
    EXPECT_EQ(core::roundTo12Significant(-0.30000000000000004), -0.3);
}
