// The assembly mark's property list (32 groups after "EntityName", then one per leader
// vertex), its reader and writer, and the setter and getter of its block. A block handed
// over without vertices is seeded with ptBase3 as its one vertex.
#include "annocore/entity/dim_entity.h"

#include "annocore/kinds/asm_mark_fields.h"

namespace {

constexpr const wchar_t* kAsmMarkKind = L"_ZRV_REG_ASMMARK";
// The count and the vertices are kept out of kAsmMarkListFields because the vertex key repeats
// once per vertex, which a table of one key per member cannot express.
constexpr const wchar_t* kVertexCountKey = L"iAddPoints";
constexpr const wchar_t* kVertexKey = L"ptAddPoints";

}  // namespace

using A = AsmMarkParam;
// The row order here is the group order WriteAsmMarkList produces, so moving a row moves its group
// in the list. Reading goes by key and does not depend on the order. A new field needs its row
// here and kAsmMarkFieldCount raised with it.
const ListField<A> kAsmMarkListFields[kAsmMarkFieldCount] = {
    TextField(L"sClassName", &A::sClassName), IntField(L"iDoRevNums", &A::iDoRevNums),
    RealField(L"dDrawingScale", &A::dDrawingScale), IntField(L"iDoRevStyle", &A::iDoRevStyle),
    IntField(L"iLine", &A::iLine), IntField(L"iOrder", &A::iOrder), IntField(L"iArray", &A::iArray),
    IntField(L"iArrow", &A::iArrow), RealField(L"dDistd", &A::dDistd), RealField(L"dValueD", &A::dValueD),
    RealField(L"dValueH", &A::dValueH), RealField(L"dValuem", &A::dValuem), RealField(L"dValuen", &A::dValuen),
    RealField(L"dValues", &A::dValues), IntField(L"iTextColor", &A::iTextColor),
    IntField(L"iLineColor", &A::iLineColor), IntField(L"iLineHColor", &A::iLineHColor),
    TextField(L"sTextStyle", &A::sTextStyle), RealField(L"dTextHeight", &A::dTextHeight),
    TextField(L"sDoRevDetail", &A::sDoRevDetail), TextField(L"sFlag", &A::sFlag),
    PointField(L"ptBase0", &A::ptBase0), PointField(L"ptBase1", &A::ptBase1), PointField(L"ptBase2", &A::ptBase2),
    PointField(L"ptBase3", &A::ptBase3), TextField(L"sDoRevFormat", &A::sDoRevFormat),
    TextField(L"sHead", &A::sHead), TextField(L"sLast", &A::sLast), TextField(L"sNodes", &A::sNodes),
    IntField(L"iClassColor", &A::iClassColor), IntField(L"iNodesColor", &A::iNodesColor),
};

// Seeding is decided by iAddPoints, not by the length of ptAddPoints, so a caller who fills the
// vertices must set the count too. The seed keeps ptAddPoints[0] valid for MoveAsmMarkGrip, which
// writes it when the end of a straight leader is dragged.
void CZRVDimEntity::SetAsmMarkParam(const AsmMarkParam& param) {
    AsmMarkParam block = param;
    if (block.iAddPoints == 0) {
        block.ptAddPoints.append(block.ptBase3);
        block.iAddPoints = 1;
    }
    SetKindBlock(block, &CZRVDimEntity::WriteAsmMarkList);
}

void CZRVDimEntity::GetAsmMarkParam(AsmMarkParam& param) const { GetKindBlock(param); }

// Rebuilds the whole list from the block. The count comes from the array's length, so a differing
// iAddPoints in the block is not written out.
void CZRVDimEntity::WriteAsmMarkList() {
    const AsmMarkParam& p = KindBlock<AsmMarkParam>();
    BeginKindList(kAsmMarkKind, p.ptBase0);
    for (const ListField<AsmMarkParam>& field : kAsmMarkListFields) AppendProperty(field.RecordOf(p));
    AppendProperty(PropertyValueRecord::Short(kVertexCountKey, p.ptAddPoints.length()));
    for (int i = 0; i < p.ptAddPoints.length(); ++i)
        AppendProperty(PropertyValueRecord::Point(kVertexKey, p.ptAddPoints[i]));
}

// iAddPoints takes the stored number, not a count of the vertex groups.
void CZRVDimEntity::ReadAsmMarkList() {
    // Only the count and the vertices are reset, since vertices are appended and would otherwise
    // pile up on a second read. A field whose key is absent from the list keeps the value the
    // block had.
    AsmMarkParam& p = KindBlock<AsmMarkParam>();
    p.iAddPoints = 0;
    p.ptAddPoints.removeAll();
    PropertyValueRecord record;
    if (!GetFirstProperty(record)) return;
    // The loop starts at the second group, as the first one is the "EntityName" group.
    while (GetNextProperty(record)) {
        if (record.key.CompareNoCase(kVertexCountKey) == 0) p.iAddPoints = record.shortValue;
        else if (record.key.CompareNoCase(kVertexKey) == 0) p.ptAddPoints.append(record.pointValue);
        else if (const ListField<AsmMarkParam>* field = FindListField(kAsmMarkListFields, record.key)) field->Take(record, p);
    }
}

void CZRVDimEntity::RefillAsmMarkForDrawing() {
    ReadAsmMarkList();
    // The centre is passed as a copy because LayoutAsmMark overwrites ptBase2 before it reads
    // centre.y. With a reference to ptBase2, an end at y 20 and a circle at y 30 would compare 20
    // with 20 instead of 30 with 20, and the lift of a table with several rows would be lost.
    LayoutAsmMark(AcGePoint3d(KindBlock<AsmMarkParam>().ptBase2));
}

void CZRVDimEntity::AsmMarkBasePoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<AsmMarkParam>(), points); }
