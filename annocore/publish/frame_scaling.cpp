/*
 * Collects the frames of the working drawing, works out one common height, and rebuilds the frames
 * from right to left as a gapless row. Each frame is window-selected, moved to its slot, turned
 * into a block by InsertSelectionAsBlock and scaled about its corner. The steps run as editor
 * commands and depend on their order, because the new reference is found as the last entity of the
 * drawing.
 */
#include "annocore/publish/frame_scaling.h"

#include <utility>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/selection_ids.h"
#include "annocore/frame/space_append.h"
#include "annocore/publish/frame_data.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/selection_sets_kit.h"

namespace {

struct Frame {
    AcGePoint3d min, max;
    double factor = 1, scaledWidth = 0;
};

}  // namespace

int InsertSelectionAsBlock(const ads_name selectionSet, const AcGePoint3d& basePoint, const ACHAR* blockName) {
    AcDbObjectIdArray ids;
    AppendSelectionSetIds(selectionSet, ids);
    if (ids.isEmpty()) return 1;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDatabase* block = nullptr;
    // wblock copies the entities into a new database, so the originals stay in the drawing and
    // erasing them is left to the caller.
    if (db->wblock(block, ids, basePoint) == Acad::eOk) {
        AcDbObjectId blockId;
        if (db->insert(blockId, blockName, block, false) == Acad::eOk) {
            auto* reference = new AcDbBlockReference(basePoint, blockId);
            // A null id means the drawing did not take the reference, so it is still owned here
            // and is deleted; otherwise it is only closed.
            if (AddToCurrentSpace(reference).isNull()) delete reference;
            else reference->close();
        }
    }
    delete block;
    return 1;
}

int FDTK() {
    FrameData data;
    CollectFrameData(CString(), data);
    const int n = data.frameMins.length();
    if (n < 1) {
        acutPrintf(L"\n当前的图形中没有可以处理的图框。");
        acedAlert(L"当前的图形中没有可以处理的图框。");
        return RTNORM;
    }
    // A single frame is already the tallest and the leftmost.
    if (n == 1) return RTNORM;
    std::vector<Frame> frames(static_cast<size_t>(n));
    double tallest = 0, total = 0;
    for (int i = 0; i < n; ++i) {
        frames[i].min = data.frameMins[i];
        frames[i].max = data.frameMaxes[i];
        tallest = std::max(tallest, frames[i].max.y - frames[i].min.y);
    }
    for (Frame& f : frames) {
        const double height = f.max.y - f.min.y;
        // A frame without height keeps its size.
        f.factor = height > 0 ? tallest / height : 1.0;
        f.scaledWidth = (f.max.x - f.min.x) * f.factor;
        total += f.scaledWidth;
    }
    // Sorts by descending left edge, so the last element is the leftmost frame and gives the base
    // point.
    for (size_t j = 0; j < frames.size(); ++j)
        for (size_t k = j + 1; k < frames.size(); ++k)
            if (frames[j].min.x <= frames[k].min.x) std::swap(frames[j], frames[k]);
    const AcGePoint3d base = frames.back().min;
    for (const Frame& f : frames) {
        const double lo[3] = {f.min.x, f.min.y, f.min.z}, hi[3] = {f.max.x, f.max.y, f.max.z};
        // A window selection finds only what is on screen, so the view is set to the frame first.
        acedCommandS(RTSTR, L"_Zoom", RTSTR, L"w", RT3DPOINT, lo, RT3DPOINT, hi, RTNONE);
        // total is the width still to be placed. With scaled widths of 200 and 200 and a base x of
        // 0, the right frame goes to 400 - 200 = 200 and the left one to 0.
        const AcGePoint3d target(base.x + total - f.scaledWidth, base.y, f.max.z);
        total -= f.scaledWidth;
        ads_name set;
        // A frame whose window selects nothing is left where it is.
        if (acedSSGet(L"W", lo, hi, nullptr, set) != RTNORM) continue;
        const double to[3] = {target.x, target.y, target.z};
        acedCommandS(RTSTR, L"move", RTPICKS, set, RTSTR, L"", RT3DPOINT, lo, RT3DPOINT, to, RTNONE);
        InsertSelectionAsBlock(set, target, L"*U");
        ads_name reference;
        // Must follow the insertion directly, while the new reference is still the last entity;
        // the originals are erased afterwards.
        acdbEntLast(reference);
        EraseSelSet(set);
        acedCommandS(RTSTR, L"scale", RTENAME, reference, RTSTR, L"", RT3DPOINT, to, RTREAL, f.factor, RTNONE);
    }
    acedCommandS(RTSTR, L"_Zoom", RTSTR, L"e", RTNONE);
    return RTNORM;
}
