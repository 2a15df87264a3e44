// The weld symbol's property list (66 groups and one per bend), its reader and writer, the
// setter and getter of its block, and the Z mark's size repair. The reader always gives a
// symbol without bends one bend at ptBase3; only the reader of an entity open for write
// stores that bend in the list, a world draw's refill keeps it in the working copy.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/kind_list_fields.h"

namespace {

using H = HanJieParam;

// The groups after "EntityName" up to dDistJ, in the writer's order.
const ListField<H> kHanJieListHead[] = {
    RealField(L"dDrawingScale", &H::dDrawingScale), RealField(L"dHeight", &H::dHeight),
    RealField(L"dTextX", &H::dTextX), RealField(L"dTextY", &H::dTextY), RealField(L"dTxtHeight", &H::dTxtHeight),
    IntField(L"iArrow", &H::iArrow), IntField(L"iClass", &H::iClass), IntField(L"iColor", &H::iColor),
    IntField(L"iColorC", &H::iColorC), IntField(L"iColorH", &H::iColorH), IntField(L"iHidenLine", &H::iHidenLine),
    IntField(L"iMarkA", &H::iMarkA), IntField(L"iMarkB", &H::iMarkB), IntField(L"iMarkC0", &H::iMarkC0),
    IntField(L"iMarkC1", &H::iMarkC1), IntField(L"iMarkE0", &H::iMarkE0), IntField(L"iMarkE1", &H::iMarkE1),
    IntField(L"iMiddle", &H::iMiddle), IntField(L"iShape0", &H::iShape0), IntField(L"iShape1", &H::iShape1),
    IntField(L"iTxtColor", &H::iTxtColor), PointField(L"ptBase0", &H::ptBase0), PointField(L"ptBase1", &H::ptBase1),
    PointField(L"ptBase2", &H::ptBase2), PointField(L"ptBase3", &H::ptBase3), TextField(L"sMarkD0", &H::sMarkD0),
    TextField(L"sMarkD1", &H::sMarkD1), TextField(L"sMarkG0", &H::sMarkG0), TextField(L"sMarkG1", &H::sMarkG1),
    TextField(L"sMarkH0", &H::sMarkH0), TextField(L"sMarkH1", &H::sMarkH1), TextField(L"sMarkI", &H::sMarkI),
    TextField(L"sMarkJ0", &H::sMarkJ0), TextField(L"sMarkJ1", &H::sMarkJ1), TextField(L"sTextStyle", &H::sTextStyle),
    IntField(L"iFaceType", &H::iFaceType), PointField(L"ptFaceStart", &H::ptFaceStart),
    PointField(L"ptFaceEnd", &H::ptFaceEnd), PointField(L"ptFaceCenter", &H::ptFaceCenter),
    RealField(L"dArrowSize", &H::dArrowSize), RealField(L"dDiameter", &H::dDiameter),
    RealField(L"dTextX1", &H::dTextX1), RealField(L"dDistJ", &H::dDistJ),
};

// The groups from the Z mark's size up to the bend count, written after the repair.
const ListField<H> kHanJieListTail[] = {
    RealField(L"dDistHz", &H::dDistHz), RealField(L"dDistHw", &H::dDistHw), TextField(L"sMarkA0", &H::sMarkA0),
    TextField(L"sMarkA1", &H::sMarkA1), TextField(L"sMarkR0", &H::sMarkR0), TextField(L"sMarkR1", &H::sMarkR1),
    TextField(L"sMarkIM", &H::sMarkIM), IntField(L"iMarkD0", &H::iMarkD0), IntField(L"iMarkD1", &H::iMarkD1),
    IntField(L"iMarkG0", &H::iMarkG0), IntField(L"iMarkG1", &H::iMarkG1), IntField(L"iMarkH0", &H::iMarkH0),
    IntField(L"iMarkH1", &H::iMarkH1), IntField(L"iMarkJ0", &H::iMarkJ0), IntField(L"iMarkJ1", &H::iMarkJ1),
    TextField(L"sMarkAdd10", &H::sMarkAdd10), TextField(L"sMarkAdd11", &H::sMarkAdd11),
    TextField(L"sMarkAdd20", &H::sMarkAdd20), TextField(L"sMarkAdd21", &H::sMarkAdd21),
    TextField(L"sMarkAdd30", &H::sMarkAdd30), TextField(L"sMarkAdd31", &H::sMarkAdd31),
};

// The bend keys match in their own letter case only.
constexpr const wchar_t* kBendCountKey = L"iAddPoints";
constexpr const wchar_t* kBendKey = L"ptAddPoints";

const ListField<H>* FindHanJieField(const CString& key) {
    if (const ListField<H>* field = FindListField(kHanJieListHead, key)) return field;
    return FindListField(kHanJieListTail, key);
}

}  // namespace

void RepairHanJieZMark(HanJieParam& p) {
    if (std::fabs(p.dDistHw) < 1e-6 || p.dDistHw > 10.0 * p.dHeight) p.dDistHw = p.dTxtHeight;
    if (std::fabs(p.dDistHz) < 1e-6 || p.dDistHz > 10.0 * p.dHeight) p.dDistHz = p.dTxtHeight + p.dTextY / 2.0;
}

void CZRVDimEntity::SetHanJieParam(const HanJieParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteHanJieList); }

void CZRVDimEntity::GetHanJieParam(HanJieParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteHanJieList() {
    assertWriteEnabled();
    H& p = KindBlock<HanJieParam>();
    BeginKindList(kHanJieKind, p.ptBase0);
    for (const ListField<H>& field : kHanJieListHead) AppendProperty(field.RecordOf(p));
    RepairHanJieZMark(p);
    for (const ListField<H>& field : kHanJieListTail) AppendProperty(field.RecordOf(p));
    AppendProperty(PropertyValueRecord::Short(kBendCountKey, p.ptAddPoints.length()));
    for (int i = 0; i < p.ptAddPoints.length(); ++i) AppendProperty(PropertyValueRecord::Point(kBendKey, p.ptAddPoints[i]));
}

bool CZRVDimEntity::FillHanJieBlock() {
    H& p = KindBlock<HanJieParam>();
    p.dTextX1 = 1.0;
    p.dDistJ = 0.5;
    p.dDiameter = 2.0;
    p.dDistHz = 0.0;
    p.dDistHw = 0.0;
    p.iAddPoints = 0;
    p.ptAddPoints.removeAll();
    PropertyValueRecord record;
    if (!GetFirstProperty(record)) return false;
    do {
        if (record.key == kBendCountKey) p.iAddPoints = record.shortValue;
        else if (record.key == kBendKey) p.ptAddPoints.append(record.pointValue);
        else if (const ListField<H>* field = FindHanJieField(record.key)) field->Take(record, p);
    } while (GetNextProperty(record));
    RepairHanJieZMark(p);
    if (p.iAddPoints != 0) return false;
    // A symbol stored before it had bends: its first bend as placed becomes one.
    p.ptAddPoints.append(p.ptBase3);
    p.iAddPoints = 1;
    return true;
}

void CZRVDimEntity::ReadHanJieList() {
    if (FillHanJieBlock()) WriteHanJieList();
}

void CZRVDimEntity::RefillHanJieForDrawing() { FillHanJieBlock(); }
