// The geometric tolerance frame's property list (68 groups: the kind name, then every
// field of the block, all four rows and twelve datum cells whatever iRow says), its reader
// and writer, and the setter and getter of its block.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_list_fields.h"
#include "annocore/entity/kind_list_io.h"

namespace {

using P = XingWeiGongChaParam;
// The groups after "EntityName", in the writer's order.
const ListField<P> kToleranceListFields[] = {
    IntField(L"iCad_D", &P::iCad_D), IntField(L"iRow", &P::iRow), IntField(L"iXingWei0", &P::iXingWei0),
    IntField(L"iXingWei1", &P::iXingWei1), IntField(L"iXingWei2", &P::iXingWei2),
    IntField(L"iXingWei3", &P::iXingWei3), IntField(L"iValueC0", &P::iValueC0),
    IntField(L"iValueC1", &P::iValueC1), IntField(L"iValueC2", &P::iValueC2),
    IntField(L"iValueC3", &P::iValueC3), IntField(L"iValueF0", &P::iValueF0),
    IntField(L"iValueF1", &P::iValueF1), IntField(L"iValueF2", &P::iValueF2),
    IntField(L"iValueF3", &P::iValueF3), TextField(L"sValue0", &P::sValue0),
    TextField(L"sValue1", &P::sValue1), TextField(L"sValue2", &P::sValue2),
    TextField(L"sValue3", &P::sValue3), TextField(L"sBase00", &P::sBase00),
    TextField(L"sBase01", &P::sBase01), TextField(L"sBase02", &P::sBase02),
    TextField(L"sBase10", &P::sBase10), TextField(L"sBase11", &P::sBase11),
    TextField(L"sBase12", &P::sBase12), TextField(L"sBase20", &P::sBase20),
    TextField(L"sBase21", &P::sBase21), TextField(L"sBase22", &P::sBase22),
    TextField(L"sBase30", &P::sBase30), TextField(L"sBase31", &P::sBase31),
    TextField(L"sBase32", &P::sBase32), IntField(L"iBaseFH00", &P::iBaseFH00),
    IntField(L"iBaseFH01", &P::iBaseFH01), IntField(L"iBaseFH02", &P::iBaseFH02),
    IntField(L"iBaseFH10", &P::iBaseFH10), IntField(L"iBaseFH11", &P::iBaseFH11),
    IntField(L"iBaseFH12", &P::iBaseFH12), IntField(L"iBaseFH20", &P::iBaseFH20),
    IntField(L"iBaseFH21", &P::iBaseFH21), IntField(L"iBaseFH22", &P::iBaseFH22),
    IntField(L"iBaseFH30", &P::iBaseFH30), IntField(L"iBaseFH31", &P::iBaseFH31),
    IntField(L"iBaseFH32", &P::iBaseFH32), IntField(L"iMark", &P::iMark), RealField(L"dHeight", &P::dHeight),
    RealField(L"dTxtHeight", &P::dTxtHeight), IntField(L"iArrow", &P::iArrow),
    IntField(L"iColor", &P::iColor), IntField(L"iBorColor", &P::iBorColor),
    IntField(L"iYinXianColor", &P::iYinXianColor), IntField(L"iTxtColor", &P::iTxtColor),
    PointField(L"ptBase0", &P::ptBase0), PointField(L"ptBase1", &P::ptBase1),
    PointField(L"ptBase2", &P::ptBase2), PointField(L"ptBase3", &P::ptBase3),
    RealField(L"dArrowSize", &P::dArrowSize), RealField(L"dDrawingScale", &P::dDrawingScale),
    TextField(L"sTextStyle", &P::sTextStyle), IntField(L"iFaceType", &P::iFaceType),
    PointField(L"ptFaceStart", &P::ptFaceStart), PointField(L"ptFaceEnd", &P::ptFaceEnd),
    PointField(L"ptFaceCenter", &P::ptFaceCenter), TextField(L"sTextTop", &P::sTextTop),
    TextField(L"sTextDown", &P::sTextDown), RealField(L"dMarkDia", &P::dMarkDia),
    IntField(L"iTextTopAlign", &P::iTextTopAlign), IntField(L"iTextDownAlign", &P::iTextDownAlign),
    IntField(L"iYinXian", &P::iYinXian),
};

}  // namespace

const P::IntCell P::kXingWei[kRows] = {&P::iXingWei0, &P::iXingWei1, &P::iXingWei2, &P::iXingWei3};
const P::IntCell P::kValueC[kRows] = {&P::iValueC0, &P::iValueC1, &P::iValueC2, &P::iValueC3};
const P::IntCell P::kValueF[kRows] = {&P::iValueF0, &P::iValueF1, &P::iValueF2, &P::iValueF3};
const P::TextCell P::kValue[kRows] = {&P::sValue0, &P::sValue1, &P::sValue2, &P::sValue3};
const P::TextCell P::kBase[kRows][kDatumCells] = {{&P::sBase00, &P::sBase01, &P::sBase02}, {&P::sBase10, &P::sBase11, &P::sBase12}, {&P::sBase20, &P::sBase21, &P::sBase22}, {&P::sBase30, &P::sBase31, &P::sBase32}};
const P::IntCell P::kBaseFH[kRows][kDatumCells] = {{&P::iBaseFH00, &P::iBaseFH01, &P::iBaseFH02}, {&P::iBaseFH10, &P::iBaseFH11, &P::iBaseFH12}, {&P::iBaseFH20, &P::iBaseFH21, &P::iBaseFH22}, {&P::iBaseFH30, &P::iBaseFH31, &P::iBaseFH32}};

void CZRVDimEntity::SetXingWeiGongChaParam(const XingWeiGongChaParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteXingWeiGongChaList); }

void CZRVDimEntity::GetXingWeiGongChaParam(XingWeiGongChaParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteXingWeiGongChaList() {
    const P& p = KindBlock<XingWeiGongChaParam>();
    WriteKindList(*this, kXingWeiGongChaKind, p.ptBase0, kToleranceListFields, p);
}

void PresetOptionalToleranceFields(XingWeiGongChaParam& p) {
    p.sTextTop.Empty();
    p.sTextDown.Empty();
    p.iYinXian = 1;
    p.iTextTopAlign = 0;
    p.iTextDownAlign = 0;
}

void CZRVDimEntity::ReadXingWeiGongChaList() {
    P& p = KindBlock<XingWeiGongChaParam>();
    PresetOptionalToleranceFields(p);
    PropertyValueRecord record;
    for (int more = GetFirstProperty(record); more; more = GetNextProperty(record)) {
        const ListField<P>* field = FindListField(kToleranceListFields, record.key);
        if (!field) continue;
        field->Take(record, p);
        // A list without dMarkDia draws a mark as wide as the frame height.
        if (field->real == &P::dHeight) p.dMarkDia = p.dHeight;
    }
}

void CZRVDimEntity::XingWeiGongChaBasePoints(AcGePoint3dArray& points) const {
    AppendBasePoints(KindBlock<XingWeiGongChaParam>(), points);
}
