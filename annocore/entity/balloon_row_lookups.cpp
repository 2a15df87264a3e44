// Balloon and row lookups over the working drawing (see balloon_row_lookups.h).
#include "annocore/entity/balloon_row_lookups.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <utility>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/entity/annotation_index.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_frames.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "shared/draftlib/fixed_line.h"
#include "shared/draftlib/number_text.h"

namespace {

AcDbObjectIdArray CollectKind(const wchar_t* kind) {
    AcDbObjectIdArray ids;
    resbuf* filter = acutBuildList(1, kind, 0);
    ads_name set;
    const int status = acedSSGet(L"X", nullptr, nullptr, filter, set);
    acutRelRb(filter);
    if (status != RTNORM) return ids;
    AcDbObjectIdArray members;
    AppendSelectionSetIds(set, members);
    acedSSFree(set);
    for (int i = 0; i < members.length(); ++i) {
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, members[i], AcDb::kForRead) != Acad::eOk) continue;
        if (IsAnnotationKind(e, kind)) ids.append(members[i]);
        e->close();
    }
    return ids;
}

// Order key of a row: iShow when set, else iDoRev, compared unsigned.
unsigned OrderKey(const TableRowParam& row) {
    return static_cast<unsigned>(row.iShow != 0 ? row.iShow : row.iDoRev);
}

// Ascending by key; equal keys keep their order. Items in order already (a table's rows
// as they were made) are left as they are without the sort's merging.
template <class Item>
void StableSortByKey(std::vector<Item>& items) {
    const auto byKey = [](const Item& a, const Item& b) { return a.key < b.key; };
    if (!std::is_sorted(items.begin(), items.end(), byKey)) std::stable_sort(items.begin(), items.end(), byKey);
}

}  // namespace

bool IsAnnotationKind(const CZRVDimEntity* e, const wchar_t* kind) {
    return e && e->IsKindNamed(kind);
}

bool WalkModelSpaceAnnotations(const std::function<void(CZRVDimEntity*)>& visit, AcDb::OpenMode mode) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return false;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (space->newIterator(it, true, true) != Acad::eOk) {
        space->close();
        return false;
    }
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, mode) != Acad::eOk) continue;
        if (CZRVDimEntity* annotation = CZRVDimEntity::cast(entity)) visit(annotation);
        entity->close();
    }
    delete it;
    space->close();
    return true;
}

bool FrameWindowOfPoint(const AcGePoint3d& point, bool& windowed, AcGePoint3d& minimum, AcGePoint3d& maximum) {
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    windowed = false;
    if (CollectModelSpaceFrames(handles, minimums, maximums) <= 1) return true;
    for (int i = 0; i < minimums.length(); ++i)
        if (IsPointInWindow(point, minimums[i], maximums[i])) {
            windowed = true;
            minimum = minimums[i];
            maximum = maximums[i];
            return true;
        }
    return false;
}

bool ReadEntryNumber(const CString& entry, int& number) {
    return ReadEntryNumber(static_cast<const wchar_t*>(entry), entry.GetLength(), number);
}

bool ReadEntryNumber(const wchar_t* entry, int length, int& number) {
    const wchar_t* bar = std::wmemchr(entry, L'|', static_cast<size_t>(length));
    double value = 0.0;
    if (!bar || bar == entry || !TextToDouble(entry, static_cast<int>(bar - entry), value)) return false;
    number = static_cast<int>(value);
    return true;
}

bool ReadDoRevOf(AcDbObjectId id, DoRevParam& param, AcDbObjectIdArray& links, AcGePoint3d* position) {
    CZRVDimEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool balloon = IsAnnotationKind(e, kDoRevKind);
    if (balloon) {
        e->GetDoRevParam(param);
        links = e->GetDoRevLinkIds();
        if (position) *position = e->GetPosition();
    }
    e->close();
    return balloon;
}

bool ReadTableRowOf(AcDbObjectId id, TableRowParam& param, AcDbObjectIdArray& links) {
    CZRVDimEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool row = IsAnnotationKind(e, kTableRowKind);
    if (row) {
        e->GetTableRowParam(param);
        links = e->GetDoRevLinkIds();
    }
    e->close();
    return row;
}

const wchar_t* TextFoundByWalk(const CZRVDimEntity* e, const wchar_t* key, const wchar_t* held, bool& found) {
    const PropertyNode* value = e->FindValueByWalk(key);
    found = value != nullptr;
    return TextOfValueFound(value, held);
}

const wchar_t* TextOfValueFound(const PropertyNode* value, const wchar_t* held) {
    if (!value || value->type() != RTSTR) return held;
    return value->text() ? value->text() : L"";
}

AcDbObjectIdArray CollectDoRevIds() { return CollectKind(kDoRevKind); }

AcDbObjectIdArray CollectTableRowIds() { return CollectKind(kTableRowKind); }

AcDbObjectIdArray CollectTableRowIdsAnyOrder() {
    AcDbObjectIdArray candidates, ids;
    if (!FindIndexedAnnotations([](const AnnotationFacts& f) { return !f.balloon; }, candidates))
        return CollectTableRowIds();
    auto keepRow = [&ids](AcDbObjectId id) {
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return;
        if (IsAnnotationKind(e, kTableRowKind)) ids.append(id);
        e->close();
    };
    for (int i = 0; i < candidates.length(); ++i) keepRow(candidates[i]);
    // The paper-space layouts, which the index does not hold.
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return ids;
    AcDbObjectId model;
    table->getAt(ACDB_MODEL_SPACE, model);
    AcDbObjectIdArray layouts;
    AcDbBlockTableIterator* it = nullptr;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbBlockTableRecord* record = nullptr;
            if (it->getRecord(record) != Acad::eOk) continue;
            if (record->isLayout() && record->objectId() != model) layouts.append(record->objectId());
            record->close();
        }
        delete it;
    }
    table->close();
    for (int l = 0; l < layouts.length(); ++l) {
        AcDbBlockTableRecord* layout = nullptr;
        if (acdbOpenObject(layout, layouts[l], AcDb::kForRead) != Acad::eOk) continue;
        AcDbBlockTableRecordIterator* entities = nullptr;
        if (layout->newIterator(entities) == Acad::eOk) {
            for (; !entities->done(); entities->step()) {
                AcDbObjectId id;
                if (entities->getEntityId(id) == Acad::eOk) keepRow(id);
            }
            delete entities;
        }
        layout->close();
    }
    return ids;
}

int IsPointInWindow(const AcGePoint3d& p, const AcGePoint3d& minimum, const AcGePoint3d& maximum) {
    return minimum.x <= p.x && p.x <= maximum.x && minimum.y <= p.y && p.y <= maximum.y ? 1 : 0;
}

int FindDoRevByNumber(const AcGePoint3d& point, int number, CString className, AcDbObjectIdArray& ids,
                      CUIntArray& indices) {
    ids.setLogicalLength(0);
    indices.RemoveAll();
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    if (!FrameWindowOfPoint(point, windowed, minimum, maximum)) return 0;
    return FindDoRevByNumberInWindow(windowed, minimum, maximum, number, className, ids, indices);
}

int FindDoRevByNumberInWindow(bool windowed, const AcGePoint3d& minimum, const AcGePoint3d& maximum, int number,
                              const CString& className, AcDbObjectIdArray& ids, CUIntArray& indices) {
    ids.setLogicalLength(0);
    indices.RemoveAll();
    const auto mayMatch = [&](const AnnotationFacts& f) {
        return f.balloon && f.hasListClass && f.listClass.CompareNoCase(className) == 0 && f.HasNumber(number);
    };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kDoRevKind)) return;
        // Both properties as one record read in turn would hold them.
        bool found = false;
        const wchar_t* text = TextFoundByWalk(e, L"sClassName", L"", found);
        if (!found || className.CompareNoCase(text) != 0) return;
        if (windowed && !IsPointInWindow(e->GetPosition(), minimum, maximum)) return;
        text = TextFoundByWalk(e, L"sDoRevDetail", text, found);
        if (!found) return;
        ForEachEntryNumber(text, static_cast<int>(std::wcslen(text)), [&](int entryNumber, int j) {
            if (entryNumber != number) return;
            ids.append(e->objectId());
            indices.Add(static_cast<UINT>(j));
        });
    });
    return ids.length();
}

AcDbObjectId FindTableRowByNumber(const AcGePoint3d& point, CString className, int number) {
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    AcDbObjectId found;
    if (!FrameWindowOfPoint(point, windowed, minimum, maximum)) return found;
    const FrameListScope list(windowed ? minimum : AcGePoint3d::kOrigin, windowed ? maximum : AcGePoint3d::kOrigin);
    const auto mayMatch = [&](const AnnotationFacts& f) {
        return !f.balloon && f.numbers.front() == number && f.paramClass.CompareNoCase(className) == 0;
    };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kTableRowKind)) return;
        TableRowParam row;
        e->GetTableRowParam(row);
        if (row.iDoRev != number || row.sClassName.CompareNoCase(className) != 0) return;
        if (!list.HoldsRow(e)) return;
        found = e->objectId();
    });
    return found;
}

void CollectTableRowsInWindow(CString className, const AcGePoint3d& minimum, const AcGePoint3d& maximum,
                              AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids) {
    bottoms.setLogicalLength(0);
    tops.setLogicalLength(0);
    ids.setLogicalLength(0);
    const bool windowed = minimum.distanceTo(maximum) >= 1e-6;
    // The class argument is read as the stored classes are: empty or "NULL" is the standard.
    className = ListClassName(className);
    struct Row {
        unsigned key;
        AcDbObjectId id;
        AcGePoint3d lowerRight, upperRight;
    };
    std::vector<Row> rows;
    const auto mayMatch = [&](const AnnotationFacts& f) {
        if (f.balloon || !f.hasListClass) return false;
        return ListClassName(f.listClass).CompareNoCase(className) == 0;
    };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kTableRowKind)) return;
        if (windowed && !IsPointInWindow(e->GetPosition(), minimum, maximum)) return;
        const PropertyNode* classValue = e->FindTableRowClass();
        if (!classValue) return;
        if (ListClassName(TextOfValueFound(classValue, L"")).CompareNoCase(className) != 0) return;
        const TableRowParam& row = e->TableRowBlock();
        rows.push_back({OrderKey(row), e->objectId(), row.ptBase1, row.ptBase2});
    });
    StableSortByKey(rows);
    std::vector<RowCorners> corners;
    for (const Row& row : rows) {
        ids.append(row.id);
        corners.push_back({row.key, row.lowerRight, row.upperRight});
    }
    GroupRowsIntoColumns(std::move(corners), bottoms, tops);
}

void GroupRowsIntoColumns(std::vector<RowCorners> rows, AcGePoint3dArray& bottoms, AcGePoint3dArray& tops) {
    bottoms.setLogicalLength(0);
    tops.setLogicalLength(0);
    StableSortByKey(rows);
    struct Column {
        unsigned key;
        AcGePoint3d bottom, top;
    };
    std::vector<Column> columns;
    for (const RowCorners& row : rows) {
        Column* column = nullptr;
        for (Column& c : columns)
            if (std::abs(c.bottom.x - row.lowerRight.x) < 1.0) {
                column = &c;
                break;
            }
        if (!column) {
            columns.push_back({row.key, row.lowerRight, row.upperRight});
            continue;
        }
        if (column->bottom.y > row.lowerRight.y) {
            column->bottom = row.lowerRight;
            column->key = row.key;
        }
        if (row.upperRight.y > column->top.y) column->top = row.upperRight;
    }
    StableSortByKey(columns);
    for (const Column& c : columns) {
        bottoms.append(c.bottom);
        tops.append(c.top);
    }
}

int FindTableRowsAtPoint(const AcGePoint3d& point, AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    const AcDbObjectIdArray rows = CollectTableRowIds();
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        if (IsAnnotationKind(e, kTableRowKind)) {
            TableRowParam row;
            e->GetTableRowParam(row);
            const AcGePoint3d corners[4] = {row.ptBase0, row.ptBase1, row.ptBase2, row.ptBase3};
            for (int k = 0; k < 4; ++k) {
                AcGeFixedLine edge;
                edge.InitLine(corners[k], corners[(k + 1) % 4]);
                if (edge.ClassifyPoint(point) == AcGeFixedLine::kOnSegment) {
                    ids.append(rows[i]);
                    break;
                }
            }
        }
        e->close();
    }
    return ids.length();
}

int CollectDoRevBasePoints(AcGePoint3dArray& points) {
    points.setLogicalLength(0);
    // Answered from the index's facts: a placement asks at every drag, so opening every
    // balloon here made building a drawing balloon by balloon quadratic.
    EachIndexedAnnotation(
        [&](const AnnotationFacts& f) {
            if (f.balloon && f.hasHead) points.append(f.head);
        },
        [&](CZRVDimEntity* e) {
            PropertyValueRecord record;
            if (IsAnnotationKind(e, kDoRevKind) && e->FindProperty(L"ptBase1", record))
                points.append(record.pointValue);
        });
    return points.length();
}

void GetTableRowCells(AcDbObjectId rowId, CStringArray& names, CStringArray& values) {
    names.RemoveAll();
    values.RemoveAll();
    CZRVDimEntity* e = nullptr;
    if (acdbOpenObject(e, rowId, AcDb::kForRead) != Acad::eOk) return;
    if (IsAnnotationKind(e, kTableRowKind)) {
        TableRowParam row;
        e->GetTableRowParam(row);
        CStringArray cells;
        SplitBraceFields(row.sColumnDetail, cells);
        for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
            const CString& cell = cells[i];
            const int first = cell.Find(L'|');
            if (first < 1) continue;
            const CString rest = cell.Mid(first + 1);
            const int second = rest.Find(L'|');
            if (second < 1) continue;
            const CString value = rest.Left(second);
            names.Add(cell.Left(first));
            values.Add(value == L"NULL" ? CString() : value);
        }
    }
    e->close();
}
