// The second-format parts-list row: record, style list, transform, explode and erase.
#include "annocore/legacy/mxb_line_v2.h"

#include <cmath>
#include <cwchar>

#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "db/filers/dwg_filer.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbMXBLineV2, kMXBLineV2Row)

namespace {

constexpr Adesk::Int16 kRowRecordWord = 20031;
// A stacked cell (one with an upper part) files its lower and tail widths as well.
constexpr double kStackedUpperWidth = 1e-6;

Acad::ErrorStatus RefuseRecord(AcDbDwgFiler* filer) {
    filer->setFilerStatus(Acad::eFilerError);
    return Acad::eFilerError;
}

}  // namespace

AcDbMXBLineV2::AcDbMXBLineV2(short columns, const AcGePoint3d& position, const resbuf* cellTexts,
                             const ACHAR* className, const resbuf* styleList, const AcGeVector3d& normal) {
    m_ptPosition = position;
    m_vNormal = normal;
    m_iColumns = columns;
    ensureColumnSlots(columnCount());
    m_iHLineColor = 2;
    m_iTextColor = 3;
    m_dTextMargin = 1.0;
    m_dScale = -1.0;
    m_dTextDist = 1.0;
    m_sClassName = className ? className : L"";
    int column = 0;
    for (const resbuf* item = cellTexts; item && column < columnCount(); item = item->rbnext)
        m_szCell[column++] = std::wstring(ResbufText(item)).substr(0, 200);
    SetStyleList(styleList);
}

void AcDbMXBLineV2::CopyClassName(ACHAR* buffer) const {
    if (!buffer) return;
    std::wcscpy(buffer, m_sClassName.c_str());
}

void AcDbMXBLineV2::SetClassName(const ACHAR* className) {
    assertWriteEnabled();
    m_sClassName = className ? className : L"";
}

CString AcDbMXBLineV2::GetClassName() const { return CString(m_sClassName.c_str()); }

int AcDbMXBLineV2::GetMark() const {
    assertReadEnabled();
    return m_iMark;
}

void AcDbMXBLineV2::ClearMark() {
    assertWriteEnabled();
    m_iMark = 0;
}

resbuf* AcDbMXBLineV2::GetStyleList() {
    const double reals[5] = {m_dScale, m_dRowHeight, m_dTextHeight, m_dTextMargin, m_dTextDist};
    const Adesk::Int16 shorts[7] = {m_iHLineColor, m_iTextColor, m_iBorderColor, m_iVLineColor,
                                    m_iFlags,      m_iXLineColor, m_iStyle7};
    return BuildRowStyleList(*this, reals, shorts, m_pColumnStyle.size());
}

Acad::ErrorStatus AcDbMXBLineV2::SetStyleList(const resbuf* styleList) {
    if (!styleList) return Acad::eInvalidInput;
    double* reals[5] = {&m_dScale, &m_dRowHeight, &m_dTextHeight, &m_dTextDist, &m_dTextMargin};
    Adesk::Int16* shorts[7] = {&m_iHLineColor, &m_iTextColor, &m_iBorderColor, &m_iVLineColor,
                               &m_iFlags,      &m_iXLineColor, &m_iStyle7};
    const resbuf* item = styleList;
    for (double* real : reals) {
        if (!item) return Acad::eInvalidInput;
        *real = ResbufReal(item);
        item = item->rbnext;
    }
    for (Adesk::Int16* value : shorts) {
        if (!item) return Acad::eInvalidInput;
        *value = ResbufShort(item);
        item = item->rbnext;
    }
    m_bShowClass = (m_iFlags & 1) ? 1 : 0;
    m_bCrossEmpty = (m_iFlags & 2) ? 1 : 0;
    m_pColumnStyle.clear();
    int groups = 0;
    while (groups < kLegacyRowColumnSlots && item && item->rbnext && item->rbnext->rbnext &&
           item->rbnext->rbnext->rbnext) {
        const resbuf* width = item->rbnext;
        const resbuf* align = width->rbnext;
        const resbuf* code = align->rbnext;
        ensureColumnSlots(groups + 1);
        m_dColWidth[groups] = ResbufReal(width);
        m_iAlign[groups] = static_cast<Adesk::Int16>(std::trunc(ResbufReal(align)));
        m_pColumnStyle.emplace_back(std::wstring(ResbufText(item)).substr(0, 207), ResbufText(code));
        ++groups;
        item = code->rbnext;
    }
    m_iColumns = static_cast<Adesk::Int16>(groups);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMXBLineV2::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    const int n = columnCount();
    filer->writeInt16(kRowRecordWord);
    filer->writeInt16(m_iFormat);
    filer->writeString(m_sClassName.c_str());
    filer->writeString(m_sExtra1.c_str());
    filer->writeString(m_sExtra2.c_str());
    filer->writeVector3d(m_vNormal);
    filer->writePoint3d(m_ptPosition);
    filer->writeInt16(m_iColumns);
    filer->writeInt16(m_iOuterSides);
    filer->writeInt16(m_iMark);
    filer->writeInt16(m_iSpare1);
    filer->writeInt16(static_cast<Adesk::Int16>(LeadingNumber(m_szCell[0])));
    for (int i = 0; i < n; ++i) filer->writeString(m_szCell[i].c_str());
    for (int i = 0; i < n; ++i) {
        filer->writeDouble(m_dTextOffset[i]);
        filer->writeDouble(m_dTextWidth[i]);
        filer->writeDouble(m_dUpperWidth[i]);
        if (m_dUpperWidth[i] > kStackedUpperWidth) {
            filer->writeDouble(m_dLowerWidth[i]);
            filer->writeDouble(m_dTailWidth[i]);
        }
    }
    for (double value : {m_dScale, m_dRowHeight, m_dTextHeight, m_dTextMargin, m_dTextDist})
        filer->writeDouble(value);
    for (Adesk::Int16 value :
         {m_iHLineColor, m_iTextColor, m_iBorderColor, m_iVLineColor, m_iFlags, m_iXLineColor, m_iStyle7})
        filer->writeInt16(value);
    for (int i = 0; i < n && i < static_cast<int>(m_pColumnStyle.size()); ++i) {
        filer->writeString(m_pColumnStyle[i].first.c_str());
        filer->writeDouble(m_dColWidth[i]);
        filer->writeInt16(m_iAlign[i]);
        filer->writeString(m_pColumnStyle[i].second.c_str());
    }
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMXBLineV2::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Read into a copy, so that a record that fails leaves the row as it was.
    LegacyRowData row = rowData();
    Adesk::Int16 word = 0, rowNumber = 0;
    filer->readInt16(&word);
    filer->readInt16(&row.m_iFormat);
    dwgReadText(filer, row.m_sClassName);
    dwgReadText(filer, row.m_sExtra1);
    dwgReadText(filer, row.m_sExtra2);
    filer->readVector3d(&row.m_vNormal);
    filer->readPoint3d(&row.m_ptPosition);
    filer->readInt16(&row.m_iColumns);
    filer->readInt16(&row.m_iOuterSides);
    filer->readInt16(&row.m_iMark);
    filer->readInt16(&row.m_iSpare1);
    filer->readInt16(&rowNumber);
    const int n = row.m_iColumns;
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!hostCountFits(filer, n, 4)) return RefuseRecord(filer);
    row.ensureColumnSlots(n);
    for (int i = 0; i < n; ++i) dwgReadText(filer, row.m_szCell[i]);
    for (int i = 0; i < n; ++i) {
        filer->readDouble(&row.m_dTextOffset[i]);
        filer->readDouble(&row.m_dTextWidth[i]);
        filer->readDouble(&row.m_dUpperWidth[i]);
        if (row.m_dUpperWidth[i] > kStackedUpperWidth) {
            filer->readDouble(&row.m_dLowerWidth[i]);
            filer->readDouble(&row.m_dTailWidth[i]);
        }
    }
    for (double* value : {&row.m_dScale, &row.m_dRowHeight, &row.m_dTextHeight, &row.m_dTextMargin, &row.m_dTextDist})
        filer->readDouble(value);
    for (Adesk::Int16* value : {&row.m_iHLineColor, &row.m_iTextColor, &row.m_iBorderColor, &row.m_iVLineColor,
                                &row.m_iFlags, &row.m_iXLineColor, &row.m_iStyle7})
        filer->readInt16(value);
    row.m_pColumnStyle.clear();
    for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        std::wstring header, code;
        dwgReadText(filer, header);
        filer->readDouble(&row.m_dColWidth[i]);
        filer->readInt16(&row.m_iAlign[i]);
        dwgReadText(filer, code);
        row.m_pColumnStyle.emplace_back(std::move(header), std::move(code));
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    row.m_bShowClass = (row.m_iFlags & 1) ? 1 : 0;
    row.m_bCrossEmpty = (row.m_iFlags & 2) ? 1 : 0;
    static_cast<LegacyRowData&>(*this) = std::move(row);
    return m_dxfGraphics.DwgIn(filer);
}

Acad::ErrorStatus AcDbMXBLineV2::subErase(Adesk::Boolean) {
    assertWriteEnabled();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMXBLineV2::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // Lengths follow a uniform scaling; a rotation (whose diagonal entries also agree)
    // has the scale factor 1 and changes none.
    const double factor = transform.scale();
    if (std::fabs(transform(0, 0) - transform(1, 1)) < 1e-6 && std::fabs(factor - 1.0) > 1e-5) {
        for (double* length : {&m_dScale, &m_dRowHeight, &m_dTextHeight, &m_dTextMargin, &m_dTextDist})
            *length *= factor;
        for (int i = 0; i < columnCount(); ++i) m_dColWidth[i] *= factor;
    }
    transformPlacement(transform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMXBLineV2::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (m_dxfGraphics.IsReadFromDxf()) return Acad::eOk;
    ExplodeLegacyPicture(storedPicture(), entities);
    return Acad::eOk;
}
