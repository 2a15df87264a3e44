// The assembly mark's geometry: splitting and measuring its texts, the point rule of the
// placement drag, and the layout that puts the circle in its place before every draw.
// The circle, its diameter and the row table stay axis-parallel; only the leader follows
// its points.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/frame/text_extents.h"
#include "annocore/kinds/asm_mark_measures.h"
#include "annocore/kinds/marker_text_style.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/string_split.h"

double AsmMarkRowPitch(const AsmMarkParam& p) { return 2.0 * p.dTextHeight + 3.0 * p.dDistd; }

AcGePoint3d AsmMarkLastVertex(const AsmMarkParam& p) {
    return p.ptAddPoints.isEmpty() ? p.ptBase0 : p.ptAddPoints.last();
}

void CZRVDimEntity::MeasureAsmMarkText(AsmMarkTexts& texts) const {
    const AsmMarkParam& p = KindBlock<AsmMarkParam>();
    texts = AsmMarkTexts();
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    CStringArray pieces;
    if (p.sDoRevDetail.Find(L'|') < 0) {
        texts.upper = p.sDoRevDetail;
    } else {
        SplitString(p.sDoRevDetail, L'|', pieces);
        if (pieces.GetSize() > 0) texts.upper = pieces[0];
        if (pieces.GetSize() > 1) texts.lower = pieces[1];
        for (INT_PTR i = 2; i < pieces.GetSize(); ++i) texts.rows.Add(pieces[i]);
    }
    AcGeVector3d offset;
    if (!texts.upper.IsEmpty()) texts.upperWidth = MeasureText(texts.upper, style, p.dTextHeight, offset).x;
    if (!texts.lower.IsEmpty()) texts.lowerWidth = MeasureText(texts.lower, style, p.dTextHeight, offset).x;
    const INT_PTR n = texts.rows.GetSize();
    if (n > 0) {
        double widest = 0.0;
        for (INT_PTR i = 0; i < n; ++i)
            widest = std::fmax(widest, GetTextExtentsAnno(texts.rows[i], style, p.dTextHeight).x);
        texts.tableWidth = widest + 2.0 * p.dDistd;
        texts.rowCount = static_cast<int>((n + 1) / 2);
    }
}

void CZRVDimEntity::SetAsmMarkPoints(const AcGePoint3d& leaderStart, const AcGePoint3d& leaderEnd) {
    AsmMarkParam& p = KindBlock<AsmMarkParam>();
    AsmMarkTexts texts;
    MeasureAsmMarkText(texts);
    const double radius = p.dValueD / 2.0;
    ptPosition = leaderStart;
    p.ptBase0 = leaderStart;
    p.ptBase1 = leaderEnd;
    if (texts.rowCount > 0) {
        const AcGePoint3d last = AsmMarkLastVertex(p);
        const double side = p.ptBase1.x > last.x ? 1.0 : -1.0;
        p.ptBase2 = p.ptBase1 + AcGeVector3d(side * (texts.tableWidth + radius), 0, 0);
        if (texts.rowCount > 1 && p.ptBase1.y >= last.y)
            p.ptBase2.y += (texts.rowCount - 1) * AsmMarkRowPitch(p);
    } else {
        AcGeVector3d u;
        GetUnitVector3d(u, p.ptBase0, p.ptBase1);
        p.ptBase2 = p.ptBase1 + u * radius;
    }
    GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
    ReplaceBasePointProperties(p);
}

void CZRVDimEntity::LayoutAsmMark(const AcGePoint3d& centre) {
    AsmMarkParam& p = KindBlock<AsmMarkParam>();
    AsmMarkTexts texts;
    MeasureAsmMarkText(texts);
    const double radius = p.dValueD / 2.0;
    if (texts.rowCount > 0) {
        const double side = centre.x >= p.ptBase1.x ? 1.0 : -1.0;
        p.ptBase2 = p.ptBase1 + AcGeVector3d(side * (texts.tableWidth + radius), 0, 0);
        if (texts.rowCount > 1 && centre.y - p.ptBase1.y > radius)
            p.ptBase2.y += (texts.rowCount - 1) * AsmMarkRowPitch(p);
    } else {
        const AcGePoint3d last = AsmMarkLastVertex(p);
        p.ptBase2 = centre;
        AcGeVector3d u;
        GetUnitVector3d(u, last, centre);
        // A vertex read from a file can lie so far off that its distance overflows; the
        // end is then left where it was rather than made a point of no number.
        const AcGePoint3d end = last + u * (centre.distanceTo(last) - radius);
        if (IsFinitePoint(end)) p.ptBase1 = end;
    }
}
