// The third-format weld symbol: registration, construction, record, listing, setters,
// display and explode entries, grips and transforms.
#include "annocore/legacy/han_jie_v3.h"

#include <cmath>
#include <cwchar>

#include "ads/print.h"
#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/legacy_weld_data.h"
#include "annocore/legacy/working_drawing_lookups.h"
#include "db/filers/dwg_filer.h"
#include "draftlib/number_text.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/text_width.h"

// Files, edits and shows a weld symbol whose content lives in two strings, texts and marks. A
// display refreshes the width factor, parses the strings, lays the parts out and then draws, in
// that order, because the layout reads the parsed marks and gaps and the drawing reads the layout.
// An explode prepares a copy of the data through the same parse and layout and collects entities
// instead. A symbol read from DXF skips all this and shows its stored graphics. The record holds
// the strings and not what was parsed from them, so a symbol just read has to be prepared before
// it is drawn.
LEGACY_ENTITY_DEFINE_MEMBERS(AcDbHanJieV3, kHanJieV3Row)

namespace {

// Written in each record between the arrow fill and the four colours. The reader takes it in only
// to keep its place, so the word must stay in the sequence.
constexpr Adesk::Int32 kRecordWord = 2005;

}  // namespace

// Needs texts and marks already parsed. When the style "Standard" is not found each extent counts
// as 0 and a part keeps only its fixed allowance: with th 3.5, a part with a right-hand text
// becomes 0 + 2 * 3.5 = 7.
void LayOutHanJieV3(HanJieV3Data& weld) {
    AcDbObjectId standard;
    const bool hasStandard = GetTextStyleId(L"Standard", standard) == 0;
    CalcHanJieV3Layout(
        weld, [](const std::wstring& text, double height) { return GetTextExtents(text.c_str(), nullptr, height); },
        [&](const std::wstring& text, double height) {
            return hasStandard ? GetTextExtentsW(text.c_str(), standard, height).x : 0.0;
        });
}

void PrepareHanJieV3(HanJieV3Data& weld) {
    ParseHanJieV3Strings(weld);
    LayOutHanJieV3(weld);
}

// Null strings become empty ones. The base, bend and direction points are not set here:
// SetBasePoint derives them from the arrow tip and h, so it has to come after both are known.
AcDbHanJieV3::AcDbHanJieV3(const ACHAR* texts, const ACHAR* marks, const AcGePoint3d& arrow, double symbolHeight,
                           double textHeight, int filled, int symbolColor, int textColor, int lineColor,
                           int dashColor, const AcGeVector3d& normal) {
    m_pszTexts = texts ? texts : L"";
    m_pszMarks = marks ? marks : L"";
    m_ptArrow = arrow;
    m_dSymbolHeight = symbolHeight;
    m_dTextHeight = textHeight;
    m_iFilled = filled;
    m_iSymbolColor = symbolColor;
    m_iTextColor = textColor;
    m_iLineColor = lineColor;
    m_iDashColor = dashColor;
    m_vNormal = normal;
    m_iDirection = 1;
    ParseStrings();
    m_pszTextWidths = kWeldUnmeasuredWidthsNote;
}

void AcDbHanJieV3::ParseStrings() { ParseHanJieV3Strings(*this); }

// A negative factor from the lookup marks failure and is turned into 0.
double AcDbHanJieV3::GetStyleWidthFactor() const {
    const double factor = StandardStyleWidthFactor();
    return factor < 0.0 ? 0.0 : factor;
}

void AcDbHanJieV3::CalcLayout() { LayOutHanJieV3(*this); }

void AcDbHanJieV3::SetDrawValues(int symbolColor, int textColor, int lineColor, int filled, double symbolHeight,
                                 double textHeight, int dashColor) {
    assertWriteEnabled();
    m_iSymbolColor = symbolColor;
    m_iTextColor = textColor;
    m_iLineColor = lineColor;
    m_iFilled = filled;
    m_dSymbolHeight = symbolHeight;
    m_dTextHeight = textHeight;
    m_iDashColor = dashColor;
    // Keeps the marks up to the first blank, or the whole string when it has none. The gaps are
    // taken from the members, so they are those of the last parse. The blank after the comma
    // matters: WeldNthWord splits at blanks only, giving a word such as "2.0,", and the number
    // reader stops at the comma.
    const std::wstring integers = m_pszMarks.substr(0, m_pszMarks.find(L' '));
    m_pszMarks = integers + L" " + FixedPointText(m_dGapAlong, 1) + L", " + FixedPointText(m_dGapAcross, 1);
}

void AcDbHanJieV3::SetBasePoint(const AcGePoint3d& base) {
    assertWriteEnabled();
    m_ptBase = base;
    m_ptBend = {(m_ptArrow.x + base.x) / 2, (m_ptArrow.y + base.y) / 2, 0};
    // The code must be 1 to 4, since less one it indexes the two offset tables below.
    m_iDirection = WeldLeaderSector(WeldPlaneAngle(m_ptArrow, base));
    // With h 4 the step is 6, so a base at (10, 5) and code 2 (up) put the direction point at (10,
    // 11). Bend and direction point get z 0, whatever z the base has.
    const double step = 1.5 * m_dSymbolHeight;
    const double dx[4] = {step, 0, -step, 0}, dy[4] = {0, step, 0, -step};
    m_ptDirection = {base.x + dx[m_iDirection - 1], base.y + dy[m_iDirection - 1], 0};
}

AcGePoint3d AcDbHanJieV3::GetBasePoint() const {
    assertReadEnabled();
    return m_ptBase;
}

void AcDbHanJieV3::DrawWeldSymbol(DimDrawContext& context) const {
    DrawHanJieV3Symbol(*this, linetypeId(), context);
}

void AcDbHanJieV3::DrawSideMark(DimDrawContext& context, AcGePoint3d origin, int code, AcGeVector3d along,
                                AcGeVector3d side) const {
    DrawHanJieV3SideMark(*this, context, origin, code, along, side);
}

Acad::ErrorStatus AcDbHanJieV3::getOsnapPoints(AcDb::OsnapMode osnapMode, int, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray&) const {
    // The marker, pick points and view matrix play no part, so the same points come back wherever
    // the symbol was picked.
    assertReadEnabled();
    AppendWeldSnapPoints(osnapMode, m_ptArrow, m_ptBase, m_ptBend, snapPoints);
    return Acad::eOk;
}

Adesk::Boolean AcDbHanJieV3::subWorldDraw(AcGiWorldDraw* mode) {
    // A symbol from DXF has only its common data and graphics; its strings and points were never
    // read, so preparing and drawing them would not give its picture.
    if (m_dxfGraphics.IsReadFromDxf()) return m_dxfGraphics.Draw(mode);
    m_dWidthFactor = GetStyleWidthFactor();
    ParseStrings();
    CalcLayout();
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = mode;
    context.viewportDraw = nullptr;
    context.lineWidth = 0.0;
    DrawWeldSymbol(context);
    // Tells the host that the picture is complete and needs no drawing per viewport.
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbHanJieV3::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    // Succeeds with nothing appended, as there is no weld data to draw from.
    if (m_dxfGraphics.IsReadFromDxf()) return Acad::eOk;
    // Prepared afresh, so that a symbol not displayed since it was read explodes as it
    // would display; the entity itself is left as it is.
    HanJieV3Data prepared = weldData();
    PrepareHanJieV3(prepared);
    DimDrawContext context;
    context.mode = kDrawEntities;
    context.worldDraw = nullptr;
    context.viewportDraw = nullptr;
    context.lineWidth = 0.0;
    DrawHanJieV3Symbol(prepared, linetypeId(), context);
    // The new entities pass to the caller's array, which owns them from here on.
    for (int i = 0; i < context.entities.length(); ++i) entities.append(context.entities[i]);
    return Acad::eOk;
}

void AcDbHanJieV3::subList() const {
    acutPrintf(L"\n");
    AcDbEntity::subList();
}

Acad::ErrorStatus AcDbHanJieV3::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // Moved along with the points so that a symbol shown from its DXF graphics follows the
    // transform too.
    m_dxfGraphics.TransformBy(transform);
    for (AcGePoint3d* point : {&m_ptArrow, &m_ptBase, &m_ptBend, &m_ptDirection}) point->transformBy(transform);
    const double s = transform.scale();
    // The two heights are what lasts of the scaling: the next layout measures widths and part
    // lengths again from them.
    m_dSymbolHeight *= s;
    m_dTextHeight *= s;
    for (int i = 0; i < 4; ++i) m_dSegment[i] *= s;
    for (double& width : m_dTextWidth) width *= s;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHanJieV3::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    // The order fixes the indices that subMoveGripPointsAt switches on: 0 direction, 1 base, 2
    // bend, 3 arrow tip. Change both together.
    for (const AcGePoint3d& point : {m_ptDirection, m_ptBase, m_ptBend, m_ptArrow}) gripPoints.append(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHanJieV3::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    const double tol = m_dSymbolHeight / 2;
    AcGePoint3d d = m_ptDirection, b = m_ptBase, m = m_ptBend, a = m_ptArrow;
    // A move is taken only when the point keeps farther than h / 2 from the others.
    auto clear = [tol](const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r, const AcGePoint3d& s) {
        return p.distanceTo(q) > tol && p.distanceTo(r) > tol && p.distanceTo(s) > tol;
    };
    for (int i = 0; i < indices.length(); ++i) {
        switch (indices[i]) {
            case 0: {
                // The line turns about the base and keeps its length. With the base at (0, 0), the
                // direction point at (6, 0) and an offset of (0, 8), the drag reaches (6, 8), the
                // unit vector is (0.6, 0.8) and the point lands at (3.6, 4.8).
                const double length = m_ptBase.distanceTo(m_ptDirection);
                d += offset;
                AcGeVector3d u;
                GetUnitVector3d(u, m_ptBase, d);
                d = m_ptBase + length * u;
                if (!clear(d, b, m, a)) break;
                m_ptDirection = d;
                // Close to level or plumb, the line snaps to it.
                if (std::fabs(m_ptDirection.y - m_ptBase.y) < tol) m_ptDirection.y = m_ptBase.y;
                else if (std::fabs(m_ptDirection.x - m_ptBase.x) < tol) m_ptDirection.x = m_ptBase.x;
                break;
            }
            case 1:
                // The direction point goes with the base, so the line keeps its angle and length.
                // A refused move stores neither; an accepted one puts the bend back halfway along
                // the leader.
                b += offset;
                d += offset;
                if (!clear(b, d, m, a)) break;
                m_ptBase = b;
                m_ptDirection = d;
                GetMidPoint(m_ptBend, m_ptArrow, m_ptBase);
                break;
            case 2: {
                m += offset;
                AcGePoint3d middle;
                GetMidPoint(middle, m_ptArrow, m_ptBase);
                // Near the middle the leader straightens. With the arrow at (0, 0), the base at
                // (10, 0) and h 4, a bend dragged to (6, 1) is 1.41 from the middle, under 2, and
                // goes to (5, 0).
                if (m.distanceTo(middle) < tol) m = middle;
                m_ptBend = m;
                break;
            }
            case 3:
                // Dragging the arrow tip carries the whole symbol, so no distances change and none
                // are checked.
                for (AcGePoint3d* point : {&m_ptBase, &m_ptBend, &m_ptArrow, &m_ptDirection}) *point += offset;
                break;
            default:
                break;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHanJieV3::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The order of the fields is the format; dwgInFields must read the same sequence, and the
    // points here stand in another order than the grips.
    filer->writeVector3d(m_vNormal);
    for (const AcGePoint3d& point : {m_ptBase, m_ptBend, m_ptArrow, m_ptDirection}) filer->writePoint3d(point);
    for (const std::wstring* text : {&m_pszTexts, &m_pszMarks, &m_pszTextWidths}) filer->writeString(text->c_str());
    filer->writeInt32(m_iDirection);
    filer->writeDouble(m_dSymbolHeight);
    filer->writeDouble(m_dTextHeight);
    filer->writeInt32(m_iFilled);
    filer->writeInt32(kRecordWord);
    for (Adesk::Int32 colour : {m_iSymbolColor, m_iTextColor, m_iLineColor, m_iDashColor}) filer->writeInt32(colour);
    filer->writeDouble(m_dWidthFactor);
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHanJieV3::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Read into a copy, so that a record that fails leaves the symbol as it was.
    HanJieV3Data read = weldData();
    filer->readVector3d(&read.m_vNormal);
    for (AcGePoint3d* point : {&read.m_ptBase, &read.m_ptBend, &read.m_ptArrow, &read.m_ptDirection})
        filer->readPoint3d(point);
    for (std::wstring* text : {&read.m_pszTexts, &read.m_pszMarks, &read.m_pszTextWidths}) {
        // The copy starts with the symbol's present texts, so each is emptied before its own is
        // read.
        text->clear();
        dwgReadText(filer, *text);
    }
    filer->readInt32(&read.m_iDirection);
    filer->readDouble(&read.m_dSymbolHeight);
    filer->readDouble(&read.m_dTextHeight);
    filer->readInt32(&read.m_iFilled);
    Adesk::Int32 word = 0;  // the format word, not compared
    filer->readInt32(&word);
    for (Adesk::Int32* colour : {&read.m_iSymbolColor, &read.m_iTextColor, &read.m_iLineColor, &read.m_iDashColor})
        filer->readInt32(colour);
    filer->readDouble(&read.m_dWidthFactor);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Reached only when all fields above were read. Parsed texts, marks and gaps are still the
    // former ones until the next preparation.
    static_cast<HanJieV3Data&>(*this) = std::move(read);
    return m_dxfGraphics.DwgIn(filer);
}
