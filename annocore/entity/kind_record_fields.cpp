// The record tables of the balloon (28 fields), the parts-list row (26) and the leader (20).
#include "annocore/entity/kind_record_fields.h"

using D = DoRevParam;
// The order of the entries is the stored format. sDesignName, sClassName and sTableName all travel
// as group 1 (1000 as extended data), so swapping two of them would still match the codes but put
// each text in the other's member. The same holds for neighbouring integers, reals and points.
// Integers must fit 16 signed bits, at most 32767. A 29th entry does not compile until
// kDoRevRecordCount is raised.
const ListField<DoRevParam> kDoRevRecordFields[kDoRevRecordCount] = {
    TextField(L"sDesignName", &D::sDesignName), TextField(L"sClassName", &D::sClassName),
    TextField(L"sTableName", &D::sTableName), IntField(L"iDoRevNums", &D::iDoRevNums),
    RealField(L"dDrawingScale", &D::dDrawingScale), IntField(L"iDoRevStyle", &D::iDoRevStyle),
    IntField(L"iLine", &D::iLine), IntField(L"iOrder", &D::iOrder), IntField(L"iArray", &D::iArray),
    IntField(L"iArrow", &D::iArrow), RealField(L"dDistd", &D::dDistd), RealField(L"dValueD", &D::dValueD),
    RealField(L"dValueH", &D::dValueH), RealField(L"dValuem", &D::dValuem), RealField(L"dValuen", &D::dValuen),
    RealField(L"dValues", &D::dValues), IntField(L"iTextColor", &D::iTextColor),
    IntField(L"iLineColor", &D::iLineColor), IntField(L"iLineHColor", &D::iLineHColor),
    TextField(L"sTextStyle", &D::sTextStyle), RealField(L"dTextHeight", &D::dTextHeight),
    TextField(L"sDoRevDetail", &D::sDoRevDetail), PointField(L"ptBase0", &D::ptBase0),
    PointField(L"ptBase1", &D::ptBase1), PointField(L"ptBase2", &D::ptBase2), PointField(L"ptBase3", &D::ptBase3),
    TextField(L"sFlag", &D::sFlag), TextField(L"sDoRevFormat", &D::sDoRevFormat),
};

using R = TableRowParam;
// Two records read this table: the full one takes all 26 entries, the flat list stops after
// ptBase3. A field added after sFlag needs only kTableRowRecordCount raised; one added before
// ptBase3 also shifts the flat list, whose length is set separately in kind_old_records.cpp.
const ListField<TableRowParam> kTableRowRecordFields[kTableRowRecordCount] = {
    IntField(L"iRowType", &R::iRowType), IntField(L"iShow", &R::iShow), TextField(L"sDesignName", &R::sDesignName),
    TextField(L"sClassName", &R::sClassName), IntField(L"iDoRev", &R::iDoRev), TextField(L"sTableName", &R::sTableName),
    IntField(L"iColumns", &R::iColumns), RealField(L"dDrawingScale", &R::dDrawingScale),
    RealField(L"dRowHeight", &R::dRowHeight), RealField(L"dTextHeight", &R::dTextHeight),
    RealField(L"dTextDist", &R::dTextDist), RealField(L"dTextOffset", &R::dTextOffset),
    IntField(L"iHLineColor", &R::iHLineColor), IntField(L"iVLineColor", &R::iVLineColor),
    IntField(L"iBorderColor", &R::iBorderColor), IntField(L"iTextColor", &R::iTextColor),
    TextField(L"sTextStyle", &R::sTextStyle), TextField(L"sColumnDetail", &R::sColumnDetail),
    PointField(L"ptBase0", &R::ptBase0), PointField(L"ptBase1", &R::ptBase1), PointField(L"ptBase2", &R::ptBase2),
    PointField(L"ptBase3", &R::ptBase3), IntField(L"iFlagPos", &R::iFlagPos), IntField(L"iFlagCell", &R::iFlagCell),
    IntField(L"iXLineColor", &R::iXLineColor), TextField(L"sFlag", &R::sFlag),
};

using Y = YinXianParam;
// iAddPoints and ptAddPoints are left out on purpose of the table's fixed part: YinXianRecord
// passes them as the tail, which follows ptFaceCenter. A further entry here would therefore move
// the place where the tail starts, and records already stored would no longer line up.
const ListField<YinXianParam> kYinXianRecordFields[kYinXianRecordCount] = {
    IntField(L"iType", &Y::iType), IntField(L"iLinType", &Y::iLinType), TextField(L"sDim1", &Y::sDim1),
    TextField(L"sDim2", &Y::sDim2), RealField(L"dTxtHeight", &Y::dTxtHeight),
    TextField(L"sTextStyle", &Y::sTextStyle), IntField(L"iTxtColor", &Y::iTxtColor),
    IntField(L"iLineColor", &Y::iLineColor), RealField(L"dLength1", &Y::dLength1),
    RealField(L"dLength2", &Y::dLength2), RealField(L"dArrowSize", &Y::dArrowSize),
    PointField(L"ptBase0", &Y::ptBase0), PointField(L"ptBase1", &Y::ptBase1), PointField(L"ptBase2", &Y::ptBase2),
    PointField(L"ptBase3", &Y::ptBase3), RealField(L"dDrawingScale", &Y::dDrawingScale),
    IntField(L"iFaceType", &Y::iFaceType), PointField(L"ptFaceStart", &Y::ptFaceStart),
    PointField(L"ptFaceEnd", &Y::ptFaceEnd), PointField(L"ptFaceCenter", &Y::ptFaceCenter),
};
