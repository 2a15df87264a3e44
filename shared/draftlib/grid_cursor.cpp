// The rubber grid block laid out between a base point and the cursor.
#include "draftlib/grid_cursor.h"

#include <cmath>
#include <memory>
#include <string>

#include "ads/print.h"
#include "ads/prompts.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/cursor_view.h"
#include "draftlib/entity_services.h"
#include "draftlib/grid_parameters.h"
#include "draftlib/install_root.h"
#include "draftlib/snap_and_previews.h"
#include "draftlib/tab_records.h"
#include "ed/virtual_view.h"
#include "ge/ads_conversions.h"
#include "lisp/lisp_engine.h"
#include "mfc/win_messages.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"
#include "win/file_system.h"

namespace {

constexpr const ACHAR* kGridBlock = L"zrv_wqxgridpoint";
constexpr const ACHAR* kGridSymbol = L"zrv_wqxgridsym";
constexpr int kPoolLines = 60;

struct GridState {
    int enabled = 1;
    bool hasReference = false;
    ads_name reference = {0, 0};
    AcGePoint3d base;
    POINT lastScreen = {-1, -1};
    int lastColumn = INT32_MIN;
    int lastRow = INT32_MIN;
    int lastSeenSwitch = 0;
};
GridState g_grid;

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

AcDbBlockTableRecord* openModelSpace(AcDbDatabase* db) {
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    return space;
}

// Appends an invisible reference of the grid block at the origin and remembers it.
bool addGridReference(AcDbObjectId blockId) {
    AcDbBlockTableRecord* space = openModelSpace(workingDatabase());
    if (!space) return false;
    auto* insert = new AcDbBlockReference(AcGePoint3d::kOrigin, blockId);
    insert->setVisibility(AcDb::kInvisible);
    AcDbObjectId id;
    Acad::ErrorStatus es = space->appendAcDbEntity(id, insert);
    space->close();
    if (es != Acad::eOk) {
        delete insert;
        return false;
    }
    insert->close();
    g_grid.hasReference = acdbGetAdsName(g_grid.reference, id) == Acad::eOk;
    return g_grid.hasReference;
}

// The grid drawing: 61 lines 10 long at y = 0, 0.5, ... 30, colour ByBlock.
bool writeGridDrawing(const std::wstring& file) {
    auto drawing = std::make_unique<AcDbDatabase>(true, true);
    AcDbBlockTableRecord* space = openModelSpace(drawing.get());
    if (!space) return false;
    for (int i = 0; i <= 60; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(0, i * 0.5, 0), AcGePoint3d(10, i * 0.5, 0));
        line->setColorIndex(0);
        if (space->appendAcDbEntity(line) == Acad::eOk)
            line->close();
        else
            delete line;
    }
    space->close();
    size_t slash = file.rfind(L'\\');
    winCreateDirectories(file.substr(0, slash));
    return drawing->saveAs(file.c_str()) == Acad::eOk;
}

AcDbObjectId referenceId() {
    AcDbObjectId id;
    if (g_grid.hasReference) acdbGetObjectId(id, g_grid.reference);
    return id;
}

void forgetReference() {
    g_grid.hasReference = false;
    ads_name_clear(g_grid.reference);
}

bool readSettings() {
    if (!ReadGridParameters()) return false;
    GridParameters& grid = CurrentGridParameters();
    if (grid.spacingX < 1e-5) grid.spacingX = 1;
    if (grid.spacingY < 1e-5) grid.spacingY = 1;
    return true;
}

}  // namespace

AcDbObjectId GetGridLayer(AcDbObjectId& layer, int flag) {
    layer = AcDbObjectId();
    AcDbDatabase* db = workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return layer;
    if (flag == 1) {
        if (table->getAt(L"Qdn_base", layer) != Acad::eOk && table->upgradeOpen() == Acad::eOk) {
            auto* record = new AcDbLayerTableRecord();
            record->setName(L"Qdn_base");
            record->setIsFrozen(false);
            record->setIsOff(false);
            if (table->add(layer, record) == Acad::eOk)
                record->close();
            else
                delete record;
        }
    } else {
        table->getAt(L"0", layer);
    }
    table->close();
    return layer;
}

int IsGridBlockValid() {
    AcDbEntity* entity = nullptr;
    if (!g_grid.hasReference || acdbOpenObject(entity, referenceId(), AcDb::kForWrite) != Acad::eOk) return 0;
    bool valid = false;
    if (winEqualNoCase(entity->isA()->name(), L"AcDbBlockReference")) {
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, static_cast<AcDbBlockReference*>(entity)->blockTableRecord(), AcDb::kForRead) ==
            Acad::eOk) {
            const ACHAR* name = nullptr;
            block->getName(name);
            valid = name && winEqualNoCase(name, kGridBlock) && !block->isErased();
            block->close();
        }
    }
    entity->close();
    return valid ? 1 : 0;
}

int CreateGridBlock() {
    ACHAR root[kInstallRootBufferChars];
    if (!GetInstallRoot(root, 1)) {
        acedAlert(L"没有找到ZRV软件路径!");
        return 0;
    }
    std::wstring file = std::wstring(root) + L"\\base\\elec\\grid\\zrvgrid.dwg";
    if (!FileExists(file.c_str()) && !writeGridDrawing(file)) return 0;
    auto side = std::make_unique<AcDbDatabase>(false, true);
    if (side->readDwgFile(file.c_str()) != Acad::eOk) return 0;
    AcDbObjectId blockId;
    if (workingDatabase()->insert(blockId, kGridBlock, side.get(), true) != Acad::eOk) return 0;
    return addGridReference(blockId) ? 1 : 0;
}

int GetGridBlock() {
    forgetReference();
    resbuf* value = nullptr;
    if (acedGetSym(kGridSymbol, &value) == RTNORM && value && value->restype == RTENAME) {
        ads_name_set(value->resval.rlname, g_grid.reference);
        g_grid.hasReference = true;
        if (IsGridBlockValid()) {
            acutRelRb(value);
            return 1;
        }
        forgetReference();
    }
    acutRelRb(value);
    AcDbDatabase* db = workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbObjectId blockId;
    bool defined = table->getAt(kGridBlock, blockId) == Acad::eOk;
    table->close();
    if (!defined) {
        if (!CreateGridBlock()) return 0;
    } else {
        AcDbBlockTableRecord* space = openModelSpace(db);
        if (space) {
            for (const AcDbObjectId& id : space->hostEntityIds()) {
                AcDbBlockReference* insert = nullptr;
                if (acdbOpenObject(insert, id, AcDb::kForRead) != Acad::eOk) continue;
                bool match = insert->blockTableRecord() == blockId;
                insert->close();
                if (match) {
                    g_grid.hasReference = acdbGetAdsName(g_grid.reference, id) == Acad::eOk;
                    break;
                }
            }
            space->close();
        }
        if (!g_grid.hasReference) addGridReference(blockId);
    }
    if (!g_grid.hasReference) return 0;
    resbuf* stored = acutBuildList(RTENAME, g_grid.reference, 0);
    acedPutSym(kGridSymbol, stored);
    acutRelRb(stored);
    return 1;
}

void SetGridState(int state) {
    if (!g_grid.hasReference) return;
    AcDbBlockReference* insert = nullptr;
    if (acdbOpenObject(insert, referenceId(), AcDb::kForWrite) != Acad::eOk) return;
    AcDbObjectId layer;
    if (state == 1 || state == 2) {
        insert->setPosition(g_grid.base);
        insert->setVisibility(state == 1 ? AcDb::kVisible : AcDb::kInvisible);
        GetGridLayer(layer, 0);
    } else {
        insert->setVisibility(AcDb::kInvisible);
        GetGridLayer(layer, 1);
    }
    if (!layer.isNull()) insert->setLayer(layer);
    AcDbObjectId id = insert->objectId();
    insert->close();
    RedrawEntityById(id);
}

void SetGridEnabled(int enabled) {
    g_grid.enabled = enabled == 1 ? 1 : 0;
    SetGridState(g_grid.enabled ? 1 : 0);
}

int UpdateGridDisplay(const AcGePoint3d& point) {
    AcDbBlockReference* insert = nullptr;
    if (!g_grid.hasReference || acdbOpenObject(insert, referenceId(), AcDb::kForRead) != Acad::eOk) return 0;
    AcDbObjectId blockId = insert->blockTableRecord();
    insert->close();
    const GridParameters& grid = CurrentGridParameters();
    double dx = point.x - g_grid.base.x, dy = point.y - g_grid.base.y;
    int nx = static_cast<int>(std::fabs(dx) / grid.spacingX + 2);
    int ny = static_cast<int>(std::fabs(dy) / grid.spacingY + 2);
    int h = grid.mode == 2 ? -1 : nx;
    int g = grid.mode == 1 ? -1 : ny;
    if (h + g + 2 > kPoolLines) {
        if (h < 30)
            g = 58 - h;
        else if (g < 30)
            h = 58 - g;
        else
            h = g = 29;
    }
    double sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    double fullY = g >= 1 ? g * sy * grid.spacingY : sy * grid.spacingY + dy;
    double fullX = h >= 1 ? h * sx * grid.spacingX : sx * grid.spacingX + dx;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return 0;
    std::vector<AcDbObjectId> lines = block->hostEntityIds();
    block->close();
    int vertical = 0, horizontal = 0;
    for (const AcDbObjectId& id : lines) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (vertical < h + 1) {
            double x = vertical * sx * grid.spacingX;
            line->setStartPoint(AcGePoint3d(x, 0, 0));
            line->setEndPoint(AcGePoint3d(x, fullY, 0));
            line->setVisibility(AcDb::kVisible);
            line->setColorIndex(static_cast<Adesk::UInt16>(vertical % 2 == 0 ? grid.colourEven : grid.colourOdd));
            ++vertical;
        } else if (horizontal < g + 1) {
            double y = horizontal * sy * grid.spacingY;
            line->setStartPoint(AcGePoint3d(0, y, 0));
            line->setEndPoint(AcGePoint3d(fullX, y, 0));
            line->setVisibility(AcDb::kVisible);
            line->setColorIndex(static_cast<Adesk::UInt16>(horizontal % 2 == 0 ? grid.colourEven : grid.colourOdd));
            ++horizontal;
        } else {
            line->setVisibility(AcDb::kInvisible);
        }
        line->close();
        RedrawEntityById(id);
    }
    if (acdbOpenObject(insert, referenceId(), AcDb::kForWrite) == Acad::eOk) {
        insert->setVisibility(AcDb::kVisible);
        insert->close();
    }
    RedrawEntityById(referenceId());
    return 1;
}

int StartGridAt(const AcGePoint3d& base, const AcGePoint3d& point) {
    if (g_grid.enabled != 1 || !GetGridBlock() || !readSettings()) return 0;
    g_grid.base = base;
    SetGridState(2);
    UpdateGridDisplay(point);
    return 1;
}

void StopGrid() {
    if (!g_grid.hasReference) return;
    SetGridState(0);
    forgetReference();
}

LRESULT CALLBACK GridMouseHook(int code, WPARAM message, LPARAM) {
    if (g_grid.enabled != g_grid.lastSeenSwitch) {
        SetGridEnabled(g_grid.enabled);
        g_grid.lastSeenSwitch = g_grid.enabled;
    }
    const GridParameters& grid = CurrentGridParameters();
    if (code != HC_ACTION || !IsCursorInDrawingView() || g_grid.enabled != 1 || grid.mode <= 0 ||
        message != WM_MOUSEMOVE)
        return 0;
    POINT cursor;
    GetCursorPos(&cursor);
    if (cursor.x == g_grid.lastScreen.x && cursor.y == g_grid.lastScreen.y) return 0;
    g_grid.lastScreen = cursor;
    ads_point world;
    hostScreenToWorld(cursor.x, cursor.y, world);
    AcGePoint3d point = asPnt3d(world), snapped;
    if (SnapPointByOsmode(point, snapped) &&
        (std::fabs(snapped.x - point.x) > 1e-5 || std::fabs(snapped.y - point.y) > 1e-5))
        point = snapped;
    int column = static_cast<int>((point.x - g_grid.base.x) / grid.spacingX);
    int row = static_cast<int>((point.y - g_grid.base.y) / grid.spacingY);
    if (column == g_grid.lastColumn && row == g_grid.lastRow) return 0;
    if (!UpdateGridDisplay(point)) {
        keybd_event(VK_RETURN, 0, 0, 0);
        keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
    }
    g_grid.lastColumn = column;
    g_grid.lastRow = row;
    return 0;
}

int GetPointWithGrid(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& point) {
    if (!GetGridBlock()) return 0;
    if (!readSettings()) {
        forgetReference();
        return 0;
    }
    g_grid.lastSeenSwitch = 0;
    g_grid.base = base;
    g_grid.lastColumn = g_grid.lastRow = INT32_MIN;
    SetGridState(2);
    int status = RTERROR;
    HHOOK hook = SetWindowsHookExW(WH_MOUSE, GridMouseHook, nullptr, GetCurrentThreadId());
    if (hook) {
        ads_point picked;
        status = acedGetPoint(asDblArray(base), prompt, picked);
        UnhookWindowsHookEx(hook);
        if (status == RTNORM) point = asPnt3d(picked);
    }
    SetGridState(0);
    forgetReference();
    return status == RTNORM ? 1 : 0;
}
