// Finding the drawing frame by point, by contained entity and by handle; its scale.
#include "partlist/frame/frame_lookup.h"

#include <cmath>

#include "ads/prompts.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/drawing_frames.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/ucs_scale_kit.h"
#include "partlist/frame/base_text_numbers.h"
#include "partlist/model/balloons_rows_in_box.h"

namespace {

// The two application names under which frames carry extended data: GetFrameScale reads the first,
// GetFrameTitleStrings the second.
constexpr const wchar_t* kScaleApp = L"QDN_TK_DATA";
constexpr const wchar_t* kTitleApp = L"qdn_title_table_data";
constexpr int kScaleItemsAfterBrace = 5;
// Compared with the absolute value, so a scale of -2.0 is kept and only one close to zero falls
// back to the drawing scale.
constexpr double kNoScale = 1e-6;

// Parallel arrays in the order CollectFrames lists the frames: one index stands for the same frame
// in all three.
struct Frames {
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    int count() const { return static_cast<int>(handles.GetSize()); }
};

Frames TakeFrames() {
    Frames frames;
    CollectFrames(frames.handles, frames.minimums, frames.maximums);
    return frames;
}

// The z of the point is ignored and the bounds are inclusive, so a point can lie in two frames at
// once. With frames at x 0..210 and 200..410, x 205 is held by both, and the caller's search order
// decides.
bool Holds(const Frames& frames, int i, const AcGePoint3d& point) {
    return point.x >= frames.minimums[i].x && point.x <= frames.maximums[i].x && point.y >= frames.minimums[i].y &&
           point.y <= frames.maximums[i].y;
}

void ClearName(ads_name name) { name[0] = name[1] = 0; }

}  // namespace

int PickFrameAtPoint(const wchar_t* prompt, AcGePoint3d& minimum, AcGePoint3d& maximum, ads_name frame) {
    minimum.set(0, 0, 0);
    maximum.set(0, 0, 0);
    ClearName(frame);
    const Frames frames = TakeFrames();
    int chosen = -1;
    if (frames.count() == 1) {
        chosen = 0;
    } else if (frames.count() > 1) {
        ads_point picked;
        const int status = acedGetPoint(nullptr, prompt, picked);
        // The outputs were reset at the top, so this early return leaves the corners at the origin
        // and the name null.
        if (status != RTNORM) return status;
        const AcGePoint3d point(picked[0], picked[1], picked[2]);
        // The condition on chosen ends the search at the first hit, which gives overlapping frames
        // a fixed precedence.
        for (int i = 0; i < frames.count() && chosen < 0; ++i)
            if (Holds(frames, i, point)) chosen = i;
        if (chosen < 0) return RTNONE;
    }
    // Reached with nothing chosen only when there are no frames. The status is RTNORM here too, so
    // a caller must test the name for null before using it.
    if (chosen < 0) return RTNORM;
    minimum = frames.minimums[chosen];
    maximum = frames.maximums[chosen];
    acdbHandEnt(frames.handles[chosen].GetString(), frame);
    return RTNORM;
}

double GetFrameScale(AcDbObjectId frameId) {
    // Zero doubles as "nothing found": a failed open, a missing group and an item of another type
    // all arrive at the last line with it.
    double scale = 0.0;
    AcDbObject* frame = nullptr;
    if (acdbOpenObject(frame, frameId, AcDb::kForRead) == Acad::eOk) {
        resbuf* data = frame->xData(kScaleApp);
        // The 1002 item counts as position 0. In 1002 "{", "a", "b", 1070 1, "c", 1040 2.5 the
        // item at position 5 is the real 2.5.
        const resbuf* item = GetNthResbuf(FindResbuf(data, 1002), kScaleItemsAfterBrace);
        if (item && item->restype == 1040) scale = item->resval.rreal;
        // The item points into this chain, so its value has to be copied out before the release.
        acutRelRb(data);
        frame->close();
    }
    return std::fabs(scale) < kNoScale ? GetDrawingScaleAsk() : scale;
}

int FindFrameOfEntities(AcDbObjectId id, AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, ads_name frame) {
    ClearName(frame);
    const Frames frames = TakeFrames();
    for (int i = 0; i < frames.count(); ++i) {
        CollectBalloonsAndRowsInBox(balloons, rows, frames.minimums[i], frames.maximums[i]);
        // This assignment replaces whatever the call above put into rows, so the test below sees
        // the frame list rows alone.
        rows = CollectFrameListRows(frames.minimums[i], frames.maximums[i]);
        if (balloons.contains(id) || rows.contains(id)) {
            acdbHandEnt(frames.handles[i].GetString(), frame);
            // Stopping here keeps both lists as they are for the frame that was found.
            break;
        }
    }
    return RTNORM;
}

int GetFrameTitleStrings(const CString& frameHandle, CStringArray& strings) {
    strings.RemoveAll();
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus opened = table->getAt(CurrentSpaceNamePart(), space, AcDb::kForRead);
    // Closed before the status is tested, so the table is released whether or not the space
    // opened.
    table->close();
    if (opened != Acad::eOk) return 0;
    AcDbBlockTableRecordIterator* walk = nullptr;
    space->newIterator(walk);
    for (; walk && !walk->done(); walk->step()) {
        AcDbEntity* entity = nullptr;
        if (walk->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        // The text comparison is case-sensitive, so the handle must be written as GetHandleString
        // writes it.
        if (AcDbBlockReference::cast(entity) && GetHandleString(entity->objectId()) == frameHandle) {
            resbuf* data = entity->xData(kTitleApp);
            // The chain also holds the application name and possibly other item types; the code
            // test lets only 1000 strings through. A block without this data gives a null chain
            // and adds nothing.
            for (const resbuf* item = data; item; item = item->rbnext)
                if (item->restype == 1000 && item->resval.rstring) strings.Add(item->resval.rstring);
            acutRelRb(data);
        }
        // Every entity that was opened is closed here, matching or not, before the iterator steps
        // on.
        entity->close();
    }
    delete walk;
    space->close();
    return static_cast<int>(strings.GetSize());
}
