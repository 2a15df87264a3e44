// A drawing pass of a panel project (see project_drawings.h).
#include "draftcmd/projects/project_drawings.h"

#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/project_paths.h"
#include "draftcmd/tools/duplicate_removal.h"
#include "draftlib/profile_settings.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "win/file_system.h"

using namespace curtainwall;

namespace curtainwall {

namespace {

// Finds the current panel project through a pointer file and runs drawing commands on the settings
// kept in that project. The type switches write the drawing type to the project file, and
// ZrvSaveAs_LSP later reads it back to choose the file name. The commands share no variables; the
// project file and the open drawing are what link them. Target paths built from the settings go
// through AcceptProjectPath before the drawing is changed or saved.
constexpr const wchar_t* kPointerFile = L"\\Base\\2017\\ShengChengTuZhi\\1.txt";
constexpr const wchar_t* kSection = L"1#";
constexpr const wchar_t* kBaseLayer = L"QDN_BASE";

CString Key(const std::wstring& project, const wchar_t* key) {
    CString value;
    ReadProfileString(project.c_str(), kSection, key, value);
    return value;
}

// Every entity of the drawing whose group of the code holds the text (case ignored).
std::vector<std::array<int64_t, 2>> EntitiesWhere(int code, const wchar_t* text) {
    // The names are gathered in full before the caller acts, so exploding or erasing cannot
    // disturb the walk. The code must be one whose value is a string, such as 0 or 8, because the
    // value is compared as text.
    std::vector<std::array<int64_t, 2>> found;
    ads_name all;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, all) != RTNORM) return found;
    int32_t length = 0;
    acedSSLength(all, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(all, i, entity) != RTNORM) continue;
        resbuf* data = acdbEntGet(entity);
        for (const resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == code && rb->resval.rstring && CString(rb->resval.rstring).CompareNoCase(text) == 0) {
                found.push_back({entity[0], entity[1]});
                // One match is enough; going on could list the same entity twice.
                break;
            }
        acutRelRb(data);
    }
    acedSSFree(all);
    return found;
}

// Erases what lies on the construction layer.
void EraseBaseLayer() {
    ads_name erase;
    acedSSAdd(nullptr, nullptr, erase);
    for (const auto& entity : EntitiesWhere(8, kBaseLayer)) acedSSAdd(entity.data(), erase, erase);
    EraseSelSet(erase);
}

// SAVEAS in the default format; a target that exists is replaced.
void SaveDrawingAs(const CString& target) {
    ACHAR found[2048];
    // SAVEAS asks about replacing only when the target exists, so the extra "Y" is sent only then.
    if (acedFindFile(target.GetString(), found, 2048) == RTNORM)
        acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, target.GetString(), RTSTR, L"Y", RTNONE);
    else
        acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, target.GetString(), RTNONE);
}

int WriteDrawingType(int type) {
    const std::wstring project = CurrentProjectFile();
    if (project.empty()) return RTNORM;
    // The existence of the project file is not asked for here, unlike in the saves, which start
    // from ExistingProjectFile.
    WriteProfileInt(project.c_str(), kSection, L"HuiTuLeiXing", type);
    return RTNORM;
}

void InsertDrawing(const CString& path, const ads_point at, double scale) {
    // The answers follow the order of INSERT's prompts: name, point, X scale, Y scale, rotation.
    acedCommandS(RTSTR, L"INSERT", RTSTR, path.GetString(), RT3DPOINT, at, RTREAL, scale, RTREAL, scale, RTREAL, 0.0,
                 RTNONE);
    // ViewWidth relies on this zoom: it makes the view fit the drawing, so the view's width stands
    // for the drawing's.
    acedCommandS(RTSTR, L"ZOOM", RTSTR, L"E", RTNONE);
}

// The width of the view: SCREENSIZE's width over its height, times VIEWSIZE.
double ViewWidth() {
    resbuf size, screen;
    if (acedGetVar(L"VIEWSIZE", &size) != RTNORM || acedGetVar(L"SCREENSIZE", &screen) != RTNORM) return 0;
    // For a screen of 1600 by 800 and a view 300 high this gives 1600 / 800 * 300 = 600. A screen
    // height of 0 gives 0.
    return screen.resval.rpoint[1] != 0 ? screen.resval.rpoint[0] / screen.resval.rpoint[1] * size.resval.rreal : 0;
}

}  // namespace

std::wstring CurrentProjectFile() {
    const std::wstring pointer = InstallPath(kPointerFile);
    if (pointer.empty()) return {};
    const std::vector<CString> lines = ReadLines(pointer.c_str());
    if (lines.empty()) return {};
    const std::wstring project = InstallPath(lines.front().GetString());
    // A refused path becomes an empty string, so callers need one test for every kind of failure.
    return AcceptProjectPath(project.c_str()) ? project : std::wstring();
}

std::wstring ExistingProjectFile() {
    const std::wstring project = CurrentProjectFile();
    // An empty path passes straight through, which keeps the message below for an accepted path
    // without a file.
    if (project.empty() || winIsFile(project)) return project;
    acutPrintf(L"\n找不到工程文件%s。", project.c_str());
    return {};
}

int ExplodeAllInserts() {
    // The list is fixed before the first explosion. References that an explosion sets free are not
    // in it and wait for the next call.
    for (const auto& reference : EntitiesWhere(0, L"INSERT"))
        acedCommandS(RTSTR, L"explode", RTENAME, reference.data(), RTNONE);
    return RTNORM;
}

}  // namespace curtainwall

// ZrvSaveAs_LSP maps 1 to the SanShiTuName file, 2 to ZhanKaiName and 3 to TaoLiaoName; 0 adds no
// name to the order path.
int HuiTuLeiXing0_LSP() { return WriteDrawingType(0); }
int HuiTuLeiXing1_LSP() { return WriteDrawingType(1); }
int HuiTuLeiXing2_LSP() { return WriteDrawingType(2); }
int HuiTuLeiXing3_LSP() { return WriteDrawingType(3); }

int erasedrawing_LSP() {
    ads_name all;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, all) != RTNORM) return RTNORM;
    EraseSelSet(all);
    return RTNORM;
}

int ZrvSaveAs_LSP() {
    const std::wstring project = ExistingProjectFile();
    if (project.empty()) return RTNORM;
    const CString type = Key(project, L"HuiTuLeiXing"), threeView = Key(project, L"SanShiTuName"),
                  development = Key(project, L"ZhanKaiName"), nesting = Key(project, L"TaoLiaoName"),
                  order = Key(project, L"OrderPath");
    // All five values must be filled, even those the type does not use: type 2 with an empty
    // TaoLiaoName saves nothing.
    for (const CString* value : {&type, &threeView, &development, &nesting, &order})
        if (value->IsEmpty()) return RTNORM;
    CString target = order;
    if (type == L"1")
        target += L"\\" + threeView + L".dwg";
    else if (type == L"2")
        target += L"\\" + development + L".dwg";
    else if (type == L"3")
        target += L"\\" + nesting + L".dwg";
    // Checked before the flattening, so a refused target leaves the drawing as it was.
    if (!AcceptProjectPath(target)) return RTNORM;
    if (type == L"3") {
        acedCommandS(RTSTR, L"-LAYER", RTSTR, L"T", RTSTR, kBaseLayer, RTSTR, L"ON", RTSTR, kBaseLayer, RTSTR, L"",
                     RTNONE);
        for (int pass = 0; pass < 5; ++pass) ExplodeAllInserts();
        // Erasing has to follow the explosions, since lines of this layer held inside blocks
        // become entities of the drawing only then.
        EraseBaseLayer();
        for (int pass = 0; pass < 5; ++pass) CFX();
    }
    SaveDrawingAs(target);
    return RTNORM;
}

int ZrvSaveAs_1_LSP() {
    BeginLispCommand();
    const std::wstring project = ExistingProjectFile();
    const CString board = project.empty() ? CString() : Key(project, L"KanBanName");
    const CString order = board.IsEmpty() ? CString() : Key(project, L"OrderPath");
    const CString target = order + L"\\" + board + L".dwg";
    // Both keys and the path are settled before anything is erased, and every way through still
    // reaches EndLispCommand.
    if (!order.IsEmpty() && AcceptProjectPath(target)) {
        EraseBaseLayer();
        SaveDrawingAs(target);
    }
    EndLispCommand();
    return RTNORM;
}

int CRTX_LSP() {
    const std::wstring project = ExistingProjectFile();
    if (project.empty()) return RTNORM;
    const CString order = Key(project, L"OrderPath");
    // The names are joined to the order path as they stand, so the settings must supply the
    // separator and the extension: "...order/" and "SST.dwg".
    const CString threeView = order + Key(project, L"SanShiTuName"), development = order + Key(project, L"ZhanKaiName"),
                  board = order + Key(project, L"KanBanTuName");
    for (const CString* path : {&threeView, &development, &board})
        if (!AcceptProjectPath(*path)) return RTNORM;
    const ads_point origin = {0, 0, 0};
    InsertDrawing(threeView, origin, 1.0);
    // The three-view drawing leaves the drawing while the development drawing is measured.
    ads_name first;
    const bool haveFirst = acedSSGet(L"A", nullptr, nullptr, nullptr, first) == RTNORM;
    if (haveFirst) DeleteSelSetEntities(first);
    // Deleting the entities does not move the view, so this still measures the zoom made for the
    // three-view drawing.
    const double firstWidth = ViewWidth();
    InsertDrawing(development, origin, 1.0);
    ads_name second;
    if (acedSSGet(L"A", nullptr, nullptr, nullptr, second) == RTNORM) {
        const double secondWidth = ViewWidth();
        // The first insertion at scale 1 serves only for measuring and goes before the final one.
        EraseSelSet(second);
        // Views 300 and 150 wide give a scale of 2; a width of 0 falls back to 1.
        const double scale = secondWidth != 0 ? firstWidth / secondWidth : 1.0;
        // Deleting an already deleted entity brings it back, so this second call on the same set
        // restores the three-view drawing.
        if (haveFirst) DeleteSelSetEntities(first);
        const ads_point right = {0.67 * firstWidth, 0, 0};
        InsertDrawing(development, right, scale);
    } else if (haveFirst) {
        DeleteSelSetEntities(first);
    }
    // The set is needed for both the removal and the return, so it is freed only here.
    if (haveFirst) acedSSFree(first);
    SaveDrawingAs(board);
    return RTNORM;
}
