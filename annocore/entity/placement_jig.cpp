// The placement jig: sampling (with the no-change rule and the balloon alignment) and
// the per-kind update of the entity being dragged.
#include "annocore/entity/placement_jig.h"

#include <cmath>

#include "ads/print.h"
#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/kinds/biaogao_rules.h"
#include "annocore/kinds/roughness_face.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/view_and_ucs.h"
#include "win/system_metrics.h"

namespace {

// Null response accepted, last point kept, 3D coordinates accepted.
constexpr int kSampleControls = 138;

// Shared by all jigs for as long as the module is loaded.
struct SamplerState {
    AcGePoint3d lastSample;
    AcGePoint3d snapPoint;
    bool snapped = false;
};
SamplerState& State() {
    static SamplerState state;
    return state;
}

}  // namespace

void ResetPlacementSamplerState() { State() = SamplerState(); }

CZRVDimEntityJig::CZRVDimEntityJig(const DoRevParam& param) : sKind(kDoRevKind), m_doRev(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const YinXianParam& param) : sKind(kYinXianKind), m_yinXian(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const AsmMarkParam& param) : sKind(L"_ZRV_REG_ASMMARK"), m_asmMark(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const SuoYinParam& param) : sKind(L"_ZRV_REG_SUOYIN"), m_suoYin(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const HanJieParam& param) : sKind(kHanJieKind), m_hanJie(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const ZuoBiaoParam& param) : sKind(L"_ZRV_REG_ZUOBIAO"), m_zuoBiao(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const ZhongXinKongParam& param)
    : sKind(L"_ZRV_REG_ZHONGXINKONG"), m_zhongXinKong(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const BiaoGaoParam& param) : sKind(L"_ZRV_REG_BIAOGAO"), m_biaoGao(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const XingWeiGongChaParam& param)
    : sKind(kXingWeiGongChaKind), m_xingWeiGongCha(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const JiZhunParam& param) : sKind(kJiZhunKind), m_jiZhun(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const DaoJiaoParam& param) : sKind(L"_ZRV_REG_DAOJIAO"), m_daoJiao(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const ZhuiDuParam& param) : sKind(L"_ZRV_REG_ZHUIXIEDU"), m_zhuiDu(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const LuoWenParam& param) : sKind(L"_ZRV_REG_LUOWEN"), m_luoWen(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const FangDaParam& param) : sKind(L"_ZRV_REG_FANGDA"), m_fangDa(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const XiangShiTuParam& param)
    : sKind(L"_ZRV_REG_XIANGSHITU"), m_xiangShiTu(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const CuCaoDuParam& param) : sKind(L"_ZRV_REG_CUCAODO"), m_cuCaoDu(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const CuCaoDuV2Param& param)
    : sKind(L"_ZRV_REG_CUCAODO_V2"), m_cuCaoDuV2(param) {}

CZRVDimEntityJig::~CZRVDimEntityJig() = default;

void CZRVDimEntityJig::SetPrompts(const CStringArray& prompts) {
    arPrompts.RemoveAll();
    for (INT_PTR i = 0; i < prompts.GetSize(); ++i) arPrompts.Add(prompts[i]);
    iPromptCount = static_cast<int>(prompts.GetSize());
}

AcDbEntity* CZRVDimEntityJig::entity() const { return pEntity; }

void CZRVDimEntityJig::Run() {
    iResult = -5002;
    idEntity = AcDbObjectId::kNull;
    if (iPromptCount <= 0) return;
    pEntity = new CZRVDimEntity();
    if (sKind.CompareNoCase(kDoRevKind) == 0) pEntity->SetDoRevParam(m_doRev);
    else if (sKind.CompareNoCase(kYinXianKind) == 0) pEntity->SetYinXianParam(m_yinXian);
    else if (sKind.CompareNoCase(L"_ZRV_REG_ASMMARK") == 0) pEntity->SetAsmMarkParam(m_asmMark);
    else if (sKind.CompareNoCase(L"_ZRV_REG_SUOYIN") == 0) pEntity->SetSuoYinParam(m_suoYin);
    else if (sKind.CompareNoCase(kHanJieKind) == 0) pEntity->SetHanJieParam(m_hanJie);
    else if (sKind.CompareNoCase(L"_ZRV_REG_ZUOBIAO") == 0) pEntity->SetZuoBiaoParam(m_zuoBiao);
    else if (sKind.CompareNoCase(L"_ZRV_REG_ZHONGXINKONG") == 0) pEntity->SetZhongXinKongParam(m_zhongXinKong);
    else if (sKind.CompareNoCase(L"_ZRV_REG_BIAOGAO") == 0) pEntity->SetBiaoGaoParam(m_biaoGao);
    else if (sKind.CompareNoCase(kXingWeiGongChaKind) == 0) pEntity->SetXingWeiGongChaParam(m_xingWeiGongCha);
    else if (sKind.CompareNoCase(kJiZhunKind) == 0) pEntity->SetJiZhunParam(m_jiZhun);
    else if (sKind.CompareNoCase(L"_ZRV_REG_DAOJIAO") == 0) pEntity->SetDaoJiaoParam(m_daoJiao);
    else if (sKind.CompareNoCase(L"_ZRV_REG_ZHUIXIEDU") == 0) pEntity->SetZhuiDuParam(m_zhuiDu);
    else if (sKind.CompareNoCase(L"_ZRV_REG_LUOWEN") == 0) pEntity->SetLuoWenParam(m_luoWen);
    else if (sKind.CompareNoCase(L"_ZRV_REG_FANGDA") == 0) pEntity->SetFangDaParam(m_fangDa);
    else if (sKind.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0) pEntity->SetXiangShiTuParam(m_xiangShiTu);
    else if (sKind.CompareNoCase(L"_ZRV_REG_CUCAODO") == 0) pEntity->SetCuCaoDuParam(m_cuCaoDu);
    else if (sKind.CompareNoCase(L"_ZRV_REG_CUCAODO_V2") == 0) pEntity->SetCuCaoDuV2Param(m_cuCaoDuV2);
    // Sizes nothing can be drawn of (from a damaged settings file, say) place nothing.
    if (!pEntity->HoldsDrawableValues()) {
        acutPrintf(L"\n标注参数无效");
        delete pEntity;
        pEntity = nullptr;
        return;
    }

    iStep = 0;
    DragStatus status = kNormal;
    for (int i = 0; i < iPromptCount; ++i) {
        setDispPrompt(L"%s", static_cast<const wchar_t*>(arPrompts[i]));
        bDragSampled = false;
        status = drag();
        if (status != kNormal) break;
        ++iStep;
    }
    if (status == kNormal) idEntity = append();
    if (idEntity.isNull()) {
        // Abandoned (or refused by the drawing): nothing refers to the entity any more.
        delete pEntity;
        pEntity = nullptr;
        return;
    }
    pEntity = nullptr;  // the drawing owns it now
    iResult = 5100;
}

AcEdJig::DragStatus CZRVDimEntityJig::sampler() {
    DragStatus status;
    if (sKind.CompareNoCase(kDoRevKind) == 0) {
        status = SampleAlignedBalloon();
    } else if (const AcGePoint3d* base = RubberBandBase()) {
        setUserInputControls(static_cast<UserInputControls>(kSampleControls));
        status = acquirePoint(ptSample, *base);
    } else {
        setUserInputControls(static_cast<UserInputControls>(kSampleControls));
        status = acquirePoint(ptSample);
    }
    // The first sample of a drag always lays the entity out, even where the last drag
    // stopped: nothing has been laid out for this step yet. A sample that ended the drag
    // without a point leaves the last sample as it was.
    const bool firstOfDrag = !bDragSampled;
    bDragSampled = true;
    if (status != kNormal) return status;
    SamplerState& state = State();
    if (!firstOfDrag && ptSample.isEqualTo(state.lastSample, AcGeContext::gTol)) return kNoChange;
    state.lastSample = ptSample;
    return status;
}

AcEdJig::DragStatus CZRVDimEntityJig::SampleAlignedBalloon() {
    // The point is acquired first: taking the input is what moves the cursor here, so the
    // cursor read after it is the cursor of this sample.
    setUserInputControls(static_cast<UserInputControls>(kSampleControls));
    const DragStatus status = acquirePoint(ptSample);

    const double t = m_doRev.dTextHeight;
    POINT screen{};
    GetCursorPos(&screen);
    AcGePoint3d c;
    ScreenToWorldPoint(screen, c);
    c.z = 0;

    SamplerState& state = State();
    // Only the heads within reach of the cursor's row or column can be taken; the index
    // finds them without visiting every balloon (a placement samples at every move).
    AcGePoint3dArray balloons;
    bool anyBalloon = false;
    FindBalloonHeadsNear(c, t, balloons, anyBalloon);
    if (!anyBalloon) state.snapped = false;
    for (int i = 0; i < balloons.length(); ++i) {
        const AcGePoint3d& q = balloons[i];
        if (!(std::fabs(c.x - q.x) < t || std::fabs(c.y - q.y) < t)) continue;
        if (!state.snapped) {
            state.snapPoint = q;
            state.snapped = true;
        } else if (c.distanceTo(state.snapPoint) > c.distanceTo(q)) {
            state.snapPoint = q;
        }
    }
    const AcGePoint3d& s = state.snapPoint;
    const bool nearRow = std::fabs(c.y - s.y) <= 2 * t;
    const bool nearColumn = std::fabs(c.x - s.x) <= 2 * t;
    if (status == kNormal && state.snapped && (nearRow || nearColumn)) {
        if (nearRow) ptSample.y = s.y;  // same row as that balloon
        else ptSample.x = s.x;          // same column
    }
    return status;
}

// The kinds dragged from a fixed first point show a rubber band from it: the coordinate
// label and the centre-hole leader from their second step on.
const AcGePoint3d* CZRVDimEntityJig::RubberBandBase() const {
    if (sKind.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0) return &m_xiangShiTu.ptBase0;
    if (iStep >= 1 && sKind.CompareNoCase(L"_ZRV_REG_ZUOBIAO") == 0) return &m_zuoBiao.ptBase0;
    if (iStep >= 1 && sKind.CompareNoCase(L"_ZRV_REG_ZHONGXINKONG") == 0 && m_zhongXinKong.iType == 2)
        return &m_zhongXinKong.ptBase0;
    if (sKind.CompareNoCase(L"_ZRV_REG_ZHUIXIEDU") == 0) return &m_zhuiDu.ptBase0;
    if (sKind.CompareNoCase(L"_ZRV_REG_LUOWEN") == 0 && m_luoWen.iType == 0) return &m_luoWen.ptBase0;
    return nullptr;
}

Adesk::Boolean CZRVDimEntityJig::update() {
    if (!pEntity) return true;
    if (sKind.CompareNoCase(kDoRevKind) == 0) {
        pEntity->SetDoRevPoints(m_doRev.ptBase0, ptSample);
    } else if (sKind.CompareNoCase(kYinXianKind) == 0) {
        pEntity->SetYinXianPoints(m_yinXian.ptBase0, ptSample);
        // The leader always carries one vertex, halfway up.
        pEntity->GetYinXianParam(m_yinXian);
        m_yinXian.ptAddPoints.removeAll();
        m_yinXian.iAddPoints = 1;
        AcGePoint3d middle;
        m_yinXian.ptAddPoints.append(GetMidPoint(middle, m_yinXian.ptBase0, ptSample));
        pEntity->SetYinXianParam(m_yinXian);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_ASMMARK") == 0) {
        // While dragged the mark's leader is straight, with one vertex in its middle. The
        // vertex is put there before the points are placed, so that the side of the circle
        // follows this leader even on the first sample (the seeded vertex is the origin).
        pEntity->GetAsmMarkParam(m_asmMark);
        m_asmMark.ptAddPoints.removeAll();
        AcGePoint3d middle;
        m_asmMark.ptAddPoints.append(GetMidPoint(middle, m_asmMark.ptBase0, ptSample));
        m_asmMark.iAddPoints = 1;
        pEntity->SetAsmMarkParam(m_asmMark);
        pEntity->SetAsmMarkPoints(m_asmMark.ptBase0, ptSample);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_SUOYIN") == 0) {
        pEntity->SetSuoYinPoints(ptSample);
    } else if (sKind.CompareNoCase(kHanJieKind) == 0) {
        UpdateHanJie();
    } else if (sKind.CompareNoCase(L"_ZRV_REG_ZUOBIAO") == 0) {
        UpdateZuoBiao();
    } else if (sKind.CompareNoCase(L"_ZRV_REG_ZHONGXINKONG") == 0) {
        UpdateZhongXinKong();
    } else if (sKind.CompareNoCase(L"_ZRV_REG_BIAOGAO") == 0) {
        UpdateBiaoGao();
    } else if (sKind.CompareNoCase(kXingWeiGongChaKind) == 0) {
        // The frame is laid out along X from the leader's start on the face.
        pEntity->SetXingWeiGongChaPoints(m_xingWeiGongCha.ptBase0, ptSample, AcGeVector3d::kXAxis);
        pEntity->SetPosition(pEntity->XingWeiGongChaBlock().ptBase0);
    } else if (sKind.CompareNoCase(kJiZhunKind) == 0) {
        // The foot on the picked face nearest the cursor; a straight leader to the cursor.
        AcGePoint3d foot, bend;
        faceLine.GetClosestPoint(foot, ptSample);
        pEntity->SetJiZhunPoints(foot, GetMidPoint(bend, foot, ptSample), ptSample);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_DAOJIAO") == 0) {
        pEntity->SetDaoJiaoPoints(m_daoJiao.ptBase0, ptSample);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_ZHUIXIEDU") == 0) {
        pEntity->SetZhuiDuPoints(m_zhuiDu.ptBase0, ptSample);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_LUOWEN") == 0) {
        pEntity->SetLuoWenPoints(m_luoWen.ptBase0, ptSample);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_FANGDA") == 0) {
        // A label placed by hand is always horizontal.
        pEntity->SetFangDaPoints(ptSample, ptSample + AcGeVector3d(10, 0, 0));
    } else if (sKind.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0) {
        pEntity->SetXiangShiTuPoints(m_xiangShiTu.ptBase0, ptSample);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_CUCAODO") == 0) {
        UpdateCuCaoDu(false);
    } else if (sKind.CompareNoCase(L"_ZRV_REG_CUCAODO_V2") == 0) {
        UpdateCuCaoDu(true);
    }
    return true;
}

void CZRVDimEntityJig::UpdateCuCaoDu(bool secondLayout) {
    AcGePoint3d foot;
    AcGeVector3d direction;
    int side = 0;
    if (!RoughnessOnFace(faceLine, ptSample, foot, direction, side)) return;
    if (secondLayout) pEntity->SetCuCaoDuV2Points(foot, direction, side);
    else pEntity->SetCuCaoDuPoints(foot, direction, side);
}

// The cursor is the junction; the reference line leaves it two symbol heights along +X or
// -X when the cursor lies more than a height right or left of the tip, else up or down;
// the leader is straight with its one bend halfway.
void CZRVDimEntityJig::UpdateHanJie() {
    HanJieParam& p = m_hanJie;
    const AcGePoint3d& tip = p.ptBase0;
    const double h = p.dHeight;
    AcGeVector3d along = ptSample.y > tip.y ? AcGeVector3d::kYAxis : -AcGeVector3d::kYAxis;
    if (ptSample.x - tip.x > h) along = AcGeVector3d::kXAxis;
    else if (tip.x - ptSample.x > h) along = -AcGeVector3d::kXAxis;
    AcGePoint3d middle;
    GetMidPoint(middle, tip, ptSample);
    p.ptBase1 = ptSample;
    p.ptBase2 = ptSample + along * (2 * h);
    p.ptBase3 = middle;
    p.ptAddPoints.removeAll();
    p.ptAddPoints.append(middle);
    p.iAddPoints = 1;
    pEntity->SetHanJieParam(p);
    pEntity->SetHanJiePoints(tip, middle, ptSample, p.ptBase2);
}

// Step 0 drags the marked point with the label 3 text heights off at 45 degrees (the whole
// block is handed over each time); step 1 drags the shelf start.
void CZRVDimEntityJig::UpdateZuoBiao() {
    ZuoBiaoParam& p = m_zuoBiao;
    if (iStep == 0) {
        p.ptDim = ptSample;
        p.ptBase0 = ptSample;
        GetPolarPoint(p.ptBase1, ptSample, M_PI / 4, 3 * p.dTxtHeight);
        p.ptBase2 = p.ptBase1 + AcGeVector3d(p.dLength1, 0, 0);
        GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
        pEntity->SetPosition(ptSample);
        pEntity->SetZuoBiaoParam(p);
    } else if (iStep == 1) {
        pEntity->SetZuoBiaoPoints(p.ptBase0, ptSample);
    }
}

// Step 0 drags the picked point with the second point 2 text heights off, at 45 degrees
// for the leader form, along X for the symbol forms; later steps drag the second point.
void CZRVDimEntityJig::UpdateZhongXinKong() {
    ZhongXinKongParam& p = m_zhongXinKong;
    if (iStep == 0) {
        p.ptBase0 = ptSample;
        GetPolarPoint(p.ptBase1, ptSample, p.iType == 2 ? M_PI / 4 : 0.0, 2 * p.dTxtHeight);
        pEntity->SetZhongXinKongPoints(p.ptBase0, p.ptBase1);
    } else {
        pEntity->SetZhongXinKongPoints(p.ptBase0, ptSample);
    }
}

// Step 0 drags the apex with a horizontal face line as long as the base and the base line
// above the apex, and takes the text; step 1 derives the shelf handle from the cursor.
void CZRVDimEntityJig::UpdateBiaoGao() {
    BiaoGaoParam& p = m_biaoGao;
    if (iStep == 0) {
        if (iElevAutoDim == 1) {
            const double value = iElevBaseType == 1   ? ptSample.x - ptElevBase.x
                                 : iElevBaseType == 3 ? ptSample.z - ptElevBase.z
                                                      : ptSample.y - ptElevBase.y;
            p.sDim = BiaoGaoAutoText(sElevPrefix, iElevUnit == 0 ? value / 1000 : value, iElevPrec);
        } else {
            p.sDim = sElevPrefix;
        }
        const double halfBase = p.dLengthA / 2;
        p.ptBase0 = ptSample;
        p.ptBase2 = ptSample - AcGeVector3d(halfBase, 0, 0);
        p.ptBase3 = ptSample + AcGeVector3d(halfBase, 0, 0);
        if (p.iType == 2 || p.iType == 4) p.ptBase1 = ptSample + AcGeVector3d(halfBase, 2 * p.dLengthC, 0);
        else if (p.iType == 3) p.ptBase1 = ptSample + AcGeVector3d(0, p.dLengthC, 0);
        else p.ptBase1 = ptSample + AcGeVector3d(halfBase, p.dLengthC, 0);
        pEntity->SetPosition(ptSample);
        pEntity->SetBiaoGaoParam(p);
    } else if (iStep == 1) {
        pEntity->SetBiaoGaoPoints(p.ptBase0, ptSample);
    }
}
