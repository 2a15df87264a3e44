// The layer split: one -WBLOCK per block file, each followed by bringing the written
// objects back into the drawing.
#include "draftcmd/projects/ceramic_layer_split.h"

#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/ceramic_sheet_plan.h"
#include "draftcmd/projects/ceramic_sheet_run.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "win/case_fold.h"
#include "win/file_system.h"

using namespace ceramic;

namespace {

// Cuts the housing drawing into block files. CFTC prepares the drawing and the folder, then Split
// snapshots the entities, sorts them by type and layer and passes each group to WriteBlockFile,
// which restores what -WBLOCK erased so that the next group can use it again. The order of this
// table is fixed: a layer's position plus one is its block number, so 外形 is block 14 and 中心线 block
// 15, the numbers the sheet table refers to.
constexpr const wchar_t* kLayers[] = {L"L1-1", L"L1-2", L"L1K", L"L2",  L"L2CJ", L"L2L3K", L"L3",    L"L4",
                                      L"L4K",  L"L5",   L"L5L6K", L"L6", L"L6B", L"外形",  L"中心线"};

struct Entity {
    ads_name name;
    std::wstring type, layer;
};

std::vector<Entity> AllEntities() {
    std::vector<Entity> all;
    ads_name set;
    // "X" searches the whole drawing without asking the user; an empty drawing gives no set, so
    // there is nothing to free on this path.
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, set) != RTNORM) return all;
    int32_t length = 0;
    acedSSLength(set, &length);
    for (int32_t i = 0; i < length; ++i) {
        Entity e;
        acedSSName(set, i, e.name);
        resbuf* data = acdbEntGet(e.name);
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            // Group 0 is the entity type and group 8 its layer.
            if (rb->restype == 0 && rb->resval.rstring) e.type = rb->resval.rstring;
            if (rb->restype == 8 && rb->resval.rstring) e.layer = rb->resval.rstring;
        }
        acutRelRb(data);
        all.push_back(e);
    }
    acedSSFree(set);
    return all;
}

// Writes the entities as the block file and brings them back into the drawing.
void WriteBlockFile(const std::wstring& path, const std::vector<const Entity*>& entities) {
    ads_name set;
    // Two null arguments create an empty set, to which the loop then adds.
    acedSSAdd(nullptr, nullptr, set);
    for (const Entity* e : entities) acedSSAdd(e->name, set, set);
    const ads_point origin = {0, 0, 0};
    // The empty name asks for a block made from picked objects. Base point 0,0,0 keeps the
    // drawing's own coordinates, so the separate block files still line up when placed at one
    // point.
    acedCommandS(RTSTR, L"-WBLOCK", RTSTR, path.c_str(), RTSTR, L"", RT3DPOINT, origin, RTPICKS, set, RTSTR, L"",
                 RTNONE);
    acedSSFree(set);
    for (const Entity* e : entities) {
        resbuf* data = acdbEntGet(e->name);
        const bool present = data != nullptr;
        acutRelRb(data);
        // acdbEntDel toggles: it restores an erased entity but would erase a live one, hence the
        // check that the entity cannot be read.
        if (!present) acdbEntDel(e->name);  // an erased entity comes back
    }
}

void Split(const std::wstring& root) {
    // The groups hold pointers into this vector, so it must not change until the last file is
    // written.
    const std::vector<Entity> all = AllEntities();
    if (all.empty()) return;
    std::vector<const Entity*> whole;
    for (const Entity& e : all)
        if (!winEqualNoCase(e.type, L"DIMENSION") && !winEqualNoCase(e.type, L"MTEXT")) whole.push_back(&e);
    WriteBlockFile(root + BlockFile(16), whole);
    std::vector<std::vector<const Entity*>> byLayer(std::size(kLayers));
    for (const Entity& e : all) {
        if (winEqualNoCase(e.type, L"MTEXT")) continue;
        for (size_t n = 0; n < std::size(kLayers); ++n) {
            if (!winEqualNoCase(e.layer, kLayers[n])) continue;
            byLayer[n].push_back(&e);
            // An entity goes into one layer file at most; on a layer outside the table it is in
            // block 16 or nowhere.
            break;
        }
    }
    for (size_t n = 0; n < byLayer.size(); ++n) WriteBlockFile(root + BlockFile(static_cast<int>(n) + 1), byLayer[n]);
}

}  // namespace

int CFTC() {
    BeginLispCommand();
    // The user's snap setting is put back on both ways out, including the early return without an
    // install root.
    const short kept = lispkit::SysVarShort(L"OSMODE").value_or(0);
    lispkit::SetSysVarShort(L"OSMODE", 15359);
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) {
        lispkit::SetSysVarShort(L"OSMODE", kept);
        EndLispCommand();
        return RTNORM;
    }
    // Clearing the folder first keeps blocks of an earlier housing from standing in for layers
    // that are empty now.
    DeleteDwgFiles(std::wstring(root) + L"\\base\\2017\\block\\");
    winCreateDirectories(std::wstring(root) + kBlockFolder);
    lispkit::SetSysVarShort(L"OSMODE", kept);
    acedCommandS(RTSTR, L"MODEL", RTNONE);
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"ON", RTSTR, L"*", RTSTR, L"", RTNONE);
    Split(root);
    acedAlert(L"关闭当前图纸，请勿保存！");
    EndLispCommand();
    return RTNORM;
}
