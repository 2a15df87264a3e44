// The store's destruction: each block deleted as the type of its slot.
#include "annocore/entity/parameter_block_store.h"

#include "annocore/entity/parameter_blocks.h"
#include "annocore/kinds/asm_mark_param.h"
#include "annocore/kinds/biaogao_param.h"
#include "annocore/kinds/callout_params.h"
#include "annocore/kinds/hanjie_param.h"
#include "annocore/kinds/jizhun_param.h"
#include "annocore/kinds/roughness_param.h"
#include "annocore/kinds/suoyin_param.h"
#include "annocore/kinds/xingweigongcha_param.h"
#include "annocore/kinds/zhongxinkong_param.h"
#include "annocore/kinds/zuobiao_param.h"

// Frees the store's blocks by walking its linked list from the head, which Get fills by
// prepending, so the block made last goes first. Holder has no virtual destructor, so deleting
// through a plain Holder pointer would be undefined behaviour. The slot number written when the
// block was made therefore picks the cast back to the full type, whose destructor also releases
// the block's own strings and arrays.
ParameterBlockStore::~ParameterBlockStore() {
    while (Holder* holder = m_first) {
        // The head moves on before the holder is freed, because next lives inside the holder.
        m_first = holder->next;
        Destroy(holder);
    }
}

// Every block type must be complete here, hence the includes: the store's header only
// forward-declares them. Slot 2, for example, is deleted as Typed<TableRowParam>, the type Get
// allocated for it.
void ParameterBlockStore::Destroy(Holder* holder) {
    switch (holder->slot) {
    case kParameterBlockSlot<YinXianParam>: delete static_cast<Typed<YinXianParam>*>(holder); return;
    case kParameterBlockSlot<DoRevParam>: delete static_cast<Typed<DoRevParam>*>(holder); return;
    case kParameterBlockSlot<TableRowParam>: delete static_cast<Typed<TableRowParam>*>(holder); return;
    case kParameterBlockSlot<CuCaoDuParam>: delete static_cast<Typed<CuCaoDuParam>*>(holder); return;
    case kParameterBlockSlot<CuCaoDuV2Param>: delete static_cast<Typed<CuCaoDuV2Param>*>(holder); return;
    case kParameterBlockSlot<DaoJiaoParam>: delete static_cast<Typed<DaoJiaoParam>*>(holder); return;
    case kParameterBlockSlot<LuoWenParam>: delete static_cast<Typed<LuoWenParam>*>(holder); return;
    case kParameterBlockSlot<ZhuiDuParam>: delete static_cast<Typed<ZhuiDuParam>*>(holder); return;
    case kParameterBlockSlot<FangDaParam>: delete static_cast<Typed<FangDaParam>*>(holder); return;
    case kParameterBlockSlot<XiangShiTuParam>: delete static_cast<Typed<XiangShiTuParam>*>(holder); return;
    case kParameterBlockSlot<AsmMarkParam>: delete static_cast<Typed<AsmMarkParam>*>(holder); return;
    case kParameterBlockSlot<SuoYinParam>: delete static_cast<Typed<SuoYinParam>*>(holder); return;
    case kParameterBlockSlot<ZuoBiaoParam>: delete static_cast<Typed<ZuoBiaoParam>*>(holder); return;
    case kParameterBlockSlot<ZhongXinKongParam>: delete static_cast<Typed<ZhongXinKongParam>*>(holder); return;
    case kParameterBlockSlot<BiaoGaoParam>: delete static_cast<Typed<BiaoGaoParam>*>(holder); return;
    case kParameterBlockSlot<XingWeiGongChaParam>: delete static_cast<Typed<XingWeiGongChaParam>*>(holder); return;
    case kParameterBlockSlot<JiZhunParam>: delete static_cast<Typed<JiZhunParam>*>(holder); return;
    case kParameterBlockSlot<HanJieParam>: delete static_cast<Typed<HanJieParam>*>(holder); return;
    // A slot without a case above ends here and its holder is not freed, so a new block type needs
    // a case as well as a slot number.
    default: return;
    }
}
