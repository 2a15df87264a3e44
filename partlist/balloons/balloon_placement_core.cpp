// The shared placement loop of the balloon commands.
#include "partlist/balloons/balloon_placement_core.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "annocore/entity/balloon_row_linking.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/locked_class_layers.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/frame/table_layout_readers.h"
#include "db/db.h"
#include "db/tables/layer_table_record.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_merge.h"
#include "partlist/balloons/rows_with_new_balloons.h"
#include "partlist/dialogs/balloon_insert_dialog.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/player_layers.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_restack.h"

namespace {

// Where the balloon stands (the origin when it cannot be opened).
AcGePoint3d PositionOf(AcDbObjectId balloon) {
    AcGePoint3d position;
    CZRVDimEntity* made = nullptr;
    if (acdbOpenObject(made, balloon, AcDb::kForRead) == Acad::eOk) {
        position = made->GetPosition();
        made->close();
    }
    return position;
}

constexpr const wchar_t* kSection = L"DimDoRev";

struct Placed {
    bool invoked = false;
    int status = RTERROR;
    AcDbObjectId balloon;
};

int ResultStatus(const resbuf* result, int status) {
    return result && result->restype == RTSHORT ? result->resval.rint : status;
}

// Invokes a drag function on the balloon layer (when asked) and takes the new balloon.
Placed InvokeDrag(const wchar_t* function, bool onBalloonLayer) {
    CString layer;
    if (onBalloonLayer) {
        GetSysVarString(L"CLAYER", layer);
        CreateLayerFromPlayerDat(L"序号层");
    }
    const AcDbObjectId before = LastEntityId();
    resbuf* call = acutBuildList(RTSTR, function, 0);
    resbuf* result = nullptr;
    Placed placed;
    placed.invoked = acedInvoke(call, &result) == RTNORM;
    acutRelRb(call);
    if (onBalloonLayer) SetSysVarString(L"CLAYER", layer);
    if (placed.invoked) {
        placed.status = ResultStatus(result, RTNORM);
        // The RB drag names the balloon it placed or merged into.
        if (result && result->rbnext && result->rbnext->restype == RTENAME)
            acdbGetObjectId(placed.balloon, result->rbnext->resval.rlname);
        else
            placed.balloon = NewLastEntity(before, IsBalloonEntity);
    }
    acutRelRb(result);
    return placed;
}

// The typed-number insertion's balloon: made beside the pick with the number's item.
Placed InvokeCreateAtPick(const PlacementRun& run) {
    AcGePoint3d second;
    GetPolarPoint(second, run.pickPoint, 0.7853981633974483, 2.0);
    CString text;
    text.Format(L"序号=%d|代号=|名称=|材料=|数量=|单重=|总重=|备注=", run.values.startNumber);
    const ads_point p1 = {run.pickPoint.x, run.pickPoint.y, run.pickPoint.z};
    const ads_point p2 = {second.x, second.y, second.z};
    const AcDbObjectId before = LastEntityId();
    resbuf* call = acutBuildList(RTSTR, L"zrv_CreateDoRev", RT3DPOINT, p1, RT3DPOINT, p2, RTSTR,
                                 text.GetString(), 0);
    resbuf* result = nullptr;
    Placed placed;
    placed.invoked = acedInvoke(call, &result) == RTNORM;
    acutRelRb(call);
    acutRelRb(result);
    if (placed.invoked) {
        placed.status = RTNORM;
        placed.balloon = NewLastEntity(before, IsBalloonEntity);
    }
    return placed;
}

Placed PlaceOne(const PlacementRun& run) {
    switch (run.variant) {
    case PlacementVariant::RB: return InvokeDrag(L"DragXHBZ_RB", true);
    case PlacementVariant::ByNumber:
        return run.mode == 2 ? InvokeCreateAtPick(run) : InvokeDrag(L"dragXHBZ", true);
    case PlacementVariant::Dialog: break;
    }
    return InvokeDrag(L"dragXHBZ", false);
}

bool PicksStandardParts(const PlacementRun& run) {
    if (run.values.style != 5 || !run.values.standardData) return false;
    return run.variant != PlacementVariant::RB || run.values.className.CompareNoCase(L"标准件") == 0;
}

// The parts the user picks before a balloon, in picking order.
std::vector<StandardPartValues> PickStandardParts(PlacementRun& run) {
    std::vector<StandardPartValues> parts;
    const wchar_t* prompt = L"\n请选择标准件:";
    ads_name picked;
    ads_point at;
    while (acedEntSel(prompt, picked, at) == RTNORM) {
        StandardPartValues part;
        if (ReadStandardPartData(picked, part, run.takenParts) == RTNORM) {
            acutPrintf(L"  %s %s:", part.name.GetString(), part.code.GetString());
            parts.push_back(part);
        } else {
            acutPrintf(L"\n选择的实体没有国标信息。");
        }
        prompt = L"\n请选择下一个标准件<回车继续标注序号>:";
    }
    return parts;
}

// The dialog commands link a balloon of the draw modes to its rows before its row input;
// the others only in their draw mode.
bool RelinksBeforeRowInput(const PlacementRun& run) {
    return run.variant == PlacementVariant::Dialog ? run.mode <= 1 : run.mode == 1;
}

// Whether the new balloon's numbers are inserted into the class (true) or repeated;
// `cancelled` when the insert-option dialog was closed.
bool ChooseInsert(const PlacementRun& run, bool& cancelled) {
    cancelled = false;
    if (run.mode == 1) return false;
    if (run.mode == 2) return true;
    CDLGDimXHInsert dialog;
    if (dialog.DoModal() != IDOK) {
        cancelled = true;
        return false;
    }
    return dialog.m_option == 0;
}

// Takes back the balloon this loop has just made, with the balloon upkeep off. On a
// locked layer (the balloons' layer may be locked: the balloon was appended there) its
// layer is unlocked for the erase and locked again, so that the balloon is gone.
void TakeBackNewBalloon(AcDbObjectId balloon) {
    AcDbObjectId layerId;
    AcDbEntity* made = nullptr;
    if (acdbOpenObject(made, balloon, AcDb::kForRead) != Acad::eOk) return;
    layerId = made->layerId();
    made->close();
    AcDbLayerTableRecord* layer = nullptr;
    bool unlocked = false;
    if (acdbOpenObject(layer, layerId, AcDb::kForWrite) == Acad::eOk) {
        if (layer->isLocked()) {
            layer->setIsLocked(false);
            unlocked = true;
        }
        layer->close();
    }
    SetBalloonUpdateFlag(0);
    if (acdbOpenObject(made, balloon, AcDb::kForWrite) == Acad::eOk) {
        made->erase();
        made->close();
    }
    SetBalloonUpdateFlag(1);
    if (unlocked && acdbOpenObject(layer, layerId, AcDb::kForWrite) == Acad::eOk) {
        layer->setIsLocked(true);
        layer->close();
    }
}

}  // namespace

PlacementFrame PickPlacementFrame(const wchar_t* prompt) {
    PlacementFrame choice;
    choice.status = PickFrameAtPoint(prompt, choice.minimum, choice.maximum, choice.frame);
    return choice;
}

CString StandardPartDetail(const StandardPartValues& part) {
    CString detail;
    const struct {
        const wchar_t* key;
        const CString& value;
    } pairs[] = {{L"[名称]=", part.name}, {L"[代号]=", part.code}, {L"[数量]=", part.quantity},
                 {L"[单重]=", part.unitWeight}};
    for (const auto& pair : pairs) {
        if (pair.value.IsEmpty()) continue;
        if (!detail.IsEmpty()) detail += L"@@";
        detail += pair.key + pair.value;
    }
    return detail;
}

CString ComposeBalloonItem(PlacementVariant variant, const BalloonSettings& v, int number, int flag,
                           const CString& detail) {
    const bool shown = v.showNumbers != 0;
    CString upper, lower;
    bool fixedTexts = true;
    if (variant == PlacementVariant::RB) {
        if (v.style == 5 && v.className.CompareNoCase(L"外购件") == 0) {
            upper = shown ? L"=[规格] " : L"=[规格]";
            lower = L"=[型号]";
        } else if (v.style == 5) {
            upper = L"=[名称] ([数量])";
            lower = L"=[代号]";
        } else if (v.className.CompareNoCase(L"借用件") == 0) {
            upper = L"=[编号]";
            lower = L"=[借用产品代号]";
        } else {
            fixedTexts = false;
        }
    } else if (v.style == 5) {
        upper = L"=[数量]" + v.separator + L"[名称]";
        lower = L"=[代号]";
    } else {
        fixedTexts = false;
    }
    if (!fixedTexts && v.prefixSuffix) {
        upper = v.prefix;
        lower = v.suffix;
    }
    CString item;
    item.Format(L"{%s%d|%d|%s|%s|%s|}", shown ? L"" : L"-", number, flag, upper.GetString(), lower.GetString(),
                detail.GetString());
    return item;
}

void ApplyStyleForcing(PlacementRun& run) {
    if (run.values.style == 5) {
        run.standardFlag = 1;
        run.values.standardData = 1;
        run.values.fillDetail = 1;
    } else {
        run.standardFlag = 0;
        run.values.standardData = 0;
    }
}

void SetUpPlacementFrame(PlacementRun& run, const ads_name frame, FrameScale scale) {
    run.hasFrame = frame[0] != 0 || frame[1] != 0;
    run.frameId = AcDbObjectId();
    if (run.hasFrame) acdbGetObjectId(run.frameId, frame);
    run.defaultLayout = run.frameId.isNull() ? 0 : HasDefaultTableLayout(run.frameId);
    if (scale == FrameScale::Later) return;
    if (!run.frameId.isNull()) {
        run.drawingScale = GetFrameScale(run.frameId);
        SetDrawingScale(run.drawingScale);
    } else {
        run.drawingScale = GetDrawingScaleAsk();
    }
}

int RunPlacementLoop(PlacementRun& run, bool borderStyle) {
    BalloonSettings& v = run.values;
    // Placing in a frame whose balloons or list of the class, or the rows' layer, are
    // locked is refused before anything is drawn: the balloon could not stay, and its layer
    // would be made for nothing. A balloon placed outside the frame is checked again below.
    const AcGePoint3d centre((run.windowMin.x + run.windowMax.x) / 2, (run.windowMin.y + run.windowMax.y) / 2, 0);
    if (run.hasFrame &&
        (RefusedForLockedLayer(centre, v.className) || RefusedForLockedLayerNamed(PlayerLayerName(L"明细表层"))))
        return RTNORM;
    const CString file = BalloonSettingsFile();
    WriteProfileString(file, kSection, L"ClassName", v.className);
    WriteProfileString(file, kSection, L"TableName", v.tableName);
    RowsWithNewBalloons rows;
    rows.BeforeLoop(run.windowMin, run.windowMax, v.className);
    RowPlacementContext context;
    context.className = v.className;
    context.hasFrame = run.hasFrame;
    context.frameId = run.frameId;
    context.windowMin = run.windowMin;
    context.windowMax = run.windowMax;
    context.drawingScale = run.drawingScale;
    context.defaultLayout = run.defaultLayout;
    context.createTable = v.createTable;
    context.showNumbers = v.showNumbers;

    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    BeginLispCommand();
    SetSysVarInt(L"OSMODE", osmode);

    int current = v.startNumber;
    int itemCount = run.runItemCount;
    for (int status = RTNORM; status == RTNORM;) {
        const int first = current;
        std::vector<StandardPartValues> parts;
        if (PicksStandardParts(run)) {
            parts = PickStandardParts(run);
            itemCount = static_cast<int>(parts.size());
            if (run.variant != PlacementVariant::ByNumber)
                while (itemCount <= run.itemsPerBalloon - 1) {
                    parts.emplace_back();
                    itemCount = static_cast<int>(parts.size());
                }
            if (itemCount == 0) {
                parts.emplace_back();
                itemCount = 1;
            }
            v.fillDetail = 1;
        }
        CString detail;
        for (int k = 0; k < itemCount; ++k) {
            const CString partDetail = k < static_cast<int>(parts.size()) ? StandardPartDetail(parts[k]) : CString();
            detail += ComposeBalloonItem(run.variant, v, current, run.standardFlag, partDetail);
            ++current;
        }
        WriteProfileString(file, kSection, L"sDoRevDetail", detail);

        const Placed placed = PlaceOne(run);
        if (!placed.invoked) {
            acutPrintf(L"%s", kPlacementLoadError);
            break;
        }
        if (!placed.balloon.isNull()) {
            ads_name name;
            if (acdbGetAdsName(name, placed.balloon) == Acad::eOk) acedRedraw(name, 1);
        }
        status = placed.status;
        if (status != RTNORM) break;
        const AcDbObjectId balloon = placed.balloon;
        const bool isBalloon = !balloon.isNull() && IsBalloonEntity(balloon) == RTNORM;
        if (run.variant != PlacementVariant::RB && isBalloon) AttachStandardPartToBalloon(balloon);

        if (v.fillDetail && isBalloon) {
            if (RelinksBeforeRowInput(run)) RelinkDoRev(balloon);
            RowInputRun input;
            input.rb = run.variant == PlacementVariant::RB;
            input.object = balloon;
            input.passOn = run.mode != 2 ? 1 : 0;
            input.extraControls = v.style != 5 && !v.standardData ? 1 : 0;
            if (Seams().rowInputDialog(input) == IDOK && input.rowsEntered > itemCount) {
                current += input.rowsEntered - itemCount;
                itemCount = input.rowsEntered;
            }
        }

        // Moving the numbers after the new balloon, linking it and laying its list out again
        // change balloons and rows of its class in the frame: with one on a locked layer, or
        // the rows' layer locked, the balloon goes again and nothing changes.
        if (!balloon.isNull() && isBalloon &&
            (RefusedForLockedLayer(PositionOf(balloon), v.className) ||
             RefusedForLockedLayerNamed(PlayerLayerName(L"明细表层")))) {
            TakeBackNewBalloon(balloon);
            break;
        }
        if (isBalloon && v.showNumbers && v.nextFreeNumber >= first + itemCount) {
            bool cancelled = false;
            const bool insert = ChooseInsert(run, cancelled);
            if (cancelled) {
                TakeBackNewBalloon(balloon);
                break;
            }
            if (insert) {
                const AcGePoint3d position = PositionOf(balloon);
                AcDbObjectIdArray leaveAlone;
                leaveAlone.append(balloon);
                ShiftDoRevNumbers(position, v.className, first - 1, itemCount, leaveAlone);
                v.nextFreeNumber = GetMaxBalloonNumberInBox(run.windowMin, run.windowMax, v.className) + 1;
            }
        }
        if (!balloon.isNull()) RelinkDoRev(balloon);
        if (isBalloon) status = rows.AfterBalloon(balloon, first, context);
        itemCount = run.runItemCount;
        if (run.variant == PlacementVariant::ByNumber && run.mode == 2) {
            SetBalloonUpdateFlag(0);
            MergeBalloons(run.pickedBalloon, balloon);
            SetBalloonUpdateFlag(1);
            status = RTNONE;
        }
    }
    if (borderStyle) ApplyTableRowBorderStyle();
    EndLispCommand();
    return RTNORM;
}
