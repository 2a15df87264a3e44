// The assembly mark's DXF groups after the kind name: its fields in the order of its list
// but with sFlag after the four base points, then the vertex count and the vertices.
// Reading stops quietly at the first group that fails or has an unexpected code; what was
// read keeps its new value, and the vertex list is replaced only once its count was read.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/kinds/asm_mark_fields.h"

namespace {

using Fields = std::span<const ListField<AsmMarkParam>>;

// The list's fields in DXF order: up to sDoRevDetail, the four points, sFlag, the rest.
struct DxfRuns {
    Fields runs[4];
    DxfRuns() {
        const Fields all(kAsmMarkListFields);
        runs[0] = all.first(kAsmMarkFlagField);
        runs[1] = all.subspan(kAsmMarkPointFields, 4);
        runs[2] = all.subspan(kAsmMarkFlagField, 1);
        runs[3] = all.subspan(kAsmMarkPointFields + 4);
    }
};

}  // namespace

void CZRVDimEntity::DxfOutAsmMark(AcDbDxfFiler* filer) const {
    for (const Fields& run : DxfRuns().runs) WriteFieldSpan(m_asmMark, run, filer);
    WriteDxfVertices(m_asmMark.ptAddPoints, filer);
}

void CZRVDimEntity::DxfInAsmMark(AcDbDxfFiler* filer) {
    AsmMarkParam& p = m_asmMark;
    p.sFlag.Empty();
    bool whole = true;
    for (const Fields& run : DxfRuns().runs)
        if (!(whole = ReadFieldSpan(p, run, filer) == run.size())) break;
    if (whole) ReadDxfVertices(p.ptAddPoints, filer);
    p.iAddPoints = p.ptAddPoints.length();
}
