/*
 * Draws a row of dimensions through picked points by driving the host's DIM1 command: the first
 * gets both origins and the line location, and each later one is a "con" that takes only its next
 * point. ChainCommand saves the settings and switches to world coordinates,
 * PickChainDimensionPoints gathers the points, location and kind, and DrawChainDimensions issues
 * the commands. Terminator variables have to be set before the dimension they belong to, so they
 * change between the commands of the dotted mode.
 */
#include "draftcmd/frame/dimtools/chain_dimensions.h"

#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/sysvar_stack_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

constexpr int kAllSnaps = 4095;

bool IsPoint(const resbuf* item) { return item && (item->restype == RTPOINT || item->restype == RT3DPOINT); }

void SetDimVariable(const wchar_t* name, const wchar_t* value) {
    acedCommandS(RTSTR, L"._dim1", RTSTR, name, RTSTR, value, RTNONE);
}

// The dot block's definition is brought into the drawing by inserting it once at the
// first point; the reference itself is not wanted.
bool LoadDotBlock(const ads_point at) {
    // Stays zero when the drawing is empty, so the first entity ever inserted still compares as
    // new.
    ads_name before = {0, 0}, after = {0, 0};
    acdbEntLast(before);
    acedCommandS(RTSTR, L"._INSERT", RTSTR, L"KVDOTARR", RTPOINT, at, RTSTR, L"", RTSTR, L"", RTSTR, L"", RTNONE);
    // An unchanged last entity means the insertion made nothing. Without this test the deletion
    // below would hit the user's own last entity.
    if (acdbEntLast(after) != RTNORM || ads_name_equal(before, after)) return false;
    acdbEntDel(after);
    return true;
}

const resbuf* NextPoint(const resbuf* item) {
    while (item && !IsPoint(item)) item = item->rbnext;
    return item;
}

}  // namespace

int DrawChainDimensions(const resbuf* points, const ads_point location, const wchar_t* kind, ChainTerminators mode) {
    if (!IsPoint(points)) {
        acutPrintf(L"\n Doesn't select point");
        return 0;
    }
    // Z is dropped here and for each later point, which keeps the whole chain in the plane z = 0.
    const ads_point p0 = {points->resval.rpoint[0], points->resval.rpoint[1], 0.0};
    if (!LoadDotBlock(p0)) return 0;
    // No step between continued dimensions keeps them on one line; the other two variables force
    // the line and the text between the extension lines even when space is short.
    SetDimVariable(L"DIMDLI", L"0.0");
    SetDimVariable(L"DIMTOFL", L"1");
    SetDimVariable(L"DIMTIX", L"1");
    const bool dots = mode == ChainTerminators::DotsBetween;
    bool first = true;
    for (const resbuf* item = NextPoint(points->rbnext); item; item = NextPoint(item->rbnext)) {
        const bool more = NextPoint(item->rbnext) != nullptr;
        const ads_point p = {item->resval.rpoint[0], item->resval.rpoint[1], 0.0};
        if (first) {
            // With only two points there is no joint, so the separate arrows stay off and the
            // single dimension keeps its ordinary ones.
            if (dots && more) {
                SetDimVariable(L"DIMSAH", L"1");
                SetDimVariable(L"DIMBLK1", L".");
                SetDimVariable(L"DIMBLK2", L"KVDOTARR");
            }
            acedCommandS(RTSTR, L"._DIM1", RTSTR, kind, RTPOINT, p0, RTPOINT, p, RTPOINT, location, RTSTR, L"", RTNONE);
            first = false;
            continue;
        }
        // For points A, B, C, D the first and second terminators are arrow and dot on AB, dot and
        // dot on BC, dot and arrow on CD; "." stands for the default arrow.
        if (dots) {
            SetDimVariable(L"DIMBLK1", L"KVDOTARR");
            SetDimVariable(L"DIMBLK2", more ? L"KVDOTARR" : L".");
        }
        acedCommandS(RTSTR, L"._DIM1", RTSTR, L"con", RTPOINT, p, RTSTR, L"", RTNONE);
    }
    // Runs in both modes. DIMDLI, DIMTOFL and DIMTIX are not put back by this function.
    SetDimVariable(L"DIMSAH", L"0");
    SetDimVariable(L"DIMBLK1", L".");
    SetDimVariable(L"DIMBLK2", L".");
    return 1;
}

void PickChainDimensionPoints(ChainTerminators mode) {
    SetBaseLayer(L"尺寸层");
    int pdmode = 0, osmode = 0;
    GetSysVarInt(L"PDMODE", pdmode);
    GetSysVarInt(L"OSMODE", osmode);
    SetSysVarInt(L"PDMODE", 3);
    SetSysVarInt(L"OSMODE", kAllSnaps);
    ads_name markers;
    acedSSAdd(nullptr, nullptr, markers);
    resbuf* chain = nullptr;
    resbuf* tail = nullptr;
    ads_point p;
    while (acedGetPoint(nullptr, L"\n选取尺寸标注位置, 回车结束选择:", p) == RTNORM) {
        // Running snaps would also act on the point handed to the command and could shift the
        // marker, so they are off while it is drawn and on again for the next pick.
        SetSysVarInt(L"OSMODE", 0);
        acedCommandS(RTSTR, L"point", RT3DPOINT, p, RTNONE);
        ads_name mark;
        if (acdbEntLast(mark) == RTNORM) acedSSAdd(mark, markers, markers);
        resbuf* item = acutNewRb(RT3DPOINT);
        for (int k = 0; k < 3; ++k) item->resval.rpoint[k] = p[k];
        (tail ? tail->rbnext : chain) = item;
        tail = item;
        SetSysVarInt(L"OSMODE", kAllSnaps);
    }
    SetSysVarInt(L"PDMODE", pdmode);
    if (chain) {
        ads_point location;
        const int rc = acedGetPoint(nullptr, L"\n点取尺寸标注位置:", location);
        SetSysVarInt(L"OSMODE", 0);
        // The markers go once the location prompt has ended, even when it was cancelled and
        // nothing will be drawn.
        EraseSelSet(markers);
        if (rc == RTNORM) {
            // Bit 128 lets the user type something other than the keywords; such text comes back
            // as it stands.
            acedInitGet(128, L"H V A");
            wchar_t answer[512] = L"";
            const int kindRc = acedGetKword(L"\n输入尺寸标注类型, 水平(H), 垂直(V), 倾斜(A)<H>:", answer);
            std::wstring kind = L"HOR";
            if (kindRc == RTNORM && answer[0]) {
                const wchar_t c = answer[0];
                // Only the first letter decides, so "vert" becomes VER, while "rot" matches none
                // and goes to the host unchanged. Enter leaves HOR.
                kind = c == L'H' || c == L'h' ? L"HOR" : c == L'V' || c == L'v' ? L"VER" : c == L'A' || c == L'a' ? L"ALI" : answer;
            }
            if (kindRc == RTNORM || kindRc == RTNONE) DrawChainDimensions(chain, location, kind.c_str(), mode);
        }
    }
    acedSSFree(markers);
    acutRelRb(chain);
    SetSysVarInt(L"OSMODE", osmode);
}

namespace {

int ChainCommand(ChainTerminators mode) {
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    PushSysVars();
    BeginUndoGroup();
    SaveUcsAndSetWorld();
    // The picking code saves and restores whatever OSMODE it finds, so the user's value, read
    // before the set-up calls, is put in place first.
    SetSysVarInt(L"OSMODE", osmode);
    PickChainDimensionPoints(mode);
    RestoreUcs();
    EndUndoGroup();
    PopSysVars();
    acedRetVoid();
    return RTNORM;
}

}  // namespace

int ZRVyzjt() { return ChainCommand(ChainTerminators::Current); }
int ZRVyzyd() { return ChainCommand(ChainTerminators::DotsBetween); }
