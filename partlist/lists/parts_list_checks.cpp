// Show or hide, check, weigh.
#include "partlist/lists/parts_list_checks.h"

#include "db/entlist/entity_lists.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_linking.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/selection_ids.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/dialogs/total_weight_dialog.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/title_block_writer.h"
#include "partlist/model/table_row_record.h"

namespace {

// Shows or hides rows, tidies a frame's list and adds up row weights. Both weight jobs gather row
// ids, one from a picked window and the other from the frame of an edited entity, then pass them
// through SumRowWeights and FormatTotalWeight, so that both give the same text for the same rows.
// The window job hands the text to a dialog, the other writes it straight into the title block.
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";
constexpr const wchar_t* kFramePrompt = L"\n当前图中有多个图框，请点取要操作序号明细表的图框内任意一点:";

// An id that cannot be opened counts as no row. The entity is closed before the answer is
// returned, so callers can open it again.
bool IsRow(AcDbObjectId id) {
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool row = IsAnnotationKind(entity, kRowKind);
    entity->close();
    return row;
}

}  // namespace

CString FormatTotalWeight(double weight) {
    // -1 marks "no setting": a missing, failed or negative value keeps the format with eight
    // decimals.
    int decimals = -1;
    CString format = L"%.8f";
    if (ReadProfileInt(BalloonSettingsFile(), L"DimDoRev", L"CalWeightBit", decimals) == 0 && decimals >= 0)
        format.Format(L"%%.%df", decimals);
    // The format was itself built by formatting: 2 decimals turn "%%.%df" into "%.2f" and 3.75
    // into "3.75", while 0 decimals give "4".
    CString text;
    text.Format(format, weight);
    return text;
}

double SumRowWeights(const AcDbObjectIdArray& rows) {
    double sum = 0;
    for (int i = 0; i < rows.length(); ++i) {
        // The kind is tested first, so a balloon in the list adds nothing even if it has a total
        // weight of its own.
        if (!IsRow(rows[i])) continue;
        CKVDoRevTableRow row;
        if (row.LoadFromId(rows[i]) != RTNORM) continue;
        const CString cell = row.GetCellValue(L"[总重]");
        double value = 0;
        // Text that is no number is skipped without stopping the sum: cells "1.5", "2.25", "" and
        // "约3" give 3.75.
        if (cell.IsEmpty() || TextToDouble(cell, value)) sum += cell.IsEmpty() ? 0 : value;
    }
    return sum;
}

int ZrvVHMXBXSYC() {
    acedInitGet(0, L"H S");
    wchar_t answer[64] = {};
    if (acedGetKword(L"\n明细表 S显示/H隐藏<退出>:", answer, 64) != RTNORM || answer[0] == 0) return RTNONE;
    // The prompt takes only H and S, so an answer that is not S in either letter case hides.
    const AcDb::Visibility visibility = CString(answer).CompareNoCase(L"S") == 0 ? AcDb::kVisible : AcDb::kInvisible;
    // The first function drops balloons by their facts; the second still tests the kind, so that
    // only rows change.
    WalkIndexedAnnotations(
        [](const AnnotationFacts& f) { return !f.balloon; },
        [&](CZRVDimEntity* entity) {
            if (IsAnnotationKind(entity, kRowKind)) entity->setVisibility(visibility);
        },
        AcDb::kForWrite);
    return RTNORM;
}

int ZrvVHJCXHMXB() {
    AcGePoint3d minimum, maximum;
    ads_name frame = {0, 0};
    const int status = PickFrameAtPoint(kFramePrompt, minimum, maximum, frame);
    if (status != RTNORM) return status;
    const int before = CollectTableRowIds().length();
    TidyTableRows(minimum, maximum);
    // The number is the difference of two counts: two rows before and one after give 1.
    const int removed = before - CollectTableRowIds().length();
    if (removed > 0)
        acutPrintf(L"\n检查完成，删除重复的明细表行%d行。", removed);
    else
        acutPrintf(L"\n检查完成，明细表正常");
    return RTNORM;
}

AcDbObjectIdArray CollectFrameInsertIds() {
    // The 1001 entry narrows the inserts to those carrying extended data of that application name.
    resbuf* filter = acutBuildList(RTDXF0, L"Insert", 1001, L"qdn_tk_data", 0);
    AcDbObjectIdArray ids;
    SelectIds(L"X", filter, ids);
    acutRelRb(filter);
    return ids;
}

int ZrvVHHZZL() {
    ads_point first, second;
    int status = acedGetPoint(nullptr, L"\n汇总明细表总重，请用窗口选择明细表，第一点:", first);
    if (status != RTNORM) return status;
    status = acedGetCorner(first, L"\n第二点:", second);
    if (status != RTNORM) return status;
    resbuf* filter = acutBuildList(1, kRowKind, 0);
    ads_name set;
    status = acedSSGet(L"C", first, second, filter, set);
    // Released before the status is looked at, so a failed selection frees the filter as well.
    acutRelRb(filter);
    if (status != RTNORM) return status;
    AcDbObjectIdArray rows;
    AppendSelectionSetIds(set, rows);
    acedSSFree(set);

    CDLGCal dialog;
    dialog.m_strWeight = FormatTotalWeight(SumRowWeights(rows));
    const AcDbObjectIdArray frames = CollectFrameInsertIds();
    if (frames.length() == 1) {
        acdbGetAdsName(dialog.m_frameName, frames[0]);
    } else if (frames.length() > 1) {
        ads_point picked;
        // A missed or cancelled pick clears the name and the dialog still opens, with the weight
        // but no frame.
        if (acedEntSel(L"\n当前有多个图框，请点取要填写总重的图框:", dialog.m_frameName, picked) != RTNORM)
            dialog.m_frameName[0] = dialog.m_frameName[1] = 0;
    }
    PartlistResourceScope resources;
    dialog.DoModal();
    return RTNORM;
}

int UpdateTitleBlockTotalWeight(AcDbObjectId object) {
    AcDbObjectIdArray balloons, rows;
    ads_name frame = {0, 0};
    const int status = FindFrameOfEntities(object, balloons, rows, frame);
    if (status != RTNORM) return status;
    const CString text = FormatTotalWeight(SumRowWeights(rows));
    // Without a frame nothing is written, but the sum is still printed.
    if (frame[0] != 0 || frame[1] != 0) SetTitleBlockField(frame, L"重量", text);
    acutPrintf(L"\n更新标题栏总重：%s\n", static_cast<const wchar_t*>(text));
    return RTNORM;
}
