// The geometric extents of the drawing frames of model space, kept between questions: a
// frame's extents are taken again only when the frame itself, an attribute of it, the
// definition of its block or of a block nested in it, or a text or dimension style has
// changed since they were taken. Taking them walks the whole block definition, which a
// drawing of some hundreds of page frames cannot afford on every erase.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/db.h"
#include "db/entities/block_reference.h"

class FrameExtentsCache {
public:
    // Drops what the objects changed outside model space make stale (`changed`, as the
    // model-space index of the frames logged them), or everything when that index has
    // read model space whole since (`wholeReads` differs from the last one seen).
    void Follow(const std::vector<AcDbObjectId>& changed, uint64_t wholeReads);
    // The extents of the frame reference (open for read): kept ones while they hold,
    // else taken now and kept.
    AcDbExtents ExtentsOf(const AcDbBlockReference* frame);

private:
    struct Taken {
        uint64_t stamp = 0;  // the reference's state stamp when they were taken
        AcDbExtents extents;
        AcDbObjectId block;
    };
    void Clear();
    // Drops the kept extents of the frames that draw one of the blocks.
    void BlocksChanged(const std::unordered_set<AcDbObjectId>& blocks);
    // Drops the kept extents of a frame whose attribute changed, or adds the block whose
    // definition the changed object belongs to (walking up an entity's owners) to
    // `blocks`; false when the change may reach every frame (a style, an object that
    // cannot be opened).
    bool ObjectChanged(AcDbObjectId id, std::unordered_set<AcDbObjectId>& blocks);
    // The block definitions a reference of `block` draws: itself and those nested in it.
    const std::vector<AcDbObjectId>& BlocksDrawnBy(AcDbObjectId block);

    std::unordered_map<AcDbObjectId, Taken> m_taken;
    std::unordered_map<AcDbObjectId, std::vector<AcDbObjectId>> m_blocksDrawn;
    uint64_t m_wholeReads = UINT64_MAX;
};
