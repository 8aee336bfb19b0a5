/*
 * Checks twip conversions: 1440 twips make one inch, and 15 twips one pixel.
 */
#include "render/Twips.h"

#include <gtest/gtest.h>

TEST(Twips, OneInchIsTheDeviceResolution) {
    EXPECT_DOUBLE_EQ(dv::twipsToDevice(1440, 600), 600);
    EXPECT_EQ(dv::twipsToPixels(1500), 100);
}
