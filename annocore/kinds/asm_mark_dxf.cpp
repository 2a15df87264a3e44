// The assembly mark's DXF groups after the kind name: the 26 fields of its record (its
// list's order with sFlag after the four base points), its five own fields, then the
// vertex count and the vertices. Reading stops quietly at the first group that fails or
// has an unexpected code; what was read keeps its new value, and the vertex list is
// replaced only once its count was read.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/marker_record_fields.h"

void CZRVDimEntity::DxfOutAsmMark(AcDbDxfFiler* filer) const {
    WriteFields(KindBlock<AsmMarkParam>(), kAsmMarkDxfFields, filer);
    WriteDxfVertices(KindBlock<AsmMarkParam>().ptAddPoints, filer);
}

void CZRVDimEntity::DxfInAsmMark(AcDbDxfFiler* filer) {
    AsmMarkParam& p = KindBlock<AsmMarkParam>();
    p.sFlag.Empty();
    if (ReadFields(p, kAsmMarkDxfFields, filer) == kAsmMarkDxfCount) ReadDxfVertices(p.ptAddPoints, filer);
    p.iAddPoints = p.ptAddPoints.length();
}
