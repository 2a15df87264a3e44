// The annotation rescale behind zrv_DimEntity_xgbi_lsp: argument checks, the walk over the
// selection and the table of kinds with their recorded scale and the lengths that follow it.
#include "annocore/frame/annotation_rescale.h"

#include <cmath>
#include <initializer_list>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "db/entlist/entity_lists.h"

namespace {

// Replaces each length f by (f / s) * t, s the block's recorded scale and t the new one,
// and records t. A recorded scale of 0 or below cannot be divided by, and a length that
// would overflow cannot be stored: the block stays.
template <class Block>
bool RescaleBlock(Block& block, double Block::*recorded, std::initializer_list<double Block::*> lengths,
                  double newScale) {
    const double scale = block.*recorded;
    if (!(scale > 0.0)) return false;
    for (double Block::*length : lengths)
        if (!std::isfinite(block.*length / scale * newScale)) return false;
    for (double Block::*length : lengths) block.*length = block.*length / scale * newScale;
    block.*recorded = newScale;
    return true;
}

// The rescale of one kind: read its block, rescale the lengths from the scale the block
// records, write it back (the list is rebuilt; the points stay).
template <class Block>
bool RescaleThroughBlock(CZRVDimEntity& entity, void (CZRVDimEntity::*get)(Block&) const,
                         void (CZRVDimEntity::*set)(const Block&), double Block::*recorded,
                         std::initializer_list<double Block::*> lengths, double newScale) {
    Block block;
    (entity.*get)(block);
    if (!RescaleBlock(block, recorded, lengths, newScale)) return false;
    (entity.*set)(block);
    return true;
}

bool RescaleYinXian(CZRVDimEntity& entity, double newScale) {
    using Y = YinXianParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetYinXianParam, &CZRVDimEntity::SetYinXianParam,
                               &Y::dDrawingScale, {&Y::dArrowSize, &Y::dLength1, &Y::dLength2, &Y::dTxtHeight},
                               newScale);
}

bool RescaleCuCaoDu(CZRVDimEntity& entity, double newScale) {
    using C = CuCaoDuParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetCuCaoDuParam, &CZRVDimEntity::SetCuCaoDuParam,
                               &C::dDrawingScale,
                               {&C::dTxtHeight1, &C::dTxtHeight2, &C::dTxtHeight3, &C::dHeight1, &C::dHeight2},
                               newScale);
}

// An assembly mark keeps its points; its vertex list is already seeded, so the setter
// adds no vertex.
bool RescaleAsmMark(CZRVDimEntity& entity, double newScale) {
    using A = AsmMarkParam;
    return RescaleThroughBlock(
        entity, &CZRVDimEntity::GetAsmMarkParam, &CZRVDimEntity::SetAsmMarkParam, &A::dDrawingScale,
        {&A::dDistd, &A::dValueD, &A::dValueH, &A::dValuem, &A::dValuen, &A::dValues, &A::dTextHeight}, newScale);
}

bool RescaleSuoYin(CZRVDimEntity& entity, double newScale) {
    using S = SuoYinParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetSuoYinParam, &CZRVDimEntity::SetSuoYinParam,
                               &S::dDrawingScale, {&S::dTxtHeight, &S::dLength1, &S::dLengthD}, newScale);
}

bool RescaleZhongXinKong(CZRVDimEntity& entity, double newScale) {
    using K = ZhongXinKongParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetZhongXinKongParam, &CZRVDimEntity::SetZhongXinKongParam,
                               &K::dDrawingScale,
                               {&K::dTxtHeight, &K::dLength1, &K::dLength2, &K::dLengthD, &K::dArrowSize}, newScale);
}

bool RescaleBiaoGao(CZRVDimEntity& entity, double newScale) {
    using B = BiaoGaoParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetBiaoGaoParam, &CZRVDimEntity::SetBiaoGaoParam,
                               &B::dDrawingScale,
                               {&B::dTxtHeight, &B::dLengthA, &B::dLengthB, &B::dLengthC, &B::dLengthD}, newScale);
}

bool RescaleZuoBiao(CZRVDimEntity& entity, double newScale) {
    using Z = ZuoBiaoParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetZuoBiaoParam, &CZRVDimEntity::SetZuoBiaoParam,
                               &Z::dDrawingScale, {&Z::dTxtHeight, &Z::dLength1, &Z::dLength2, &Z::dArrowSize},
                               newScale);
}

bool RescaleDaoJiao(CZRVDimEntity& entity, double newScale) {
    using D = DaoJiaoParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetDaoJiaoParam, &CZRVDimEntity::SetDaoJiaoParam,
                               &D::dDrawingScale,
                               {&D::dTxtHeight, &D::dLength1, &D::dLength2, &D::dLength3, &D::dArrowSize}, newScale);
}

bool RescaleZhuiDu(CZRVDimEntity& entity, double newScale) {
    using Z = ZhuiDuParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetZhuiDuParam, &CZRVDimEntity::SetZhuiDuParam,
                               &Z::dDrawingScale, {&Z::dTxtHeight, &Z::dLength1, &Z::dLength2, &Z::dArrowSize},
                               newScale);
}

bool RescaleLuoWen(CZRVDimEntity& entity, double newScale) {
    using L = LuoWenParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetLuoWenParam, &CZRVDimEntity::SetLuoWenParam,
                               &L::dDrawingScale,
                               {&L::dTxtHeight, &L::dLength1, &L::dLength2, &L::dLength3, &L::dArrowSize}, newScale);
}

bool RescaleFangDa(CZRVDimEntity& entity, double newScale) {
    using F = FangDaParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetFangDaParam, &CZRVDimEntity::SetFangDaParam,
                               &F::dDrawingScale, {&F::dTxtHeight, &F::dLength1, &F::dLength2, &F::dLineWidth},
                               newScale);
}

bool RescaleXiangShiTu(CZRVDimEntity& entity, double newScale) {
    using X = XiangShiTuParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetXiangShiTuParam, &CZRVDimEntity::SetXiangShiTuParam,
                               &X::dDrawingScale, {&X::dTxtHeight, &X::dLength1, &X::dLineLength, &X::dArrowSize},
                               newScale);
}

// The Z mark's sizes stay.
bool RescaleHanJie(CZRVDimEntity& entity, double newScale) {
    using H = HanJieParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetHanJieParam, &CZRVDimEntity::SetHanJieParam,
                               &H::dDrawingScale,
                               {&H::dArrowSize, &H::dHeight, &H::dTextX, &H::dTextY, &H::dTxtHeight, &H::dDiameter,
                                &H::dTextX1, &H::dDistJ},
                               newScale);
}

bool RescaleXingWeiGongCha(CZRVDimEntity& entity, double newScale) {
    using X = XingWeiGongChaParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetXingWeiGongChaParam,
                               &CZRVDimEntity::SetXingWeiGongChaParam, &X::dDrawingScale,
                               {&X::dArrowSize, &X::dHeight, &X::dTxtHeight, &X::dMarkDia}, newScale);
}

// A datum symbol records its scale in dDrawScale; its line width, thickness and offset
// follow it too.
bool RescaleJiZhun(CZRVDimEntity& entity, double newScale) {
    using J = JiZhunParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetJiZhunParam, &CZRVDimEntity::SetJiZhunParam,
                               &J::dDrawScale,
                               {&J::dArrowSize, &J::dHeight, &J::dTxtHeight, &J::dDiameter, &J::dLinWidth,
                                &J::dLinThick, &J::dLinOffset},
                               newScale);
}

struct RescaledKind {
    const wchar_t* kind;
    bool (*rescale)(CZRVDimEntity&, double);
};

// Balloons and parts-list rows are not rescaled; every other kind has its row here: its
// block, its recorded scale and the lengths that follow the scale.
const RescaledKind kRescaledKinds[] = {
    {L"_ZRV_REG_YINXIAN", RescaleYinXian},
    {L"_ZRV_REG_CUCAODO", RescaleCuCaoDu},
    {L"_ZRV_REG_ASMMARK", RescaleAsmMark},
    {L"_ZRV_REG_SUOYIN", RescaleSuoYin},
    {L"_ZRV_REG_ZUOBIAO", RescaleZuoBiao},
    {L"_ZRV_REG_ZHONGXINKONG", RescaleZhongXinKong},
    {L"_ZRV_REG_BIAOGAO", RescaleBiaoGao},
    {L"_ZRV_REG_DAOJIAO", RescaleDaoJiao},
    {L"_ZRV_REG_ZHUIXIEDU", RescaleZhuiDu},
    {L"_ZRV_REG_LUOWEN", RescaleLuoWen},
    {L"_ZRV_REG_FANGDA", RescaleFangDa},
    {L"_ZRV_REG_XIANGSHITU", RescaleXiangShiTu},
    {kHanJieKind, RescaleHanJie},
    {kJiZhunKind, RescaleJiZhun},
    {kXingWeiGongChaKind, RescaleXingWeiGongCha},
};

int Refuse(const wchar_t* message) {
    acutPrintf(L"%s", message);
    return RTNONE;
}

}  // namespace

bool RescaleAnnotation(AcDbObjectId id, double newScale) {
    AcDbEntity* opened = nullptr;
    if (acdbOpenObject(opened, id, AcDb::kForWrite) != Acad::eOk) return false;
    bool done = false;
    if (CZRVDimEntity* annotation = CZRVDimEntity::cast(opened)) {
        const CString kind = annotation->GetKindName();
        for (const RescaledKind& row : kRescaledKinds)
            if (kind.CompareNoCase(row.kind) == 0) {
                done = row.rescale(*annotation, newScale);
                break;
            }
    }
    opened->close();
    return done;
}

int RescaleAnnotations() {
    const resbuf* args = acedGetArgs();
    if (!args) return Refuse(L"\n参数不能为空");
    if (args->restype != RTPICKS) return Refuse(L"\n第一个参数错误，应为选择集");
    const resbuf* scale = args->rbnext;
    if (!scale) return Refuse(L"\n第二个参数不能为空");
    // A scale of 0 or below would record a scale no later rescale can divide by.
    if (scale->restype != RTREAL || !(scale->resval.rreal > 0.0)) return Refuse(L"\n第二个参数错误，应为实数");

    ads_name selection = {args->resval.rlname[0], args->resval.rlname[1]};
    int32_t length = 0;
    if (acedSSLength(selection, &length) != RTNORM) length = 0;
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        AcDbObjectId id;
        if (acedSSName(selection, i, member) != RTNORM || acdbGetObjectId(id, member) != Acad::eOk) continue;
        RescaleAnnotation(id, scale->resval.rreal);
    }
    return RTNORM;
}
