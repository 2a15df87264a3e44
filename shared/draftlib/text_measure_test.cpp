// Measuring texts through a temporary TEXT entity of the current drawing.
#include "draftlib/text_measure.h"

#include <gtest/gtest.h>

#include "ads/resbuf.h"
#include "db/entlist/entity_lists.h"
#include "gi/text_metrics.h"

TEST(TextMeasure, SizeOfTheHostsLayoutAndNoEntityLeftBehind) {
    // The name starts as nil, so an empty drawing, where there is no last entity to fetch, can
    // still be compared afterwards.
    ads_name before = {0, 0};
    acdbEntLast(before);
    double size[2] = {0, 0};
    ASSERT_EQ(MeasureTextByEntMake(L"M12x1.5 螺纹", L"", 3.5, size), RTNORM);
    EXPECT_NEAR(size[0], gi::textWidth(L"M12x1.5 螺纹", 3.5, 1.0), 1e-9);
    EXPECT_NEAR(size[1], 3.5, 1e-9);
    ads_name after = {0, 0};
    acdbEntLast(after);
    // The measuring entity is erased again.
    if (!ads_name_nil(after)) {
        resbuf* data = acdbEntGet(after);
        // Either the last entity is the same as before, or the name found belongs to an erased
        // entity, for which no data is returned.
        EXPECT_TRUE(ads_name_equal(before, after) || data == nullptr);
        acutRelRb(data);
    }
}

TEST(TextMeasure, EmptyTextMeasuresNothing) {
    // The sevens are markers: they must survive, as an empty text returns before the size is
    // written.
    double size[2] = {7, 7};
    EXPECT_EQ(MeasureTextByEntMake(L"", L"Standard", 2.5, size), RTNONE);
    EXPECT_EQ(size[0], 7);
    EXPECT_EQ(size[1], 7);
}
