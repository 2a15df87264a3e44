// The quick linear dimensions through the loaded module: the four modes pick their
// points in the host's command, draw on the dimension layer and put every variable back;
// the point-to-line distance measures across the line; chain dimensions continue from
// one dimension to the next, with dots where two of them meet in the dotted mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class QuickDimensionTest : public DimensionDriveTest {
protected:
    static std::wstring TextOf(const DrawnEntity& e, int code) {
        resbuf* list = acdbEntGet(e.name);
        const resbuf* item = FindResbufByCode(list, code);
        std::wstring text = item && item->resval.rstring ? item->resval.rstring : L"";
        acutRelRb(list);
        return text;
    }
    // A variable's value as text: its string, or its number as (setvar) would take it.
    static std::wstring Var(const wchar_t* name) {
        resbuf value;
        if (acedGetVar(name, &value) != RTNORM) return L"?";
        std::wstring text;
        if (value.restype == RTSTR) {
            text = value.resval.rstring ? value.resval.rstring : L"";
            free(value.resval.rstring);
        } else if (value.restype == RTSHORT) {
            text = std::to_wstring(value.resval.rint);
        } else if (value.restype == RTREAL) {
            wchar_t buffer[64];
            std::swprintf(buffer, 64, L"%g", value.resval.rreal);
            text = buffer;
        }
        return text;
    }
    // The dimensions of the drawing, ordered by their first extension line origin (x, then y).
    static std::vector<DrawnEntity> Dimensions() {
        std::vector<DrawnEntity> out;
        ads_name ss;
        resbuf* filter = acutBuildList(RTDXF0, L"DIMENSION", 0);
        if (acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM) {
            int32_t n = 0;
            acedSSLength(ss, &n);
            for (int32_t i = 0; i < n; ++i) {
                DrawnEntity e;
                acedSSName(ss, i, e.name);
                out.push_back(e);
            }
            acedSSFree(ss);
        }
        acutRelRb(filter);
        std::sort(out.begin(), out.end(), [](const DrawnEntity& a, const DrawnEntity& b) {
            const AcGePoint3d p = PointOf(a, 13), q = PointOf(b, 13);
            return p.x != q.x ? p.x < q.x : p.y < q.y;
        });
        return out;
    }
    // The block references (dots) inside a dimension's block.
    static int DotsOf(const DrawnEntity& dim) {
        const std::wstring block = TextOf(dim, 2);
        resbuf* record = acdbTblSearch(L"BLOCK", block.c_str(), 0);
        const resbuf* first = FindResbufByCode(record, -2);
        int n = 0;
        if (first) {
            DrawnEntity e;
            e.name[0] = first->resval.rlname[0];
            e.name[1] = first->resval.rlname[1];
            do {
                n += TextOf(e, 0) == L"INSERT";
            } while (acdbEntNext(e.name, e.name) == RTNORM);
        }
        acutRelRb(record);
        return first ? n : -1;
    }
    static long Count(const wchar_t* type) {
        ads_name ss;
        resbuf* filter = acutBuildList(RTDXF0, type, 0);
        int32_t n = 0;
        if (acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM) {
            acedSSLength(ss, &n);
            acedSSFree(ss);
        }
        acutRelRb(filter);
        return n;
    }
    void Chain(const wchar_t* command, std::initializer_list<double> xs, InputEntry kind = InputEntry::makeEnter()) {
        for (double x : xs) answer({at(x, 0)});
        answer({InputEntry::makeEnter(), at(20, -10), kind});
        Run(command);
    }
};

}  // namespace

TEST_F(QuickDimensionTest, FourModesDrawOnTheDimensionLayerAndPutTheVariablesBack) {
    lispEvaluate(L"(setvar \"DIMTOFL\" 0) (setvar \"DIMTAD\" 0) (setvar \"DIMTIX\" 0) (setvar \"DIMSE1\" 1)", nullptr);
    const std::wstring layerBefore = Var(L"CLAYER");
    struct Case {
        const wchar_t* command;
        double rotation;  // of the dimension line
        double measured;
    } cases[] = {
        {L"c:ZRVzxcc1", 0.0, 30}, {L"c:ZRVzxcc2", kPi / 2, 40}, {L"c:ZRVzxcc3", 0.0, 30}, {L"c:ZRVzxcc4", 0.0, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // From (0, 0) to (30, 40); the location below (horizontal) or right (vertical).
        answer({at(0, 0), at(30, 40), at(c.rotation == 0.0 ? 15 : 50, c.rotation == 0.0 ? -10 : 20)});
        Run(c.command);
        const DrawnEntity dim = Last();
        ASSERT_EQ(TextOf(dim, 0), L"DIMENSION");
        EXPECT_EQ(TextOf(dim, 8), L"尺寸");
        EXPECT_NEAR(RealOf(dim, 50), c.rotation, 1e-9);
        EXPECT_NEAR(Measured(dim), c.measured, 1e-9);
        EXPECT_EQ(TextOf(dim, 1), L"");
        EXPECT_EQ(Var(L"CLAYER"), layerBefore);
        EXPECT_EQ(Var(L"DIMTOFL"), L"0");
        EXPECT_EQ(Var(L"DIMTAD"), L"0");
        EXPECT_EQ(Var(L"DIMTIX"), L"0");
        EXPECT_EQ(Var(L"DIMSE1"), L"1");
        EXPECT_EQ(currentInputQueue().size(), 0u) << "every answer was taken";
    }
    EXPECT_NE(transcript().find(L"请指定尺寸的起点、终点和标注位置:"), std::wstring::npos);
    EXPECT_EQ(Dimensions().size(), 4u);
}

TEST_F(QuickDimensionTest, DistanceFromAPointToALine) {
    const DrawnEntity line = Line(0, 0, 100, 0);
    lispEvaluate(L"(setvar \"DIMTAD\" 0)", nullptr);
    answer({pick(line, 10, 0), at(30, 25), at(60, 40), InputEntry::makeEnter()});
    Run(L"c:ZRVzxcc5");
    const DrawnEntity dim = Last();
    ASSERT_EQ(TextOf(dim, 0), L"DIMENSION");
    EXPECT_NEAR(RealOf(dim, 50), kPi / 2, 1e-9);
    EXPECT_NEAR(Measured(dim), 25, 1e-9);
    EXPECT_TRUE(Near2d(PointOf(dim, 13), 30, 25));
    EXPECT_TRUE(Near2d(PointOf(dim, 14), 100, 0)) << "the end farther from the pick";
    EXPECT_EQ(TextOf(dim, 8), L"尺寸");
    EXPECT_EQ(Var(L"DIMTAD"), L"0");

    const DrawnEntity circle = Circle(200, 0, 5);
    answer({pick(circle, 205, 0)});
    Run(L"c:ZRVzxcc5");
    EXPECT_NE(transcript().find(L"选择的实体不是直线，是CIRCLE"), std::wstring::npos);
    EXPECT_EQ(Dimensions().size(), 1u);
}

TEST_F(QuickDimensionTest, ChainWithDotsWhereDimensionsMeet) {
    Chain(L"c:ZRVyzyd", {0, 10, 25, 40});
    const std::vector<DrawnEntity> dims = Dimensions();
    ASSERT_EQ(dims.size(), 3u);
    const double lengths[] = {10, 15, 15};
    const int dots[] = {1, 2, 1};  // arrow-dot, dot-dot, dot-arrow
    for (size_t i = 0; i < dims.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Measured(dims[i]), lengths[i], 1e-9);
        EXPECT_NEAR(PointOf(dims[i], 10).y, -10, 1e-9) << "all on the first one's line";
        EXPECT_EQ(DotsOf(dims[i]), dots[i]);
        EXPECT_EQ(TextOf(dims[i], 8), L"尺寸");
    }
    EXPECT_EQ(Count(L"POINT"), 0) << "the markers are gone";
    EXPECT_EQ(Count(L"INSERT"), 0) << "only the dot's definition was wanted";
    EXPECT_EQ(Var(L"DIMBLK2"), L"");
    EXPECT_EQ(Var(L"DIMTIX"), L"1");
    EXPECT_EQ(Var(L"DIMDLI"), L"0");
}

TEST_F(QuickDimensionTest, ChainsWithCurrentTerminatorsAndShortChains) {
    // Vertical kind, current arrowheads throughout.
    Chain(L"c:ZRVyzjt", {0, 10, 30}, InputEntry::makeKeyword(L"v"));
    std::vector<DrawnEntity> dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    for (const DrawnEntity& d : dims) {
        EXPECT_EQ(DotsOf(d), 0);
        EXPECT_NEAR(RealOf(d, 50), kPi / 2, 1e-9);
    }
    // Two points in the dotted mode: one dimension with the current arrowheads.
    Chain(L"c:ZRVyzyd", {100, 120});
    dims = Dimensions();
    ASSERT_EQ(dims.size(), 3u);
    EXPECT_EQ(DotsOf(dims[2]), 0);
    EXPECT_NEAR(Measured(dims[2]), 20, 1e-9);
    // One point: nothing drawn, no marker left; no point at all: nothing asked further.
    Chain(L"c:ZRVyzyd", {200});
    answer({InputEntry::makeEnter()});
    Run(L"c:ZRVyzjt");
    EXPECT_EQ(Dimensions().size(), 3u);
    EXPECT_EQ(Count(L"POINT"), 0);
    EXPECT_EQ(currentInputQueue().size(), 0u);

    // Another answer to the kind question goes to the dimension command as it is.
    Chain(L"c:ZRVyzjt", {300, 310}, InputEntry::makeKeyword(L"x"));
    bool handedOn = false;
    for (const CommandRunRecord& run : hostCommandRuns())
        handedOn = handedOn || run.text().find(L"\"._DIM1\" \"x\"") == 0;
    EXPECT_TRUE(handedOn);
}

// Without the dot block neither chain command draws, whatever its terminators.
class ChainWithoutDotBlock : public QuickDimensionTest {
    void PrepareInstall() override { std::filesystem::remove(support() / "KVDOTARR.dwg"); }
};

TEST_F(ChainWithoutDotBlock, DrawsNothing) {
    for (const wchar_t* command : {L"c:ZRVyzjt", L"c:ZRVyzyd"}) {
        Chain(command, {0, 10, 25});
        EXPECT_EQ(Dimensions().size(), 0u) << command;
        EXPECT_EQ(Count(L"POINT"), 0) << command;
    }
}
