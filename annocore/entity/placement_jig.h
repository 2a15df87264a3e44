// CZRVDimEntityJig: drags a new annotation into place, one drag per prompt. Run creates
// the entity from the kind's block, and while the cursor moves the sampler takes a point
// and update recomputes the entity's points for the kind; after the last prompt the
// entity joins the current space. Built for balloons and leaders; the other kinds add
// their constructor, block and update row with their own code.
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "annocore/kinds/asm_mark_param.h"
#include "annocore/kinds/hanjie_param.h"
#include "annocore/kinds/callout_params.h"
#include "annocore/kinds/jizhun_param.h"
#include "annocore/kinds/roughness_param.h"
#include "annocore/kinds/suoyin_param.h"
#include "annocore/kinds/biaogao_param.h"
#include "annocore/kinds/zhongxinkong_param.h"
#include "annocore/kinds/zuobiao_param.h"
#include "annocore/kinds/xingweigongcha_param.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "draftlib/fixed_line.h"
#include "ed/jig.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CZRVDimEntity;

class CZRVDimEntityJig : public AcEdJig {
public:
    explicit CZRVDimEntityJig(const DoRevParam& param);
    explicit CZRVDimEntityJig(const YinXianParam& param);
    explicit CZRVDimEntityJig(const AsmMarkParam& param);
    explicit CZRVDimEntityJig(const SuoYinParam& param);
    explicit CZRVDimEntityJig(const HanJieParam& param);
    explicit CZRVDimEntityJig(const ZuoBiaoParam& param);
    explicit CZRVDimEntityJig(const ZhongXinKongParam& param);
    explicit CZRVDimEntityJig(const BiaoGaoParam& param);
    explicit CZRVDimEntityJig(const XingWeiGongChaParam& param);
    explicit CZRVDimEntityJig(const JiZhunParam& param);
    explicit CZRVDimEntityJig(const DaoJiaoParam& param);
    explicit CZRVDimEntityJig(const ZhuiDuParam& param);
    explicit CZRVDimEntityJig(const LuoWenParam& param);
    explicit CZRVDimEntityJig(const FangDaParam& param);
    explicit CZRVDimEntityJig(const XiangShiTuParam& param);
    explicit CZRVDimEntityJig(const CuCaoDuParam& param);
    explicit CZRVDimEntityJig(const CuCaoDuV2Param& param);
    ~CZRVDimEntityJig() override;

    void SetPrompts(const CStringArray& prompts);
    // The face a symbol that stands on a face is laid out on; kind 2 is an ellipse whose
    // start and end hold its major and minor axis vectors.
    void SetFaceLine(const AcGeFixedLine& line) { faceLine = line; }
    // Runs the drags. iResult: 5100 with idEntity set when every drag ended with a point;
    // -5002 otherwise (the entity is deleted, nothing joins the drawing). Without prompts
    // nothing is dragged or made: -5002; nor with values nothing can be drawn of (a
    // negative size, a number that is not finite), which prints "\n标注参数无效".
    void Run();

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

    int iResult = -5002;
    AcDbObjectId idEntity;
    CString sKind;
    int iStep = 0;
    int iPromptCount = 0;
    CStringArray arPrompts;
    CZRVDimEntity* pEntity = nullptr;
    AcGePoint3d ptSample;
    AcGeFixedLine faceLine;
    YinXianParam m_yinXian;
    DoRevParam m_doRev;
    AsmMarkParam m_asmMark;
    SuoYinParam m_suoYin;
    HanJieParam m_hanJie;
    ZuoBiaoParam m_zuoBiao;
    ZhongXinKongParam m_zhongXinKong;
    BiaoGaoParam m_biaoGao;
    // The elevation mark's placement settings: with iElevAutoDim 1 the text is the prefix
    // and the picked point's coordinate on axis iElevBaseType (1 X, 3 Z, else Y) less that
    // of ptElevBase, divided by 1000 when iElevUnit is 0, with iElevPrec decimals.
    int iElevAutoDim = 0;
    int iElevBaseType = 2;
    int iElevUnit = 0;
    int iElevPrec = 0;
    AcGePoint3d ptElevBase;
    CString sElevPrefix;
    XingWeiGongChaParam m_xingWeiGongCha;
    JiZhunParam m_jiZhun;
    DaoJiaoParam m_daoJiao;
    ZhuiDuParam m_zhuiDu;
    LuoWenParam m_luoWen;
    FangDaParam m_fangDa;
    XiangShiTuParam m_xiangShiTu;
    CuCaoDuParam m_cuCaoDu;
    CuCaoDuV2Param m_cuCaoDuV2;

private:
    // Set once the current drag has taken its first sample.
    bool bDragSampled = false;
    // The first point of a kind dragged with a rubber band, or null.
    const AcGePoint3d* RubberBandBase() const;
    void UpdateZuoBiao();
    void UpdateZhongXinKong();
    void UpdateBiaoGao();
    // Balloons line up with the balloons of model space: a cursor near one balloon's
    // row or column takes its y (row first) or its x.
    DragStatus SampleAlignedBalloon();
    // The weld symbol's points and its one bend from the tip and the cursor.
    void UpdateHanJie();
    // The roughness symbol on the face line at the cursor; no change off any face.
    void UpdateCuCaoDu(bool secondLayout);
};

// The sampler's state shared by every jig: the last sample and the balloon snap point.
// Tests start from a known state with this.
void ResetPlacementSamplerState();
