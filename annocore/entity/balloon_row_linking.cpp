// Linking rows and balloons (see balloon_row_linking.h).
#include "annocore/entity/balloon_row_linking.h"

#include <set>
#include <vector>

#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_frames.h"
#include "ed/progress_meter.h"
#include "shared/draftlib/number_text.h"

namespace {

bool Contains(const AcDbObjectIdArray& ids, AcDbObjectId id) {
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i] == id) return true;
    return false;
}

void PadLinks(AcDbObjectIdArray& links, int length) {
    while (links.length() < length) links.append(AcDbObjectId::kNull);
}

// The pairs of the row (open) by the rule, or false when it is not a row.
bool RowPairsOf(AcDbObjectId rowId, NumberCellRule rule, CString& pairs) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForRead) != Acad::eOk) return false;
    const bool isRow = IsAnnotationKind(row, kTableRowKind);
    if (isRow) {
        TableRowParam param;
        row->GetTableRowParam(param);
        CStringArray cells;
        SplitBraceFields(param.sColumnDetail, cells);
        pairs = MakeRowPairs(cells, rule);
    }
    row->close();
    return isRow;
}

// Adds the balloon to the row's links when missing and makes the row one with balloons.
void LinkRowBack(AcDbObjectId rowId, AcDbObjectId balloonId) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForWrite) != Acad::eOk) return;
    AcDbObjectIdArray links = row->GetTableRowLinkIds();
    if (!Contains(links, balloonId)) {
        links.append(balloonId);
        row->SetTableRowLinkIds(links);
    }
    TableRowParam param;
    row->GetTableRowParam(param);
    param.iRowType = 0;
    row->SetTableRowParam(param);
    row->close();
}

}  // namespace

void RefreshDoRevFromRows(AcDbObjectId balloonId) {
    DoRevParam param;
    AcDbObjectIdArray links;
    if (!ReadDoRevOf(balloonId, param, links)) return;

    CStringArray entries;
    SplitBraceFields(param.sDoRevDetail, entries);
    for (int i = 0; i < entries.GetSize() && i < links.length(); ++i) {
        CString pairs;
        if (links[i].isNull() || !RowPairsOf(links[i], NumberCellRule::FirstCell, pairs)) continue;
        ReplaceEntryDetail(entries[i], pairs);
    }
    if (entries.IsEmpty()) return;
    param.sDoRevDetail = JoinBraceFields(entries);
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, balloonId, AcDb::kForWrite) != Acad::eOk) return;
    balloon->SetDoRevParam(param);
    balloon->close();
}

void LinkTableRowToDoRev(AcDbObjectId rowId) {
    TableRowParam row;
    AcDbObjectIdArray rowLinks;
    ReadTableRowOf(rowId, row, rowLinks);
    if (row.sColumnDetail.IsEmpty()) return;
    AcDbObjectIdArray balloons;
    CUIntArray positions;
    if (FindDoRevByNumber(row.ptBase0, row.iDoRev, row.sClassName, balloons, positions) == 0) return;
    CStringArray cells;
    SplitBraceFields(row.sColumnDetail, cells);
    const CString pairs = MakeRowPairs(cells, NumberCellRule::NamedNoCase);

    for (int k = 0; k < balloons.length(); ++k) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, balloons[k], AcDb::kForWrite) != Acad::eOk) continue;
        const int p = static_cast<int>(positions[k]);
        DoRevParam param;
        balloon->GetDoRevParam(param);
        AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
        PadLinks(links, p + 1);
        links[p] = rowId;
        CStringArray entries;
        SplitBraceFields(param.sDoRevDetail, entries);
        if (p < entries.GetSize() && ReplaceEntryDetail(entries[p], pairs)) {
            param.sDoRevDetail = JoinBraceFields(entries);
            param.sTableName = row.sTableName;
            balloon->SetDoRevParam(param);
            balloon->SetDoRevLinkIds(links);
            if (!Contains(rowLinks, balloons[k])) rowLinks.append(balloons[k]);
        }
        balloon->close();
    }

    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, rowId, AcDb::kForWrite) != Acad::eOk) return;
    entity->SetTableRowLinkIds(rowLinks);
    TableRowParam param;
    entity->GetTableRowParam(param);
    param.iRowType = 0;
    entity->SetTableRowParam(param);
    entity->close();
}

void TidyTableRows(AcGePoint3d minimum, AcGePoint3d maximum) {
    const bool windowed = minimum.distanceTo(maximum) >= 1e-6;
    std::set<CString> keys;
    AcDbObjectIdArray kept, duplicates;
    WalkModelSpaceAnnotations([&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kTableRowKind)) return;
        if (windowed && !IsPointInWindow(e->GetPosition(), minimum, maximum)) return;
        TableRowParam row;
        e->GetTableRowParam(row);
        if (row.iDoRev <= 0) return;
        CString key;
        key.Format(L"[%s@%d]", row.sClassName.GetString(), row.iDoRev);
        (keys.insert(key).second ? kept : duplicates).append(e->objectId());
    });
    for (int i = 0; i < duplicates.length(); ++i) {
        AcDbEntity* duplicate = nullptr;
        if (acdbOpenObject(duplicate, duplicates[i], AcDb::kForWrite) != Acad::eOk) continue;
        duplicate->erase();
        duplicate->close();
    }
    acedSetStatusBarProgressMeter(L"整理明细表", 0, kept.length());
    for (int i = 0; i < kept.length(); ++i) {
        acedSetStatusBarProgressMeterPos(i);
        LinkTableRowToDoRev(kept[i]);
    }
    acedRestoreStatusBar();
}

void TidyTableRowsAtPoint(AcGePoint3d point) {
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    AcGePoint3d minimum, maximum;
    if (CollectModelSpaceFrames(handles, minimums, maximums) >= 2) {
        int frame = 0;
        while (frame < minimums.length() && !IsPointInWindow(point, minimums[frame], maximums[frame])) ++frame;
        if (frame == minimums.length()) return;
        minimum = minimums[frame];
        maximum = maximums[frame];
    }
    TidyTableRows(minimum, maximum);
}

void RelinkDoRev(AcDbObjectId balloonId) {
    struct Numbered {
        int entry;
        int number;
        CString pairs;
    };
    std::vector<Numbered> numbered;
    AcGePoint3d position;
    AcDbObjectIdArray links;
    DoRevParam read;
    if (!ReadDoRevOf(balloonId, read, links, &position)) return;
    const CString className = read.sClassName;
    PadLinks(links, read.iDoRevNums);
    CStringArray readEntries;
    SplitBraceFields(read.sDoRevDetail, readEntries);
    for (int e = 0; e < readEntries.GetSize(); ++e) {
        CStringArray fields;
        SplitEntryFields(readEntries[e], fields);
        double value = 0.0;
        if (fields.GetSize() < 5 || !TextToDouble(fields[0], value) || value <= 0) continue;
        numbered.push_back({e, static_cast<int>(value), fields[4]});
    }

    for (Numbered& item : numbered) {
        AcDbObjectId rowId = FindTableRowByNumber(position, className, item.number);
        if (!rowId.isNull()) {
            CStringArray names, values;
            GetTableRowCells(rowId, names, values);
            for (int c = 0; c < names.GetSize(); ++c) {
                if (names[c].IsEmpty() || values[c].IsEmpty() || names[c].CompareNoCase(L"[序号]") == 0) continue;
                if (!item.pairs.IsEmpty()) item.pairs += L"@@";
                item.pairs += names[c] + L"=" + values[c];
            }
            PadLinks(links, item.entry + 1);
            links[item.entry] = rowId;
        } else {
            AcDbObjectIdArray others;
            CUIntArray positions;
            FindDoRevByNumber(position, item.number, className, others, positions);
            for (int k = 0; k < others.length(); ++k) {
                if (others[k] == balloonId) continue;
                CZRVDimEntity* other = nullptr;
                if (acdbOpenObject(other, others[k], AcDb::kForRead) != Acad::eOk) continue;
                const int q = static_cast<int>(positions[k]);
                DoRevParam param;
                other->GetDoRevParam(param);
                CStringArray entries, fields;
                SplitBraceFields(param.sDoRevDetail, entries);
                if (q < entries.GetSize()) {
                    SplitEntryFields(entries[q], fields);
                    if (fields.GetSize() >= 5) item.pairs = fields[4];
                }
                const AcDbObjectIdArray otherLinks = other->GetDoRevLinkIds();
                if (q < otherLinks.length()) {
                    rowId = otherLinks[q];
                    PadLinks(links, item.entry + 1);
                    links[item.entry] = rowId;
                }
                other->close();
                break;
            }
        }
        if (!rowId.isNull()) LinkRowBack(rowId, balloonId);

        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, balloonId, AcDb::kForWrite) != Acad::eOk) continue;
        DoRevParam param;
        balloon->GetDoRevParam(param);
        CStringArray entries;
        SplitBraceFields(param.sDoRevDetail, entries);
        if (item.entry < entries.GetSize() && ReplaceEntryDetail(entries[item.entry], item.pairs)) {
            param.sDoRevDetail = JoinBraceFields(entries);
            balloon->SetDoRevParam(param);
        }
        PadLinks(links, item.entry + 1);
        balloon->SetDoRevLinkIds(links);
        balloon->close();
    }
}
