// acedGetRGB: table colours in GDI byte order; indices without a colour of their own.
#include "ed/color_rgb.h"

#include <gtest/gtest.h>

namespace {

TEST(AcedGetRgb, TableColoursInGdiByteOrder) {
    struct Case {
        int index;
        DWORD rgb;
    } cases[] = {
        {1, 0x0000FF},    // red in the low byte
        {2, 0x00FFFF},    // yellow
        {3, 0x00FF00},    // green
        {5, 0xFF0000},    // blue in the third byte
        {7, 0xFFFFFF},    // white in the table, whatever the background
        {8, 0x808080},
        {255, 0xFFFFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(acedGetRGB(c.index), c.rgb) << c.index;
}

TEST(AcedGetRgb, IndicesWithoutAColourGiveSevens) {
    for (int index : {0, 256, -1, 1000}) EXPECT_EQ(acedGetRGB(index), 0xFFFFFFu) << index;
}

}  // namespace
