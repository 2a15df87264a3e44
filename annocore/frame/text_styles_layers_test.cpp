// Text-style and layer table helpers.
#include "annocore/frame/text_styles_layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annocore/frame/library_test_fixture.h"
#include "db/tables/layer_table_record.h"
#include "draftlib/table_queries.h"

namespace {

class TextStylesLayersTest : public AnnoLibraryTest {
protected:
    static std::vector<std::wstring> take(NameList& names) {
        std::vector<std::wstring> out;
        for (ACHAR* name : names) {
            out.emplace_back(name);
            acutDelString(name);
        }
        names.setLogicalLength(0);
        return out;
    }
};

TEST_F(TextStylesLayersTest, StylesAndNameLists) {
    EXPECT_EQ(FindTextStyleId(L"STANDARD"), db()->textstyle());
    EXPECT_TRUE(FindTextStyleId(L"Missing").isNull());
    NameList names;
    ASSERT_EQ(ListTextStyleNames(names), 1);
    std::vector<std::wstring> styles = take(names);
    ASSERT_FALSE(styles.empty());
    EXPECT_EQ(styles[0], L"Standard");

    makeLayer(L"Parts", 3);
    ASSERT_EQ(ListLayerNames(names), 1);
    ASSERT_EQ(ListLayerNames(names), 1);  // appended, not replaced
    std::vector<std::wstring> layers = take(names);
    ASSERT_EQ(layers.size() % 2, 0u);
    EXPECT_EQ(layers[0], L"0");
    EXPECT_EQ(layers[layers.size() / 2 - 1], L"Parts");
}

TEST_F(TextStylesLayersTest, LayerColourAndState) {
    makeLayer(L"Parts", 3);
    makeLayer(L"Hidden", 5);
    EXPECT_EQ(GetLayerColor(L"parts"), 3);
    EXPECT_EQ(GetLayerColor(L"Missing"), -1);
    SetLayerColor(L"Parts", 6);
    EXPECT_EQ(GetLayerColor(L"Parts"), 6);
    SetLayerOff(L"Parts", 2);
    EXPECT_TRUE(IsLayerOff(L"Parts")) << "any non-zero flag turns it off";
    SetLayerOff(L"Parts", 0);
    EXPECT_FALSE(IsLayerOff(L"Parts"));
    SetLayerOff(L"Missing", 1);  // passed over

    NameList both;
    both.append(const_cast<ACHAR*>(L"Parts"));
    both.append(const_cast<ACHAR*>(L"Hidden"));
    SetLayersOff(both, 1);
    EXPECT_TRUE(IsLayerOff(L"Parts") && IsLayerOff(L"Hidden"));
    SetLayersColor(both, 1);
    EXPECT_EQ(GetLayerColor(L"Hidden"), 1);
}

// A missing layer is made once; an existing one (of any case) is kept as it is.
TEST_F(TextStylesLayersTest, EnsuredLayers) {
    makeLayer(L"Parts", 3);
    NameList names;
    ASSERT_EQ(ListLayerNames(names), 1);
    const size_t before = take(names).size();
    EXPECT_TRUE(EnsureLayer(L"parts"));
    EXPECT_EQ(GetLayerColor(L"Parts"), 3);
    EXPECT_TRUE(EnsureLayer(L"明细表层"));
    EXPECT_TRUE(EnsureLayer(L"明细表层"));
    ASSERT_EQ(ListLayerNames(names), 1);
    EXPECT_EQ(take(names).size(), before + 1);
    EXPECT_NE(GetLayerColor(L"明细表层"), -1);
}

TEST_F(TextStylesLayersTest, EntityLayerNames) {
    makeLayer(L"Parts", 3);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setLayer(L"Parts");
    ads_name name;
    acdbGetAdsName(name, add(line));
    ACHAR* layer = GetEntityLayerName(name);
    ASSERT_NE(layer, nullptr);
    EXPECT_STREQ(layer, L"Parts");
    acutDelString(layer);
    ads_name none = {0, 0};
    EXPECT_EQ(GetEntityLayerName(none), nullptr);
}

}  // namespace
