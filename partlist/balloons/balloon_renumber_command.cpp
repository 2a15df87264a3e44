// The renumber command: the pick, the dialog, the order along the spread, the numbering
// of each item and the re-linking of an item to the part its new number already stands
// for.
#include "partlist/balloons/balloon_renumber_command.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/locked_class_layers.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/host_windows.h"
#include "lispkit/command_environment_kit.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/renumber_picked_dialog.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/balloon_record.h"

namespace {

// Kept while the module is loaded, for every drawing.
struct RememberedRenumbering {
    // The start the dialog proposes next: the number after the last run, but at least 1. Three
    // numbers from 5 upward leave 8 here.
    int start = 1;
    // 0 and 1 count up, 2 and 3 count down; 1 and 3 begin at the right or top end.
    int mode = 0;
};
// Returned by reference, so the command writes its new proposal straight into the record that the
// next run reads.
RememberedRenumbering& Remembered() {
    static RememberedRenumbering remembered;
    return remembered;
}

// A plain membership test on an id array. It serves the picked balloons and also the link list of
// a row.
bool IsPicked(const AcDbObjectIdArray& balloons, AcDbObjectId id) {
    for (int i = 0; i < balloons.length(); ++i)
        if (balloons[i] == id) return true;
    return false;
}

// Item `item` of balloon `b` takes the part number n stands for in balloon `other` (at
// its group `group`): that item's texts and its row; the row it leaves loses the balloon.
void RelinkItem(AcDbObjectId b, int item, AcDbObjectId other, int group) {
    // Row and text are read out of the other balloon first, before anything is opened for writing.
    // Both stay empty if that balloon has no such group.
    AcDbObjectId row;
    CString text;
    bool read = false;
    {
        DoRevParam p;
        AcDbObjectIdArray links;
        if (ReadDoRevOf(other, p, links)) {
            read = true;
            // Links and text groups are checked separately, as the two lists may differ in length.
            if (group < links.length()) row = links[group];
            CStringArray groups;
            SplitBraceFields(p.sDoRevDetail, groups);
            if (group < groups.GetSize()) text = groups[group];
        }
    }
    if (!read) return;
    AcDbObjectId left;
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, b, AcDb::kForWrite) == Acad::eOk) {
        // The link list is padded with null ids up to the item. With one link and item 2 it grows
        // to three, and the middle one stays null.
        AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
        while (links.length() <= item) links.append(AcDbObjectId());
        // The former row has to be kept before it is overwritten, because the last step below
        // needs it to detach the balloon.
        left = links[item];
        links[item] = row;
        balloon->SetDoRevLinkIds(links);
        DoRevParam p;
        balloon->GetDoRevParam(p);
        CStringArray groups;
        SplitBraceFields(p.sDoRevDetail, groups);
        // The detail string holds one braced group per item. One group is replaced and the string
        // is put together again, so A and B become {A}{B}.
        if (item < groups.GetSize()) {
            groups[item] = text;
            CString joined;
            for (INT_PTR g = 0; g < groups.GetSize(); ++g) joined += L"{" + groups[g] + L"}";
            p.sDoRevDetail = joined;
            balloon->SetDoRevParam(p);
        }
        balloon->close();
    }
    // The balloon is closed by now, so the rows are opened one after another and no two entities
    // are held for writing together.
    CZRVDimEntity* target = nullptr;
    if (!row.isNull() && acdbOpenObject(target, row, AcDb::kForWrite) == Acad::eOk) {
        AcDbObjectIdArray links = target->GetDoRevLinkIds();
        // A row lists a balloon once, even if several of its items stand for the row's part.
        if (!IsPicked(links, b)) {
            links.append(b);
            target->SetDoRevLinkIds(links);
        }
        target->close();
    }
    CZRVDimEntity* former = nullptr;
    // Nothing is detached when the item already belonged to this row, as that would undo the link
    // just made, nor when it had no row.
    if (left != row && !left.isNull() && acdbOpenObject(former, left, AcDb::kForWrite) == Acad::eOk) {
        AcDbObjectIdArray links = former->GetDoRevLinkIds();
        AcDbObjectIdArray kept;
        // Tells whether the balloon was on the row's list. A row that did not list it is neither
        // rewritten nor erased.
        bool held = false;
        for (int i = 0; i < links.length(); ++i) {
            if (links[i] == b)
                held = true;
            else
                kept.append(links[i]);
        }
        // The row no longer lists the balloon before it goes, so its erase upkeep leaves
        // the balloon's item alone.
        if (held) {
            former->SetDoRevLinkIds(kept);
            if (kept.isEmpty()) former->erase();
        }
        former->close();
    }
}

// The numbers the balloons carry together.
int CountItems(const AcDbObjectIdArray& balloons) {
    // Adds up items, not balloons: one with two numbers and one with a single number give 3. A
    // balloon whose record cannot be loaded adds nothing.
    int count = 0;
    for (int i = 0; i < balloons.length(); ++i) {
        CKVDoRev record;
        if (record.LoadFromId(balloons[i]) == RTNORM) count += record.iItemCount;
    }
    return count;
}

}  // namespace

std::vector<int> SpreadOrder(const AcGePoint3dArray& points, int mode) {
    const int n = points.length();
    if (n == 0) return {};
    // The bounds start from the first point, which is why the empty array has to return before
    // this.
    AcGePoint3d low = points[0], high = points[0];
    for (int i = 1; i < n; ++i) {
        low.x = std::min(low.x, points[i].x);
        low.y = std::min(low.y, points[i].y);
        high.x = std::max(high.x, points[i].x);
        high.y = std::max(high.y, points[i].y);
    }
    // Along the axis of the wider spread (y on a tie), from the end the mode names: the
    // distance from that end of each point's place on the axis.
    const bool alongX = std::abs(high.x - low.x) > std::abs(high.y - low.y);
    const bool fromHigh = mode == 1 || mode == 3;
    std::vector<double> distance(n);
    for (int i = 0; i < n; ++i) {
        const double along = alongX ? points[i].x : points[i].y;
        const double end = alongX ? (fromHigh ? high.x : low.x) : (fromHigh ? high.y : low.y);
        // Measuring from the chosen end lets one ascending sort serve both directions. For x = 30,
        // 0, 10 the distances from the left are 30, 0, 10, giving the order 1, 2, 0; from the
        // right they are 0, 30, 20, giving 0, 2, 1.
        distance[i] = std::abs(along - end);
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable, or points at the same distance could change places.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return distance[a] < distance[b]; });
    return order;
}

int RenumberPickedBalloons(const AcDbObjectIdArray& balloons, int start, int mode) {
    const int step = mode == 2 || mode == 3 ? -1 : 1;
    int n = start;
    for (int b = 0; b < balloons.length(); ++b) {
        ads_name name;
        CKVDoRev record;
        // A balloon that cannot be loaded is passed over without using up a number, so the run has
        // no gap.
        if (acdbGetAdsName(name, balloons[b]) != Acad::eOk || record.LoadFromName(name) != RTNORM) continue;
        // The count is fixed before the loop because the record may be loaded again inside it.
        const int items = record.iItemCount;
        for (int i = 0; i < items; ++i) {
            CString number, upper, lower, detail, extra;
            int flag = 0;
            if (record.GetItem(i, number, flag, upper, lower, detail, extra) != RTNORM) continue;
            // Only the number is new. The other fields of the item are copied back unchanged,
            // since the item is written as a whole from these members.
            record.sItemNumber.Format(L"%d", n);
            record.iItemFlag = flag;
            record.sItemUpper = upper;
            record.sItemLower = lower;
            record.sItemDetail = detail;
            record.sItemExtra = extra;
            record.SetItem(i);
            // Saved before the search, so that this item is itself found under its new number; a
            // result above 1 then means that the number is shown elsewhere too.
            record.SaveToEntity(name, true);
            AcDbObjectIdArray found;
            CUIntArray groups;
            if (FindDoRevByNumber(record.ptBase0, n, record.sClassName, found, groups) > 1) {
                for (int f = 0; f < found.length(); ++f) {
                    // Picked balloons are no source for a part, as they receive numbers of their
                    // own in this run. The test also skips the balloon being numbered.
                    if (IsPicked(balloons, found[f])) continue;
                    RelinkItem(balloons[b], i, found[f], static_cast<int>(groups[f]));
                    // The re-linking changed the entity behind the record. Without loading it
                    // again, saving the next item would write the old text back. One source is
                    // enough, so the search ends here.
                    record.LoadFromName(name);
                    break;
                }
            }
            n += step;
        }
    }
    // The number after the last one used: three items down from 9 take 9, 8, 7 and return 6.
    return n;
}

int ZrvVHXHGX() {
    PartlistResourceScope resources;
    acutPrintf(L"\n请选择要更新的序号:");
    resbuf* filter = acutBuildList(1, L"_ZRV_REG_DOREV", 0);
    AcDbObjectIdArray selected;
    const int status = SelectIds(nullptr, filter, selected);
    // Released before the status is looked at, so a cancelled selection frees the filter too.
    acutRelRb(filter);
    if (status != RTNORM) return RTNONE;
    AcDbObjectIdArray balloons;
    AcGePoint3dArray points;
    // Balloons and points grow together, which keeps index i the same in both; the order computed
    // from the points is later applied to the balloons.
    for (int i = 0; i < selected.length(); ++i) {
        DoRevParam p;
        AcDbObjectIdArray links;
        if (!ReadDoRevOf(selected[i], p, links)) continue;
        balloons.append(selected[i]);
        points.append(p.ptBase1);
    }
    if (balloons.isEmpty()) {
        acutPrintf(L"\n未选择到序号。");
        return RTNONE;
    }
    // A single balloon has no spread to follow, so the command ends before the dialog opens.
    if (balloons.length() == 1) return RTNONE;
    CDLGDimXHNum dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_iStart = Remembered().start;
    dialog.m_iMode = Remembered().mode;
    dialog.m_iCount = CountItems(balloons);
    // The layers are checked only after OK, and before anything is remembered or changed.
    if (dialog.DoModal() != IDOK || RefusedForLockedLayer(ScopesOfBalloons(balloons))) return RTNONE;
    BeginLispCommand();
    Remembered().mode = dialog.m_iMode;
    AcDbObjectIdArray ordered;
    // The order consists of indices into the points, which are turned back into balloon ids here.
    for (int i : SpreadOrder(points, dialog.m_iMode)) ordered.append(balloons[i]);
    // A run down to 1 proposes 1 next, never 0.
    Remembered().start = std::max(1, RenumberPickedBalloons(ordered, dialog.m_iStart, dialog.m_iMode));
    EndLispCommand();
    return RTNORM;
}
