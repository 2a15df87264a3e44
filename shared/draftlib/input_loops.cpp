// The keyword and number input drag and the point request with a live callback.
#include "draftlib/input_loops.h"

#include <cmath>
#include <cwchar>
#include <numbers>

#include "ads/conversions.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/cursor_view.h"
#include "draftlib/drag_hooks.h"
#include "draftlib/drag_states.h"
#include "draftlib/matrix4.h"
#include "draftlib/snap_and_previews.h"
#include "draftlib/sysvar_access.h"
#include "ed/drag_gen.h"
#include "ed/virtual_view.h"
#include "ge/ads_conversions.h"
#include "lisp/lisp_engine.h"
#include "mfc/win_messages.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

constexpr const ACHAR* kDummySymbol = L"zrvwqxgrread";
constexpr double kDummyX = -10000;

struct LoopState {
    CursorCallback callback = nullptr;
    int mouseMoved = 0;
    ads_point lastPoint = {0, 0, 0};
    ads_point base = {0, 0, -1};
    POINT lastScreen = {-1, -1};
};
LoopState g_loop;

LRESULT CALLBACK TrackMouseHook(int code, WPARAM message, LPARAM) {
    if (code != HC_ACTION || !IsCursorInDrawingView()) return 0;
    KeyInputState& keys = CurrentKeyInputState();
    if (message == WM_MOUSEMOVE) g_loop.mouseMoved = 1;
    if (message == WM_RBUTTONDOWN) keys.state = 10;
    if (message == WM_LBUTTONDOWN) keys.state = 5;
    return 0;
}

int TrackSampler(ads_point point, ads_matrix matrix) {
    ads_point_set(point, g_loop.lastPoint);
    SetIdentityMatrix(matrix);
    if (!g_loop.mouseMoved) return RTNORM;
    KeyInputState& keys = CurrentKeyInputState();
    int n = keys.state + 1;
    keys.state = n;
    g_loop.mouseMoved = 0;
    if (n == 2) return RTERROR;
    if (n == 3 || n > 50) {
        keys.state = 0;
        return RTNORM;
    }
    if (n == 7 || n == 12) {
        keys.state = 2;
        return RTERROR;
    }
    return RTNORM;
}

bool isDummyLine(const ads_name name) {
    AcDbObjectId id;
    AcDbLine* line = nullptr;
    if (acdbGetObjectId(id, name) != Acad::eOk || acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) return false;
    bool ok = winEqualNoCase(line->isA()->name(), L"AcDbLine") && line->visibility() == AcDb::kInvisible &&
              std::fabs(line->startPoint().x - kDummyX) < 1e-4;
    line->close();
    return ok;
}

LRESULT CALLBACK PickMouseHook(int code, WPARAM message, LPARAM) {
    if (code != HC_ACTION || !g_loop.callback || message != WM_MOUSEMOVE || !IsCursorInDrawingView()) return 0;
    POINT cursor;
    GetCursorPos(&cursor);
    if (cursor.x == g_loop.lastScreen.x && cursor.y == g_loop.lastScreen.y) return 0;
    g_loop.lastScreen = cursor;
    ads_point world;
    hostScreenToWorld(cursor.x, cursor.y, world);
    AcGePoint3d point = asPnt3d(world), snapped;
    if (SnapPointByOsmode(point, snapped) &&
        (std::fabs(snapped.x - point.x) > 1e-5 || std::fabs(snapped.y - point.y) > 1e-5))
        point = snapped;
    int ortho = 0;
    GetSysVarInt(L"ORTHOMODE", ortho);
    if (g_loop.base[2] > -1e-5 && ortho == 1) {
        double a = acutAngle(g_loop.base, asDblArray(point));
        const double q = std::numbers::pi / 4;
        if ((a > q && a < 3 * q) || (a > 5 * q && a < 7 * q))
            point.x = g_loop.base[0];
        else
            point.y = g_loop.base[1];
    }
    ads_point p = {point.x, point.y, point.z};
    if (g_loop.callback(p) == 0) {
        keybd_event(VK_RETURN, 0, 0, 0);
        keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
    }
    return 0;
}

}  // namespace

int GetTrackDummySet(ads_name selection) {
    resbuf* value = nullptr;
    if (acedGetSym(kDummySymbol, &value) == RTNORM && value && value->restype == RTENAME &&
        isDummyLine(value->resval.rlname)) {
        int status = acedSSAdd(value->resval.rlname, nullptr, selection);
        acutRelRb(value);
        return status == RTNORM ? 1 : 0;
    }
    acutRelRb(value);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    if (!space) return 0;
    auto* line = new AcDbLine(AcGePoint3d(kDummyX, 0, 0), AcGePoint3d(kDummyX, 1e-6, 0));
    line->setVisibility(AcDb::kInvisible);
    AcDbObjectId id;
    Acad::ErrorStatus es = space->appendAcDbEntity(id, line);
    space->close();
    if (es != Acad::eOk) {
        delete line;
        return 0;
    }
    line->close();
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return 0;
    resbuf* stored = acutBuildList(RTENAME, name, 0);
    acedPutSym(kDummySymbol, stored);
    acutRelRb(stored);
    return acedSSAdd(name, nullptr, selection) == RTNORM ? 1 : 0;
}

int TrackCursorWithCallback(const ACHAR* prompt, CursorCallback callback, ACHAR* buffer, const ACHAR* keywords) {
    if (!callback) return 0;
    g_loop = LoopState();
    g_loop.callback = callback;
    KeyInputState& keys = CurrentKeyInputState();
    keys = KeyInputState();
    if (buffer) {
        acedInitGet(128, nullptr);
        buffer[0] = 0;
        keys.buffer = buffer;
        keys.keywords = keywords;
    }
    ads_name dummy;
    if (!GetTrackDummySet(dummy)) return 0;
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE, TrackMouseHook, nullptr, GetCurrentThreadId());
    HHOOK keyboard = SetWindowsHookExW(WH_KEYBOARD, KeyInputHook, nullptr, GetCurrentThreadId());
    if (prompt) acutPrintf(L"\n%s:", prompt);
    int r = RTCAN;
    bool first = true;
    do {
        keys.state = 0;
        if (!first && callback(g_loop.lastPoint) == 0) break;
        first = false;
        if (keys.keywords) acedInitGet(128, keys.keywords);
        ads_point at;
        r = acedDragGen(dummy, nullptr, 0, TrackSampler, at);
        if (r == RTNORM) ads_point_set(at, g_loop.lastPoint);
    } while (r == RTCAN && keys.state == 2);
    if (mouse) UnhookWindowsHookEx(mouse);
    if (keyboard) UnhookWindowsHookEx(keyboard);
    if (buffer) buffer[keys.length] = 0;
    acedSSFree(dummy);
    int c = keys.state;
    if (r == RTNORM && c != 10 && c != 11) {
        if (callback(g_loop.lastPoint) == 0) {
            keys.state = 0;
            c = 0;
            r = RTCAN;
        } else {
            c = keys.state;
        }
    }
    g_loop.callback = nullptr;
    keys = KeyInputState();
    if (buffer && c >= 10 && c <= 19) return 2;
    return r == RTNORM || (c >= 4 && c <= 8) ? 1 : 0;
}

int GetPointWithCallback(const ads_point base, const ACHAR* prompt, CursorCallback callback) {
    if (!callback) return 0;
    g_loop = LoopState();
    g_loop.callback = callback;
    if (base) ads_point_set(base, g_loop.base);
    HHOOK mouse = SetWindowsHookExW(WH_MOUSE, PickMouseHook, nullptr, GetCurrentThreadId());
    if (!mouse) return 0;
    ads_point picked;
    int r = acedGetPoint(base, prompt, picked);
    UnhookWindowsHookEx(mouse);
    if (r == RTNORM) callback(picked);
    g_loop.callback = nullptr;
    return r == RTNORM ? 1 : 0;
}
