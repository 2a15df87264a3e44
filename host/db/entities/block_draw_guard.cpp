// The block draw guard's state: the blocks being drawn on this thread, outermost first,
// and what is left of the current draw's budget.
#include "db/entities/block_draw_guard.h"

#include <algorithm>
#include <vector>

namespace {

struct DrawState {
    std::vector<AcDbObjectId> blocks;
    size_t budgetLeft = BlockDrawGuard::kMaxEntitiesPerDraw;
};

thread_local DrawState t_state;

}  // namespace

BlockDrawGuard::BlockDrawGuard(AcDbObjectId block) {
    DrawState& s = t_state;
    // The outermost guard starts a draw with a full budget.
    if (s.blocks.empty()) s.budgetLeft = kMaxEntitiesPerDraw;
    if (static_cast<int>(s.blocks.size()) >= kMaxDepth || s.budgetLeft == 0) return;
    if (std::find(s.blocks.begin(), s.blocks.end(), block) != s.blocks.end()) return;
    s.blocks.push_back(block);
    m_entered = true;
}

BlockDrawGuard::~BlockDrawGuard() {
    if (m_entered) t_state.blocks.pop_back();
}

bool BlockDrawGuard::spendEntity() {
    DrawState& s = t_state;
    if (s.budgetLeft == 0) return false;
    --s.budgetLeft;
    return true;
}
