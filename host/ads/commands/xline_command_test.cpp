// XLINE as the modules send it: through points at a fixed direction (Hor, Ver, an angle
// typed or given by two points), through a first point, and offset from a picked line.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "ads/commands/command_test_fixture.h"
#include "db/entities/infinite_lines.h"

namespace {

class XlineCommand : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        hostSetVarInt(L"CMDECHO", 0);
    }
    static CommandToken t(const wchar_t* text) { return CommandToken::makeText(text); }
    static CommandToken p(double x, double y) { return CommandToken::makePoint(x, y, 0); }
    static CommandToken r(double v) { return CommandToken::makeReal(v); }
};

TEST_F(XlineCommand, EachFormMakesItsConstructionLines) {
    const double s = std::sqrt(0.5);
    struct Case {
        const char* what;
        std::vector<CommandToken> tokens;
        std::vector<std::array<double, 4>> lines;  // base x, y, direction x, y
    } cases[] = {
        {"Hor", {t(L"_XLINE"), t(L"H"), p(0, 5), p(0, 9), t(L"")}, {{0, 5, 1, 0}, {0, 9, 1, 0}}},
        {"Ver", {t(L"XLINE"), t(L"V"), p(3, 0), t(L"")}, {{3, 0, 0, 1}}},
        {"Ang typed", {t(L"XLINE"), t(L"A"), r(45), p(1, 1), t(L"")}, {{1, 1, s, s}}},
        {"Ang by two points", {t(L"XLINE"), t(L"A"), p(0, 0), p(0, 1), p(7, 0), t(L"")}, {{7, 0, 0, 1}}},
        {"through a first point", {t(L"XLINE"), p(1, 1), p(2, 2), p(1, 3), t(L"")}, {{1, 1, s, s}, {1, 1, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_EQ(hostRunCommandTokens(c.tokens, false), RTNORM) << transcript();
        const auto made = entitiesOf<AcDbXline>();
        ASSERT_EQ(made.size(), c.lines.size());
        for (size_t i = 0; i < made.size(); ++i)
            inspect<AcDbXline>(made[i], [&](AcDbXline* x) {
                EXPECT_NEAR(x->basePoint().x, c.lines[i][0], 1e-9);
                EXPECT_NEAR(x->basePoint().y, c.lines[i][1], 1e-9);
                EXPECT_NEAR(x->unitDir().x, c.lines[i][2], 1e-9);
                EXPECT_NEAR(x->unitDir().y, c.lines[i][3], 1e-9);
            });
    }
}

TEST_F(XlineCommand, OffsetFromAPickedLineToTheSideShown) {
    addLine(0, 0, 100, 0);
    ASSERT_EQ(hostRunCommandTokens({t(L"_XLINE"), t(L"o"), r(20), p(50, 0), p(50, -3), p(50, 0), p(50, 3), t(L"")},
                                   false),
              RTNORM)
        << transcript();
    const auto made = entitiesOf<AcDbXline>();
    ASSERT_EQ(made.size(), 2u);
    inspect<AcDbXline>(made[0], [](AcDbXline* x) {
        EXPECT_NEAR(x->basePoint().y, -20, 1e-9);
        EXPECT_NEAR(x->unitDir().x, 1, 1e-9);
    });
    inspect<AcDbXline>(made[1], [](AcDbXline* x) { EXPECT_NEAR(x->basePoint().y, 20, 1e-9); });
    // UNDO takes the command back.
    ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_TRUE(entitiesOf<AcDbXline>().empty());
}

}  // namespace
