// The annotation rescale behind zrv_DimEntity_xgbi_lsp: argument checks, the walk over the
// selection and the table of kinds with their recorded scale and the lengths that follow it.
#include "annocore/frame/annotation_rescale.h"

#include <initializer_list>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "db/entlist/entity_lists.h"

namespace {

// Replaces each length f by (f / s) * t, s the block's recorded scale and t the new one,
// and records t. A recorded scale of 0 or below cannot be divided by: the block stays.
template <class Block>
bool RescaleBlock(Block& block, double Block::*recorded, std::initializer_list<double Block::*> lengths,
                  double newScale) {
    const double scale = block.*recorded;
    if (!(scale > 0.0)) return false;
    for (double Block::*length : lengths) block.*length = block.*length / scale * newScale;
    block.*recorded = newScale;
    return true;
}

bool RescaleYinXian(CZRVDimEntity& entity, double newScale) {
    using Y = YinXianParam;
    Y block;
    entity.GetYinXianParam(block);
    if (!RescaleBlock(block, &Y::dDrawingScale, {&Y::dArrowSize, &Y::dLength1, &Y::dLength2, &Y::dTxtHeight},
                      newScale))
        return false;
    entity.SetYinXianParam(block);
    return true;
}

bool RescaleCuCaoDu(CZRVDimEntity& entity, double newScale) {
    using C = CuCaoDuParam;
    C block;
    entity.GetCuCaoDuParam(block);
    if (!RescaleBlock(block, &C::dDrawingScale,
                      {&C::dTxtHeight1, &C::dTxtHeight2, &C::dTxtHeight3, &C::dHeight1, &C::dHeight2}, newScale))
        return false;
    entity.SetCuCaoDuParam(block);
    return true;
}

// An assembly mark keeps its points; its vertex list is already seeded, so the setter
// adds no vertex.
bool RescaleAsmMark(CZRVDimEntity& entity, double newScale) {
    using A = AsmMarkParam;
    A block;
    entity.GetAsmMarkParam(block);
    if (!RescaleBlock(block, &A::dDrawingScale,
                      {&A::dDistd, &A::dValueD, &A::dValueH, &A::dValuem, &A::dValuen, &A::dValues, &A::dTextHeight},
                      newScale))
        return false;
    entity.SetAsmMarkParam(block);
    return true;
}

// The rescale of a kind whose block records its scale in dDrawingScale: read the block,
// rescale the lengths, write it back (the list is rebuilt; the points stay).
template <class Block>
bool RescaleThroughBlock(CZRVDimEntity& entity, void (CZRVDimEntity::*get)(Block&) const,
                         void (CZRVDimEntity::*set)(const Block&), std::initializer_list<double Block::*> lengths,
                         double newScale) {
    Block block;
    (entity.*get)(block);
    if (!RescaleBlock(block, &Block::dDrawingScale, lengths, newScale)) return false;
    (entity.*set)(block);
    return true;
}

bool RescaleSuoYin(CZRVDimEntity& entity, double newScale) {
    using S = SuoYinParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetSuoYinParam, &CZRVDimEntity::SetSuoYinParam,
                               {&S::dTxtHeight, &S::dLength1, &S::dLengthD}, newScale);
}

bool RescaleZhongXinKong(CZRVDimEntity& entity, double newScale) {
    using K = ZhongXinKongParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetZhongXinKongParam, &CZRVDimEntity::SetZhongXinKongParam,
                               {&K::dTxtHeight, &K::dLength1, &K::dLength2, &K::dLengthD, &K::dArrowSize}, newScale);
}

bool RescaleBiaoGao(CZRVDimEntity& entity, double newScale) {
    using B = BiaoGaoParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetBiaoGaoParam, &CZRVDimEntity::SetBiaoGaoParam,
                               {&B::dTxtHeight, &B::dLengthA, &B::dLengthB, &B::dLengthC, &B::dLengthD}, newScale);
}

bool RescaleZuoBiao(CZRVDimEntity& entity, double newScale) {
    using Z = ZuoBiaoParam;
    return RescaleThroughBlock(entity, &CZRVDimEntity::GetZuoBiaoParam, &CZRVDimEntity::SetZuoBiaoParam,
                               {&Z::dTxtHeight, &Z::dLength1, &Z::dLength2, &Z::dArrowSize}, newScale);
}

bool RescaleDaoJiao(CZRVDimEntity& entity, double newScale) {
    using D = DaoJiaoParam;
    D block;
    entity.GetDaoJiaoParam(block);
    if (!RescaleBlock(block, &D::dDrawingScale,
                      {&D::dTxtHeight, &D::dLength1, &D::dLength2, &D::dLength3, &D::dArrowSize}, newScale))
        return false;
    entity.SetDaoJiaoParam(block);
    return true;
}

bool RescaleZhuiDu(CZRVDimEntity& entity, double newScale) {
    using Z = ZhuiDuParam;
    Z block;
    entity.GetZhuiDuParam(block);
    if (!RescaleBlock(block, &Z::dDrawingScale, {&Z::dTxtHeight, &Z::dLength1, &Z::dLength2, &Z::dArrowSize},
                      newScale))
        return false;
    entity.SetZhuiDuParam(block);
    return true;
}

bool RescaleLuoWen(CZRVDimEntity& entity, double newScale) {
    using L = LuoWenParam;
    L block;
    entity.GetLuoWenParam(block);
    if (!RescaleBlock(block, &L::dDrawingScale,
                      {&L::dTxtHeight, &L::dLength1, &L::dLength2, &L::dLength3, &L::dArrowSize}, newScale))
        return false;
    entity.SetLuoWenParam(block);
    return true;
}

bool RescaleFangDa(CZRVDimEntity& entity, double newScale) {
    using F = FangDaParam;
    F block;
    entity.GetFangDaParam(block);
    if (!RescaleBlock(block, &F::dDrawingScale, {&F::dTxtHeight, &F::dLength1, &F::dLength2, &F::dLineWidth},
                      newScale))
        return false;
    entity.SetFangDaParam(block);
    return true;
}

bool RescaleXiangShiTu(CZRVDimEntity& entity, double newScale) {
    using X = XiangShiTuParam;
    X block;
    entity.GetXiangShiTuParam(block);
    if (!RescaleBlock(block, &X::dDrawingScale, {&X::dTxtHeight, &X::dLength1, &X::dLineLength, &X::dArrowSize},
                      newScale))
        return false;
    entity.SetXiangShiTuParam(block);
    return true;
}

// The Z mark's sizes stay.
bool RescaleHanJie(CZRVDimEntity& entity, double newScale) {
    using H = HanJieParam;
    H block;
    entity.GetHanJieParam(block);
    if (!RescaleBlock(block, &H::dDrawingScale,
                      {&H::dArrowSize, &H::dHeight, &H::dTextX, &H::dTextY, &H::dTxtHeight, &H::dDiameter,
                       &H::dTextX1, &H::dDistJ},
                      newScale))
        return false;
    entity.SetHanJieParam(block);
    return true;
}

struct RescaledKind {
    const wchar_t* kind;
    bool (*rescale)(CZRVDimEntity&, double);
};

// Balloons and parts-list rows are not rescaled; every other kind adds its row with its
// subsystem (its block, recorded scale and lengths).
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
