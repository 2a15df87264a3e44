// Numbers on the hidden base text: made with its layer off and frozen when the drawing
// has none, several applications side by side, and the readings of missing or odd
// groups.
#include "partlist/frame/base_text_numbers.h"

#include <gtest/gtest.h>

#include "annocore/frame/symbol_lookups.h"
#include "db/entities/text.h"
#include "db/tables/layer_table_record.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

class BaseTextNumbersTest : public PartlistTest {
protected:
    // The base texts of the drawing.
    static AcDbObjectIdArray BaseTexts() { return selectAll(acutBuildList(RTDXF0, L"TEXT", 1, L"PELECBASETEXT1", 0)); }
};

TEST_F(BaseTextNumbersTest, TheFirstNumberMakesTheHiddenLayerAndTheText) {
    AcDbObjectId layerId;
    ASSERT_NE(GetLayerId(L"qdn_base", layerId), Acad::eOk);
    EXPECT_EQ(GetBaseTextNumber(L"qdn_xh_data"), 0) << "nothing stored yet";
    SetBaseTextNumber(L"qdn_xh_data", 12);
    ASSERT_EQ(GetLayerId(L"qdn_base", layerId), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isFrozen());
    layer->close();
    const AcDbObjectIdArray texts = BaseTexts();
    ASSERT_EQ(texts.length(), 1);
    AcDbText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, texts[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(text->colorIndex(), 1);
    EXPECT_EQ(text->layerId(), layerId);
    EXPECT_TRUE(text->position().isEqualTo(AcGePoint3d(0, 0, 0)));
    text->close();
    EXPECT_EQ(GetBaseTextNumber(L"qdn_xh_data"), 12);
}

TEST_F(BaseTextNumbersTest, ApplicationsKeepTheirOwnNumbers) {
    SetBaseTextNumber(L"qdn_xh_data", 12);
    SetBaseTextNumber(L"zrv_other", 5);
    SetBaseTextNumber(L"qdn_xh_data", 13);
    EXPECT_EQ(GetBaseTextNumber(L"qdn_xh_data"), 13);
    EXPECT_EQ(GetBaseTextNumber(L"zrv_other"), 5) << "setting one leaves the other";
    EXPECT_EQ(GetBaseTextNumber(L"zrv_none"), 0) << "a base text without the group";
    EXPECT_EQ(BaseTexts().length(), 1) << "one base text for all";

    SetBaseTextNumber(L"zrv_other", 0);
    EXPECT_EQ(GetBaseTextNumber(L"zrv_other"), 1) << "a stored 0 reads as 1";

    // A group whose first item is no text reads as nothing stored.
    ads_name text;
    ASSERT_EQ(acdbGetAdsName(text, BaseTexts()[0]), Acad::eOk);
    acdbRegApp(L"zrv_odd");
    resbuf* list = acdbEntGet(text);
    resbuf* tail = list;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = acutBuildList(-3, 1001, L"zrv_odd", 1070, 3, 0);
    ASSERT_EQ(acdbEntMod(list), RTNORM);
    acutRelRb(list);
    EXPECT_EQ(GetBaseTextNumber(L"zrv_odd"), 0);
}

TEST_F(BaseTextNumbersTest, AppendToTheCurrentSpaceClosesTheEntity) {
    auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"x");
    ASSERT_EQ(AppendToCurrentSpacePart(text), Acad::eOk);
    AcDbText* again = nullptr;
    EXPECT_EQ(acdbOpenObject(again, text->objectId(), AcDb::kForWrite), Acad::eOk) << "closed by the append";
    if (again) again->close();
    EXPECT_EQ(ownerName(text->objectId()), L"*Model_Space");
}

}  // namespace
