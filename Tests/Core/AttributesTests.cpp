/*
 * Checks that colours survive conversion to HSL and back, and that GUIDs compare and hash by their
 * contents.
 */
#include "Core/Attributes/Colour.h"
#include "Core/Id/Guid.h"

#include <gtest/gtest.h>

TEST(Colour, HslRoundTripKeepsEveryChannel)
{
    // The steps divide 255 evenly, so each channel reaches both 0 and 255: 16 * 6 * 4 = 384
    // colours.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 85)
            {
                zuq::attr::Colour const c(r, g, b, 128);
                EXPECT_EQ(zuq::attr::fromHsl(zuq::attr::toHsl(c), 128), c) << r << "," << g << "," << b;
            }
    auto const grey = zuq::attr::toHsl(zuq::attr::Colour(240, 240, 240));
    EXPECT_NEAR(grey.lightness, 240.0 / 255.0, 1e-12);
    EXPECT_EQ(grey.saturation, 0.0);
}

TEST(Guid, OrdersFieldByFieldAndHashesByValue)
{
    zuq::Guid a{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    zuq::Guid b = a;
    // Only the last byte differs, 11 against 12, so the comparison has to reach the final field.
    b.data4[7] = 12;
    EXPECT_LT(a, b);
    EXPECT_NE(a.hash(), b.hash());
    EXPECT_TRUE(zuq::Guid{}.isNull());
    EXPECT_FALSE(a.isNull());
}
