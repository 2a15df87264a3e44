// The DXF groups of the balloon (28), the parts-list row (26) and the leader (21 and its
// vertices) after the kind name: the block's fields in the order of the kind's record
// (kind_record_fields.h), with the record's DXF codes. Reading stops at the first group
// that fails or has an unexpected code; the fields read so far keep their new values.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_record_fields.h"
#include <iterator>

#include "annocore/entity/kind_dxf_fields.h"
#include "db/filers/dxf_filer.h"

namespace {

const auto& kDoRevFields = kDoRevRecordFields;
const auto& kTableRowFields = kTableRowRecordFields;
const auto& kYinXianFields = kYinXianRecordFields;

}  // namespace

void CZRVDimEntity::DxfOutDoRev(AcDbDxfFiler* filer) const { WriteFields(KindBlock<DoRevParam>(), kDoRevFields, filer); }

void CZRVDimEntity::DxfInDoRev(AcDbDxfFiler* filer) {
    KindBlock<DoRevParam>().sFlag.Empty();
    ReadFields(KindBlock<DoRevParam>(), kDoRevFields, filer);
}

void CZRVDimEntity::DxfOutTableRow(AcDbDxfFiler* filer) const { WriteFields(KindBlock<TableRowParam>(), kTableRowFields, filer); }

void CZRVDimEntity::DxfInTableRow(AcDbDxfFiler* filer) {
    TableRowParam& p = KindBlock<TableRowParam>();
    p.iFlagPos = 0;
    p.iFlagCell = 0;
    p.iXLineColor = p.iTextColor;
    if (ReadFields(p, kTableRowFields, filer) > 18) ptPosition = p.ptBase0;
}

void CZRVDimEntity::DxfOutYinXian(AcDbDxfFiler* filer) const {
    WriteFields(KindBlock<YinXianParam>(), kYinXianFields, filer);
    WriteDxfVertices(KindBlock<YinXianParam>().ptAddPoints, filer);
}

void CZRVDimEntity::DxfInYinXian(AcDbDxfFiler* filer) {
    YinXianParam& p = KindBlock<YinXianParam>();
    p.ptAddPoints.removeAll();
    if (ReadFields(p, kYinXianFields, filer) < std::size(kYinXianFields)) return;
    if (!ReadDxfVertices(p.ptAddPoints, filer)) return;
    p.iAddPoints = p.ptAddPoints.length();
}
