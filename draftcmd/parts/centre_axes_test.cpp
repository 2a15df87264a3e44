// Centre axes whose long dashes cross on a circle's centre: the reaches for a pattern, and
// every generator that draws a circle's axes, at seeded line-type scales, sizes and
// positions: wherever two chain-line axes cross on a circle's centre, each puts the middle
// of its long dash there (and ends at the end of a long dash).
#include "draftcmd/parts/centre_axes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>

#include "draftcmd/parts/hub_keyway.h"
#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/spline_drawings.h"
#include "draftcmd/parts/sprocket_rim.h"
#include "draftcmd/parts/spur_gear3.h"
#include "draftcmd/parts/spur_gear_drawings.h"
#include "draftcmd/parts/steel/bent_steel_forms.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

namespace {

TEST(CentreAxisReach, TheLongDashesMiddleOnTheCentreAndItsEndAtTheAxisEnd) {
    // The chain line at LTSCALE 0.714: long dash 6, gap 0.75, dot, gap 0.75 (7.5 a period).
    const AxisPattern chain{{6.0, -0.75, 0.0, -0.75}};
    const struct {
        const char* what;
        AxisPattern pattern;
        double least, start, end;
    } cases[] = {
        // The gear sheet's axis, 37 from the centre: 7.0 into the period, in the gap.
        {"37 from the centre", chain, 37.0, 40.5, 40.5},
        {"already on the middle", chain, 33.0, 33.0, 33.0},
        {"just past the middle", chain, 33.01, 40.5, 40.5},
        {"continuous", AxisPattern{}, 12.3, 12.3, 12.3},
        {"dots only", AxisPattern{{0.0, -1.0}}, 12.3, 12.3, 12.3},
        // The longest dash second: its middle at 1 + 0.5 + 4, its end 4 beyond.
        {"long dash not first", AxisPattern{{1.0, -0.5, 8.0, -0.5}}, 20.0, 25.5, 24.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(AxisStartReach(c.pattern, c.least), c.start, 1e-9) << c.what;
        EXPECT_NEAR(AxisEndReach(c.pattern, c.least), c.end, 1e-9) << c.what;
    }
}

struct AxisLine {
    AcGePoint3d start, end;
    std::vector<double> pattern;  // times LTSCALE and the line's own scale
};

AcGePoint3d PointOf(resbuf* data, int code) {
    const resbuf* item = FindResbufByCode(data, code);
    return item ? AcGePoint3d(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]) : AcGePoint3d();
}

class CentreAxesTest : public PartDrawingTest {
protected:
    static std::vector<std::array<int64_t, 2>> All(const wchar_t* type) {
        std::vector<std::array<int64_t, 2>> found;
        resbuf* filter = acutBuildList(RTDXF0, type, 0);
        ads_name ss;
        const bool any = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
        acutRelRb(filter);
        if (!any) return found;
        long length = 0;
        acedSSLength(ss, &length);
        for (long i = 0; i < length; ++i) {
            ads_name entity;
            acedSSName(ss, i, entity);
            found.push_back({entity[0], entity[1]});
        }
        acedSSFree(ss);
        return found;
    }
    // The lines drawn with a dashed linetype of their own (the generators' pens).
    static std::vector<AxisLine> PatternedLines() {
        std::vector<AxisLine> lines;
        double ltscale = 1;
        resbuf value;
        if (acedGetVar(L"LTSCALE", &value) == RTNORM) ltscale = value.resval.rreal;
        for (const auto& name : All(L"LINE")) {
            const ads_name entity = {name[0], name[1]};
            resbuf* data = acdbEntGet(entity);
            const resbuf* type = FindResbufByCode(data, 6);
            const resbuf* scale = FindResbufByCode(data, 48);
            AxisLine line;
            line.start = PointOf(data, 10);
            line.end = PointOf(data, 11);
            if (type && type->resval.rstring && !winEqualNoCase(type->resval.rstring, L"BYLAYER")) {
                if (resbuf* record = acdbTblSearch(L"LTYPE", type->resval.rstring, 0)) {
                    for (const resbuf* item = record; item; item = item->rbnext)
                        if (item->restype == 49)
                            line.pattern.push_back(item->resval.rreal * ltscale * (scale ? scale->resval.rreal : 1.0));
                    acutRelRb(record);
                }
            }
            acutRelRb(data);
            if (!line.pattern.empty()) lines.push_back(line);
        }
        return lines;
    }
    // The centres of the circles and arcs.
    static std::vector<AcGePoint3d> CircleCentres() {
        std::vector<AcGePoint3d> centres;
        std::vector<std::array<int64_t, 2>> curves = All(L"CIRCLE"), arcs = All(L"ARC");
        curves.insert(curves.end(), arcs.begin(), arcs.end());
        for (const auto& name : curves) {
            const ads_name entity = {name[0], name[1]};
            resbuf* data = acdbEntGet(entity);
            centres.push_back(PointOf(data, 10));
            acutRelRb(data);
        }
        return centres;
    }
    static bool Through(const AxisLine& line, const AcGePoint3d& p) {
        const AcGeVector3d along = line.end - line.start, to = p - line.start;
        const double length = along.length();
        if (length < 1e-9) return false;
        const double across = std::fabs(along.x * to.y - along.y * to.x) / length;
        const double at = along.dotProduct(to) / length;
        return across < 1e-6 && at > 1e-6 && at < length - 1e-6;
    }
    // Where in its pattern (0 to the period) the line stands at the distance from its
    // start, and the middle and end of its longest dash.
    static void Phase(const AxisLine& line, double distance, double& phase, double& middle, double& dashEnd,
                      double& period) {
        double at = 0, longest = 0;
        for (double element : line.pattern) {
            if (element > longest) {
                longest = element;
                middle = at + element / 2;
                dashEnd = at + element;
            }
            at += std::fabs(element);
        }
        period = at;
        phase = std::fmod(distance, period);
    }
    // Checks the rule on the drawing: at every circle's centre, each direction of the axes
    // through it has one that puts the middle of its long dash there and ends with its long
    // dash (an axis of the whole part may pass a hole's centre on its way, the hole's own
    // axis lying on it). The number of centres where two directions cross.
    static int CheckCrossings(const std::string& what) {
        const std::vector<AxisLine> lines = PatternedLines();
        int crossings = 0;
        for (const AcGePoint3d& centre : CircleCentres()) {
            std::map<long, bool> centredByDirection;
            for (const AxisLine& line : lines) {
                if (!Through(line, centre)) continue;
                const AcGeVector3d along = line.end - line.start;
                const long direction = std::lround(std::fmod(std::atan2(along.y, along.x) * 180 / M_PI + 360, 180.0)) % 180;
                double phase = 0, middle = 0, dashEnd = 0, period = 0;
                Phase(line, line.start.distanceTo(centre), phase, middle, dashEnd, period);
                const bool centred = std::fabs(std::remainder(phase - middle, period)) < 1e-6;
                const bool endsOnDash =
                    std::fabs(std::remainder(std::fmod(line.start.distanceTo(line.end), period) - dashEnd, period)) < 1e-6;
                centredByDirection[direction] = centredByDirection[direction] || (centred && endsOnDash);
            }
            for (const auto& [direction, centred] : centredByDirection)
                EXPECT_TRUE(centred) << what << ": no axis at " << direction << " degrees puts its long dash's middle on the centre ("
                                     << centre.x << "," << centre.y << ") and ends with its long dash";
            crossings += centredByDirection.size() >= 2;
        }
        return crossings;
    }
    static void EraseAll() { lispEvaluate(L"(command \"_ERASE\" \"ALL\" \"\")", nullptr); }
};

SpurGearParams Gear(double module, int teeth) {
    SpurGearParams g;
    g.transverseModule = module;
    g.teeth = teeth;
    g.addendumCoef = 1;
    g.clearanceCoef = 0.25;
    g.faceWidth = 20;
    g.tipChamfer = 1;
    g.withDims = 0;
    g.withSideView = 1;
    return g;
}

SpurGearHubParams Hub(double module, int teeth) {
    SpurGearHubParams h;
    const double d = module * teeth;
    h.boreDia = d / 4;
    h.hubDia = d / 2.5;
    h.hubLength = 30;
    h.boreChamfer = 1;
    h.hubChamfer = 1;
    h.hubFillet = 1;
    h.screwDia = 6;
    h.screwPos = 8;
    h.keywayDepth = 2.8;
    h.keywayWidth = 6;
    h.holeCircleDia = d * 0.6;
    h.rimInnerDia = d * 0.8;
    h.webThickness = 8;
    h.holeCount = 4;
    h.holeDia = d / 10;
    h.rimChamfer = 1;
    h.webFillet = 1;
    return h;
}

// A seeded run over the generators: each step draws one part at a drawn line-type scale,
// text height (the axes' least overhang), size and position, then checks the rule.
TEST_F(CentreAxesTest, EveryGeneratorsAxesCrossOnTheirLongDashes) {
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> ltscale(0.3, 2.0), dimtxt(1.8, 5.0), place(-300, 300);
    std::uniform_int_distribution<int> teeth(17, 80), pick(0, 8);
    int checked = 0;
    for (int step = 0; step < 28; ++step) {
        hostSetVarReal(L"LTSCALE", ltscale(random));
        hostSetVarReal(L"DIMTXT", dimtxt(random));
        const ads_point base = {place(random), place(random), 0};
        const double module = 1 + teeth(random) % 4;
        const int z = teeth(random);
        const int kind = step < 9 ? step : pick(random);
        const std::string what = "step " + std::to_string(step) + " kind " + std::to_string(kind);
        answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
        SpurGearHubParams hub = Hub(module, z);
        switch (kind) {
            case 0: DrawSpurGear7(base, L"gear", 4, Gear(module, z), hub); break;
            case 1: DrawSpurGear4(base, L"gear", 4, Gear(module, z), hub); break;
            case 2: DrawSpurGear3(base, L"gear", 4, Gear(module, z), hub); break;
            case 3: {
                SpurGearParams g = Gear(module, z);
                g.toothForm = step % 3;
                DrawSpurGearToothRim(base, L"gear", 4, g);
                break;
            }
            case 4: DrawSplineSimplified(base, module * 10, module * 12, L"gear", 4, 1); break;
            case 5: DrawSteelRing(base, module * 10, 1, 3, 2, 1); break;
            case 6: DrawHubKeyway(base, module * 10, 2.8, 6, 1, L"gear", 4, 1, 1, 0); break;
            case 7: DrawSpurGear6(base, L"gear", 4, Gear(module, z), hub); break;
            case 8: {
                // A sprocket of pitch 12.7 (roller 8.51): its rim and its side view beside it.
                SprocketRimParams rim;
                rim.d = 12.7 / std::sin(M_PI / z);
                rim.da = rim.d + 8.0;
                rim.df = rim.d - 8.51;
                rim.bf1 = 7.2;
                rim.ba = 1.3;
                rim.h = 7.2;
                rim.rx = 13;
                rim.ra = 0.5;
                rim.withDims = 0;
                rim.withSideView = 1;
                const ads_point side = {base[0] + rim.da, base[1], 0};
                DrawSprocketRim(base, side, rim);
                break;
            }
        }
        SCOPED_TRACE(what);
        checked += CheckCrossings(what);
        EraseAll();
    }
    EXPECT_GT(checked, 20) << "crossings found and checked";
}

}  // namespace
