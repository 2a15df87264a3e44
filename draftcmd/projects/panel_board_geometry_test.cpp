// The panel-outline board: the shapes, their stiffeners and the column steps.
#include "draftcmd/projects/panel_board_geometry.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace curtainwall;

// Keys of a project file as a map; a value that is no number counts as missing for reals
// and as 0 for whole numbers.
BoardKeys KeysOf(const std::map<std::wstring, std::wstring>& values) {
    // Each reader holds its own copy of the lookup, but the lookup refers to the caller's map.
    // That map must outlive every call to the readers; the tests meet this by finishing the layout
    // within the same statement or by keeping a named map.
    BoardKeys keys;
    auto read = [&values](const std::wstring& key) -> std::optional<std::wstring> {
        const auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
    keys.number = [read](const std::wstring& key) -> std::optional<double> {
        const auto text = read(key);
        if (!text) return std::nullopt;
        wchar_t* end = nullptr;
        const double value = std::wcstod(text->c_str(), &end);
        // wcstod leaves the end pointer at the start when it could read no number, which tells a
        // bad text from a real 0.
        if (end == text->c_str()) return std::nullopt;
        return value;
    };
    keys.integer = [read](const std::wstring& key) -> std::optional<double> {
        const auto text = read(key);
        if (!text) return std::nullopt;
        // Here a text without a number simply yields 0. The fraction is left in, since the layout
        // cuts whole values itself.
        return std::wcstod(text->c_str(), nullptr);
    };
    keys.text = [read](const std::wstring& key) { return read(key).value_or(L""); };
    return keys;
}

// Compares start with start and end with end, so a segment drawn the other way round does not
// match. The tests therefore also fix the drawing direction.
bool Same(const Segment& s, double x1, double y1, double x2, double y2) {
    return std::abs(s.start.x - x1) < 1e-9 && std::abs(s.start.y - y1) < 1e-9 && std::abs(s.end.x - x2) < 1e-9 &&
           std::abs(s.end.y - y2) < 1e-9;
}

// Covers the column step, the plain rectangle, the hanging stiffeners and an unknown shape name.
// All three panels must be in the result, including the one that is not drawn.
TEST(PanelBoard, RectanglesStepDownByTheirWidthAndHangTheirStiffeners) {
    const auto board = LayOutBoard(KeysOf({{L"BanMianGeShu", L"3"},
                                           {L"BanMian1_BanChang", L"1000"}, {L"BanMian1_BanKuan", L"500"},
                                           {L"BanMian1_BeiJinLeiXing", L"矩形_0"},
                                           {L"BanMian2_BanChang", L"1000"}, {L"BanMian2_BanKuan", L"500"},
                                           {L"BanMian2_BeiJinChangDu", L"480"}, {L"BanMian2_BeiJinJianJu", L"300"},
                                           {L"BanMian2_BeiJinGeShu", L"3"}, {L"BanMian2_BeiJinLeiXing", L"矩形_1"},
                                           {L"BanMian3_BanChang", L"800"}, {L"BanMian3_BanKuan", L"300"},
                                           {L"BanMian3_BeiJinLeiXing", L"其他"}}));
    ASSERT_EQ(board.size(), 3u);
    // Segment 1 is the right edge, running down from the top right corner.
    EXPECT_TRUE(Same(board[0].outline[1], 1000, 0, 1000, -500));
    // The first panel is 500 wide, so the second one's top edge lies at -500.
    EXPECT_TRUE(Same(board[1].outline[0], 0, -500, 1000, -500));
    ASSERT_EQ(board[1].stiffeners.size(), 3u);
    // The top end is -500 - 10 = -510 and the length 480 takes it to -990. The first stiffener is
    // at 300 and the third at 3 * 300 = 900.
    EXPECT_TRUE(Same(board[1].stiffeners[0][0], 300, -510, 300, -990));
    EXPECT_TRUE(Same(board[1].stiffeners[2][0], 900, -510, 900, -990));
    EXPECT_FALSE(board[2].drawn) << "an unknown shape draws nothing";
}

// Runs one map twice, changing only the stiffener count, to show that the border pair is taken out
// of that count.
TEST(PanelBoard, BorderStiffenersOfTheThirdRectangle) {
    std::map<std::wstring, std::wstring> keys = {{L"BanMianGeShu", L"1"},          {L"BanMian1_BanChang", L"1000"},
                                                 {L"BanMian1_BanKuan", L"600"},    {L"BanMian1_BeiJinChangDu", L"500"},
                                                 {L"BanMian1_BeiJinJianJu", L"250"}, {L"BanMian1_BeiJinGeShu", L"2"},
                                                 {L"BanMian1_JianJuGaoDu", L"50"}, {L"BanMian1_BeiJinLeiXing", L"矩形_3"}};
    auto board = LayOutBoard(KeysOf(keys));
    ASSERT_EQ(board[0].stiffeners.size(), 1u) << "two stiffeners are the border pair only";
    EXPECT_EQ(board[0].stiffeners[0].size(), 2u);
    // The lower border line lies 50 above the bottom edge: -600 + 50 = -550.
    EXPECT_TRUE(Same(board[0].stiffeners[0][1], 0, -550, 1000, -550));
    keys[L"BanMian1_BeiJinGeShu"] = L"5";
    board = LayOutBoard(KeysOf(keys));
    // A count of 5 gives the border group plus 5 - 2 = 3 inner groups.
    EXPECT_EQ(board[0].stiffeners.size(), 4u);
    // Group 3 is the third inner stiffener, at 3 * 250 = 750. It starts on the upper border line
    // at -50 and runs 500 down.
    EXPECT_TRUE(Same(board[0].stiffeners[3][0], 750, -50, 750, -550));
}

// Mixes shapes to check what carries over from one panel to the next. Panel 1 has a width key of
// 900 that must not affect the step, and panel 4 has no sizes of its own and lives on inherited
// ones.
TEST(PanelBoard, TrapezoidsStepByTheirLeftEdgeAndTheQuadrilateralStaysAtTheOrigin) {
    const auto board = LayOutBoard(KeysOf({{L"BanMianGeShu", L"4"},
                                           {L"BanMian1_BanKuan", L"900"}, {L"BanMian1_BeiJinLeiXing", L"梯形_1"},
                                           {L"BanMian1_SiBianXingL1", L"1000"}, {L"BanMian1_SiBianXingL2", L"400"},
                                           {L"BanMian1_SiBianXingL3", L"800"}, {L"BanMian1_BeiJinGeShu", L"2"},
                                           {L"BanMian1_BeiJinJianJu", L"100"}, {L"BanMian1_BeiJinChangDu", L"300"},
                                           {L"BanMian1_BeiJinChangDu2", L"350"},
                                           {L"BanMian2_BanKuan", L"500"}, {L"BanMian2_BeiJinLeiXing", L"矩形_0"},
                                           {L"BanMian2_BanChang", L"700"},
                                           {L"BanMian3_BeiJinLeiXing", L"不规则四边形"}, {L"BanMian3_SiBianXingL1", L"4"},
                                           {L"BanMian3_SiBianXingL2", L"3"}, {L"BanMian3_SiBianXingL3", L"4"},
                                           {L"BanMian3_SiBianXingL4", L"3"}, {L"BanMian3_SiBianXingL5", L"5"},
                                           {L"BanMian3_BeiJinGeShu", L"0"},
                                           {L"BanMian4_BeiJinLeiXing", L"矩形_0"}}));
    ASSERT_EQ(board.size(), 4u);
    EXPECT_TRUE(Same(board[0].outline[0], 0, 0, 800, 0));
    ASSERT_EQ(board[0].stiffeners.size(), 2u);
    // There is no length key for stiffener 1, so it takes the panel's 300.
    EXPECT_TRUE(Same(board[0].stiffeners[0][0], 100, 0, 100, -300));
    EXPECT_TRUE(Same(board[0].stiffeners[1][0], 200, 0, 200, -350)) << "stiffener 2 of its own length";
    EXPECT_TRUE(Same(board[1].outline[0], 0, -400, 700, -400)) << "the trapezoid steps by L2, not BanKuan";
    // Crossing the circles of radius 3 around (0,0) and 5 around (4,0) gives (0,3), the crossing
    // with the greater y.
    EXPECT_TRUE(Same(board[2].outline[1], 0, 0, 0, 3)) << "P4 above the base edge";
    EXPECT_TRUE(Same(board[2].outline[3], 0, 3, 4, 3));
    // The trapezoid's 400 and the rectangle's 500 put the column at -900. The length 700 comes
    // from panel 2, because neither panel 3 nor panel 4 has that key.
    EXPECT_TRUE(Same(board[3].outline[0], 0, -900, 700, -900)) << "no step for the quadrilateral";
}

}  // namespace
