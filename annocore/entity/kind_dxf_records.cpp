// The DXF groups of the balloon (28), the parts-list row (26) and the leader (21 and its
// vertices) after the kind name: the block's fields in the order of the kind's record
// (kind_record_fields.h), with the record's DXF codes. Reading stops at the first group
// that fails or has an unexpected code; the fields read so far keep their new values.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_record_fields.h"
#include <iterator>

#include "db/filers/dxf_filer.h"

namespace {

const auto& kDoRevFields = kDoRevRecordFields;
const auto& kTableRowFields = kTableRowRecordFields;
const auto& kYinXianFields = kYinXianRecordFields;

constexpr auto kVertexCode = static_cast<AcDb::DxfCode>(AcDb::kDxfXCoord + 1);

template <class Block, size_t N>
void WriteFields(const Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    for (const ListField<Block>& f : fields) {
        const auto code = static_cast<AcDb::DxfCode>(RecordDxfCode(f));
        if (f.text) filer->writeItem(code, static_cast<const wchar_t*>(block.*f.text));
        else if (f.integer) filer->writeInt16(code, static_cast<Adesk::Int16>(block.*f.integer));
        else if (f.real) filer->writeItem(code, block.*f.real);
        else filer->writeItem(code, block.*f.point);
    }
}

// Reads fields in order; returns how many were read before the first failure.
template <class Block, size_t N>
size_t ReadFields(Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    size_t read = 0;
    for (const ListField<Block>& f : fields) {
        resbuf rb;
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != RecordDxfCode(f)) break;
        if (f.text) block.*f.text = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (f.integer) block.*f.integer = rb.resval.rint;
        else if (f.real) block.*f.real = rb.resval.rreal;
        else (block.*f.point).set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        ++read;
    }
    return read;
}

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
