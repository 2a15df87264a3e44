// The placement commands around the shared loop.
#include "partlist/balloons/balloon_placement_commands.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/ucs_scale_kit.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_placement_core.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/player_layers.h"
#include "partlist/model/balloon_record.h"

namespace {

constexpr const wchar_t* kSection = L"DimDoRev";
constexpr const wchar_t* kLayerDrawPrompt = L"\n当前图中有多个图框，请点取要绘制序号标注的图框内任意一点:";

// The dialog values of a run, as the dialog leaves them.
void TakeDialogValues(PlacementRun& run, const BalloonDialogRun& dialog) {
    run.values = dialog.values;
    run.itemsPerBalloon = dialog.itemsLessOne + 1;
}

int PlaceWithDialog(PlacementVariant variant, int mode, const CString& caption, const AcDbObjectIdArray& picked,
                    const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, const ads_name frame) {
    PartlistResourceScope resources;
    PlacementRun run;
    run.variant = variant;
    run.mode = mode;
    run.windowMin = windowMin;
    run.windowMax = windowMax;
    const bool rb = variant == PlacementVariant::RB;
    // The RB commands work at the current drawing scale, asked after the dialog.
    SetUpPlacementFrame(run, frame, rb ? FrameScale::Later : FrameScale::FromFrame);
    BalloonDialogRun dialog;
    dialog.rb = rb;
    dialog.mode = mode;
    dialog.caption = caption;
    dialog.picked = picked;
    dialog.windowMin = windowMin;
    dialog.windowMax = windowMax;
    if (rb)
        CollectBalloonClassesRB(windowMin, windowMax, dialog.classNames, dialog.tableNames, dialog.fixedTables);
    else
        CollectBalloonClasses(windowMin, windowMax, dialog.classNames, dialog.tableNames, dialog.fixedTables);
    if (Seams().balloonDialog(dialog) != IDOK) return RTNONE;
    TakeDialogValues(run, dialog);
    if (rb) run.drawingScale = GetDrawingScaleAsk();
    if (!rb) WriteProfileString(BalloonSettingsFile(), kSection, L"iArrayDirection", L"-1");
    const BalloonSettings& v = run.values;
    run.runItemCount = v.showNumbers && v.startNumber < v.nextFreeNumber ? 1 : run.itemsPerBalloon;
    ApplyStyleForcing(run);
    if (run.runItemCount == 0) return RTNONE;
    if (rb && v.className.CompareNoCase(L"借用件") == 0) {
        WriteProfileString(BalloonSettingsFile(), kSection, L"ClassName", v.className);
        WriteProfileString(BalloonSettingsFile(), kSection, L"TableName", v.tableName);
        WriteProfileInt(BalloonSettingsFile(), kSection, L"iDoRevStyle", 7);
    }
    return RunPlacementLoop(run, !rb);
}

// The balloons a restyle command works on: the selection's balloons.
int RestyleCommand(PlacementVariant variant) {
    acutPrintf(L"\n请选择要修改样式的序号标注:");
    resbuf* filter = acutBuildList(1, L"_ZRV_REG_DOREV", 0);
    AcDbObjectIdArray selected, balloons;
    const int status = SelectIds(nullptr, filter, selected);
    acutRelRb(filter);
    if (status != RTNORM) return status;
    for (int i = 0; i < selected.length(); ++i)
        if (IsBalloonEntity(selected[i]) == RTNORM) balloons.append(selected[i]);
    if (balloons.isEmpty()) return status;
    const ads_name none = {0, 0};
    const AcGePoint3d origin;
    return variant == PlacementVariant::RB ? PlaceBalloonsRB(3, L"修改序号标注样式", balloons, origin, origin, none)
                                           : PlaceBalloons(3, L"修改序号标注样式", balloons, origin, origin, none);
}

int FramedCommand(PlacementVariant variant, const wchar_t* prompt, const wchar_t* caption, int mode) {
    const PlacementFrame choice = PickPlacementFrame(prompt);
    if (choice.status != RTNORM) return choice.status;
    const AcDbObjectIdArray none;
    return variant == PlacementVariant::RB
               ? PlaceBalloonsRB(mode, caption, none, choice.minimum, choice.maximum, choice.frame)
               : PlaceBalloons(mode, caption, none, choice.minimum, choice.maximum, choice.frame);
}

}  // namespace

int PlaceBalloons(int mode, const CString& caption, const AcDbObjectIdArray& picked, const AcGePoint3d& windowMin,
                  const AcGePoint3d& windowMax, const ads_name frame) {
    return PlaceWithDialog(PlacementVariant::Dialog, mode, caption, picked, windowMin, windowMax, frame);
}

int PlaceBalloonsRB(int mode, const CString& caption, const AcDbObjectIdArray& picked, const AcGePoint3d& windowMin,
                    const AcGePoint3d& windowMax, const ads_name frame) {
    return PlaceWithDialog(PlacementVariant::RB, mode, caption, picked, windowMin, windowMax, frame);
}

int ZrvVHXH() { return FramedCommand(PlacementVariant::Dialog, kDrawFramePrompt, L"绘制、插入序号", 0); }

int ZrvVHHZXH() {
    const PlacementFrame choice = PickPlacementFrame(kLayerDrawPrompt);
    if (choice.status != RTNORM) return choice.status;
    CString layer;
    GetSysVarString(L"CLAYER", layer);
    CreateLayerFromPlayerDat(L"序号层");
    const int status = PlaceBalloons(1, L"绘制序号", AcDbObjectIdArray(), choice.minimum, choice.maximum, choice.frame);
    SetSysVarString(L"CLAYER", layer);
    return status;
}

int ZrvVHCRXH() { return FramedCommand(PlacementVariant::Dialog, kInsertFramePrompt, L"插入序号", 2); }
int ZrvVHXGXHYS() { return RestyleCommand(PlacementVariant::Dialog); }

int ZrvRBXH() { return FramedCommand(PlacementVariant::RB, kDrawFramePrompt, L"绘制、插入序号", 0); }
int ZrvRBHZXH() { return FramedCommand(PlacementVariant::RB, kLayerDrawPrompt, L"绘制序号", 1); }
int ZrvRBCRXH() { return FramedCommand(PlacementVariant::RB, kInsertFramePrompt, L"插入序号", 2); }
int ZrvRBXGXHYS() { return RestyleCommand(PlacementVariant::RB); }

int ZrvRBCloseDoRev() {
    for (;;) {
        ads_name main;
        ads_point at;
        if (acedEntSel(L"\n请点取主序号标注<回车退出>:", main, at) != RTNORM) return RTNORM;
        DoRevParam block;
        if (ReadDoRevEntData(main, block) != RTNORM) continue;
        ads_name attached;
        ads_point attachedAt;
        while (acedEntSel(L"\n请点取要连接的标准件或外购件序号标注<回车退出>:", attached, attachedAt) == RTNORM) {
            DoRevParam other;
            if (ReadDoRevEntData(attached, other) != RTNORM) continue;
            if (other.iDoRevStyle != 5 && other.iDoRevStyle != 6) continue;
            // The pick point goes as a 2-D point, the type the attachment takes.
            resbuf* call =
                acutBuildList(RTSTR, L"zrv_CloseDoRev_RB", RTENAME, main, RTPOINT, at, RTENAME, attached, 0);
            resbuf* result = nullptr;
            acedInvoke(call, &result);
            acutRelRb(call);
            acutRelRb(result);
        }
    }
}
