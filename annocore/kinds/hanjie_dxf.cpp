// The weld symbol's DXF groups: its 64 fields in record order, then the bend count (group
// 70) and one group 11 per bend. Reading stops quietly at the first group that fails or
// has another code; the fields before it are new, the rest keep their values.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/kinds/hanjie_record_fields.h"

namespace {
using H = HanJieParam;
}  // namespace

// An entry's place in this table decides which DXF value fills which field, for writing and
// reading alike. Swapping two entries of one type, say sMarkD0 and sMarkD1, would still match
// every group code and silently load existing drawings into the wrong fields. The order differs
// from that of the property list, which finds its fields by key. iAddPoints is left out because
// the bends are filed separately after the table.
const ListField<H> kHanJieRecordFields[kHanJieRecordCount] = {
    IntField(L"iClass", &H::iClass), IntField(L"iShape0", &H::iShape0), IntField(L"iShape1", &H::iShape1),
    IntField(L"iMiddle", &H::iMiddle), IntField(L"iHidenLine", &H::iHidenLine), IntField(L"iMarkA", &H::iMarkA),
    IntField(L"iMarkB", &H::iMarkB), IntField(L"iMarkC0", &H::iMarkC0), IntField(L"iMarkC1", &H::iMarkC1),
    TextField(L"sMarkD0", &H::sMarkD0), TextField(L"sMarkD1", &H::sMarkD1), IntField(L"iMarkE0", &H::iMarkE0),
    IntField(L"iMarkE1", &H::iMarkE1), TextField(L"sMarkG0", &H::sMarkG0), TextField(L"sMarkG1", &H::sMarkG1),
    TextField(L"sMarkH0", &H::sMarkH0), TextField(L"sMarkH1", &H::sMarkH1), TextField(L"sMarkI", &H::sMarkI),
    TextField(L"sMarkJ0", &H::sMarkJ0), TextField(L"sMarkJ1", &H::sMarkJ1), RealField(L"dHeight", &H::dHeight),
    IntField(L"iColor", &H::iColor), RealField(L"dTxtHeight", &H::dTxtHeight), IntField(L"iTxtColor", &H::iTxtColor),
    RealField(L"dTextX", &H::dTextX), RealField(L"dTextY", &H::dTextY), IntField(L"iColorC", &H::iColorC),
    IntField(L"iColorH", &H::iColorH), IntField(L"iArrow", &H::iArrow), PointField(L"ptBase0", &H::ptBase0),
    PointField(L"ptBase1", &H::ptBase1), PointField(L"ptBase2", &H::ptBase2),
    RealField(L"dDrawingScale", &H::dDrawingScale), PointField(L"ptBase3", &H::ptBase3),
    TextField(L"sTextStyle", &H::sTextStyle), IntField(L"iFaceType", &H::iFaceType),
    PointField(L"ptFaceStart", &H::ptFaceStart), PointField(L"ptFaceEnd", &H::ptFaceEnd),
    PointField(L"ptFaceCenter", &H::ptFaceCenter), RealField(L"dArrowSize", &H::dArrowSize),
    RealField(L"dDiameter", &H::dDiameter), RealField(L"dTextX1", &H::dTextX1), RealField(L"dDistJ", &H::dDistJ),
    RealField(L"dDistHz", &H::dDistHz), RealField(L"dDistHw", &H::dDistHw), TextField(L"sMarkA0", &H::sMarkA0),
    TextField(L"sMarkA1", &H::sMarkA1), TextField(L"sMarkR0", &H::sMarkR0), TextField(L"sMarkR1", &H::sMarkR1),
    TextField(L"sMarkIM", &H::sMarkIM), IntField(L"iMarkD0", &H::iMarkD0), IntField(L"iMarkD1", &H::iMarkD1),
    IntField(L"iMarkG0", &H::iMarkG0), IntField(L"iMarkG1", &H::iMarkG1), IntField(L"iMarkH0", &H::iMarkH0),
    IntField(L"iMarkH1", &H::iMarkH1), IntField(L"iMarkJ0", &H::iMarkJ0), IntField(L"iMarkJ1", &H::iMarkJ1),
    TextField(L"sMarkAdd10", &H::sMarkAdd10), TextField(L"sMarkAdd11", &H::sMarkAdd11),
    TextField(L"sMarkAdd20", &H::sMarkAdd20), TextField(L"sMarkAdd21", &H::sMarkAdd21),
    TextField(L"sMarkAdd30", &H::sMarkAdd30), TextField(L"sMarkAdd31", &H::sMarkAdd31),
};

void CZRVDimEntity::DxfOutHanJie(AcDbDxfFiler* filer) const {
    WriteFields(KindBlock<HanJieParam>(), kHanJieRecordFields, filer);
    // Only the array is handed over, so the count written comes from the bends themselves and not
    // from iAddPoints.
    WriteDxfVertices(KindBlock<HanJieParam>().ptAddPoints, filer);
}

void CZRVDimEntity::DxfInHanJie(AcDbDxfFiler* filer) {
    H& p = KindBlock<HanJieParam>();
    // Emptied before the first read that can fail, so bends held earlier never join newly read
    // fields.
    p.ptAddPoints.removeAll();
    // With fewer than 64 fields taken, the filer does not stand at the bend count, so the bends
    // are not tried.
    if (ReadFields(p, kHanJieRecordFields, filer) < kHanJieRecordCount) return;
    if (!ReadDxfVertices(p.ptAddPoints, filer)) return;
    p.iAddPoints = p.ptAddPoints.length();
}

// A symbol read without bends gets its seeded bend at once, so that the list the entity
// core writes next stores it.
void CZRVDimEntity::DxfInHanJieSeeded(AcDbDxfFiler* filer) {
    DxfInHanJie(filer);
    H& p = KindBlock<HanJieParam>();
    // Tests the array and not iAddPoints, which DxfInHanJie leaves alone when it returns early. A
    // read cut short is therefore seeded too: ptBase3 is the 34th field, so a stop after 40 fields
    // seeds the new point, a stop after 20 the one held before.
    if (p.ptAddPoints.isEmpty()) {
        p.ptAddPoints.append(p.ptBase3);
        // Keeps the count equal to the array's length. WriteHanJieList then stores a count of 1,
        // and FillHanJieBlock, which seeds on 0, does not append ptBase3 a second time.
        p.iAddPoints = 1;
    }
}
