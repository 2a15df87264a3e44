// Dimension rows and the erasing of kept hidden dimensions.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/find_file.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"
#include "lispkit/dimension_rows_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "base/format.h"
#include "lispkit/test_chains.h"

using namespace kittest;

namespace {

class DimensionRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Rows.dwg");
        savedPath = hostSupportPath();
        hostSetSupportPath({});
    }
    void TearDown() override {
        hostSetSupportPath(savedPath);
        acDocManager->destroyAllDocuments();
    }
    std::vector<std::wstring> savedPath;
};

std::wstring At(const resbuf* list, int code) {
    const double* p = FindResbufByCode(const_cast<resbuf*>(list), code)->resval.rpoint;
    auto r = [](double v) { return std::round(v * 1e9) / 1e9 + 0.0; };
    return hostFormat(L"%g,%g", r(p[0]), r(p[1]));
}

resbuf* Dimension() {
    const ads_point line = {0, 0, 0}, text = {0, 0, 0}, p = {3, -7, 0}, q = {9, -4, 0};
    return acutBuildList(RTDXF0, L"DIMENSION", 70, 0, 10, line, 11, text, 13, p, 14, q, 0);
}

}  // namespace

TEST_F(DimensionRowsTest, RowsAboveAndLeftOfTheBase) {
    const ads_point base = {0, 0, 0};
    ChainHolder above(Dimension());
    ASSERT_TRUE(PlaceDimensionInRow(above.chain, base, 1, 10, 2));
    EXPECT_EQ(At(above.chain, 10), L"0,20");
    EXPECT_EQ(At(above.chain, 11), L"6,20");
    EXPECT_EQ(FindResbufByCode(above.chain, 70)->resval.rint, 128);

    ChainHolder left(Dimension());
    ASSERT_TRUE(PlaceDimensionInRow(left.chain, base, 2, 5, 1));
    EXPECT_EQ(At(left.chain, 10), L"-5,0");
    EXPECT_EQ(At(left.chain, 11), L"-5,-5.5");

    ChainHolder other(Dimension());
    EXPECT_FALSE(PlaceDimensionInRow(other.chain, base, 3, 5, 1)) << "no rule for another mode";
}

TEST_F(DimensionRowsTest, RowsNeedTheSystemFile) {
    ads_name empty, one;
    acedSSAdd(nullptr, nullptr, empty);
    ChainHolder triples(acutBuildList(RTSTR, L"APP", RT3DPOINT, std::array<double, 3>{0, 0, 0}.data(), RTSHORT, 1, 0));
    EXPECT_EQ(AlignDimensionRows(triples.chain, empty), 1) << "an empty set needs nothing";
    const ads_point a = {0, 0, 0}, b = {1, 0, 0};
    resbuf* line = acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
    acdbEntMake(line);
    acutRelRb(line);
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, one), RTNORM);
    EXPECT_EQ(AlignDimensionRows(triples.chain, one), 0);

    lispEvaluate(L"(setq qdn_dim_align_list (list \"APP\" '(0.0 0.0 0.0) 1))");
    AlignDimensionsFromSymbol(one);
    EXPECT_EQ(lispkit::SymbolValue(L"qdn_dim_align_list"), nullptr) << "cleared";
    acedSSFree(empty);
    acedSSFree(one);
}

TEST_F(DimensionRowsTest, KeptHiddenDimensionsAreErased) {
    const ads_point a = {0, 0, 0}, b = {1, 0, 0};
    resbuf* line = acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
    acdbEntMake(line);
    acutRelRb(line);
    ads_name hidden;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, hidden), RTNORM);
    resbuf* value = acutBuildList(RTPICKS, hidden, 0);
    lispkit::PutSymbolChain(L"dimdrv_hided_dim_ss", value);
    acutRelRb(value);
    EraseHiddenDimensions();
    ads_name none;
    EXPECT_NE(acedSSGet(L"X", nullptr, nullptr, nullptr, none), RTNORM);
}
