// The typed-number commands and the plain leader balloons.
#include "partlist/balloons/balloon_number_placement.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/array_texts.h"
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
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/player_layers.h"

namespace {

constexpr const wchar_t* kSection = L"DimDoRev";

}  // namespace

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

int ZrvVHXH1() {
    const PlacementFrame choice = PickPlacementFrame(kDrawFramePrompt);
    if (choice.status != RTNORM) return choice.status;
    return PlaceBalloonsByNumber(1, L"绘制序号", choice.minimum, choice.maximum, choice.frame);
}

int ZrvVHCRXH1() {
    const PlacementFrame choice = PickPlacementFrame(kInsertFramePrompt);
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
            acutPrintf(L"%s", kPlacementLoadError);
            acutRelRb(result);
            break;
        }
        status = result && result->restype == RTSHORT ? static_cast<int>(result->resval.rint) : static_cast<int>(RTNONE);
        acutRelRb(result);
    }
    EndLispCommand();
    return RTNORM;
}

