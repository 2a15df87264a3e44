// Weld symbol placement: defaults from the settings file, the face under the picked point
// (a straight face sends the leader off along its left normal, an arc face along its
// radius), then the junction dragged by the placement jig; or the points given by LISP.
#include "annocore/commands/weld_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/segment_picking.h"

namespace {

using H = HanJieParam;

// A HanJieParam block is built in layers: scaled start values, the settings laid over them, then
// the points. The two table readers pair each key with a pointer to a member, so a further key is
// one more table entry. HanJieDefaults serves both entry points, which differ in where the points
// come from. DragHJBZ gives the jig a starting junction and a face line, while zrv_CreateHanJie
// sets every base point itself and appends the entity.
void ReadTexts(const PlacementSettings& settings, std::initializer_list<std::pair<const wchar_t*, CString H::*>> keys,
               H& p) {
    for (const auto& [key, field] : keys) settings.Text(key, p.*field);
}

// The member pointer type keeps the tables apart: a CString field listed here does not compile.
void ReadIntegers(const PlacementSettings& settings, std::initializer_list<std::pair<const wchar_t*, int H::*>> keys,
                  H& p) {
    for (const auto& [key, field] : keys) settings.Integer(key, p.*field);
}

AcGePoint3d Mid(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d mid;
    return GetMidPoint(mid, a, b);
}

}  // namespace

HanJieParam HanJieDefaults(double scale) {
    H p;
    p.dDrawingScale = scale;
    p.iShape0 = 1;
    p.iMiddle = 1;
    p.dHeight = 5 * scale;
    p.iColor = 1;
    p.dDiameter = 2 * scale;
    p.dTxtHeight = 3 * scale;
    p.iTxtColor = 1;
    p.dTextX = 1 * scale;
    p.dTextY = 1 * scale;
    p.dTextX1 = 1 * scale;
    p.dDistJ = 0.5 * scale;
    // The Z mark's size follows the start values of the text height and gap, not read ones.
    p.dDistHz = p.dTxtHeight + p.dTextY / 2;
    // At scale 2 the height is 6 and the gap 2, so dDistHz is 6 + 2 / 2 = 7 and dDistHw is 6. A
    // TxtHeight of 5 read further down makes the text height 10 and leaves these two alone.
    p.dDistHw = p.dTxtHeight;
    p.iColorC = 1;
    p.iColorH = 1;
    p.iArrow = 1;
    p.dArrowSize = 3 * scale;
    p.sTextStyle = L"Standard";

    const PlacementSettings settings(L"HanJie");
    ReadIntegers(settings,
                 {{L"Class", &H::iClass}, {L"Shape0", &H::iShape0}, {L"Shape1", &H::iShape1},
                  {L"Middle", &H::iMiddle}, {L"HidenLine", &H::iHidenLine}, {L"MarkA", &H::iMarkA},
                  {L"MarkB", &H::iMarkB}, {L"MarkC0", &H::iMarkC0}, {L"MarkC1", &H::iMarkC1}},
                 p);
    ReadTexts(settings, {{L"MarkD0", &H::sMarkD0}, {L"MarkD1", &H::sMarkD1}}, p);
    ReadIntegers(settings, {{L"MarkE0", &H::iMarkE0}, {L"MarkE1", &H::iMarkE1}}, p);
    ReadTexts(settings,
              {{L"MarkG0", &H::sMarkG0}, {L"MarkG1", &H::sMarkG1}, {L"MarkJ0", &H::sMarkJ0}, {L"MarkJ1", &H::sMarkJ1},
               {L"MarkH0", &H::sMarkH0}, {L"MarkH1", &H::sMarkH1}, {L"MarkI", &H::sMarkI}},
              p);
    // The start value is already multiplied and stays when the key is absent; a read value is
    // multiplied by the scale passed here. At scale 2 dHeight is 10 without the key and 8 with
    // Height=4.
    settings.Real(L"Height", p.dHeight, scale);
    settings.Integer(L"Color", p.iColor);
    settings.Real(L"TxtHeight", p.dTxtHeight, scale);
    settings.Real(L"ArrowSize", p.dArrowSize, scale);
    settings.Integer(L"TxtColor", p.iTxtColor);
    settings.Real(L"TextX", p.dTextX, scale);
    settings.Real(L"TextY", p.dTextY, scale);
    ReadIntegers(settings, {{L"ColorC", &H::iColorC}, {L"ColorH", &H::iColorH}, {L"Arrow", &H::iArrow}}, p);
    settings.Real(L"Diameter", p.dDiameter, scale);
    settings.Real(L"DistHz", p.dDistHz, scale);
    settings.Real(L"DistHw", p.dDistHw, scale);
    settings.Text(L"TextStyle", p.sTextStyle);
    ReadTexts(settings,
              {{L"MarkA0", &H::sMarkA0}, {L"MarkA1", &H::sMarkA1}, {L"MarkR0", &H::sMarkR0}, {L"MarkR1", &H::sMarkR1},
               {L"MarkIM", &H::sMarkIM}},
              p);
    // These keys keep their type letter.
    ReadIntegers(settings,
                 {{L"iMarkD0", &H::iMarkD0}, {L"iMarkD1", &H::iMarkD1}, {L"iMarkG0", &H::iMarkG0},
                  {L"iMarkG1", &H::iMarkG1}, {L"iMarkH0", &H::iMarkH0}, {L"iMarkH1", &H::iMarkH1},
                  {L"iMarkJ0", &H::iMarkJ0}, {L"iMarkJ1", &H::iMarkJ1}},
                 p);
    ReadTexts(settings,
              {{L"MarkAdd10", &H::sMarkAdd10}, {L"MarkAdd11", &H::sMarkAdd11}, {L"MarkAdd20", &H::sMarkAdd20},
               {L"MarkAdd21", &H::sMarkAdd21}, {L"MarkAdd30", &H::sMarkAdd30}, {L"MarkAdd31", &H::sMarkAdd31}},
              p);
    // -1 means no face. DragHJBZ replaces it with 0 for a line or 1 for an arc; zrv_CreateHanJie
    // leaves it.
    p.iFaceType = -1;
    return p;
}

int DragHJBZ() {
    H p = HanJieDefaults(KindDrawingScale(true));
    ads_point picked;
    if (acedGetPoint(nullptr, L"\n请点取标注面<回车退出>:", picked) != RTNORM) return RTNONE;
    AcGePoint3d tip(picked[0], picked[1], picked[2]);
    int kind = -1;
    AcGePoint3d start, end, centre;
    AcGeFixedLine face;
    // Any other kind is treated like empty space, and the block then keeps its -1.
    if (GetSegmentAtPoint(tip, kind, start, end, centre) == RTNORM && (kind == 0 || kind == 1)) {
        p.iFaceType = kind;
        p.ptFaceStart = start;
        p.ptFaceEnd = end;
        p.ptFaceCenter = centre;
        AcGeVector3d away;
        if (kind == 1) {
            face.InitArc(centre, start, end);
            // Runs from the centre to the tip, so the junction starts outside the arc: centre
            // (0,0), tip (10,0) and height 5 put it at (25,0).
            GetUnitVector3d(away, centre, tip);
        } else {
            face.InitLine(start, end);
            GetUnitVector3d(away, start, end);
            // A quarter turn anticlockwise of the line's direction: (1,0) becomes (0,1). The side
            // depends on the order of the ends, so the same line taken from right to left sends
            // the leader down.
            away = AcGeVector3d(-away.y, away.x, 0);
        }
        // dHeight already holds the scale, so it must not be multiplied again. This is only where
        // the junction starts; the drag moves it.
        p.ptBase1 = tip + away * (3 * p.dHeight);
    } else {
        // Empty space: a level face through the point and the junction above it.
        face.InitLine(tip, tip + AcGeVector3d(10, 0, 0));
        // These 20 units are fixed and do not follow the drawing scale.
        p.ptBase1 = tip + AcGeVector3d(0, 20, 0);
    }
    p.ptBase0 = tip;
    p.ptBase3 = Mid(p.ptBase0, p.ptBase1);

    CZRVDimEntityJig jig(p);
    // Set in both cases, so the jig has a face line even where no segment was found.
    jig.SetFaceLine(face);
    return DragWithOnePrompt(jig);
}

int zrv_CreateHanJie() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument tip = ReadPointArgument(args);
    // RTPOINT is the code of a 2D point, so a 3D point in either place ends in NothingCreated.
    const PointArgument knee = tip.type == RTPOINT ? ReadPointArgument(tip.next) : PointArgument();
    if (knee.type != RTPOINT) return NothingCreated();
    const AcGePoint3d p0 = tip.PlanePoint(), p1 = knee.PlanePoint();
    // A third argument that is absent or not a 2D point does not refuse the call: the line then
    // runs level from the knee.
    const PointArgument direction = ReadPointArgument(knee.next);
    const AcGePoint3d p2 = direction.type == RTPOINT ? direction.PlanePoint() : p1 + AcGeVector3d(10, 0, 0);
    const AcGePoint3d p3 = Mid(p0, p1);

    H p = HanJieDefaults(KindDrawingScale(true));
    p.ptBase0 = p0;
    p.ptBase1 = p1;
    p.ptBase2 = p2;
    p.ptBase3 = p3;
    p.ptAddPoints.removeAll();
    // The same midpoint as ptBase3. iAddPoints must match the length of this array, so the two are
    // set together.
    p.ptAddPoints.append(p3);
    p.iAddPoints = 1;

    auto* weld = new CZRVDimEntity();
    weld->SetHanJieParam(p);
    // The order here follows the leader from tip to bend to knee to direction point, not the
    // numbers of the ptBase fields.
    weld->SetHanJiePoints(p0, p3, p1, p2);
    return AppendCreatedAnnotation(weld);
}
