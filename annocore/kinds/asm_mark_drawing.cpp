// The assembly mark's drawing: the leader through its vertices with its arrowhead (dot,
// open or filled), the circle with its horizontal diameter and a text centred above and
// below it (squeezed from 0.45 of the diameter on), and the row table between the leader's
// end and the circle, two texts to a row, closed on its outer side when it has two rows
// or more.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/asm_mark_measures.h"
#include "annocore/kinds/marker_text_style.h"
#include "db/tables/style_table_records.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kBottomCentre = 3;
constexpr int kBottomLeft = 4;
constexpr int kBottomRight = 5;
const AcGeVector3d kAlongX(1, 0, 0);

double WidthFactor(AcDbObjectId styleId) {
    AcDbTextStyleTableRecord* style = nullptr;
    if (styleId.isNull() || acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return 1.0;
    const double factor = style->xScale();
    style->close();
    return factor;
}

Adesk::Int16 ColourOf(int colour) { return static_cast<Adesk::Int16>(colour); }

}  // namespace

void CZRVDimEntity::DrawAsmMark(DimDrawContext& context) const {
    const AsmMarkParam& p = KindBlock<AsmMarkParam>();
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    const double factor = WidthFactor(style);
    context.textStyleId = style;
    context.textHeight = p.dTextHeight;
    AsmMarkTexts texts;
    MeasureAsmMarkText(texts);
    const double radius = p.dValueD / 2.0;
    const double squeezeFrom = 0.45 * p.dValueD;

    if (p.iLine == 1) {
        const AcGePoint3dArray& v = p.ptAddPoints;
        AcGeVector3d u;
        GetUnitVector3d(u, p.ptBase0, v.isEmpty() ? p.ptBase3 : v[0]);
        const AcGeVector3d w(-u.y, u.x, 0);
        context.colorIndex = ColourOf(p.iLineColor);
        AcGePoint3d from = p.ptBase0;
        for (int i = 0; i < v.length(); ++i) {
            context.DrawLine(from, v[i]);
            from = v[i];
        }
        context.DrawLine(from, p.ptBase1);
        const AcGePoint3d base = p.ptBase0 + u * (3.0 * p.dValues);
        const AcGePoint3d q1 = base + w * (p.dValues / 2.0);
        const AcGePoint3d q2 = base - w * (p.dValues / 2.0);
        if (p.iArrow == 1) {
            context.DrawCircle(p.ptBase0, p.dValues / 2.0, 1);
        } else if (p.iArrow == 2) {
            context.DrawLine(p.ptBase0, q1);
            context.DrawLine(p.ptBase0, q2);
        } else if (p.iArrow == 3) {
            context.DrawSolidTriangle(p.ptBase0, q1, q2);
        }
    }

    context.colorIndex = ColourOf(p.iClassColor);
    context.DrawCircle(p.ptBase2, radius, 0);
    context.DrawLine(p.ptBase2 - AcGeVector3d(radius, 0, 0), p.ptBase2 + AcGeVector3d(radius, 0, 0));

    context.colorIndex = ColourOf(p.iTextColor);
    if (!texts.upper.IsEmpty()) {
        const double width = squeezeFrom > texts.upperWidth ? 0.0 : squeezeFrom;
        context.DrawText(kBottomCentre, p.ptBase2 + AcGeVector3d(0, p.dDistd, 0), kAlongX, texts.upper, width,
                         kNoBackground);
    }
    if (!texts.lower.IsEmpty()) {
        const double height = GetTextExtentsAnno(texts.lower, style, p.dTextHeight).y;
        const double width = squeezeFrom > texts.lowerWidth * factor ? 0.0 : squeezeFrom;
        context.DrawText(kBottomCentre, p.ptBase2 - AcGeVector3d(0, p.dDistd + height, 0), kAlongX, texts.lower,
                         width, kNoBackground);
    }

    if (texts.rowCount <= 0) return;
    const AcGeVector3d e(p.ptBase2.x >= p.ptBase1.x ? 1.0 : -1.0, 0, 0);
    const AcGePoint3d outerEnd = p.ptBase2 - e * (texts.tableWidth + radius);
    const double pitch = AsmMarkRowPitch(p);
    const bool textsFromLeft = p.ptBase2.x > p.ptBase1.x;
    const int alignment = textsFromLeft ? kBottomLeft : kBottomRight;
    const double textX = outerEnd.x + (textsFromLeft ? p.dDistd : -p.dDistd);
    for (int r = 0; r < texts.rowCount; ++r) {
        const AcGePoint3d rowStart = outerEnd - AcGeVector3d(0, r * pitch, 0);
        context.colorIndex = ColourOf(p.iLineHColor);
        context.DrawLine(rowStart, rowStart + e * texts.tableWidth);
        context.colorIndex = ColourOf(p.iTextColor);
        const INT_PTR above = 2 * r;
        const INT_PTR below = 2 * r + 1;
        if (above < texts.rows.GetSize() && !texts.rows[above].IsEmpty())
            context.DrawText(alignment, AcGePoint3d(textX, rowStart.y + p.dDistd, rowStart.z), kAlongX,
                             texts.rows[above], 0.0, kNoBackground);
        if (below < texts.rows.GetSize() && !texts.rows[below].IsEmpty()) {
            const double height = GetTextExtentsAnno(texts.rows[below], style, p.dTextHeight).y;
            context.DrawText(alignment, AcGePoint3d(textX, rowStart.y - p.dDistd - height, rowStart.z), kAlongX,
                             texts.rows[below], 0.0, kNoBackground);
        }
    }
    if (texts.rowCount > 1) {
        context.colorIndex = ColourOf(p.iLineHColor);
        context.DrawLine(outerEnd - AcGeVector3d(0, (texts.rowCount - 1) * pitch, 0),
                         outerEnd + AcGeVector3d(0, p.dTextHeight + 2.0 * p.dDistd, 0));
    }
}
