// Spline views through host commands: one tooth and its root arc turned round by a polar
// "._ARRAY", the shaft end's outline, tail and minor-diameter lines, and two circles.
#include "draftcmd/parts/spline_drawings.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/spline_geometry.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// Draws the three spline views by feeding points to host commands. The section and the shaft end
// get their points relative to the origin from the geometry functions and move them to the given
// point; the simplified view needs only the two diameters. Layer, colour and linetype are set
// before each group of lines because the commands draw with the current properties. Centre lines
// and dimensions follow the outline, at distances that are multiples of PartSpacingUnit. The
// points go in after "non", which switches object snap off for that one point, so nearby geometry
// cannot pull it away.
constexpr const ACHAR* kEnter = L"";

std::wstring Decimal8(double value) {
    ACHAR text[64] = L"";
    acdbRToS(value, 2, 8, text, 64);
    return text;
}

// A DIM sub-command through two points with the dimension line at the third and the text
// written; the new dimension's name goes to out.
void Dimension(const ACHAR* kind, const ads_point p1, const ads_point p2, const ads_point line, const std::wstring& text,
               ads_name out) {
    // The text is given outright and so replaces the host's measured one. The closing "E" leaves
    // dimension mode; without it the next command would be read as a dimension sub-command.
    acedCommandS(RTSTR, L"._DIM", RTSTR, kind, RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2, RTSTR,
                 L"non", RT3DPOINT, line, RTSTR, text.c_str(), RTSTR, L"E", RTNONE);
    if (out) acdbEntLast(out);
}

// The centre-line cross about the point, F from it each way.
void CenterCross(const ads_point centre, double f) {
    DrawCentreAxis(centre, 270, f, f);
    DrawCentreAxis(centre, 180, f, f);
}

// "\n标注尺寸吗(Y/N)<Y>:": true for Enter or "y" in either case.
bool UserWantsDimensions() {
    ACHAR answer[134] = L"";
    // A cancelled prompt counts as no, and so does a longer reply such as "yes", since the second
    // character must be the terminator.
    if (acedGetString(0, L"\n标注尺寸吗(Y/N)<Y>:", answer, 134) != RTNORM) return false;
    return answer[0] == 0 || ((answer[0] == L'y' || answer[0] == L'Y') && answer[1] == 0);
}

}  // namespace

int& SplineCenterLineSetting() {
    // The shaft-end and simplified views read this value directly, while the section takes the
    // setting as an argument.
    static int setting = 1;
    return setting;
}

// Draws one tooth as two flanks, a tip arc and the root arc to the next tooth, then copies these
// four entities round the centre. Six teeth give 12 lines and 12 arcs. Needs B < d < D, which the
// caller checks, since the points come from square roots and an arcsine of these sizes.
void DrawSplineSection(const ads_point centre, double d, double n, double D, double B, const ACHAR* layer,
                       int layerColor, int visible, int centerLines, int askFlag, ads_name minorDimension,
                       ads_name majorDimension, ads_name widthDimension) {
    const double m = PartSpacingUnit();
    const double rho = d / 2.0, R = D / 2.0;
    const SplineToothPoints tooth = SplineTooth(d, n, D, B);
    ads_point p1, p2, p3, p4;
    OffsetPoint(centre, tooth.p1, p1);
    OffsetPoint(centre, tooth.p2, p2);
    OffsetPoint(centre, tooth.p3, p3);
    OffsetPoint(centre, tooth.p4, p4);
    CmdLayerColor(layer, layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", visible);
    ads_name mark;
    // Set after the properties and right before the first flank, so that the arrayed set holds the
    // four entities of one tooth and nothing older.
    MarkLastEntity(mark);
    acedCommandS(RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p3, RTSTR, kEnter, RTNONE);
    acedCommandS(RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, p2, RTSTR, L"non", RT3DPOINT, p4, RTSTR, kEnter, RTNONE);
    // Arcs run counter-clockwise from start to end, so the tip goes from the right flank p2 over
    // the top to p1. With the ends exchanged it would run the long way round the shaft.
    acedCommandS(RTSTR, L"._arc", RTSTR, L"non", RT3DPOINT, p2, RTSTR, L"C", RTSTR, L"non", RT3DPOINT, centre, RTSTR,
                 L"non", RT3DPOINT, p1, RTNONE);
    // Starts at the foot of the left flank and sweeps counter-clockwise to the next tooth. For 23
    // 6 26 6 the angle is 60 - 2 asin(3/11.5), about 29.757 degrees.
    acedCommandS(RTSTR, L"._arc", RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"C", RTSTR, L"non", RT3DPOINT, centre, RTSTR,
                 L"A", RTREAL, tooth.rootAngle, RTNONE);
    ads_name toothAndRoot;
    SelectEntitiesAfter(mark, toothAndRoot);
    acedCommandS(RTSTR, L"._ARRAY", RTPICKS, toothAndRoot, RTSTR, kEnter, RTSTR, L"P", RTSTR, L"non", RT3DPOINT,
                 centre, RTSHORT, static_cast<int>(n), RTREAL, 360.0, RTSTR, L"Y", RTNONE);
    acedSSFree(toothAndRoot);

    if (centerLines == 1) {
        UseDraftingKey(L"点划线层", L"center", visible);
        CenterCross(centre, R + m);
    }
    // A refusal leaves the outline and centre lines in the drawing and the three out names
    // untouched.
    if (askFlag == 1 && !UserWantsDimensions()) return;

    SetBaseLayerColor(L"细实线层");
    SetGroupLinetype(L"continuous");
    // Dimension lines lie 2.5 units outside the major circle: with D = 26 and a unit of 3.5 that
    // is 13 + 8.75 = 21.75 from the centre. Width, major and minor diameter go above, to the left
    // and below, so they keep clear of each other.
    const double M = 2.5 * m + R;
    ads_point line, top, bottom, right, left;
    PolarDegrees(centre, 90, M, line);
    Dimension(L"HOR", p2, p1, line, Decimal8(B), widthDimension);
    PolarDegrees(centre, 90, R, top);
    PolarDegrees(centre, 270, R, bottom);
    PolarDegrees(centre, 180, M, line);
    // "%%c" is the host's code for the diameter sign.
    Dimension(L"VER", top, bottom, line, L"%%c" + Decimal8(D), majorDimension);
    PolarDegrees(centre, 0, rho, right);
    PolarDegrees(centre, 180, rho, left);
    PolarDegrees(centre, 270, M, line);
    Dimension(L"HOR", right, left, line, L"%%c" + Decimal8(d), minorDimension);
}

void DrawSplineShaftEnd(const ads_point endFace, double d, double D, double chamfer, double length,
                        const ACHAR* layer, int layerColor, int visible) {
    const double m = PartSpacingUnit();
    const SplineShaftEndPoints s = SplineShaftEnd(d, D, chamfer, length);
    ads_point e1, e2, c1, c2, s1, s2, t1, t2, v1, v2;
    OffsetPoint(endFace, s.e1, e1);
    OffsetPoint(endFace, s.e2, e2);
    OffsetPoint(endFace, s.c1, c1);
    OffsetPoint(endFace, s.c2, c2);
    OffsetPoint(endFace, s.s1, s1);
    OffsetPoint(endFace, s.s2, s2);
    OffsetPoint(endFace, s.t1, t1);
    OffsetPoint(endFace, s.t2, t2);
    OffsetPoint(endFace, s.v1, v1);
    OffsetPoint(endFace, s.v2, v2);
    CmdLayerColor(layer, layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", visible);
    // One call carries four LINE commands, each ended by an empty string: the upper outline
    // E1-C1-T1, its mirror image below, the chamfer edge C1-C2 and the end face E1-E2.
    acedCommandS(RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, e1, RTSTR, L"non", RT3DPOINT, c1, RTSTR, L"non",
                 RT3DPOINT, t1, RTSTR, kEnter, RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, e2, RTSTR, L"non", RT3DPOINT,
                 c2, RTSTR, L"non", RT3DPOINT, t2, RTSTR, kEnter, RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, c1, RTSTR,
                 L"non", RT3DPOINT, c2, RTSTR, kEnter, RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, e1, RTSTR, L"non",
                 RT3DPOINT, e2, RTSTR, kEnter, RTNONE);
    UseDraftingKey(L"细实线层", L"continuous", visible);
    // The minor-diameter lines, then the tail as a closed figure S1-T1-T2-S2. The final "c" draws
    // the edge back to S1 and ends the command, so no empty string follows.
    acedCommandS(RTSTR, L"._LINE", RTSTR, L"non", RT3DPOINT, s1, RTSTR, L"non", RT3DPOINT, v1, RTSTR, kEnter, RTSTR,
                 L"._LINE", RTSTR, L"non", RT3DPOINT, s2, RTSTR, L"non", RT3DPOINT, v2, RTSTR, kEnter, RTSTR, L"._LINE",
                 RTSTR, L"non", RT3DPOINT, s1, RTSTR, L"non", RT3DPOINT, t1, RTSTR, L"non", RT3DPOINT, t2, RTSTR, L"non",
                 RT3DPOINT, s2, RTSTR, L"c", RTNONE);
    if (SplineCenterLineSetting() == 1) {
        UseDraftingKey(L"点划线层", L"center", visible);
        ads_point from, to;
        PolarDegrees(endFace, 0, m, from);
        // The axis runs from one unit right of the end face to 2.5 units beyond the spline length:
        // with length 30 and a unit of 3.5, from 3.5 to -38.75.
        PolarDegrees(endFace, 180, 2.5 * m + length, to);
        acedCommandS(RTSTR, L"._line", RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non", RT3DPOINT, to, RTSTR, kEnter,
                     RTNONE);
    }
    if (!UserWantsDimensions()) return;
    SetBaseLayerColor(L"细实线层");
    SetGroupLinetype(L"continuous");
    ads_point line;
    PolarDegrees(endFace, 270, 2.5 * m + D / 2.0, line);
    // E2 and S2 may lie at different heights, -12 and -11.5 for 23 x 26 with chamfer 1, but "HOR"
    // measures along X only. The length includes the chamfer and leaves out the tail.
    Dimension(L"HOR", e2, s2, line, Decimal8(length), nullptr);
}

void DrawSplineSimplified(const ads_point centre, double d, double D, const ACHAR* layer, int layerColor,
                          int visible) {
    const double m = PartSpacingUnit();
    CmdLayerColor(layer, layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", visible);
    // The "D" option makes the number a diameter; without it CIRCLE would take it as the radius.
    acedCommandS(RTSTR, L"._CIRCLE", RTSTR, L"non", RT3DPOINT, centre, RTSTR, L"D", RTREAL, D, RTNONE);
    SetBaseLayerColor(L"细实线层");
    acedCommandS(RTSTR, L"._CIRCLE", RTSTR, L"non", RT3DPOINT, centre, RTSTR, L"D", RTREAL, d, RTNONE);
    if (SplineCenterLineSetting() == 1) {
        UseDraftingKey(L"点划线层", L"center", visible);
        CenterCross(centre, D / 2.0 + m);
    }
}
