// Hiding the construction layer keeps the user's current layer unless it was the
// construction layer itself.
#include "annocore/frame/base_layer.h"

#include <gtest/gtest.h>

#include "ads/sysvars.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/tables/layer_table_record.h"
#include "draftlib/table_queries.h"

namespace {

class BaseLayerTest : public AnnoLibraryTest {};

TEST_F(BaseLayerTest, TheConstructionLayerIsMadeSwitchedOffAndFrozen) {
    makeLayer(L"Parts");
    hostSetVarString(L"CLAYER", L"Parts");
    HideBaseLayer();
    EXPECT_TRUE(IsLayerOff(L"QDN_BASE"));
    EXPECT_TRUE(IsLayerFrozen(L"QDN_BASE"));
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Parts") << "the user's layer is current again";
    HideBaseLayer();  // a second call finds the layer made
    EXPECT_TRUE(IsLayerFrozen(L"QDN_BASE"));
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Parts");
}

TEST_F(BaseLayerTest, WhileTheConstructionLayerIsCurrentLayerZeroStaysCurrent) {
    makeLayer(L"QDN_BASE");
    hostSetVarString(L"CLAYER", L"QDN_BASE");
    HideBaseLayer();
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    EXPECT_TRUE(IsLayerFrozen(L"QDN_BASE"));
}

}  // namespace
