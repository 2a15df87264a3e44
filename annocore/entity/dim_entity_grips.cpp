// The annotation entity's grips: each kind offers a fixed, ordered list of grip points
// from its parameter block, and a dragged grip's index in that list is what the kind's
// grip mover receives. A kind that is not listed offers one grip at its position when it
// carries the handle of an older annotation (it then moves with that grip), else none.
#include "annocore/entity/dim_entity.h"

namespace {

struct KindGrips {
    const wchar_t* kind;
    void (CZRVDimEntity::*points)(AcGePoint3dArray&) const;
    void (CZRVDimEntity::*move)(int, const AcGeVector3d&);
};

// The kinds' grip lists and movers; a kind that gets grips adds its row here with its mover.
const KindGrips kKindGrips[] = {
    {L"_ZRV_REG_DOREV", &CZRVDimEntity::DoRevGripPoints, &CZRVDimEntity::MoveDoRevGrip},
    {L"_ZRV_REG_TABLEROW", &CZRVDimEntity::TableRowGripPoints, &CZRVDimEntity::MoveTableRowGrip},
    {L"_ZRV_REG_YINXIAN", &CZRVDimEntity::YinXianGripPoints, &CZRVDimEntity::MoveYinXianGrip},
    {L"_ZRV_REG_CUCAODO", &CZRVDimEntity::CuCaoDuGripPoints, &CZRVDimEntity::MoveCuCaoDuGrip},
    {L"_ZRV_REG_CUCAODO_V2", &CZRVDimEntity::CuCaoDuV2GripPoints, &CZRVDimEntity::MoveCuCaoDuV2Grip},
    {kXingWeiGongChaKind, &CZRVDimEntity::XingWeiGongChaGripPoints, &CZRVDimEntity::MoveXingWeiGongChaGrip},
    {kJiZhunKind, &CZRVDimEntity::JiZhunGripPoints, &CZRVDimEntity::MoveJiZhunGrip},
    {kHanJieKind, &CZRVDimEntity::HanJieGripPoints, &CZRVDimEntity::MoveHanJieGrip},
    {L"_ZRV_REG_ASMMARK", &CZRVDimEntity::AsmMarkGripPoints, &CZRVDimEntity::MoveAsmMarkGrip},
    {L"_ZRV_REG_SUOYIN", &CZRVDimEntity::SuoYinGripPoints, &CZRVDimEntity::MoveSuoYinGrip},
    {L"_ZRV_REG_ZUOBIAO", &CZRVDimEntity::ZuoBiaoGripPoints, &CZRVDimEntity::MoveZuoBiaoGrip},
    {L"_ZRV_REG_ZHONGXINKONG", &CZRVDimEntity::ZhongXinKongGripPoints, &CZRVDimEntity::MoveZhongXinKongGrip},
    {L"_ZRV_REG_BIAOGAO", &CZRVDimEntity::BiaoGaoGripPoints, &CZRVDimEntity::MoveBiaoGaoGrip},
    {L"_ZRV_REG_DAOJIAO", &CZRVDimEntity::DaoJiaoGripPoints, &CZRVDimEntity::MoveDaoJiaoGrip},
    {L"_ZRV_REG_ZHUIXIEDU", &CZRVDimEntity::ZhuiDuGripPoints, &CZRVDimEntity::MoveZhuiDuGrip},
    {L"_ZRV_REG_LUOWEN", &CZRVDimEntity::LuoWenGripPoints, &CZRVDimEntity::MoveLuoWenGrip},
    {L"_ZRV_REG_FANGDA", &CZRVDimEntity::FangDaGripPoints, &CZRVDimEntity::MoveFangDaGrip},
    {L"_ZRV_REG_XIANGSHITU", &CZRVDimEntity::XiangShiTuGripPoints, &CZRVDimEntity::MoveXiangShiTuGrip},
};

const KindGrips* GripsOf(const CString& kind) {
    for (const KindGrips& grips : kKindGrips)
        if (kind.CompareNoCase(grips.kind) == 0) return &grips;
    return nullptr;
}

}  // namespace

Acad::ErrorStatus CZRVDimEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    if (const KindGrips* grips = GripsOf(sEntityName)) (this->*grips->points)(gripPoints);
    else if (sEntityHandle != L"0") gripPoints.append(ptPosition);
    return Acad::eOk;
}

// Each index is handed to the kind's mover on its own, in the order given, so a drag of
// several grips together applies the offset once per grip.
Acad::ErrorStatus CZRVDimEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    const KindGrips* grips = GripsOf(sEntityName);
    for (int i = 0; i < indices.length(); ++i) {
        if (grips) (this->*grips->move)(indices[i], offset);
        else if (indices[i] == 0) ptPosition += offset;
    }
    return Acad::eOk;
}
