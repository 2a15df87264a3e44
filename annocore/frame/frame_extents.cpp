// Frame extents kept while the frames and what they draw stay as they were.
#include "annocore/frame/frame_extents.h"

#include <algorithm>
#include <unordered_set>

#include "db/entities/block_reference.h"
#include "db/tables/block_table_record.h"
#include "db/tables/other_table_records.h"
#include "db/tables/style_table_records.h"

namespace {

// Owners walked up from a changed entity before it is taken as reaching every frame (an
// attribute or a polyline's vertex stands a level or two below its block or frame).
constexpr int kOwnerLevels = 16;

}  // namespace

void FrameExtentsCache::Clear() {
    m_taken.clear();
    m_blocksDrawn.clear();
}

void FrameExtentsCache::Follow(const std::vector<AcDbObjectId>& changed, uint64_t wholeReads) {
    if (wholeReads != m_wholeReads) {
        Clear();
        m_wholeReads = wholeReads;
        return;
    }
    std::unordered_set<AcDbObjectId> blocks;
    for (const AcDbObjectId& id : changed) {
        // No extents left to drop: the lists of what the blocks draw go too, as the changes
        // not read may have changed them (each is found again when a frame asks).
        if (m_taken.empty()) return Clear();
        if (!ObjectChanged(id, blocks)) return Clear();
    }
    if (!blocks.empty()) BlocksChanged(blocks);
}

bool FrameExtentsCache::ObjectChanged(AcDbObjectId id, std::unordered_set<AcDbObjectId>& blocks) {
    AcDbObjectId at = id;
    for (int level = 0; level < kOwnerLevels; ++level) {
        // A kept frame's attribute (or the frame, erased and put back by an undo).
        if (const auto found = m_taken.find(at); found != m_taken.end()) {
            m_taken.erase(found);
            return true;
        }
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, at, AcDb::kForRead, true) != Acad::eOk) return false;
        const AcDbBlockTableRecord* record = AcDbBlockTableRecord::cast(object);
        // No block draws a layout: a change in model or paper space reaches no frame but
        // one of its own, and those are kept by their own stamps.
        const bool layout = record && record->isLayout();
        const bool style = AcDbTextStyleTableRecord::cast(object) || AcDbDimStyleTableRecord::cast(object);
        const bool entity = AcDbEntity::cast(object) != nullptr;
        const AcDbObjectId owner = object->ownerId();
        object->close();
        if (record) {
            if (!layout) blocks.insert(at);
            return true;
        }
        // Texts and dimensions are measured in their styles.
        if (style) return false;
        // Other table records, dictionaries and the like do not reach geometry.
        if (!entity) return true;
        at = owner;
    }
    return false;
}

void FrameExtentsCache::BlocksChanged(const std::unordered_set<AcDbObjectId>& blocks) {
    auto drawsOne = [&](const std::vector<AcDbObjectId>& drawn) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const AcDbObjectId& block) { return blocks.count(block); });
    };
    std::erase_if(m_taken, [&](const auto& entry) { return drawsOne(BlocksDrawnBy(entry.second.block)); });
    // What a definition holding a changed one draws is found again when it is asked.
    std::erase_if(m_blocksDrawn, [&](const auto& entry) { return drawsOne(entry.second); });
}

const std::vector<AcDbObjectId>& FrameExtentsCache::BlocksDrawnBy(AcDbObjectId block) {
    if (const auto found = m_blocksDrawn.find(block); found != m_blocksDrawn.end()) return found->second;
    std::vector<AcDbObjectId> drawn{block};
    std::unordered_set<AcDbObjectId> seen{block};
    for (size_t next = 0; next < drawn.size(); ++next) {
        AcDbBlockTableRecord* record = nullptr;
        if (acdbOpenObject(record, drawn[next], AcDb::kForRead) != Acad::eOk) continue;
        const std::vector<AcDbObjectId> ids = record->hostEntityIds();
        record->close();
        for (const AcDbObjectId& id : ids) {
            AcDbBlockReference* nested = nullptr;
            if (acdbOpenObject(nested, id, AcDb::kForRead) != Acad::eOk) continue;
            const AcDbObjectId inner = nested->blockTableRecord();
            nested->close();
            if (seen.insert(inner).second) drawn.push_back(inner);
        }
    }
    return m_blocksDrawn.emplace(block, std::move(drawn)).first->second;
}

AcDbExtents FrameExtentsCache::ExtentsOf(const AcDbBlockReference* frame) {
    const uint64_t stamp = frame->hostStateStamp();
    Taken& taken = m_taken[frame->objectId()];
    if (taken.stamp != stamp || stamp == 0) {
        taken.extents = AcDbExtents();
        frame->getGeomExtents(taken.extents);
        taken.stamp = stamp;
        taken.block = frame->blockTableRecord();
        BlocksDrawnBy(taken.block);
    }
    return taken.extents;
}
