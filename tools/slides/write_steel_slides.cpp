// Writes the slide libraries of the steel section dialogs: mangst.slb (angle type codes 1
// to 29, and the frame, ring and arc pictures mangstb1-4, mangstc1-2 and mangsta1-2),
// mchast.slb (channel, 1 to 29) and mi_st.slb (I-steel, 1 to 9), each slide the view of
// its type code as the drafting-command module's own view routines draw it, in a drawing
// of the host stand-in, fitted to the slide, hidden edges dashed and the picked point
// marked with a red cross. Usage:
// write_steel_slides <support folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ads/find_file.h"
#include "ads/resbuf.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/hatch.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/steel/angle_main_view.h"
#include "draftcmd/parts/steel/angle_steel_command.h"
#include "draftcmd/parts/steel/bent_steel_forms.h"
#include "draftcmd/parts/steel/channel_main_views.h"
#include "draftcmd/parts/steel/steel_frame.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftcmd/parts/steel/steel_sections.h"
#include "ed/document.h"
#include "slide_writer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};
using Stroke = std::vector<Point>;

// Points of an arc from a to b (radians, counter-clockwise) about the centre.
Stroke ArcStroke(Point centre, double radius, double a, double b) {
    while (b <= a) b += 2 * kPi;
    const int steps = std::max(4, static_cast<int>((b - a) / (kPi / 24)));
    Stroke stroke;
    for (int i = 0; i <= steps; ++i) {
        const double t = a + (b - a) * i / steps;
        stroke.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
    return stroke;
}

// A polyline segment with its bulge.
void AppendSegment(Stroke& stroke, Point from, Point to, double bulge) {
    if (std::fabs(bulge) < 1e-9) {
        stroke.push_back(to);
        return;
    }
    const double chord = std::hypot(to.x - from.x, to.y - from.y), sweep = 4 * std::atan(bulge);
    const double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
    const double mid = std::atan2(to.y - from.y, to.x - from.x) + (sweep > 0 ? 1 : -1) * (kPi / 2 - std::fabs(sweep) / 2);
    const Point centre{from.x + radius * std::cos(mid), from.y + radius * std::sin(mid)};
    const double a = std::atan2(from.y - centre.y, from.x - centre.x);
    const int steps = std::max(2, static_cast<int>(std::fabs(sweep) / (kPi / 24)));
    for (int i = 1; i <= steps; ++i) {
        const double t = a + sweep * i / steps;
        stroke.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
}

Point PointOf(const resbuf* rb) { return {rb->resval.rpoint[0], rb->resval.rpoint[1]}; }

// A plane placement: x' = a x + b y + e, y' = c x + d y + f.
struct Placement {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point operator()(Point p) const { return {a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }
    // This placement after `inner`.
    Placement After(const Placement& inner) const {
        return {a * inner.a + b * inner.c, a * inner.b + b * inner.d, c * inner.a + d * inner.c,
                c * inner.b + d * inner.d, a * inner.e + b * inner.f + e, c * inner.e + d * inner.f + f};
    }
};

// Where a block reference puts its block's entities: the base point onto the insertion
// point, scaled and turned.
Placement InsertPlacement(Point at, Point base, double sx, double sy, double rotation) {
    const double cs = std::cos(rotation), sn = std::sin(rotation);
    Placement m{cs * sx, -sn * sy, sn * sx, cs * sy, 0, 0};
    const Point shifted = m(base);
    m.e = at.x - shifted.x;
    m.f = at.y - shifted.y;
    return m;
}

// The pattern lines of a hatch, as the host evaluates them inside its loops.
void AppendHatchLines(const ads_name entity, const Placement& place, std::vector<Stroke>& strokes) {
    AcDbObjectId id;
    AcDbHatch* hatch = nullptr;
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(hatch, id, AcDb::kForWrite) != Acad::eOk) return;
    if (hatch->evaluateHatch() == Acad::eOk)
        for (int i = 0; i < hatch->numHatchLines(); ++i) {
            AcGePoint2d start, end;
            if (hatch->getHatchLineDataAt(i, start, end) == Acad::eOk)
                strokes.push_back({place({start.x, start.y}), place({end.x, end.y})});
        }
    hatch->close();
}

// A hidden edge as dashes: `count` of them along the stroke, each 0.6 of its period.
void AppendDashes(const Stroke& stroke, int count, std::vector<Stroke>& strokes) {
    std::vector<double> at{0};
    for (size_t k = 1; k < stroke.size(); ++k)
        at.push_back(at.back() + std::hypot(stroke[k].x - stroke[k - 1].x, stroke[k].y - stroke[k - 1].y));
    const double length = at.back();
    if (length <= 0) return;
    auto pointAt = [&](double s) {
        size_t k = 1;
        while (k + 1 < stroke.size() && at[k] < s) ++k;
        const double part = at[k] > at[k - 1] ? (s - at[k - 1]) / (at[k] - at[k - 1]) : 0;
        return Point{stroke[k - 1].x + (stroke[k].x - stroke[k - 1].x) * part,
                     stroke[k - 1].y + (stroke[k].y - stroke[k - 1].y) * part};
    };
    for (int i = 0; i < count; ++i) {
        const double from = length * i / count, to = length * (i + 0.6) / count;
        Stroke dash{pointAt(from)};
        for (size_t k = 1; k + 1 < stroke.size(); ++k)
            if (at[k] > from && at[k] < to) dash.push_back(stroke[k]);
        dash.push_back(pointAt(to));
        strokes.push_back(dash);
    }
}

void AppendEntityStrokes(const ads_name entity, const Placement& place, std::vector<Stroke>& strokes, int depth);

// The entities of a block definition, placed.
void AppendBlockStrokes(const std::wstring& name, Point at, double sx, double sy, double rotation,
                        const Placement& place, std::vector<Stroke>& strokes, int depth) {
    resbuf* block = acdbTblSearch(L"BLOCK", name.c_str(), 0);
    if (!block) return;
    Point base{0, 0};
    ads_name first = {0, 0};
    bool hasFirst = false;
    for (const resbuf* rb = block; rb; rb = rb->rbnext) {
        if (rb->restype == 10) base = PointOf(rb);
        if (rb->restype == -2) {
            ads_name_set(rb->resval.rlname, first);
            hasFirst = true;
        }
    }
    acutRelRb(block);
    const Placement inner = place.After(InsertPlacement(at, base, sx, sy, rotation));
    ads_name member;
    ads_name_set(first, member);
    for (bool more = hasFirst; more;) {
        AppendEntityStrokes(member, inner, strokes, depth + 1);
        ads_name next;
        more = acdbEntNext(member, next) == RTNORM;
        if (more) ads_name_set(next, member);
    }
}

// The outline of a line, arc, circle or polyline, a hatch's lines, a block reference's
// block; hidden edges dashed.
void AppendEntityStrokes(const ads_name entity, const Placement& place, std::vector<Stroke>& strokes, int depth) {
    resbuf* list = acdbEntGet(entity);
    std::wstring type, block;
    Point p10{0, 0}, p11{0, 0};
    double radius = 0, start = 0, end = 2 * kPi, sx = 1, sy = 1, rotation = 0;
    bool closed = false, dashed = false;
    Stroke polyline;
    std::vector<double> bulges;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        switch (rb->restype) {
            case 0: type = rb->resval.rstring; break;
            case 2: block = rb->resval.rstring; break;
            case 6: {
                std::wstring linetype = rb->resval.rstring;
                for (wchar_t& c : linetype) c = static_cast<wchar_t>(std::towupper(c));
                dashed = linetype.find(L"DASH") != std::wstring::npos || linetype.find(L"HIDDEN") != std::wstring::npos;
                break;
            }
            case 10:
                p10 = PointOf(rb);
                polyline.push_back(p10);
                bulges.push_back(0);
                break;
            case 11: p11 = PointOf(rb); break;
            case 40: radius = rb->resval.rreal; break;
            case 41: sx = rb->resval.rreal; break;
            case 42:
                if (type == L"INSERT") sy = rb->resval.rreal;
                else if (!bulges.empty()) bulges.back() = rb->resval.rreal;
                break;
            case 50: start = rotation = rb->resval.rreal; break;
            case 51: end = rb->resval.rreal; break;
            case 70: closed = (rb->resval.rint & 1) != 0; break;
            default: break;
        }
    }
    acutRelRb(list);
    Stroke stroke;
    if (type == L"LINE") {
        stroke = {p10, p11};
    } else if (type == L"CIRCLE") {
        stroke = ArcStroke(p10, radius, 0, 2 * kPi);
    } else if (type == L"ARC") {
        stroke = ArcStroke(p10, radius, start, end);
    } else if (type == L"LWPOLYLINE" && !polyline.empty()) {
        stroke = {polyline.front()};
        for (size_t k = 1; k < polyline.size(); ++k) AppendSegment(stroke, polyline[k - 1], polyline[k], bulges[k - 1]);
        if (closed) AppendSegment(stroke, polyline.back(), polyline.front(), bulges.back());
    } else if (type == L"HATCH") {
        AppendHatchLines(entity, place, strokes);
    } else if (type == L"INSERT" && depth < 8) {
        AppendBlockStrokes(block, p10, sx, sy, rotation, place, strokes, depth);
    }
    if (stroke.empty()) return;
    for (Point& p : stroke) p = place(p);
    // Ten dashes along a hidden line, as many as suit a hidden curve.
    if (dashed) AppendDashes(stroke, type == L"LINE" ? 10 : 36, strokes);
    else strokes.push_back(stroke);
}

// The strokes of the drawing's entities.
std::vector<Stroke> DrawnStrokes() {
    std::vector<Stroke> strokes;
    ads_name set;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, set) != RTNORM) return strokes;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) == RTNORM) AppendEntityStrokes(entity, Placement{}, strokes, 0);
    }
    acedSSFree(set);
    return strokes;
}

// The strokes fitted into the slide's 1023 x 767 dots with a margin, the aspect kept.
SlideBytes SlideOf(const std::vector<Stroke>& strokes) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const Stroke& s : strokes)
        for (const Point& p : s) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    SlideWriter slide;
    slide.Colour(7);
    if (strokes.empty()) return slide.Bytes();
    const double scale = std::min(900 / std::max(maxX - minX, 1e-9), 660 / std::max(maxY - minY, 1e-9));
    const double left = 511 - scale * (minX + maxX) / 2, bottom = 383 - scale * (minY + maxY) / 2;
    for (const Stroke& s : strokes) {
        std::vector<SlideXY> points;
        for (const Point& p : s)
            points.push_back({static_cast<int>(std::lround(left + scale * p.x)), static_cast<int>(std::lround(bottom + scale * p.y))});
        slide.Polyline(points);
    }
    // The point the user picks, where the view stands to it.
    const int x = static_cast<int>(std::lround(left)), y = static_cast<int>(std::lround(bottom));
    slide.Colour(1);
    slide.Line(x - 15, y, x + 15, y);
    slide.Line(x, y - 15, x, y + 15);
    return slide.Bytes();
}

// The slide of what `draw` makes in a new drawing.
SlideBytes DrawnSlide(const std::function<void(const ads_point)>& draw) {
    acDocManager->destroyAllDocuments();
    acDocManager->createDocument(L"Drawing1.dwg");
    const ads_point origin = {0, 0, 0};
    draw(origin);
    return SlideOf(DrawnStrokes());
}

// Equal angle 63 x 6 with the hole gauges of its leg.
void SetAngle(int code) {
    AngleSection& s = CurrentAngleSection();
    s = AngleSection{};
    s.length = 150;
    s.b1 = s.b2 = 63;
    s.thickness = 6;
    s.innerRadius = 7;
    s.gauge1 = s.gauge2 = 35;
    s.holeWidth1 = s.holeWidth2 = 17.5;
    s.designation = L"6.3";
    s.holeArrangement = HoleArrangementOfCode(code);
}

// Channel No. 10 or I-steel No. 10.
void SetChannel(bool isteel, int holes) {
    ChannelSection& s = CurrentChannelSection();
    s = ChannelSection{};
    s.length = 200;
    s.h = 100;
    s.b = isteel ? 68 : 48;
    s.d = isteel ? 4.5 : 5.3;
    s.t = isteel ? 7.6 : 8.5;
    s.r = isteel ? 6.5 : 8.5;
    s.r1 = isteel ? 3.3 : 4.2;
    s.gauge = 28;
    s.gauge1 = 40;
    s.holeWidth = 13.5;
    s.designation = L"10";
    s.kind = isteel ? L"工字钢" : L"槽钢";
    s.holeArrangement = holes;
}

// Angle codes: 1-8 the main view in its four orientations for either reference edge, 9-29
// the section in its four orientations (from 13 hatched, from 17 with the code's holes).
SlideBytes AngleSlide(int code) {
    SetAngle(code);
    return DrawnSlide([code](const ads_point at) {
        if (code <= 8) DrawAngleMainView(at, (code - 1) % 4 + 1, (code - 1) / 4 + 1);
        else DrawAngleSection(at, (code - 9) % 4 + 1, code > 12);
    });
}

// Channel codes: 1-6 the main view across the height (hidden web for 1-3) in its three
// placements, 7-24 the sections (mirrored for the second three of each six, hatched from
// 13, the web hole from 19), 25-28 the main view across the flange, 29 the section with
// holes in both flanges and the web.
SlideBytes ChannelSlide(int code) {
    SetChannel(false, code >= 19 && code <= 24 ? 1 : code == 29 ? 2 : 0);
    return DrawnSlide([code](const ads_point at) {
        const int placement = (code - 1) % 3 + 1, half = ((code - 1) / 3) % 2;
        if (code <= 6) {
            DrawChannelMainView(at, half == 0 ? 1 : 0, placement);
        } else if (code <= 24) {
            DrawChannelSection(at, half, placement, code >= 13);
        } else if (code <= 28) {
            const ChannelSection& s = CurrentChannelSection();
            DrawFlangeMainView(at, (code - 25) / 2 + 1, (code - 25) % 2 + 1, s.b, s.d, s.length, s.visible, true);
        } else {
            DrawChannelSection(at, 0, 1, true);
        }
    });
}

// I-steel codes: 1-3 the main view, 4-6 the section outline, 7-9 the hatched section, each
// in its three placements.
SlideBytes IsteelSlide(int code) {
    SetChannel(true, 0);
    return DrawnSlide([code](const ads_point at) {
        const int placement = (code - 1) % 3 + 1;
        if (code <= 3) DrawIsteelMainView(at, placement);
        else DrawIsteelSection(at, placement, code > 6);
    });
}

// The pictures of the bent and framed steel (the frame, ring and arc kinds of both the
// angle and the channel dialogs), drawn from the angle: frame codes 1-4 the frame of 300 x
// 200 in its four orientations, ring and arc codes 1-2 the ring and the 120-degree arc of
// radius 150 with the thickness line drawn (1) or hidden (2).
SlideBytes FrameSlide(int code) {
    SetAngle(1);
    return DrawnSlide([code](const ads_point at) { DrawSteelFrame(at, 300, 200, code, false); });
}

SlideBytes RingSlide(int code) {
    SetAngle(1);
    return DrawnSlide([code](const ads_point at) { DrawSteelRing(at, 150, code, 63, 6, 1); });
}

SlideBytes ArcSlide(int code) {
    SetAngle(1);
    return DrawnSlide([code](const ads_point at) { DrawSteelArc(at, 150, 120, code, 63, 6, 1); });
}

struct SlideSeries {
    const char* prefix;
    int codes;
    SlideBytes (*slideOf)(int);
};

bool WriteLibrary(const std::string& path, std::initializer_list<SlideSeries> series) {
    std::vector<std::pair<std::string, SlideBytes>> slides;
    for (const SlideSeries& s : series)
        for (int code = 1; code <= s.codes; ++code) slides.emplace_back(s.prefix + std::to_string(code), s.slideOf(code));
    return WriteSlideFile(path, SlideLibrary(slides));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_steel_slides <support folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // The views load their linetypes (hidden edges dashed) from the support folder's files.
    hostSetSupportPath({std::filesystem::path(folder).wstring()});
    const bool written =
        WriteLibrary(folder + "/mangst.slb", {{"mangst", 29, AngleSlide}, {"mangstb", 4, FrameSlide},
                                              {"mangstc", 2, RingSlide}, {"mangsta", 2, ArcSlide}}) &&
        WriteLibrary(folder + "/mchast.slb", {{"mchast", 29, ChannelSlide}}) &&
        WriteLibrary(folder + "/mi_st.slb", {{"mi_st", 9, IsteelSlide}});
    acDocManager->destroyAllDocuments();
    return written ? 0 : 1;
}
