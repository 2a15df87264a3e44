// The placement commands around the shared loop.
#include "partlist/balloons/balloon_placement_commands.h"

#include <cstdlib>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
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
constexpr const wchar_t* kLoadError = L"程序加载错误:函数不存在!\n";
constexpr const wchar_t* kDrawPrompt = L"\n当前图中有多个图框，请点取要标注序号的图框内任意一点:";
constexpr const wchar_t* kLayerDrawPrompt = L"\n当前图中有多个图框，请点取要绘制序号标注的图框内任意一点:";
constexpr const wchar_t* kInsertPrompt = L"\n当前图中有多个图框，请点取要插入序号标注的图框内任意一点:";

struct FrameChoice {
    int status = RTNORM;
    AcGePoint3d minimum, maximum;
    ads_name frame = {0, 0};
};

FrameChoice ChooseFrame(const wchar_t* prompt) {
    FrameChoice choice;
    choice.status = PickFrameAtPoint(prompt, choice.minimum, choice.maximum, choice.frame);
    return choice;
}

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
    const FrameChoice choice = ChooseFrame(prompt);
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

int GetBalloonMaxNumber(AcDbObjectId balloon, int& number) {
    number = 0;
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, balloon, AcDb::kForRead) != Acad::eOk) return RTNONE;
    PropertyValueRecord detail;
    const bool found = entity->GetKindName().CompareNoCase(L"_ZRV_REG_DOREV") == 0 &&
                       entity->FindProperty(L"sDoRevDetail", detail);
    entity->close();
    if (found) {
        CStringArray items;
        SplitBraceFields(detail.textValue, items);
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            const int bar = items[i].Find(L'|');
            double value = 0;
            if (bar < 0 || !TextToDouble(items[i].Left(bar), value)) continue;
            const int truncated = static_cast<int>(value);
            if (truncated > number) number = truncated;
        }
    }
    return number > 0 ? static_cast<int>(RTNORM) : static_cast<int>(RTNONE);
}

int PlaceBalloonsByNumber(int mode, const CString& caption, const AcGePoint3d& windowMin,
                          const AcGePoint3d& windowMax, const ads_name frame) {
    PartlistResourceScope resources;
    PlacementRun run;
    run.variant = PlacementVariant::ByNumber;
    run.mode = mode;
    run.windowMin = windowMin;
    run.windowMax = windowMax;
    SetUpPlacementFrame(run, frame, FrameScale::FromFrame);
    CStringArray classes, tables, fixed;
    CollectBalloonClasses(windowMin, windowMax, classes, tables, fixed);
    FillBalloonParamsFromSettings(windowMin, windowMax, mode, AcDbObjectIdArray(), classes, tables, run.values);
    BalloonSettings& v = run.values;
    if (mode == 2) {
        ads_name picked;
        ads_point at;
        if (acedEntSel(L"\n选择插入新序号的序号标注<回车退出>:", picked, at) != RTNORM) return RTNONE;
        if (acdbGetObjectId(run.pickedBalloon, picked) != Acad::eOk || run.pickedBalloon.isNull()) return RTNONE;
        int largest = 0;
        if (GetBalloonMaxNumber(run.pickedBalloon, largest) != RTNORM) return RTNONE;
        v.startNumber = largest + 1;
        run.pickPoint = AcGePoint3d(at[0], at[1], at[2]);
    } else {
        CString prompt;
        prompt.Format(L"\n当前序号分类:%s,输入序号[设置序号(S)]<%d>:", v.className.GetString(), v.nextFreeNumber);
        acedInitGet(0, L"S");
        int typed = 0;
        const int answer = acedGetInt(prompt, &typed);
        if (answer == RTKWORD) {
            BalloonDialogRun dialog;
            dialog.mode = mode;
            dialog.caption = caption;
            dialog.windowMin = windowMin;
            dialog.windowMax = windowMax;
            dialog.classNames.Copy(classes);
            dialog.tableNames.Copy(tables);
            dialog.fixedTables.Copy(fixed);
            if (Seams().balloonDialog(dialog) != IDOK) return RTNONE;
            run.values = dialog.values;
        } else if (answer == RTNORM && typed > 0) {
            v.startNumber = typed;
        } else {
            v.startNumber = v.nextFreeNumber;
        }
    }
    run.runItemCount = 1;
    run.itemsPerBalloon = 1;
    ApplyStyleForcing(run);
    return RunPlacementLoop(run, true);
}

int ZrvVHXH() { return FramedCommand(PlacementVariant::Dialog, kDrawPrompt, L"绘制、插入序号", 0); }

int ZrvVHHZXH() {
    const FrameChoice choice = ChooseFrame(kLayerDrawPrompt);
    if (choice.status != RTNORM) return choice.status;
    CString layer;
    GetSysVarString(L"CLAYER", layer);
    CreateLayerFromPlayerDat(L"序号层");
    const int status = PlaceBalloons(1, L"绘制序号", AcDbObjectIdArray(), choice.minimum, choice.maximum, choice.frame);
    SetSysVarString(L"CLAYER", layer);
    return status;
}

int ZrvVHCRXH() { return FramedCommand(PlacementVariant::Dialog, kInsertPrompt, L"插入序号", 2); }
int ZrvVHXGXHYS() { return RestyleCommand(PlacementVariant::Dialog); }

int ZrvVHXH1() {
    const FrameChoice choice = ChooseFrame(kDrawPrompt);
    if (choice.status != RTNORM) return choice.status;
    return PlaceBalloonsByNumber(1, L"绘制序号", choice.minimum, choice.maximum, choice.frame);
}

int ZrvVHCRXH1() {
    const FrameChoice choice = ChooseFrame(kInsertPrompt);
    if (choice.status != RTNORM) return choice.status;
    return PlaceBalloonsByNumber(2, L"插入序号", choice.minimum, choice.maximum, choice.frame);
}

int ZrvVHXHYX() {
    const CString file = BalloonSettingsFile();
    WriteProfileString(file, kSection, L"ClassName", L"<标准>");
    WriteProfileString(file, kSection, L"TableName", L"<标准>");
    WriteProfileInt(file, kSection, L"iDoRevStyle", 1);
    WriteProfileInt(file, kSection, L"XHNums", 1);
    WriteProfileInt(file, kSection, L"iOrder", 0);
    WriteProfileInt(file, kSection, L"ArrowType", 1);
    WriteProfileString(file, kSection, L"sFlag", L"0");
    WriteProfileString(file, kSection, L"sDoRevDetail", L"{-1|0||||}");
    GetDrawingScaleAsk();
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    BeginLispCommand();
    SetSysVarInt(L"OSMODE", osmode);
    CString layer;
    GetSysVarString(L"CLAYER", layer);
    for (int status = RTNORM; status == RTNORM;) {
        CreateLayerFromPlayerDat(L"序号层");
        resbuf* call = acutBuildList(RTSTR, L"dragXHBZ", 0);
        resbuf* result = nullptr;
        const bool invoked = acedInvoke(call, &result) == RTNORM;
        acutRelRb(call);
        SetSysVarString(L"CLAYER", layer);
        if (!invoked) {
            acutPrintf(L"%s", kLoadError);
            acutRelRb(result);
            break;
        }
        status = result && result->restype == RTSHORT ? static_cast<int>(result->resval.rint) : static_cast<int>(RTNONE);
        acutRelRb(result);
    }
    EndLispCommand();
    return RTNORM;
}

int ZrvRBXH() { return FramedCommand(PlacementVariant::RB, kDrawPrompt, L"绘制、插入序号", 0); }
int ZrvRBHZXH() { return FramedCommand(PlacementVariant::RB, kLayerDrawPrompt, L"绘制序号", 1); }
int ZrvRBCRXH() { return FramedCommand(PlacementVariant::RB, kInsertPrompt, L"插入序号", 2); }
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
