// The placement jig: sampling (with the no-change rule and the balloon alignment) and
// the per-kind update of the entity being dragged.
#include "annocore/entity/placement_jig.h"

#include <cmath>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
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

CZRVDimEntityJig::CZRVDimEntityJig(const XingWeiGongChaParam& param)
    : sKind(kXingWeiGongChaKind), m_xingWeiGongCha(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const JiZhunParam& param) : sKind(kJiZhunKind), m_jiZhun(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const DaoJiaoParam& param) : sKind(L"_ZRV_REG_DAOJIAO"), m_daoJiao(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const ZhuiDuParam& param) : sKind(L"_ZRV_REG_ZHUIXIEDU"), m_zhuiDu(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const FangDaParam& param) : sKind(L"_ZRV_REG_FANGDA"), m_fangDa(param) {}

CZRVDimEntityJig::CZRVDimEntityJig(const XiangShiTuParam& param)
    : sKind(L"_ZRV_REG_XIANGSHITU"), m_xiangShiTu(param) {}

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
    else if (sKind.CompareNoCase(kXingWeiGongChaKind) == 0) pEntity->SetXingWeiGongChaParam(m_xingWeiGongCha);
    else if (sKind.CompareNoCase(kJiZhunKind) == 0) pEntity->SetJiZhunParam(m_jiZhun);
    else if (sKind.CompareNoCase(L"_ZRV_REG_DAOJIAO") == 0) pEntity->SetDaoJiaoParam(m_daoJiao);
    else if (sKind.CompareNoCase(L"_ZRV_REG_ZHUIXIEDU") == 0) pEntity->SetZhuiDuParam(m_zhuiDu);
    else if (sKind.CompareNoCase(L"_ZRV_REG_FANGDA") == 0) pEntity->SetFangDaParam(m_fangDa);
    else if (sKind.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0) pEntity->SetXiangShiTuParam(m_xiangShiTu);

    iStep = 0;
    DragStatus status = kNormal;
    for (int i = 0; i < iPromptCount; ++i) {
        setDispPrompt(L"%s", static_cast<const wchar_t*>(arPrompts[i]));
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
    SamplerState& state = State();
    if (ptSample.isEqualTo(state.lastSample, AcGeContext::gTol)) return status == kNormal ? kNoChange : status;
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
    AcGePoint3dArray balloons;
    CollectDoRevBasePoints(balloons);
    if (balloons.isEmpty()) state.snapped = false;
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

// The kinds dragged from a fixed first point show a rubber band from it.
const AcGePoint3d* CZRVDimEntityJig::RubberBandBase() const {
    if (sKind.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0) return &m_xiangShiTu.ptBase0;
    if (sKind.CompareNoCase(L"_ZRV_REG_ZHUIXIEDU") == 0) return &m_zhuiDu.ptBase0;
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
    } else if (sKind.CompareNoCase(L"_ZRV_REG_FANGDA") == 0) {
        // A label placed by hand is always horizontal.
        pEntity->SetFangDaPoints(ptSample, ptSample + AcGeVector3d(10, 0, 0));
    } else if (sKind.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0) {
        pEntity->SetXiangShiTuPoints(m_xiangShiTu.ptBase0, ptSample);
    }
    return true;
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
