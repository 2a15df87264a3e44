// The assembly mark's DXF groups after the kind name: its fields in the block's order but
// with sFlag after the four base points, then the vertex count and the vertices. Reading
// stops quietly at the first group that fails or has an unexpected code; what was read
// keeps its new value, and the vertex list is replaced only once its count was read.
#include "annocore/entity/dim_entity.h"

#include <iterator>

#include "annocore/entity/kind_dxf_fields.h"

namespace {

using A = AsmMarkParam;
const ListField<A> kAsmMarkDxfFields[] = {
    TextField(L"sClassName", &A::sClassName), IntField(L"iDoRevNums", &A::iDoRevNums),
    RealField(L"dDrawingScale", &A::dDrawingScale), IntField(L"iDoRevStyle", &A::iDoRevStyle),
    IntField(L"iLine", &A::iLine), IntField(L"iOrder", &A::iOrder), IntField(L"iArray", &A::iArray),
    IntField(L"iArrow", &A::iArrow), RealField(L"dDistd", &A::dDistd), RealField(L"dValueD", &A::dValueD),
    RealField(L"dValueH", &A::dValueH), RealField(L"dValuem", &A::dValuem), RealField(L"dValuen", &A::dValuen),
    RealField(L"dValues", &A::dValues), IntField(L"iTextColor", &A::iTextColor),
    IntField(L"iLineColor", &A::iLineColor), IntField(L"iLineHColor", &A::iLineHColor),
    TextField(L"sTextStyle", &A::sTextStyle), RealField(L"dTextHeight", &A::dTextHeight),
    TextField(L"sDoRevDetail", &A::sDoRevDetail), PointField(L"ptBase0", &A::ptBase0),
    PointField(L"ptBase1", &A::ptBase1), PointField(L"ptBase2", &A::ptBase2), PointField(L"ptBase3", &A::ptBase3),
    TextField(L"sFlag", &A::sFlag), TextField(L"sDoRevFormat", &A::sDoRevFormat), TextField(L"sHead", &A::sHead),
    TextField(L"sLast", &A::sLast), TextField(L"sNodes", &A::sNodes), IntField(L"iClassColor", &A::iClassColor),
    IntField(L"iNodesColor", &A::iNodesColor),
};

}  // namespace

void CZRVDimEntity::DxfOutAsmMark(AcDbDxfFiler* filer) const {
    WriteFields(m_asmMark, kAsmMarkDxfFields, filer);
    WriteDxfVertices(m_asmMark.ptAddPoints, filer);
}

void CZRVDimEntity::DxfInAsmMark(AcDbDxfFiler* filer) {
    AsmMarkParam& p = m_asmMark;
    p.sFlag.Empty();
    if (ReadFields(p, kAsmMarkDxfFields, filer) == std::size(kAsmMarkDxfFields)) ReadDxfVertices(p.ptAddPoints, filer);
    p.iAddPoints = p.ptAddPoints.length();
}
