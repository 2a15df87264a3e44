// Removing numbers from balloons (see balloon_number_removal.h).
#include "annocore/entity/balloon_number_removal.h"

#include <algorithm>
#include <vector>

#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/frame/array_texts.h"

namespace {

// Takes the balloon out of the row's links (first occurrence) and erases the row when
// none is left. False when the id opens as no row; `links` is the row's list as left.
bool UnlinkRow(AcDbObjectId rowId, AcDbObjectId balloonId, AcDbObjectIdArray& links) {
    CZRVDimEntity* row = nullptr;
    // RemoveDoRevEntry passes a null id when the entry has no link, and that ends here before any
    // open is tried.
    if (rowId.isNull() || acdbOpenObject(row, rowId, AcDb::kForWrite) != Acad::eOk) return false;
    const bool isRow = IsAnnotationKind(row, kTableRowKind);
    // An object of another kind is closed untouched, and `links` stays as the caller passed it.
    if (isRow) {
        links = row->GetTableRowLinkIds();
        // One occurrence goes per call, because a balloon may be linked once for each of its
        // entries: taking A from A, B, A leaves B, A.
        for (int i = 0; i < links.length(); ++i)
            if (links[i] == balloonId) {
                links.removeAt(i);
                break;
            }
        // A row without balloons is erased, and the caller then gets an empty list.
        if (links.isEmpty())
            row->erase();
        else
            row->SetTableRowLinkIds(links);
    }
    row->close();
    return isRow;
}

// Removes the entries found in other balloons. Positions refer to each balloon as it
// was, so each balloon loses its entries from the last one down.
void RemoveFromOthers(const AcDbObjectIdArray& found, const CUIntArray& foundAt, AcDbObjectId self) {
    // Groups the hits by balloon, so that all positions of one balloon are known before its first
    // entry is removed.
    std::vector<std::pair<AcDbObjectId, std::vector<int>>> balloons;
    for (int k = 0; k < found.length(); ++k) {
        // The caller sets its own hit to null and removes its own entries itself, so both kinds
        // are passed over.
        if (found[k].isNull() || found[k] == self) continue;
        auto it = std::find_if(balloons.begin(), balloons.end(), [&](const auto& b) { return b.first == found[k]; });
        if (it == balloons.end()) it = balloons.insert(balloons.end(), {found[k], {}});
        it->second.push_back(static_cast<int>(foundAt[k]));
    }
    for (auto& [balloon, entries] : balloons) {
        // For positions 1 and 3, removing 3 first leaves 1 valid; the other way round, the entry
        // at 3 would have moved to 2.
        std::sort(entries.begin(), entries.end(), [](int a, int b) { return a > b; });
        // Each call opens and closes the balloon itself, and erases it when its last entry goes.
        for (int entry : entries) RemoveDoRevEntry(balloon, entry);
    }
}

}  // namespace

// Entries and links are parallel lists, so the same index is dropped from both before they are
// written back.
int RemoveDoRevEntry(AcDbObjectId balloonId, int position) {
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, balloonId, AcDb::kForWrite) != Acad::eOk) return RTNONE;
    if (!IsAnnotationKind(balloon, kDoRevKind)) {
        balloon->close();
        return RTNONE;
    }
    DoRevParam param;
    balloon->GetDoRevParam(param);
    AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
    CStringArray entries;
    SplitBraceFields(param.sDoRevDetail, entries);
    // Tested apart from the links below, since a balloon can have fewer links than entries. A
    // position outside both lists changes neither, and the call still returns RTNORM.
    if (position >= 0 && position < entries.GetSize()) entries.RemoveAt(position);
    AcDbObjectId rowId;
    if (position >= 0 && position < links.length()) {
        rowId = links[position];
        links.removeAt(position);
    }
    // This tests what is left, not what was removed, so a balloon whose detail holds no entries is
    // erased whatever the position.
    if (entries.IsEmpty()) {
        balloon->erase();
    } else {
        param.sDoRevDetail = JoinBraceFields(entries);
        balloon->SetDoRevParam(param);
        balloon->SetDoRevLinkIds(links);
    }
    balloon->close();
    // The row is opened after the balloon has been closed, so the two are not held for write
    // together.
    AcDbObjectIdArray rowLinks;
    UnlinkRow(rowId, balloonId, rowLinks);
    return RTNORM;
}

// One pass over the entries sorts them into kept and removed. The balloon itself is written back
// after that pass, so `p` keeps referring to the detail as it was read.
int RemoveDoRevNumbers(AcDbObjectId balloonId, int position, int fromOthers, int renumber) {
    DoRevParam param;
    AcDbObjectIdArray links;
    if (!ReadDoRevOf(balloonId, param, links)) return RTNONE;
    CStringArray entries, remaining;
    SplitBraceFields(param.sDoRevDetail, entries);
    AcDbObjectIdArray remainingLinks, skip;
    std::vector<int> freed;
    for (int p = 0; p < entries.GetSize(); ++p) {
        const int number = LeadingEntryNumber(entries[p]);
        // Entries without a number above 0 are kept even when their position is selected.
        if (number <= 0 || (position >= 0 && p != position)) {
            remaining.Add(entries[p]);
            // A null link stands in where the list is too short, which keeps entry and link at the
            // same index.
            remainingLinks.append(p < links.length() ? links[p] : AcDbObjectId::kNull);
            continue;
        }
        AcDbObjectIdArray found;
        CUIntArray foundAt;
        // This balloon still shows all its numbers in the drawing at this point, so its own
        // entries are among the hits to expect.
        FindDoRevByNumber(param.ptBase0, number, param.sClassName, found, foundAt);
        // The first pair naming this balloon is its own entry; any other balloon found
        // shows the number too.
        bool other = false, droppedSelf = false;
        for (int k = 0; k < found.length(); ++k) {
            // A number this balloon shows twice leaves a second hit of its own in the list; it
            // neither counts as another balloon nor gets past the self test in RemoveFromOthers.
            if (found[k] == balloonId && !droppedSelf) {
                droppedSelf = true;
                found.setAt(k, AcDbObjectId::kNull);
            } else if (found[k] != balloonId) {
                other = true;
            }
        }
        // A number still shown elsewhere is not free and must not be closed up, unless the branch
        // below takes it off the others too.
        bool free = !other;
        if (fromOthers) {
            RemoveFromOthers(found, foundAt, balloonId);
            free = true;
        }
        // Listed once even if the balloon showed the number twice, or the class would be shifted
        // twice for one gap.
        if (free && std::find(freed.begin(), freed.end(), number) == freed.end()) freed.push_back(number);
        AcDbObjectIdArray rowLinks;
        if (p < links.length() && UnlinkRow(links[p], balloonId, rowLinks)) skip = rowLinks;
    }

    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, balloonId, AcDb::kForWrite) == Acad::eOk) {
        if (remaining.IsEmpty()) {
            balloon->erase();
        } else {
            param.sDoRevDetail = JoinBraceFields(remaining);
            balloon->SetDoRevParam(param);
            balloon->SetDoRevLinkIds(remainingLinks);
        }
        balloon->close();
    }
    // Runs on the point and class read at the start, which remain usable when the balloon has just
    // been erased.
    if (renumber) {
        for (size_t i = 0; i < freed.size(); ++i) {
            ShiftDoRevNumbers(param.ptBase0, param.sClassName, freed[i], -1, skip);
            for (size_t later = i + 1; later < freed.size(); ++later) --freed[later];
        }
    }
    return RTNORM;
}
