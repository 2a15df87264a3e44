// Extents of an annotation worked out from its block's points and sizes, without drawing
// it: for picks and selections, which pass over an entity whose box lies clear of what
// they look for. The box holds every primitive the kind's drawing makes of the block (the
// drawings are in balloon_drawing.cpp and table_row_drawing.cpp); it follows the same
// layout rules but measures no text: a text squeezed to a width, or drawn at its own width
// only when that is narrower, lies within that width. A text's box runs from its baseline
// to its height, and the head's or cell's text room is taken whole, so that the box may
// exceed the drawing by a text height and a gap where a text shows nothing.
//
// The kinds and layouts not worked out here (texts laid out by their measured widths,
// ellipse heads, the cell markup, the symbols) answer false: they are drawn.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/table_row_cells.h"
#include "db/db_extents.h"
#include "shared/draftlib/lines_and_arcs.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

const AcGeVector3d kAlongX(1, 0, 0);
// A text squeezed to a width nearer zero than this is drawn at its own width instead.
constexpr double kNoWidth = 1e-6;

class Box {
public:
    explicit Box(AcDbExtents& extents) : extents_(extents) {}
    void Add(const AcGePoint3d& p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) sound_ = false;
        if (any_) extents_.addPoint(p);
        else extents_.set(p, p);
        any_ = true;
    }
    // The box of half sizes hx, hy about the centre.
    void Add(const AcGePoint3d& centre, double hx, double hy) {
        hx = std::abs(hx), hy = std::abs(hy);
        Add(centre - AcGeVector3d(hx, hy, 0));
        Add(centre + AcGeVector3d(hx, hy, 0));
    }
    // A text room: x from the centre by half the width, y from the bottom by the height.
    void AddText(const AcGePoint3d& bottomCentre, double width, double height) {
        Add(bottomCentre - AcGeVector3d(std::abs(width) / 2, 0, 0));
        Add(bottomCentre + AcGeVector3d(std::abs(width) / 2, std::max(height, 0.0), 0));
    }
    bool Holds() const { return any_ && sound_; }

private:
    AcDbExtents& extents_;
    bool any_ = false;
    bool sound_ = true;
};

// The width FitText squeezes into, as the balloon's drawing reckons it.
double FitIn(double radius, double factor, double half, double otherwise) {
    return radius > half ? factor * std::sqrt(radius * radius - half * half) : otherwise;
}

// A balloon of the line, circle or double-circle style (1, 2, 7); false for the others.
bool BalloonBox(const DoRevParam& p, Box& box) {
    const int style = p.iDoRevStyle >= 1 && p.iDoRevStyle <= 7 ? p.iDoRevStyle : 1;
    if (style != 1 && style != 2 && style != 7) return false;
    const double th = p.dTextHeight, D = p.dValueD, r = D / 2, d = p.dDistd, scale = p.dDrawingScale;
    const int n = p.iDoRevNums;
    const AcGePoint3d &b0 = p.ptBase0, &b1 = p.ptBase1, &b3 = p.ptBase3;
    const AcGeVector3d dir = p.ptBase2.x >= b1.x ? kAlongX : -kAlongX;
    const bool texts = th > 0.0;

    if (p.iLine == 1) {
        box.Add(b0);
        box.Add(b3);
        AcGeVector3d u;
        GetUnitVector3d(u, b1, b3);
        box.Add(style == 1 ? b1 : style == 2 ? b1 + u * (D / 2) : b1 + u * (D / 2 + 2 * scale));
        const double s = p.dValues;
        if (p.iArrow == 1) {
            box.Add(b0, s / 2, s / 2);
        } else if (p.iArrow == 2 || p.iArrow == 3) {
            AcGeVector3d w;
            GetUnitVector3d(w, b0, b3);
            const AcGeVector3d v(-w.y, w.x, 0);
            const AcGePoint3d base = b0 + w * (3 * s);
            box.Add(base + v * (s / 2));
            box.Add(base - v * (s / 2));
        }
    }

    // The head points, as the drawing lays them out: the first, and how the next follows.
    AcGePoint3d at = b1;
    int heads = 1;
    bool inColumn = false;
    double along = 0.0, down = 0.0;
    if (n <= 1) {
        if (style == 1 && b1.x > p.ptBase2.x) at = b1 - AcGeVector3d(D, 0, 0);
    } else if (p.iArray == 0) {
        const double ring = D + 4;
        const double length = style == 7 ? (n - 1) * ring : style == 1 ? n * D + (n - 1) * p.dValuen : (n - 1) * D;
        if (p.ptBase2.x < b1.x) at = b1 - AcGeVector3d(length, 0, 0);
        heads = n;
        along = style == 7 ? ring : D;
    } else {
        const double pitch = style == 2 ? D : style == 7 ? D + 4 : std::max(2 * d + th, p.dValueH);
        const bool up = p.iArrayDirection == 90 || (p.iArrayDirection < 0 && b1.y >= b3.y);
        if (up) at = b1 + AcGeVector3d(0, (n - 1) * pitch, 0);
        heads = n;
        inColumn = true;
        down = pitch;
    }

    for (int i = 0; i < heads; ++i) {
        const AcGePoint3d c = at;
        if (inColumn) at.y -= down;
        else at.x += style == 1 && i > 0 ? D + p.dValuen : along;
        if (style == 2 || style == 7) {
            const double ring = style == 7 ? r + 2 * scale : r;
            box.Add(c, std::max(r, ring), std::max(r, ring));
            const double fit = FitIn(r, 1.9, th / 2, 2 * r);
            if (texts && fit <= kNoWidth) return false;
            if (texts) box.AddText(c - AcGeVector3d(0, th / 2, 0), fit, th);
            if (style == 7 && texts) {
                // The head of an item with a bar: a line across, the two parts above and below.
                box.Add(c, r - 1, 0);
                const double R = th + d;
                const double upper = FitIn(R, 1.25, th / 2, 2 * R);
                const double lower = R > 0.6 * th ? 1.5 * std::sqrt(R * R - 0.09 * th * th) : 2 * R;
                if (upper <= kNoWidth || lower <= kNoWidth) return false;
                box.AddText(c + AcGeVector3d(0, d, 0), upper, th);
                box.AddText(c - AcGeVector3d(0, d + th / 2, 0), lower, 0.6 * th);
            }
            continue;
        }
        AcGePoint3d m;
        double width;
        if (p.iArray == 0 || n <= 1) {
            AcGePoint3d s = c;
            if (i > 0) {
                const AcGePoint3d b = c + AcGeVector3d(p.dValuen, 0, 0);
                AcGePoint3d v;
                GetMidPoint(v, c, b);
                v.y -= p.dValuem;
                box.Add(c);
                box.Add(v);
                s = b;
            }
            box.Add(s);
            box.Add(s + AcGeVector3d(D, 0, 0));
            m = s + AcGeVector3d(D / 2, 0, 0);
            width = D;
        } else {
            box.Add(c);
            box.Add(c + dir * D);
            m = c + dir * (D / 2);
            width = D - d;
        }
        // Centred on m at its own width when narrower than the width, else squeezed to it
        // with its bottom at the gap above the line: either way within the width, from the
        // gap up by the text height.
        if (texts && std::abs(width) <= kNoWidth) return false;
        if (texts && width > 0.0) box.AddText(m + AcGeVector3d(0, d, 0), width, th);
    }

    const bool column = p.iArray == 1 || p.iArray == -1;
    if (n > 1 && style == 1 && column) {
        const double pitch = std::max(th + 2 * d, p.dValueH);
        const bool up = p.iArrayDirection == 90 || (p.iArrayDirection < 0 && b1.y >= b0.y);
        const double length = (n - 1) * pitch;
        box.Add(b1);
        box.Add(b1 + AcGeVector3d(0, up ? length : -length, 0));
    }
    return true;
}

// A row whose cell texts are single lines without markup and whose cells mark no number
// with a circle; false for the others.
bool RowBox(const TableRowParam& p, Box& box) {
    const double H = p.dRowHeight, h = p.dTextHeight;
    box.Add(p.ptBase0);
    box.Add(p.ptBase1);
    box.Add(p.ptBase2);
    box.Add(p.ptBase3);
    AcGePoint3d lower = p.ptBase0, upper = p.ptBase3;
    const INT_PTR cells = p.saCellValue.GetSize();
    for (INT_PTR i = 0; i < cells && i < p.iColumns; ++i) {
        const unsigned show = i < p.auCellShow.GetSize() ? p.auCellShow[i] : 1;
        const double w = i < p.adCellWidth.GetSize() ? p.adCellWidth[i] : 0.0;
        if (show == 0 || w <= 0.0) continue;
        // The value itself, or (rarely) a copy with the class before it.
        const CString* shown = &p.saCellValue[i];
        CString prefixed;
        if (CellHasValue(*shown) && CellTakesClassPrefix(p, i)) {
            prefixed = p.sClassName + *shown;
            shown = &prefixed;
        }
        const CString& text = *shown;
        if (CellHasValue(text)) {
            if (show == 10 || text.Find(L"\\n") >= 0 || text.Find(L"#<") >= 0) return false;
            Across across;
            Upright upright;
            DecodeAlignment(i < p.auCellAlign.GetSize() ? p.auCellAlign[i] : 0, across, upright);
            double left, right;
            if (across == Across::Centre) {
                const double available = w - 2 * p.dDrawingScale;
                left = lower.x + w / 2 - available / 2;
                right = lower.x + w / 2 + available / 2;
                if (std::abs(available) <= kNoWidth) return false;
            } else {
                double available = w - p.dTextOffset - p.dDrawingScale;
                if (across == Across::Left) {
                    // Leading blanks indent a left text and take from its room.
                    int indent = 0;
                    while (indent < text.GetLength() && iswspace(text[indent])) ++indent;
                    left = lower.x + p.dTextOffset + h * indent / 2;
                    available -= h * indent / 2;
                    right = left + available;
                } else {
                    right = lower.x + w - p.dTextOffset;
                    left = right - available;
                }
                if (std::abs(available) <= kNoWidth) return false;
            }
            if (h > 0.0 && right > left) {
                const double y = upright == Upright::Top      ? lower.y + H - p.dTextDist - h
                                 : upright == Upright::Bottom ? lower.y + p.dTextDist
                                                 : lower.y + (H - h) / 2;
                box.Add(AcGePoint3d(left, y, lower.z));
                box.Add(AcGePoint3d(right, y + h, lower.z));
            }
        } else if (show == 2) {
            box.Add(lower + AcGeVector3d(p.dTextOffset, H / 2, 0));
            box.Add(lower + AcGeVector3d(w - p.dTextOffset, H / 2, 0));
        } else if (p.iFlagCell == 1) {
            box.Add(lower);
            box.Add(upper + AcGeVector3d(w, 0, 0));
        } else if (p.iFlagCell == 2) {
            box.Add(lower + AcGeVector3d(w, 0, 0));
            box.Add(upper);
        }
        if (i < cells - 1) {
            lower.x += w;
            upper.x += w;
            box.Add(lower);
            box.Add(upper);
        }
    }
    return true;
}

}  // namespace

bool CZRVDimEntity::ExtentsWithoutDrawing(AcDbExtents& extents) const {
    assertReadEnabled();
    const DimKind* kind = Kind();
    if (!kind) return false;
    const bool balloon = std::wcscmp(kind->name, kDoRevKind) == 0;
    if (!balloon && std::wcscmp(kind->name, kTableRowKind) != 0) return false;
    // The block as a drawing finds it.
    RefillBlockForDrawing(*kind);
    Box box(extents);
    const bool worked = balloon ? BalloonBox(KindBlock<DoRevParam>(), box) : RowBox(KindBlock<TableRowParam>(), box);
    return worked && box.Holds();
}

bool AnnotationExtentsWithoutDrawing(const AcDbEntity* entity, AcDbExtents& extents) {
    const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity);
    return annotation && annotation->ExtentsWithoutDrawing(extents);
}
