// Number edit and swap of balloons with their rows following.
#include "partlist/model/balloon_number_changes.h"

#include <algorithm>
#include <cwchar>
#include <set>
#include <utility>

#include "ads/print.h"
#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/frame/array_texts.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_renumbering.h"
#include "partlist/model/row_stacks.h"

namespace {

// Changes the numbers of balloon items and keeps the linked table rows in step. Both main
// operations look up the balloons carrying a number within one class and domain, then rewrite
// items by slot. The number change edits the stored item text directly and gives the same text and
// row to each balloon that carried the old number. The swap works on loaded records: partners are
// saved at once, the balloon itself once after the last pair. Searches therefore run before the
// edits that would alter their results.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// A number text read as typed: -1 when it is no number.
int NumberOfText(const CString& text) {
    double value = 0;
    return TextToDouble(text, value) ? static_cast<int>(value) : -1;
}

// The leading decimal number of a text as the C library reads it; 0 when there is none.
int LeadingNumberOf(const CString& text) {
    // Reads "3a" as 3 and "02" as 2, while "x" gives 0, which the caller skips as no usable
    // number.
    return static_cast<int>(std::wcstod(text.GetString(), nullptr));
}

// Items and links are parallel by slot: the item at index g belongs to the row at links[g]. The
// links may be shorter than the items.
struct BalloonState {
    CString className;
    CStringArray items;
    AcDbObjectIdArray links;
};

bool ReadBalloonState(AcDbObjectId id, BalloonState& state, AcGePoint3d& position) {
    DoRevParam param;
    if (!ReadDoRevOf(id, param, state.links, &position)) return false;
    state.className = param.sClassName;
    SplitBraceFields(param.sDoRevDetail, state.items);
    return true;
}

// A missing slot gives a null id instead of an out-of-range read; EraseRow accepts that null and
// does nothing.
AcDbObjectId LinkAt(const AcDbObjectIdArray& links, int index) {
    return index >= 0 && index < links.length() ? links[index] : AcDbObjectId();
}

void EraseRow(AcDbObjectId id) {
    AcDbEntity* row = nullptr;
    if (id.isNull() || acdbOpenObject(row, id, AcDb::kForWrite) != Acad::eOk) return;
    row->erase();
    row->close();
}

// Balloon `id` takes `itemText` at item `k` and is linked to `row` there; the row lists
// the balloon among its balloons.
void GiveItemAndRow(AcDbObjectId id, int k, const CString& itemText, AcDbObjectId row) {
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, id, AcDb::kForWrite) != Acad::eOk) return;
    if (!IsAnnotationKind(balloon, kBalloonKind)) {
        balloon->close();
        return;
    }
    DoRevParam param;
    balloon->GetDoRevParam(param);
    // The links are changed in a local copy, which also drives the row loop below, so that loop
    // already sees the new row at k.
    AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
    if (k < links.length()) {
        links[k] = row;
        balloon->SetDoRevLinkIds(links);
    }
    CStringArray items;
    SplitBraceFields(param.sDoRevDetail, items);
    if (k < items.GetSize()) {
        items[k] = itemText;
        param.sDoRevDetail = JoinBraceFields(items);
        balloon->SetDoRevParam(param);
    }
    // The balloon is closed before its rows are opened, so no two entities are held open for write
    // at once.
    balloon->close();
    for (int i = 0; i < links.length(); ++i) {
        CZRVDimEntity* linked = nullptr;
        if (links[i].isNull() || acdbOpenObject(linked, links[i], AcDb::kForWrite) != Acad::eOk) continue;
        if (IsAnnotationKind(linked, kRowKind)) {
            AcDbObjectIdArray balloons = linked->GetTableRowLinkIds();
            // A balloon that is already listed is not appended again, so repeating the call adds
            // no duplicate ids.
            if (balloons.find(id) < 0) {
                balloons.append(id);
                linked->SetTableRowLinkIds(balloons);
            }
        }
        linked->close();
    }
}

struct Item {
    CString number, upper, lower, detail, extra;
    int flag = 0;
};

bool ReadItem(const CKVDoRev& record, int i, Item& item) {
    return record.GetItem(i, item.number, item.flag, item.upper, item.lower, item.detail, item.extra) == RTNORM;
}

// The record's single item fields are a staging area that SetItem copies into slot i. If one text
// cannot be stored, SetItem refuses and the slot keeps its old values.
int WriteItem(CKVDoRev& record, int i, const Item& item) {
    record.sItemNumber = item.number;
    record.iItemFlag = item.flag;
    record.sItemUpper = item.upper;
    record.sItemLower = item.lower;
    record.sItemDetail = item.detail;
    record.sItemExtra = item.extra;
    return record.SetItem(i);
}

// `from`'s item with `keptDetail` as its detail.
Item WithDetail(Item from, const CString& keptDetail) {
    from.detail = keptDetail;
    return from;
}

int SaveRecord(CKVDoRev& record, AcDbObjectId id, bool refreshRows) {
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return RTERROR;
    return record.SaveToEntity(name, refreshRows);
}

}  // namespace

int ParseItemNumber(const CString& item) {
    const int bar = item.Find(L'|');
    // Covers both a missing bar (-1) and a bar at 0, where the number text is empty.
    if (bar <= 0) return 0;
    double value = 0;
    return TextToDouble(item.Left(bar), value) ? static_cast<int>(value) : 0;
}

void ApplyBalloonPrefixSuffix(AcDbObjectId balloon, const CStringArray& prefixes, const CStringArray& suffixes) {
    CKVDoRev record;
    if (record.LoadFromId(balloon) != RTNORM) return;
    for (int i = 0; i < record.iItemCount && i < prefixes.GetSize() && i < suffixes.GetSize(); ++i) {
        Item item;
        if (!ReadItem(record, i, item)) continue;
        item.upper = prefixes[i];
        item.lower = suffixes[i];
        // Edits so far exist only in the loaded record, so leaving before SaveRecord keeps the
        // drawing unchanged, even when earlier items were accepted.
        if (WriteItem(record, i, item) != RTNORM) return;
    }
    SaveRecord(record, balloon, true);
}

void ChangeBalloonNumbers(AcDbObjectId balloon, AcGePoint3d& position, const CStringArray& oldNumbers,
                          const CStringArray& newNumbers, const CUIntArray& items, int autoAdjust) {
    BalloonState state;
    if (!ReadBalloonState(balloon, state, position) || state.className.IsEmpty()) return;
    // The shortest list bounds the loop. Of oldNumbers only the length counts here; the number
    // being replaced is read from the stored item.
    const int count = static_cast<int>(std::min({oldNumbers.GetSize(), newNumbers.GetSize(), items.GetSize()}));
    for (int i = 0; i < count; ++i) {
        const int g = static_cast<int>(items[i]);
        if (g < 0 || g >= state.items.GetSize()) continue;
        const int current = ParseItemNumber(state.items[g]);
        const int wanted = LeadingNumberOf(newNumbers[i]);
        if (current <= 0 || wanted <= 0 || wanted == current) continue;

        AcDbObjectIdArray carriers, taken;
        CUIntArray carrierItems, takenItems;
        // Both searches must precede the renumbering. In a change from 3 to 5 the old 4 becomes 3,
        // and a later search for 3 would pick up that balloon as a copy.
        FindBalloonsCarrying(position, current, state.className, carriers, carrierItems);
        FindBalloonsCarrying(position, wanted, state.className, taken, takenItems);

        CString itemText;
        AcDbObjectId row;
        if (autoAdjust != 0 || taken.isEmpty()) {
            if (autoAdjust != 0) {
                // The numbers passed between old and new shift by one towards the gap: 3 to 5
                // turns 4 and 5 into 3 and 4, and 5 to 2 turns 2, 3 and 4 into 3, 4 and 5.
                if (current < wanted)
                    RenumberBalloons(position, state.className, current, wanted + 1, -1, carriers, carrierItems);
                else
                    RenumberBalloons(position, state.className, wanted - 1, current, +1, carriers, carrierItems);
            }
            // Only the text before the first bar is replaced: "3|0|a|b|c|" becomes "7|0|a|b|c|"
            // for 7. A bar must exist, because current is above 0 only when ParseItemNumber found
            // one.
            itemText.Format(L"%d%s", wanted, state.items[g].Mid(state.items[g].Find(L'|')).GetString());
            row = LinkAt(state.links, g);
            UpdateTableRowNumber(row, wanted);
        } else {
            // The item joins the number: the other balloon's item and row; its own row goes.
            BalloonState other;
            AcGePoint3d ignored;
            if (!ReadBalloonState(taken[0], other, ignored) || static_cast<int>(takenItems[0]) >= other.items.GetSize())
                continue;
            itemText = other.items[static_cast<int>(takenItems[0])];
            row = LinkAt(other.links, static_cast<int>(takenItems[0]));
            const AcDbObjectId ownRow = LinkAt(state.links, g);
            // When both items already share a row, that row is the one being joined and must
            // survive.
            if (ownRow != row) EraseRow(ownRow);
        }
        // The balloon is not written separately; it changes as one of the carriers found above.
        for (int c = 0; c < carriers.length(); ++c)
            GiveItemAndRow(carriers[c], static_cast<int>(carrierItems[c]), itemText, row);
        AcGePoint3d unused;
        // Later entries may touch the same balloon, so its items and links are read again before
        // the next one.
        ReadBalloonState(balloon, state, unused);
    }
}

int SwapBalloonNumbers(AcDbObjectId balloon, const AcGePoint3d& position, const CStringArray& oldNumbers,
                       const CStringArray& newNumbers, const CUIntArray& items, int swapDetails) {
    CKVDoRev record;
    if (record.LoadFromId(balloon) != RTNORM) return RTERROR;
    ads_name balloonName;
    if (acdbGetAdsName(balloonName, balloon) != Acad::eOk) {
        acutPrintf(L"序号实体错误。");
        return RTERROR;
    }
    bool exchanged = false;
    // Holds the row pairs already exchanged. A second exchange of the same pair would put both
    // rows back where they started.
    std::set<std::pair<AcDbObjectId, AcDbObjectId>> swappedRows;
    const int count = static_cast<int>(std::min({oldNumbers.GetSize(), newNumbers.GetSize(), items.GetSize()}));
    for (int i = 0; i < count; ++i) {
        const int a = NumberOfText(oldNumbers[i]);
        const int b = NumberOfText(newNumbers[i]);
        const int x = static_cast<int>(items[i]);
        if (b <= 0 || b == a) continue;
        Item own;
        if (!ReadItem(record, x, own)) continue;
        AcDbObjectIdArray copies, partners;
        CUIntArray copyItems, partnerItems;
        FindBalloonsCarrying(position, a, record.sClassName, copies, copyItems);
        FindBalloonsCarrying(position, b, record.sClassName, partners, partnerItems);
        Item pending = own;
        bool partnerFound = false;
        for (int p = 0; p < partners.length(); ++p) {
            // The balloon's own edits wait in `record`. Loading it again as a partner would work
            // on a second copy, which the final save would overwrite.
            if (partners[p] == balloon) continue;
            CKVDoRev partner;
            Item theirs;
            const int t = static_cast<int>(partnerItems[p]);
            if (partner.LoadFromId(partners[p]) != RTNORM || !ReadItem(partner, t, theirs)) continue;
            // With own 2/P2 and theirs 7/P7, swapDetails gives the balloon 7/P2 and the partner
            // 2/P7. Without it the items change over whole: 7/P7 and 2/P2.
            pending = WithDetail(theirs, swapDetails != 0 ? own.detail : theirs.detail);
            if (WriteItem(partner, t, WithDetail(own, swapDetails != 0 ? theirs.detail : own.detail)) != RTNORM)
                continue;
            SaveRecord(partner, partners[p], true);
            partnerFound = true;
            // Copies of the partner share its row: the two rows change places once.
            const AcDbObjectId ownRow = record.GetLinkedRowId(x), theirRow = partner.GetLinkedRowId(t);
            if (!ownRow.isNull() && !theirRow.isNull() && ownRow != theirRow &&
                swappedRows.insert({ownRow, theirRow}).second)
                SwapTableRowPositions(ownRow, theirRow);
        }
        if (!partnerFound) continue;
        for (int c = 0; c < copies.length(); ++c) {
            if (copies[c] == balloon) continue;
            CKVDoRev copy;
            if (copy.LoadFromId(copies[c]) != RTNORM || WriteItem(copy, static_cast<int>(copyItems[c]), pending) != RTNORM)
                continue;
            // No row refresh for copies; the balloon's own save at the end carries the new items
            // into its linked rows.
            SaveRecord(copy, copies[c], false);
        }
        WriteItem(record, x, pending);
        exchanged = true;
    }
    if (!exchanged) return RTNONE;
    // One save covers all exchanged pairs, and it must come before the restack so that the rows
    // already hold their new contents.
    record.SaveToEntity(balloonName, true);
    RestackTableColumn(record.GetLinkedRowId(0));
    return RTNORM;
}
