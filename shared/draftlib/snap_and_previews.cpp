// Snapping by the running modes, visibility, throttled block previews, entity arrays
// and block shifts.
#include "draftlib/snap_and_previews.h"

#include <cmath>
#include <optional>

#include "ads/selection/object_snap.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/cursor_view.h"
#include "draftlib/entity_outlines.h"
#include "draftlib/matrix4.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/temp_vectors.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"
#include "ge/ads_conversions.h"
#include "mfc/cwnd.h"
#include "win/system_metrics.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

// The running snap modes in OSMODE bit order.
constexpr const wchar_t* kOsnapModes[] = {L"END", L"MID", L"CEN", L"NOD", L"QUA", L"INT", L"INS",
                                          L"PER", L"TAN", L"NEA", L"QUI", L"APP", L"EXT", L"PAR"};
constexpr int kSnapOff = 16384;

bool takenAtOnce(int mode) { return mode <= 3 || mode == 5; }  // END MID CEN NOD INT

struct PreviewBlock {
    ads_name reference = {0, 0};
    bool set = false;
    int counter = 0;
};
PreviewBlock g_preview;

void setVisibility(const ads_name name, bool visible) {
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, name) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible, Adesk::kTrue);
    entity->close();
}

// Whether the preview skips this call: more than 25 points draw on n/25 calls and skip
// the next.
bool skipThisCall(int pointCount, int everyNth) {
    if (pointCount < 26) {
        g_preview.counter = 0;
        return false;
    }
    if (g_preview.counter >= everyNth) {
        g_preview.counter = 0;
        SetPreviewThrottled(1);
        return true;
    }
    ++g_preview.counter;
    return false;
}

}  // namespace

int SnapPointByOsmode(const AcGePoint3d& point, AcGePoint3d& snapped) {
    int osmode = 0, aperture = 0;
    GetSysVarInt(L"OSMODE", osmode);
    osmode &= ~kSnapOff;
    if (GetSysVarInt(L"APERTURE", aperture) != RTNORM) return 0;
    POINT at;
    bool hasPixel = WorldToPixelAtCursor(asDblArray(point), at) == 1;
    std::optional<AcGePoint3d> nearest;
    for (int mode = 0; mode < 14; ++mode) {
        if (!(osmode & (1 << mode))) continue;
        ads_point result;
        if (acedOsnap(asDblArray(point), kOsnapModes[mode], result) != RTNORM) continue;
        POINT pixel;
        bool counts = true;
        if (hasPixel && WorldToPixelAtCursor(result, pixel) == 1)
            counts = std::abs(pixel.x - at.x) <= aperture / 2.0 && std::abs(pixel.y - at.y) <= aperture / 2.0;
        if (!counts) continue;
        AcGePoint3d candidate = asPnt3d(result);
        if (takenAtOnce(mode)) {
            snapped = candidate;
            return 1;
        }
        if (!nearest || candidate.distanceTo(point) < nearest->distanceTo(point)) nearest = candidate;
    }
    if (!nearest) return 0;
    snapped = *nearest;
    return 1;
}

int GetSnappedCursorPoint(AcGePoint3d& point) {
    POINT cursor;
    GetCursorPos(&cursor);
    ads_point world;
    hostScreenToWorld(cursor.x, cursor.y, world);
    point = asPnt3d(world);
    AcGePoint3d snapped;
    if (!SnapPointByOsmode(point, snapped)) return 0;
    if (std::fabs(snapped.x - point.x) > 1e-5 || std::fabs(snapped.y - point.y) > 1e-5) point = snapped;
    return 1;
}

void SetEntityInvisible(const ads_name entity) { setVisibility(entity, false); }

void SetEntityVisible(const ads_name entity) { setVisibility(entity, true); }

void SetSelectionVisibility(const ads_name selection, int visible) {
    int32_t n = 0;
    if (acedSSLength(selection, &n) != RTNORM) return;
    for (int32_t i = n - 1; i >= 0; --i) {
        ads_name member;
        if (acedSSName(selection, i, member) == RTNORM) setVisibility(member, visible == 1);
    }
}

int SetPreviewBlock(const ads_name reference) {
    g_preview = PreviewBlock();
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, reference) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    bool isReference = winEqualNoCase(entity->isA()->name(), L"AcDbBlockReference");
    entity->close();
    if (!isReference) return 0;
    ads_name_set(reference, g_preview.reference);
    g_preview.set = true;
    SetPreviewThrottled(0);
    return 1;
}

void ClearPreviewBlock() {
    acedRedraw(nullptr, 0);
    g_preview = PreviewBlock();
}

int PreviewBlockAtPoints(AcGePoint3dArray points) {
    if (!g_preview.set || points.isEmpty()) return 0;
    if (skipThisCall(points.length(), points.length() / 25)) return 1;
    SetPreviewThrottled(0);
    acedRedraw(nullptr, 0);
    for (const AcGePoint3d& p : points) {
        ads_matrix move;
        SetIdentityMatrix(move);
        move[0][3] = p.x;
        move[1][3] = p.y;
        DrawBlockPreview(g_preview.reference, move, 1, 1);
    }
    return 1;
}

int PreviewBlockAtPointsRotated(AcGePoint3dArray points, const AcGeDoubleArray* angles) {
    if (!g_preview.set || points.isEmpty()) return 0;
    if (!angles) return 1;
    if (skipThisCall(points.length(), 1)) return 1;
    SetPreviewThrottled(0);
    acedRedraw(nullptr, 0);
    for (int i = 0; i < points.length(); ++i) {
        double angle = i < angles->length() ? (*angles)[i] : 0.0;
        AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(points[i].x, points[i].y, 0)) *
                         AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis);
        ads_matrix matrix;
        copyToAdsMatrix(m, matrix);
        DrawBlockPreview(g_preview.reference, matrix, 1, 1);
    }
    return 1;
}

bool DeleteEntityArray(AcDbVoidPtrArray entities) {
    for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
    return !entities.isEmpty();
}

int AppendEntityArrayToModelSpace(AcDbVoidPtrArray entities, ads_name selection) {
    if (entities.isEmpty()) return 0;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    if (!space) return 0;
    acedSSAdd(nullptr, nullptr, selection);
    for (void* item : entities) {
        auto* entity = static_cast<AcDbEntity*>(item);
        if (!entity) continue;
        AcDbObjectId id;
        if (space->appendAcDbEntity(id, entity) != Acad::eOk) {
            delete entity;
            continue;
        }
        entity->close();
        ads_name name, result;
        acdbGetAdsName(name, id);
        acedSSAdd(name, selection, result);
    }
    space->close();
    return 1;
}

int ShiftBlockRecord(AcDbBlockTableRecord* block, const AcGePoint3d& point) {
    if (!block) return 0;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) != Acad::eOk || !it) return 0;
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    int32_t count = 0;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) != Acad::eOk) continue;
        ads_name name, result;
        acdbGetAdsName(name, id);
        if (acedSSAdd(name, set, result) == RTNORM) ++count;
    }
    delete it;
    int done = 1;
    if (count > 0) {
        ads_matrix move;
        SetIdentityMatrix(move);
        move[0][3] = -point.x;
        move[1][3] = -point.y;
        done = acedXformSS(set, move) == RTNORM ? 1 : 0;
    }
    acedSSFree(set);
    return done;
}

int ShiftBlockDefinition(AcDbObjectId blockId, const AcGePoint3d& point) {
    if (blockId.isNull()) return 0;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return 0;
    int result = ShiftBlockRecord(block, point);
    block->close();
    return result;
}
