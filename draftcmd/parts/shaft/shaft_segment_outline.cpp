/*
 * Draws one shaft segment as a side view, mirroring the upper half across a horizontal axis to get
 * the lower half. DrawShaftSegment builds the frame of axis ends and upper corners, computes the
 * corner results before the first line is drawn, then draws both ends. Each end hands back the
 * points where the contour lines start or stop, so the contours can only follow the ends. Several
 * steps find what they have just drawn through the database's last entity or a mark, so nothing
 * may be drawn between a command and the lookup that follows it. The spline label is also recorded
 * in the shared spline state.
 */
#include "draftcmd/parts/shaft/shaft_segment_outline.h"

#include <cmath>
#include <cwchar>
#include <initializer_list>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/shaft/shaft_corners.h"
#include "draftcmd/parts/shaft/shaft_drawing_state.h"
#include "draftcmd/parts/shaft/shaft_pens.h"
#include "draftcmd/parts/shaft/shaft_segment_features.h"
#include "draftcmd/tools/layer_changes.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/line_words_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Offset(const ads_point from, double dx, double dy, ads_point out) {
    out[0] = from[0] + dx;
    out[1] = from[1] + dy;
    out[2] = from[2];
}

// The angle runs counterclockwise from +X. From (0, 8.5) at 30 degrees over a distance of 3 the
// result is (2.598, 10).
void Polar(const ads_point from, double degrees, double distance, ads_point out) {
    Offset(from, distance * std::cos(degrees * kPi / 180), distance * std::sin(degrees * kPi / 180), out);
}

// A chamfer's ends: on the face and on the contour.
struct ChamferEnds {
    ads_point face, contour;
};
// A fillet's points in the order the corner routine gives them.
struct FilletPoints {
    ads_point first, centre, second;
};

// The eight corner results of a segment, computed before anything is drawn.
struct SegmentCorners {
    FilletPoints leftInnerFillet, leftOuterRounding, rightInnerFillet, rightOuterRounding;
    ChamferEnds leftOuterChamfer, rightOuterChamfer, leftInnerChamfer, rightInnerChamfer;
};

// All eight corners are computed whatever the mask selects, so a radius or chamfer that is not
// going to be drawn can also stop the segment. On false the contents of `c` are only partly filled
// and must not be used.
bool ComputeCorners(const ShaftSegment& s, const SegmentFrame& f, SegmentCorners& c) {
    ads_point ulUp, ulDown, urUp, urDown;
    // One unit up or down gives only the direction of the face line at a corner: up for an inner
    // corner, where the neighbouring face rises above this contour, down for an outer corner,
    // where material is cut away.
    Offset(f.ul, 0, 1, ulUp);
    Offset(f.ul, 0, -1, ulDown);
    Offset(f.ur, 0, 1, urUp);
    Offset(f.ur, 0, -1, urDown);
    struct Fillet {
        const double *a1, *a2, *b2;
        double radius;
        FilletPoints& out;
        const wchar_t* message;
    } fillets[] = {
        {f.ul, f.ur, ulUp, s.leftFilletRadius, c.leftInnerFillet, L"\n2.尺寸不合理，不能倒圆角。"},
        {f.ul, f.ur, ulDown, s.leftFilletRadius, c.leftOuterRounding, L"\n3.尺寸不合理，不能倒圆角。"},
        {f.ur, f.ul, urUp, s.rightFilletRadius, c.rightInnerFillet, L"\n4.尺寸不合理，不能倒圆角。"},
        {f.ur, f.ul, urDown, s.rightFilletRadius, c.rightOuterRounding, L"\n5.尺寸不合理，不能倒圆角。"},
    };
    // The corner itself (a1) is the start of both lines: one runs along the contour to the other
    // end, the other up or down the face.
    for (Fillet& x : fillets)
        if (!ComputeFilletPoints(x.a1, x.a2, x.a1, x.b2, x.radius, x.out.first, x.out.centre, x.out.second)) {
            acutPrintf(L"\n1.尺寸不合理，不能倒圆角。");
            acutPrintf(x.message);
            return false;
        }
    struct Chamfer {
        const double *a1, *a2, *b2;
        double length, angle;
        ChamferEnds& out;
    } chamfers[] = {
        {f.ul, f.ur, ulDown, s.leftChamferLength, s.leftChamferAngle, c.leftOuterChamfer},
        {f.ur, f.ul, urDown, s.rightChamferLength, s.rightChamferAngle, c.rightOuterChamfer},
        {f.ul, f.ur, ulUp, s.leftChamferLength, s.leftChamferAngle, c.leftInnerChamfer},
        {f.ur, f.ul, urUp, s.rightChamferLength, s.rightChamferAngle, c.rightInnerChamfer},
    };
    for (Chamfer& x : chamfers)
        if (!ComputeChamferPoints(x.a1, x.a2, x.a1, x.b2, x.length, x.angle, x.out.face, x.out.contour)) {
            acutPrintf(L"\n尺寸不合理，不能倒角。");
            return false;
        }
    return true;
}

// Draws one end and leaves the start (left) or end (right) of the two contour lines.
class EndDrawer {
public:
    explicit EndDrawer(const SegmentFrame& frame) : frame_(frame) {}
    // Draws both slanted lines, the face line between them and the line across the shaft where the
    // chamfer meets the contour. The contour lines then start from that second line, not from the
    // face.
    void chamfer(const ChamferEnds& c, ads_point top, ads_point bottom) const {
        ads_point face2, contour2;
        MirrorAcrossAxis(c.face, frame_, face2);
        MirrorAcrossAxis(c.contour, frame_, contour2);
        DrawLineIfDistinct(c.face, c.contour);
        DrawLineIfDistinct(face2, contour2);
        DrawLineIfDistinct(c.face, face2);
        DrawLineIfDistinct(c.contour, contour2);
        ads_point_set(c.contour, top);
        ads_point_set(contour2, bottom);
    }
    // Arcs from `from` about the centre to `to` and the mirrored arc the other way round,
    // then the face line; the contour point is `contour`.
    void arcs(const FilletPoints& f, bool firstOnContour, bool startAtFirst, ads_point top, ads_point bottom) const {
        // Which of the two points lies on the contour changes with the side and with fillet or
        // rounding, so the caller says it in `firstOnContour`. A left rounding of radius 2 at (0,
        // 10) has its contour point at (2, 10) and its face point at (0, 8).
        const double* from = startAtFirst ? f.first : f.second;
        const double* to = startAtFirst ? f.second : f.first;
        ads_point from2, to2, centre2;
        MirrorAcrossAxis(from, frame_, from2);
        MirrorAcrossAxis(to, frame_, to2);
        MirrorAcrossAxis(f.centre, frame_, centre2);
        CmdArc(from, f.centre, to);
        // Mirroring reverses the sense of rotation, and an arc given by start, centre and end is
        // drawn counterclockwise. With start and end left unswapped, the lower half would get the
        // complementary arc.
        CmdArc(to2, centre2, from2);
        const double* face = firstOnContour ? f.second : f.first;
        const double* contour = firstOnContour ? f.first : f.second;
        ads_point face2;
        MirrorAcrossAxis(face, frame_, face2);
        DrawLineIfDistinct(face, face2);
        ads_point_set(contour, top);
        MirrorAcrossAxis(contour, frame_, bottom);
    }
    void plain(const ads_point upper, ads_point top, ads_point bottom) const {
        ads_point lower;
        MirrorAcrossAxis(upper, frame_, lower);
        DrawLineIfDistinct(upper, lower);
        ads_point_set(upper, top);
        ads_point_set(lower, bottom);
    }

private:
    const SegmentFrame& frame_;
};

std::wstring Word(const std::wstring& text, int n) {
    std::wstring line = text;
    // A word cannot be longer than the text it comes from, so this size plus the terminator is
    // enough. Returning through c_str() cuts the unused rest of the buffer.
    std::wstring word(line.size() + 1, L'\0');
    GetNthWord(line.c_str(), n, word.data());
    return word.c_str();
}

// Reads group 5 of the entity's data. The result is empty when the list is null or holds no such
// group.
std::wstring HandleOf(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    std::wstring handle;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 5 && rb->resval.rstring) handle = rb->resval.rstring;
    acutRelRb(list);
    return handle;
}

// The rectangular-spline label: the length dimension and the designation text at P0.
void DrawSplineLabel(const ads_point a, const ads_point endCentre, const ads_point p0, double length, double w) {
    ShaftSplineState& state = CurrentShaftSplineState();
    ads_point dimLine;
    Offset(a, 0, 2 * w, dimLine);
    CmdDimText(L"", length, L"", L"hor", a, endCentre, dimLine);
    const std::wstring text = L"矩形花键" + state.count + L"x" + state.minor + state.minorClass + L"x" + state.major +
                              state.majorClass + L"x" + state.width + state.widthClass + L"    GB/T 1144-2001";
    // "non" switches running object snaps off for the next point, so the text lands exactly on P0.
    // The empty string accepts the default rotation.
    acedCommandS(RTSTR, L"._TEXT", RTSTR, L"non", RT3DPOINT, p0, RTREAL, GetRealVar(L"DIMTXT"), RTSTR, L"", RTSTR,
                 text.c_str(), RTNONE);
    // Has to follow the text command directly, as it takes the newest entity for the label.
    acdbEntLast(state.label);
    ads_point_set(p0, state.labelPoint);
    state.hasLabel = true;
}

// The thread (or spline end) at one end of the segment.
void DrawThread(const ShaftSegment& s, const SegmentFrame& f, const ChamferEnds& chamfer, bool left, double w) {
    const double length = left ? s.leftThreadLength : s.rightThreadLength;
    const double* endCentre = left ? f.p0 : f.p1;
    const double side = left ? 1 : -1;
    ads_point o, vertical, q;
    // The inner end of the thread on the axis: to the right of P0 for the left end, to the left of
    // P1 for the right end.
    Offset(endCentre, side * length, 0, o);
    Offset(o, 0, 1, vertical);
    // The contour may slope, so the radius at the thread's inner end is read off the line UL-UR.
    // Without a crossing the left corner's height serves.
    if (!CrossingOfLines(f.ul, f.ur, o, vertical, q)) ads_point_set(f.ul, q);
    const double rO = std::fabs(q[1] - o[1]);
    const double diameter = left ? s.leftDiameter : s.rightDiameter;
    const std::wstring depthWord = Word(s.endText, left ? 3 : 4);
    double t = std::wcstod(depthWord.c_str(), nullptr);
    double u = diameter - 2 * t;
    // Without a depth word, or when the given depth would leave a core of practically zero
    // diameter, the core is taken as 0.85 of the diameter. For diameter 20 that gives u = 17 and t
    // = 1.5.
    if (depthWord.empty() || std::fabs(u) < 1e-4) {
        u = 0.85 * diameter;
        t = 0.15 * (diameter / 2);
    }
    const double k = (diameter - u) / 2;
    ads_point r, sPt, up, down, wPt, xPt;
    Offset(o, 0, rO - k, r);
    Offset(o, 0, -(rO - k), sPt);
    Offset(o, 0, rO, up);
    Offset(o, 0, -rO, down);
    Offset(endCentre, 0, u / 2, wPt);
    Offset(endCentre, 0, -u / 2, xPt);
    SavedPens pens;
    UseByLayerPens();
    SetBaseLayer(L"细实线层");
    const double chamferLength = left ? s.leftChamferLength : s.rightChamferLength;
    const double chamferAngle = left ? s.leftChamferAngle : s.rightChamferAngle;
    // A chamfer of this length and angle goes tan(angle) * length deep. When that is deeper than
    // the thread, the thread line meets the chamfer before it reaches the face, so it is cut
    // there. With length 2 at 45 degrees the chamfer is 2 deep, and a thread of depth 1.5 ends on
    // it.
    if (t < std::tan(chamferAngle * kPi / 180) * chamferLength) {
        ads_point face2, contour2, crossing;
        if (CrossingOfLines(r, wPt, chamfer.face, chamfer.contour, crossing)) ads_point_set(crossing, wPt);
        MirrorAcrossAxis(chamfer.face, f, face2);
        MirrorAcrossAxis(chamfer.contour, f, contour2);
        if (CrossingOfLines(sPt, xPt, face2, contour2, crossing)) ads_point_set(crossing, xPt);
    }
    CmdLine(r, wPt);
    CmdLine(sPt, xPt);
    pens.restoreLayer();
    ads_point a, b;
    Offset(up, 0, -t, a);
    Offset(down, 0, t, b);
    if (s.mask & (left ? ShaftMask::SplineLeft : ShaftMask::SplineRight)) {
        SetBaseLayer(L"细实线层");
        ads_point a2, b2;
        // At 30 degrees a line of length 2t rises by exactly t, so it ends back at the contour's
        // height at `up`. Both sides slope inward, away from the shaft end: 30 degrees at the
        // left, 150 at the right.
        Polar(a, left ? 30 : 150, 2 * t, a2);
        Polar(b, left ? -30 : 210, 2 * t, b2);
        CmdLine(a, b);
        CmdLine(a, a2);
        CmdLine(b, b2);
        CmdLine(a2, b2);
    } else {
        SetBaseLayer(L"粗实线层");
        CmdLine(up, down);
    }
    pens.restoreLayer();
    const ShaftSplineState& state = CurrentShaftSplineState();
    // The state names one end (1 left, 2 right) of one segment, so only the matching call draws
    // the label.
    if (state.side == (left ? 1 : 2) && state.segmentCounter == state.index)
        DrawSplineLabel(a, endCentre, f.p0, length, w);
}

// Two lines made after the mark moved to the key's layer.
void MoveNewLinesToKey(const ads_name mark, const wchar_t* key) {
    ads_name lines;
    SelectEntitiesAfter(mark, lines);
    ChangeSelectionLayer(lines, key, 0);
    acedSSFree(lines);
}

void DrawTeeth(const ShaftSegment& s, const SegmentFrame& f, int opCode, double w) {
    const double e = s.featureB / 2 - s.featureC, g = s.featureA / 2;
    const bool dimension = opCode == 24 || opCode == 26;
    ads_name mark;
    MarkLastEntity(mark);
    ads_point a, b, c, d;
    Offset(f.p0, 0, e, a);
    Offset(f.p1, 0, e, b);
    Offset(f.p0, 0, -e, c);
    Offset(f.p1, 0, -e, d);
    CmdLine(a, b);
    CmdLine(c, d);
    // Done before the dimension is drawn, since everything after the mark changes layer and the
    // dimension would go along.
    MoveNewLinesToKey(mark, L"虚线层");
    ads_point dimLine;
    if (dimension) {
        Offset(f.p0, -2 * w, 0, dimLine);
        CmdDimText(L"%%c", s.featureB - 2 * s.featureC, L"", L"ver", a, c, dimLine);
    }
    // A fresh mark keeps the root lines and their dimension out of the next layer change.
    MarkLastEntity(mark);
    ads_point pa, pb, pc, pd;
    // The pitch lines stand out by one text height beyond each end.
    Offset(f.p0, -w, g, pa);
    Offset(f.p1, w, g, pb);
    Offset(f.p0, -w, -g, pc);
    Offset(f.p1, w, -g, pd);
    CmdLine(pa, pb);
    CmdLine(pc, pd);
    MoveNewLinesToKey(mark, L"点划线层");
    if (dimension) {
        Offset(f.p0, -4 * w, 0, dimLine);
        CmdDimText(L"%%c", s.featureA, L"", L"ver", pa, pc, dimLine);
        ads_point tipTop, tipBottom;
        Offset(f.p0, w, s.featureB / 2, tipTop);
        Offset(f.p0, w, -s.featureB / 2, tipBottom);
        Offset(f.p0, -6 * w, 0, dimLine);
        CmdDimText(L"%%c", s.featureB, L"", L"ver", tipTop, tipBottom, dimLine);
    }
}

}  // namespace

SegmentFrame FrameOfSegment(const ShaftSegment& segment, const ads_point p0) {
    SegmentFrame frame;
    ads_point_set(p0, frame.p0);
    Offset(p0, segment.length, 0, frame.p1);
    Offset(p0, 0, segment.leftDiameter / 2, frame.ul);
    Offset(frame.p1, 0, segment.rightDiameter / 2, frame.ur);
    return frame;
}

// X and Z are kept and Y is reflected: with the axis at Y 100, a point at 110 goes to 90. Each
// coordinate is read before it is written, so `out` may be the same array as `point`.
void MirrorAcrossAxis(const ads_point point, const SegmentFrame& frame, ads_point out) {
    out[0] = point[0];
    out[1] = 2 * frame.p0[1] - point[1];
    out[2] = point[2];
}

bool DrawLineIfDistinct(const ads_point from, const ads_point to) {
    if (std::fabs(from[0] - to[0]) < 1e-4 && std::fabs(from[1] - to[1]) < 1e-4) return false;
    CmdLine(from, to);
    return true;
}

void SetXDataString(const ads_name entity, const wchar_t* app, const wchar_t* text) {
    // Extended data is accepted only under a registered application name, so this comes first.
    acdbRegApp(app);
    resbuf* list = acdbEntGet(entity);
    if (!list) return;
    resbuf* tail = list;
    while (tail->rbnext) tail = tail->rbnext;
    // The new group is linked to the entity's own list, so the single release below frees both.
    tail->rbnext = acutBuildList(-3, 1001, app, 1000, text, 0);
    acdbEntMod(list);
    acutRelRb(list);
}

std::optional<std::wstring> DrawShaftSegment(const ShaftSegment& s, const ads_point p0, const ads_name mark,
                                             int opCode) {
    const double w = GetRealVar(L"DIMTXT");
    const SegmentFrame f = FrameOfSegment(s, p0);
    SegmentCorners c;
    // Nothing has been drawn yet, so a failure here leaves the drawing unchanged.
    if (!ComputeCorners(s, f, c)) return std::nullopt;
    const EndDrawer ends(f);
    ads_point top, bottom, topRight, bottomRight;
    using namespace ShaftMask;
    // When several bits are set for one end, the first match in this order wins; with none set the
    // end gets a plain face.
    if (s.mask & LeftOuterChamfer) ends.chamfer(c.leftOuterChamfer, top, bottom);
    else if (s.mask & LeftInnerChamfer) ends.chamfer(c.leftInnerChamfer, top, bottom);
    else if (s.mask & LeftInnerFillet) ends.arcs(c.leftInnerFillet, false, true, top, bottom);
    else if (s.mask & LeftOuterRounding) ends.arcs(c.leftOuterRounding, true, true, top, bottom);
    else ends.plain(f.ul, top, bottom);
    if (s.mask & RightOuterChamfer) ends.chamfer(c.rightOuterChamfer, topRight, bottomRight);
    else if (s.mask & RightInnerChamfer) ends.chamfer(c.rightInnerChamfer, topRight, bottomRight);
    else if (s.mask & RightInnerFillet) ends.arcs(c.rightInnerFillet, true, true, topRight, bottomRight);
    else if (s.mask & RightOuterRounding) ends.arcs(c.rightOuterRounding, false, true, topRight, bottomRight);
    else ends.plain(f.ur, topRight, bottomRight);
    // The threads take the outer chamfer whether or not the mask selects it, to trim their lines.
    // Toothed segments get no thread.
    if (!(s.mask & (GearTeeth | WormTeeth))) {
        if (std::fabs(s.leftThreadLength) >= 1e-4) DrawThread(s, f, c.leftOuterChamfer, true, w);
        if (std::fabs(s.rightThreadLength) >= 1e-4) DrawThread(s, f, c.rightOuterChamfer, false, w);
    }
    if (s.mask & (KeywayLeft | KeywayRight)) DrawSegmentKeyway(s, f, mark, opCode);
    std::wstring handle;
    // The line's own handle becomes the segment identifier. If the two points coincide no line is
    // made and the handle stays empty, which differs from the nullopt of a failed corner.
    if (DrawLineIfDistinct(top, topRight)) {
        ads_name line;
        acdbEntLast(line);
        handle = HandleOf(line);
        SetXDataString(line, kShaftSegmentApp, handle.c_str());
    }
    // The lower line carries the top line's handle, not its own, so both contour lines lead to the
    // same segment.
    if (DrawLineIfDistinct(bottom, bottomRight)) {
        ads_name line;
        acdbEntLast(line);
        SetXDataString(line, kShaftSegmentApp, handle.c_str());
    }
    if (s.mask & BreakMark) DrawSegmentBreakMark(s, f, mark);
    if (s.mask & (GearTeeth | WormTeeth)) DrawTeeth(s, f, opCode, w);
    DrawSegmentCentreHoles(s, f, mark);
    return handle;
}
