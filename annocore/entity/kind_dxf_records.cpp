// The DXF groups of the balloon (28), the parts-list row (26) and the leader (21 and its
// vertices) after the kind name: the block's fields in the order of the kind's record
// (kind_record_fields.h), with the record's DXF codes. Reading stops at the first group
// that fails or has an unexpected code; the fields read so far keep their new values.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include <iterator>

namespace {

const auto& kDoRevFields = kDoRevRecordFields;
const auto& kTableRowFields = kTableRowRecordFields;
const auto& kYinXianFields = kYinXianRecordFields;

constexpr auto kVertexCode = static_cast<AcDb::DxfCode>(AcDb::kDxfXCoord + 1);

}  // namespace

void CZRVDimEntity::DxfOutDoRev(AcDbDxfFiler* filer) const { WriteFields(m_doRev, kDoRevFields, filer); }

void CZRVDimEntity::DxfInDoRev(AcDbDxfFiler* filer) {
    m_doRev.sFlag.Empty();
    ReadFields(m_doRev, kDoRevFields, filer);
}

void CZRVDimEntity::DxfOutTableRow(AcDbDxfFiler* filer) const { WriteFields(m_tableRow, kTableRowFields, filer); }

void CZRVDimEntity::DxfInTableRow(AcDbDxfFiler* filer) {
    TableRowParam& p = m_tableRow;
    p.iFlagPos = 0;
    p.iFlagCell = 0;
    p.iXLineColor = p.iTextColor;
    if (ReadFields(p, kTableRowFields, filer) > 18) ptPosition = p.ptBase0;
}

void CZRVDimEntity::DxfOutYinXian(AcDbDxfFiler* filer) const {
    const YinXianParam& p = m_yinXian;
    WriteFields(p, kYinXianFields, filer);
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(p.ptAddPoints.length()));
    for (int i = 0; i < p.ptAddPoints.length(); ++i) filer->writeItem(kVertexCode, p.ptAddPoints[i]);
}

void CZRVDimEntity::DxfInYinXian(AcDbDxfFiler* filer) {
    YinXianParam& p = m_yinXian;
    p.ptAddPoints.removeAll();
    if (ReadFields(p, kYinXianFields, filer) < std::size(kYinXianFields)) return;
    resbuf rb;
    if (filer->readItem(&rb) != Acad::eOk || rb.restype != AcDb::kDxfInt16) return;
    const int count = rb.resval.rint;
    for (int i = 0; i < count; ++i) {
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != kVertexCode) break;
        p.ptAddPoints.append(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    }
    p.iAddPoints = p.ptAddPoints.length();
}
