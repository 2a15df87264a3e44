// The frame grid and the region commands through the loaded module, answered as a user
// answers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class CurtainWallFrames : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    // The dimension texts, sorted as texts.
    static std::vector<std::wstring> dimensionTexts() { return groupValues(L"DIMENSION", 1); }
    static long countOnLayer(const wchar_t* type, const wchar_t* layer) {
        resbuf* value = nullptr;
        lispEvaluate(std::wstring(L"(if (setq ss (ssget \"X\" '((0 . \"") + type + L"\") (8 . \"" + layer +
                         L"\")))) (sslength ss) 0)",
                     &value);
        const long n = value && value->restype == RTSHORT ? value->resval.rint : -1;
        acutRelRb(value);
        return n;
    }
    static InputEntry n(double value) { return InputEntry::makeNumber(value); }
    static InputEntry p(double x, double y) { return InputEntry::makePoint(x, y); }
};

TEST_F(CurtainWallFrames, GridOfTwoColumnGroupsAndOneBeamGroup) {
    answer({p(0, 0), n(1500), n(3), n(1200), n(2), InputEntry::makeCancel(),  // columns
            n(1000), n(2), InputEntry::makeCancel()});                        // beams
    eval(L"(c:MQFG)");
    // Six columns, the base line, two beams.
    EXPECT_EQ(count(L"LINE"), 9) << transcript();
    EXPECT_TRUE(hasLine(0, 0, 0, 2000)) << "the first column, cut to the top beam";
    EXPECT_TRUE(hasLine(6900, 0, 6900, 2000));
    EXPECT_TRUE(hasLine(0, 0, 6900, 0));
    EXPECT_TRUE(hasLine(0, 2000, 6900, 2000));
    EXPECT_EQ(dimensionTexts(), (std::vector<std::wstring>{L"1000", L"1000", L"1200", L"1200",
                                                           L"1500", L"1500", L"1500", L"2000",
                                                           L"6900"}));
    EXPECT_TRUE(LispHolds(L"(and (equal ZrvCurtainWallDisH 1200.0) (= ZrvCurtainWallnNumHor 2) "
                          L"(equal ZrvCurtainWallDisV 1000.0) (= ZrvCurtainWallnNumVer 2) "
                          L"(equal ZrvCurtainWallHeight 2000.0))"));
    EXPECT_NE(transcript().find(L"请输入幕墙框架的横向间隔值<1500.000000>"), std::wstring::npos);
}

TEST_F(CurtainWallFrames, GridPhasesEndedEarly) {
    // Count 0 draws nothing for its group; ESC at the first beam prompt leaves the columns
    // at their height and dimensions the total height from the start point to itself.
    answer({p(100, 100), n(1000), n(0), n(1000), n(1), InputEntry::makeCancel(), InputEntry::makeCancel()});
    eval(L"(c:MQFG)");
    EXPECT_TRUE(hasLine(100, 100, 100, 2100)) << transcript();
    EXPECT_TRUE(hasLine(1100, 100, 1100, 2100));
    EXPECT_EQ(dimensionTexts(), (std::vector<std::wstring>{L"0", L"1000", L"1000"}));
    // A first beam group of count 0 cuts every column to length 0.
    eval(L"(command \"_erase\" (ssget \"X\") \"\")");
    answer({p(0, 0), n(1000), n(1), InputEntry::makeCancel(), n(500), n(0), InputEntry::makeCancel()});
    eval(L"(c:MQFG)");
    EXPECT_TRUE(hasLine(1000, 0, 1000, 0)) << transcript();
    // No start point: nothing drawn.
    eval(L"(command \"_erase\" (ssget \"X\") \"\")");
    answer({InputEntry::makeCancel()});
    eval(L"(c:MQFG)");
    EXPECT_EQ(count(L"LINE"), 0);
}

TEST_F(CurtainWallFrames, DesignFileWinsOverTheLastAnswers) {
    writeFile(installCopy / "base" / "2017" / "MQSJ" / "MQSJ.prj",
              "[Form1]\r\nMQ_ZongKuang=3000\r\nLiZhuNum=4.7\r\nLiZhuDis=\r\nHengLiangDis=abc\r\n");
    eval(L"(setq ZrvCurtainWallDisH 900.0 ZrvCurtainWallnNumHor 2 ZrvCurtainWallHeight 100.0)");
    answer({p(0, 0), InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeCancel(),
            InputEntry::makeCancel()});
    eval(L"(c:MQFG)");
    const std::wstring said = transcript();
    EXPECT_NE(said.find(L"横向间隔值<900.000000>"), std::wstring::npos) << "an empty key keeps the symbol's value";
    EXPECT_NE(said.find(L"个数<4>"), std::wstring::npos) << said;
    EXPECT_NE(said.find(L"纵向间隔值<0.000000>"), std::wstring::npos) << "a text that is no number reads 0";
    EXPECT_TRUE(hasLine(3600, 0, 3600, 3000));
}

TEST_F(CurtainWallFrames, RegionDivisionCarriesTheOpeningsSidesToTheRegionsLines) {
    // The opening reaches above the region: the carried lines still end on its lines.
    eval(L"(progn (setvar \"OSMODE\" 37) (setq snap (getvar \"OSMODE\")))");
    answer({p(0, 0), p(3000, 2000), p(1000, 500), p(2000, 2500), InputEntry::makeCancel()});
    eval(L"(c:QYHF)");
    EXPECT_EQ(count(L"LINE"), 8) << transcript();
    EXPECT_TRUE(hasLine(1000, 500, 2000, 500));
    EXPECT_TRUE(hasLine(1000, 500, 1000, 0));
    EXPECT_TRUE(hasLine(2000, 500, 2000, 0));
    EXPECT_TRUE(hasLine(1000, 2500, 1000, 2000));
    EXPECT_TRUE(hasLine(2000, 2500, 2000, 2000));
    EXPECT_TRUE(LispHolds(L"(= (getvar \"OSMODE\") snap)")) << "the user's snap is back";
}

TEST_F(CurtainWallFrames, RegionFillOnLayerOther1) {
    answer({n(1000), InputEntry::makeEnter(), p(0, 0), p(2500, 2000), InputEntry::makeCancel()});
    eval(L"(c:QYTC)");
    // Border 4, horizontal lines at 1000 and on the top border at 2000, vertical at 1000, 2000.
    EXPECT_EQ(countOnLayer(L"LINE", L"OTHER1"), 8) << transcript();
    EXPECT_TRUE(hasLine(0, 2000, 2500, 2000));
    EXPECT_TRUE(hasLine(2000, 0, 2000, 2000));
    EXPECT_TRUE(LispHolds(L"(and (equal ZrvCurtainWallDisH 1000.0) (equal ZrvCurtainWallDisV 1000.0))"));
    // ESC at a spacing ends the command before anything is drawn.
    answer({InputEntry::makeCancel()});
    eval(L"(c:QYTC)");
    EXPECT_EQ(count(L"LINE"), 8);
}

TEST_F(CurtainWallFrames, FullRegionFillCutsOpeningsAndDimensionsASide) {
    answer({n(1000), n(1400), p(0, 0), p(3000, 2500),
            p(1000, 500), p(2000, 1500), p(2200, 800), p(2600, 1200), InputEntry::makeCancel(),  // two openings
            p(-200, 1000), p(1000, -300), p(-300, -300), InputEntry::makeCancel(),             // left, below, corner
            InputEntry::makeCancel()});
    eval(L"(c:QYTC2)");
    const std::wstring said = transcript();
    // The line at y 1000 is cut by the first opening, its right part again by the second.
    EXPECT_TRUE(hasLine(0, 1000, 1000, 1000)) << said;
    EXPECT_TRUE(hasLine(2000, 1000, 2200, 1000));
    EXPECT_TRUE(hasLine(2600, 1000, 3000, 1000));
    EXPECT_FALSE(hasLine(2000, 1000, 3000, 1000));
    EXPECT_TRUE(hasLine(0, 2000, 3000, 2000)) << "above the openings";
    // The vertical line at x 1400 keeps its parts below and above the first opening.
    EXPECT_TRUE(hasLine(1400, 0, 1400, 500));
    EXPECT_TRUE(hasLine(1400, 1500, 1400, 2500));
    // Left chain once, bottom chain twice (the point off the corner repeats the last side).
    EXPECT_EQ(dimensionTexts(), (std::vector<std::wstring>{L"1000", L"1000", L"1400", L"1400", L"1400", L"1400",
                                                           L"200", L"200", L"500"}));
    EXPECT_EQ(countOnLayer(L"LINE", L"OTHER1"), count(L"LINE"));
    EXPECT_TRUE(LispHolds(L"(and (equal ZrvQuYuTianChongTrimDisH 1000.0) (equal ZrvQuYuTianChongTrimDisV 1400.0))"));
}

}  // namespace
