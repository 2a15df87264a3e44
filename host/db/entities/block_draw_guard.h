// Guards drawing and measuring through blocks (block references, dimensions' blocks):
// a block already being drawn further out is not entered again (a block that holds a
// reference to itself, or a dimension whose block holds that dimension), nesting stops
// at a depth limit, and one draw spends at most a fixed number of entities inside
// blocks, so blocks that each insert the next several times cannot multiply the work
// without end. The budget belongs to the outermost guard: the drawing or measuring of one
// entity of a space.
#pragma once

#include <cstddef>

#include "base/platform_types.h"
#include "db/db_object_id.h"

class HOST_API BlockDrawGuard {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxEntitiesPerDraw = 1000000;

    explicit BlockDrawGuard(AcDbObjectId block);
    ~BlockDrawGuard();
    BlockDrawGuard(const BlockDrawGuard&) = delete;
    BlockDrawGuard& operator=(const BlockDrawGuard&) = delete;

    // False when the block is already being drawn further out, the nesting is too deep or
    // the draw's budget is spent: the caller draws nothing of the block.
    bool mayEnter() const { return m_entered; }
    // Takes one entity of the block from the budget; false once it is spent.
    bool spendEntity();

private:
    bool m_entered = false;
};
