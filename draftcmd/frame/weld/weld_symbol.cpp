/*
 * Runs one interactive command from the questions for scale and text height to a finished weld
 * symbol in the drawing. The chosen library drawing is inserted loose at the origin, packed into
 * an anonymous block, edited through EditWeldText and moved along with a leader. It is then
 * exploded and packed again together with the leader and arrowhead. The steps find their entities
 * by position in the drawing: whatever was added after the mark taken at the start belongs to the
 * symbol, and the last entity is the newest block. Nothing unrelated may therefore be drawn
 * between these steps.
 */
#include "draftcmd/frame/weld/weld_symbol.h"

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "base/format.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/tools/small_routines.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

// The picture the user chooses through the outside function; empty when none.
std::wstring ChoosePicture(const std::wstring& listPath) {
    // The list opens with the function's name, followed by its four arguments: title, list path,
    // an empty text and 0. The closing 0 ends the list for acutBuildList.
    resbuf* call = acutBuildList(RTSTR, L"ZRV_SelectPicByIndex", RTSTR, L"常用焊接", RTSTR, listPath.c_str(), RTSTR, L"",
                                 RTSHORT, 0, 0);
    resbuf* result = nullptr;
    const int status = acedInvoke(call, &result);
    acutRelRb(call);
    std::wstring name;
    // A failed call and a missing choice both leave the name empty, which the command takes as
    // nothing to place; only the messages differ.
    if (status != RTNORM) {
        acutPrintf(L"\n程序ZRV_SelectPicByIndex没有正确执行.");
        acedAlert(L"\n程序ZRV_SelectPicByIndex没有正确执行.");
    } else if (result && result->restype == RTSTR && result->resval.rstring) {
        name = result->resval.rstring;
    } else {
        acedAlert(L"没有选择焊接标注类型.");
    }
    acutRelRb(result);
    return name;
}

// Only a bare name of a drawing that exists in the library folder is inserted: the
// answer comes from outside and must not lead elsewhere.
bool IsWeldDrawing(const std::wstring& root, const std::wstring& name) {
    // Separators and the dot names are turned away before the disk is asked: "../1" fails here,
    // while "9" passes and is refused below if no 9.dwg exists.
    if (name.empty() || name == L"." || name == L".." || name.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos)
        return false;
    std::wstring folder = root + L"/base/kvweld/";
    for (wchar_t& c : folder)
        if (c == L'\\') c = L'/';
    // With the error code a folder that cannot be read gives false instead of an exception, which
    // would otherwise leave the command without its EndLispCommand.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / (name + L".dwg"), error);
}

AcGePoint3d Point(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// Rewrites one point group of an entity, here 11 for the leader's end and 10 for the block's
// position. An entity that cannot be read or lacks the group is left as it is.
void SetItemPoint(const ads_name entity, int code, const AcGePoint3d& to) {
    EntityData data(entity);
    resbuf* item = data ? data.item(code) : nullptr;
    if (!item) return;
    StoreItemPoint(item, to);
    data.write();
}

// The object snap is resumed for this one pick and ended before the result is looked at, so a
// cancelled pick ends it too.
bool PickWithSnap(const double* base, const wchar_t* prompt, ads_point p) {
    ResumeOsnap();
    const int rc = acedGetPoint(base, prompt, p);
    EndResumeOsnap();
    return rc == RTNORM;
}

// The weld block follows each mark point; the leader runs from the arrow start to the
// last one. False when no arrow start was given (the symbol is erased).
bool PlaceWithLeader(const ads_name weld, double e, double f, double scale, ads_point start) {
    if (!PickWithSnap(nullptr, L"\n点取箭头线起点:", start)) {
        acdbEntDel(weld);
        return false;
    }
    // With ortho on, the picks would be held to the axes and the leader could not slope.
    acedCommandS(RTSTR, L"._ortho", RTSTR, L"off", RTNONE);
    ads_name leader = {0, 0};
    bool drawn = false;
    ads_point q, last = {start[0], start[1], start[2]};
    // Enter and cancel both end the loop, and the last accepted point stands.
    while (PickWithSnap(start, L"\n点取标注点, 回车退出:", q)) {
        // The symbol extends to the right of its position, so left of the arrow it is shifted by
        // its length to end at the picked point. With the start at x 100 and e 25, a pick at 130
        // gives 130 and a pick at 70 gives 45.
        AcGePoint3d position = q[0] > start[0] ? Point(q) : AcGePoint3d(q[0] - e, q[1], q[2]);
        position.y += f;
        if (!drawn) {
            SetBaseLayerColor(L"细实线层");
            SetSysVarString(L"CELTYPE", L"Continuous");
            // The _non before each point keeps a running object snap from pulling it away from the
            // picked place.
            acedCommandS(RTSTR, L"._line", RTSTR, L"_non", RT3DPOINT, start, RTSTR, L"_non", RT3DPOINT, q, RTSTR, L"",
                         RTNONE);
            acdbEntLast(leader);
            drawn = true;
        } else {
            SetItemPoint(leader, 11, Point(q));
        }
        SetItemPoint(weld, 10, position);
        for (int k = 0; k < 3; ++k) last[k] = q[k];
    }
    // Without a mark point there is no leader and so no direction for an arrowhead.
    if (drawn) {
        CmdColorFromVar(L"DIMCLRE");
        double size = 2.5;
        GetSysVarReal(L"DIMASZ", size);
        // The arrowhead points along the line to the last mark point: from (100,50) to (130,70)
        // the angle is atan2(20,30), about 33.7 degrees.
        CmdArrowPline(start, size * scale, std::atan2(last[1] - start[1], last[0] - start[0]));
    }
    return true;
}

void PlaceWeld(const std::wstring& root, const std::wstring& name, double height, double scale) {
    ads_name mark;
    MarkLastEntity(mark);
    // The asterisk makes INSERT bring in the drawing's entities loose instead of as a reference.
    // It is cut off again below, where the path names the picture.
    const std::wstring block = hostFormatC(L"*%s\\base\\kvweld\\%s", root.c_str(), name.c_str());
    const ads_point origin = {0, 0, 0};
    acedCommandS(RTSTR, L"._INSERT", RTSTR, block.c_str(), RT3DPOINT, origin, RTREAL, height, RTREAL, 0.0, RTNONE);
    ads_name loose;
    SelectEntitiesAfter(mark, loose);
    int32_t count = 0;
    acedSSLength(loose, &count);
    const bool made = count > 0 && MakeAnonymousBlock(loose);
    EraseSelSet(loose);  // frees the set too
    ads_name weld;
    // Directly after the packing the last entity is the new reference; drawing anything in between
    // would hand a wrong entity to the dialog.
    if (!made || acdbEntLast(weld) != RTNORM) return;
    acdbEntUpd(weld);
    double e = 0, f = 0;
    if (!EditWeldText(weld, e, f, block.substr(1).c_str())) {
        acdbEntDel(weld);
        return;
    }
    ads_point start;
    if (!PlaceWithLeader(weld, e, f, scale, start)) return;
    acedCommandS(RTSTR, L"._color", RTSTR, L"BYLAYER", RTNONE);
    // Exploding first puts the weld's parts beside the leader and arrowhead, so the second packing
    // gives one flat block rather than a block within a block.
    ExplodeAnonymousReference(weld);
    ads_name parts;
    SelectEntitiesAfter(mark, parts);
    const bool madeAgain = MakeAnonymousBlock(parts);
    EraseSelSet(parts);  // frees the set too
    ads_name symbol;
    if (!madeAgain || acdbEntLast(symbol) != RTNORM) return;
    acdbEntUpd(symbol);
    // The arrow start becomes the base point, so the finished symbol is gripped and inserted by
    // its tip.
    SetInsertBasePoint2d(symbol, start);
}

}  // namespace

int InsertCommonWeldSymbol() {
    BeginLispCommand();
    SetBaseLayer(L"标注层");
    ACHAR root[kKitPathSize];
    if (GetInstallRootKit(root)) {
        const double scale = GetDrawingScaleAsk();
        double height = 3.5;
        GetSysVarReal(L"DIMTXT", height);
        // Bits 2 and 4 refuse zero and negative heights for the next question only. Enter is not
        // RTNORM and keeps the DIMTXT value, or 3.5 if that could not be read.
        acedInitGet(2 + 4, nullptr);
        double typed = 0;
        if (acedGetReal(hostFormatC(L"\n请输入文字高度<%f>:", height).c_str(), &typed) == RTNORM) height = typed;
        const std::wstring name = ChoosePicture(hostFormatC(L"%s\\base\\kvweld\\hjbz", root));
        if (!name.empty()) {
            // The height is also the insertion's scale factor, multiplied by the drawing scale:
            // 2.5 at scale 2 inserts the library drawing at 5.
            if (IsWeldDrawing(root, name)) PlaceWeld(root, name, height * scale, scale);
            else acutPrintf(L"\n焊接符号不存在。");
        }
    }
    EndLispCommand();
    acedRetVoid();
    return RTNORM;
}
