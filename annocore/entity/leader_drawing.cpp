// The leader's drawing: the leader line through its vertices with its end mark (arrowhead
// or dot), then the shelf with one row per pair of upper and lower texts, rows stacked
// away from the pointed-at place and joined by a line to the shelf start.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <cmath>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/string_split.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;

// GetTextStyleId returns 0 when it finds the style. An unknown name falls back to "standard", and
// a null id is returned when that is absent too.
AcDbObjectId LeaderTextStyle(const CString& name) {
    AcDbObjectId id;
    if (GetTextStyleId(name, id) == 0 || GetTextStyleId(L"standard", id) == 0) return id;
    return AcDbObjectId();
}

// The rows of a text separated by "|"; a text without a bar is one row.
void SplitRows(const CString& text, CStringArray& rows) {
    SplitString(text, L'|', rows);
    if (rows.IsEmpty()) rows.Add(text);
}

void Reverse(CStringArray& rows) {
    for (INT_PTR i = 0, j = rows.GetSize() - 1; i < j; ++i, --j) {
        const CString t = rows[i];
        rows[i] = rows[j];
        rows[j] = t;
    }
}

// A quarter turn in the XY plane that drops z: (1, 0) becomes (0, 1) to the left and (0, -1) to
// the right.
AcGeVector3d Turned(const AcGeVector3d& v, bool left) {
    return left ? AcGeVector3d(-v.y, v.x, 0) : AcGeVector3d(v.y, -v.x, 0);
}

// Gives an empty text past the end, so upper and lower lists of unequal length can be walked with
// one index.
CString RowOf(const CStringArray& rows, INT_PTR j) { return j < rows.GetSize() ? rows[j] : CString(); }

}  // namespace

void CZRVDimEntity::DrawYinXian(DimDrawContext& context) const {
    const YinXianParam& p = KindBlock<YinXianParam>();
    const AcGePoint3d& a = p.ptBase0;
    const AcGePoint3d& b = p.ptBase1;
    const AcGePoint3dArray& v = p.ptAddPoints;

    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    // Other line types draw neither line nor end mark, but the shelf and its texts still follow.
    if (p.iLinType >= 1 && p.iLinType <= 3) {
        AcGePoint3d from = a;
        for (int i = 0; i < v.length(); ++i) {
            context.DrawLine(from, v[i]);
            from = v[i];
        }
        context.DrawLine(from, b);
    }
    // The arrowhead has its tip at ptBase0 and a base one third as wide as it is long: dArrowSize
    // 3 gives a base 1 wide, 3 units back.
    if (p.iLinType == 2) {
        AcGeVector3d d;
        GetUnitVector3d(d, a, v.length() >= 1 ? v[0] : p.ptBase3);
        const AcGePoint3d base = a + d * p.dArrowSize;
        const AcGeVector3d side = Turned(d, true) * (p.dArrowSize / 6.0);
        context.DrawSolidTriangle(a, base + side, base - side);
    } else if (p.iLinType == 3) {
        context.DrawCircle(a, p.dArrowSize / 3.0, 1);
    }

    const AcDbObjectId style = LeaderTextStyle(p.sTextStyle);
    AcGeVector3d s;
    GetUnitVector3d(s, b, p.ptBase2);
    // A shelf within 0.01 of vertical is judged by y, so texts on it read upwards: s = (0, -1)
    // counts as left and r becomes (0, 1).
    const bool pointsLeft = s.x < -0.01 || (s.x <= 0.01 && s.y < 0);
    const AcGeVector3d r = pointsLeft ? -s : s;
    const AcGeVector3d u = Turned(r, true);

    CStringArray upper, lower;
    SplitRows(p.sDim1, upper);
    SplitRows(p.sDim2, lower);
    const bool stackUp = b.y >= a.y;
    // Rows are laid from the shelf outwards, so an upward stack takes them in reverse: "A|B" puts
    // B on the shelf and A above it, still reading from the top.
    if (stackUp) {
        Reverse(upper);
        Reverse(lower);
    }
    const AcGeVector3d w = stackUp ? u : -u;
    const INT_PTR rows = std::max(upper.GetSize(), lower.GetSize());
    const double h = p.dTxtHeight;
    AcGePoint3d q = b;
    for (INT_PTR j = 0; j < rows; ++j) {
        const CString up = RowOf(upper, j);
        const CString low = RowOf(lower, j);
        double width = 0.0;
        if (!up.IsEmpty() || !low.IsEmpty()) {
            width = std::max(up.IsEmpty() ? 0.0 : GetTextExtentsAnno(up, style, h).x,
                             low.IsEmpty() ? 0.0 : GetTextExtentsAnno(low, style, h).x);
            if (p.iType == 0) width += 2.0 * p.dLength1;
        }
        // Width stays 0 when both texts are empty, since the margin is added only to a row with
        // text. Such a row ends the drawing.
        if (std::fabs(width) < 1e-6) return;

        context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
        context.DrawLine(q, q + s * (p.iType == 0 ? width : h));
        // t is where the row begins in reading direction. On a left-pointing shelf that is the far
        // end, so the whole width is stepped over first.
        AcGePoint3d t;
        if (!pointsLeft) t = p.iType == 0 ? q : q + s * h;
        else t = p.iType == 0 ? q + s * width : q + s * (width + h + 2.0 * p.dLength1);

        context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
        context.textStyleId = style;
        context.textHeight = h;
        if (p.iType == 0) {
            if (!up.IsEmpty()) context.DrawText(3, t + r * (width / 2) + u * p.dLength2, r, up, 0, kNoBackground);
            if (!low.IsEmpty()) context.DrawText(6, t + r * (width / 2) - u * p.dLength2, r, low, 0, kNoBackground);
        } else if (!up.IsEmpty() && !low.IsEmpty()) {
            context.DrawText(4, t + r * p.dLength1 + u * (p.dLength2 / 2), r, up, 0, kNoBackground);
            context.DrawText(7, t + r * p.dLength1 - u * (p.dLength2 / 2), r, low, 0, kNoBackground);
        } else {
            context.DrawText(1, t + r * p.dLength1, r, up.IsEmpty() ? low : up, 0, kNoBackground);
        }

        if (j < rows - 1) {
            double step = 0.0;
            // Only the texts between two neighbouring shelves need room: going up, this row's
            // upper and the next row's lower. With h 3.5 and dLength2 1, both present give 4.5 +
            // 4.5 + 1 = 10, one gives 5.5, and none leaves the next row on the same shelf.
            if (stackUp) {
                if (!up.IsEmpty()) step += h + p.dLength2;
                if (!RowOf(lower, j + 1).IsEmpty()) step += h + p.dLength2;
            } else {
                if (!low.IsEmpty()) step += h + p.dLength2;
                if (!RowOf(upper, j + 1).IsEmpty()) step += h + p.dLength2;
            }
            if (step > 0) q = q + w * (step + p.dLength2);
        }
    }
    // q was not moved after the last row, so the line ends at that row's shelf.
    if (rows > 1) {
        context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
        context.DrawLine(b, q);
    }
}
