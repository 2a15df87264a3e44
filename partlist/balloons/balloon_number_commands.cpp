// Number edit and swap of balloons through their dialogs.
#include "partlist/balloons/balloon_number_commands.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/locked_class_layers.h"
#include "annocore/frame/array_texts.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/number_edit_dialog.h"
#include "partlist/dialogs/number_swap_dialog.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_number_changes.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_renumbering.h"

namespace {

// Changes a balloon's number, or swaps the numbers of two balloons, after a dialog is confirmed.
// Both paths read and check the balloon first, test for locked layers after OK, then change the
// numbers and finally renumber the row order. The entry points hold the upkeep flags on through
// UpkeepOnScope, and the edit entries add the Begin/End command pair around EditBalloonNumbers.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";

// The row and balloon upkeep of the annotation entity stays on through these commands and
// is on after them, whichever way they end.
class UpkeepOnScope {
public:
    UpkeepOnScope() { SwitchOn(); }
    // The destructor does not restore earlier values: both flags end up as 1 even if they were 0
    // before or a called function cleared them.
    ~UpkeepOnScope() { SwitchOn(); }
    UpkeepOnScope(const UpkeepOnScope&) = delete;
    UpkeepOnScope& operator=(const UpkeepOnScope&) = delete;

private:
    static void SwitchOn() {
        SetBalloonUpdateFlag(1);
        SetTableRowUpdateFlag(1);
    }
};

// The edit of one balloon; `point` fixes the re-sorted rows' domain (the balloon's
// position when null).
void EditBalloonNumbers(const ads_name entity, const AcGePoint3d* point) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return;
    DoRevParam block;
    if (IsBalloonEntity(id) != RTNORM || ReadBalloonParams(id, block) != RTNORM) {
        acutPrintf(L"\n选择的实体不是序号标注。");
        return;
    }
    // A count of 0 or 1 goes on to the dialog; from 2 upwards the balloon has to be split first.
    if (block.iDoRevNums > 1) {
        acutPrintf(L"\n合并的序号标注不能修改，请先拆分为单个的序号标注。");
        return;
    }
    CDLGXUNumEdit dialog;
    // The id must be set before DoModal, while the lists and m_position are read after OK.
    dialog.m_balloon = id;
    if (dialog.DoModal() != IDOK) return;
    CStringArray oldNumbers, newNumbers, prefixes, suffixes;
    CUIntArray items;
    dialog.GetNumberLists(oldNumbers, newNumbers, items);
    dialog.GetPrefixSuffixLists(prefixes, suffixes);
    // Numbers change around the dialog's position and rows are renumbered around `point`, which
    // may lie elsewhere, so both places are tested. Doing this before the first write means a
    // refusal leaves the drawing as it was.
    if (RefusedForLockedLayer({{dialog.m_position, block.sClassName}, {point ? *point : dialog.m_position, block.sClassName}}))
        return;
    ApplyBalloonPrefixSuffix(id, prefixes, suffixes);
    ChangeBalloonNumbers(id, dialog.m_position, oldNumbers, newNumbers, items, dialog.m_autoAdjust);
    // Runs last so that the row order is worked out from the changed numbers.
    RenumberRowOrder(point ? *point : dialog.m_position, block.sClassName);
}

// A picked balloon that can take part in a swap: its first number as text, its position
// and class, highlighted. False, with the refusal printed, otherwise.
bool ReadSwapPartner(const ads_name picked, CString& number, AcGePoint3d& position, CString& className) {
    AcDbObjectId id;
    DoRevParam block;
    AcDbObjectIdArray links;
    if (acdbGetObjectId(id, picked) != Acad::eOk || !ReadDoRevOf(id, block, links, &position)) {
        acutPrintf(L"\n点取的不是序号标注。");
        return false;
    }
    if (block.iDoRevNums >= 2) {
        acutPrintf(L"\n合并的序号不能互换，请拆分后栽进行互换。");
        return false;
    }
    CStringArray items;
    SplitBraceFields(block.sDoRevDetail, items);
    // An empty detail gives 0, so it gets the same refusal as a number that is zero or negative.
    const int first = items.IsEmpty() ? 0 : ParseItemNumber(items[0]);
    if (first <= 0) {
        acutPrintf(L"\n此标注中没有序号。");
        return false;
    }
    // Writing the parsed integer back as text gives both partners one spelling, so the caller's a
    // == b compares numbers.
    number.Format(L"%d", first);
    className = block.sClassName;
    // Highlighting waits until the checks have passed; ZrvVHHHXH takes it off again.
    acedRedraw(picked, 3);
    return true;
}

int SwapPickedBalloons(ads_name first, ads_name second, bool& secondPicked) {
    ads_point at;
    CString a, b, classA, classB;
    AcGePoint3d P, ignored;
    if (!ReadSwapPartner(first, a, P, classA)) return RTNORM;
    if (acedEntSel(L"\n请点取第二个序号:", second, at) != RTNORM) return RTNORM;
    // Set before the second balloon is checked, so the caller clears its highlight whichever
    // return follows.
    secondPicked = true;
    if (!ReadSwapPartner(second, b, ignored, classB)) return RTNORM;
    if (classA != classB) {
        acutPrintf(L"\n两个序号的分类不同，不能互换。");
        return RTNORM;
    }
    if (a == b) {
        acutPrintf(L"\n两个序号相同。");
        return RTNORM;
    }
    CDLGXHNumExchange dialog;
    // The layer test runs after OK, so a cancelled dialog brings no locked-layer message.
    if (dialog.DoModal() != IDOK || RefusedForLockedLayer(P, classA)) return RTNORM;
    AcDbObjectId balloon;
    acdbGetObjectId(balloon, first);
    CStringArray olds, news;
    CUIntArray items;
    // Swapping 3 with 7 passes olds {3}, news {7} and items {0}; index 0 is enough because merged
    // balloons were refused above.
    olds.Add(a);
    news.Add(b);
    items.Add(0);
    SwapBalloonNumbers(balloon, P, olds, news, items, dialog.m_swapDetails);
    RenumberRowOrder(P, classA);
    return RTNORM;
}

}  // namespace

int ZrvVHGGXH() {
    UpkeepOnScope upkeep;
    BeginLispCommand();
    for (;;) {
        ads_name picked;
        ads_point at;
        if (acedEntSel(L"\n请选择要修改的序号<回车退出>:", picked, at) != RTNORM) break;
        // Declared inside the loop, the scope ends with each pass and is not held while the next
        // pick is awaited.
        PartlistResourceScope resources;
        const AcGePoint3d point(at[0], at[1], at[2]);
        EditBalloonNumbers(picked, &point);
    }
    EndLispCommand();
    return RTNORM;
}

int ZRV_DimEntity_DoRev_Edit() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTENAME) return RTNORM;
    UpkeepOnScope upkeep;
    PartlistResourceScope resources;
    BeginLispCommand();
    // No point was picked here, so null makes the balloon's position decide which rows are
    // renumbered.
    EditBalloonNumbers(args->resval.rlname, nullptr);
    EndLispCommand();
    // A void return keeps LISP from printing a result at the command line.
    acedRetVoid();
    return RTNORM;
}

int ZrvVHHHXH() {
    UpkeepOnScope upkeep;
    PartlistResourceScope resources;
    ads_name first = {0, 0}, second = {0, 0};
    ads_point at;
    if (acedEntSel(L"\n请点取要互换的第一个序号:", first, at) != RTNORM) return RTNORM;
    bool secondPicked = false;
    SwapPickedBalloons(first, second, secondPicked);
    // Done after SwapPickedBalloons whatever its outcome, since a cancelled swap may leave the
    // first balloon highlighted.
    acedRedraw(first, 4);
    if (secondPicked) acedRedraw(second, 4);
    return RTNORM;
}
