// Gathering the entries of a parts list and placing rows by hand.
#include "partlist/model/table_rows_generation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <utility>
#include <vector>

#include "ads/print.h"
#include "ads/prompts.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/frame_list_rule.h"
#include "db/db.h"
#include "draftlib/number_text.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/view_and_ucs.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloons_rows_in_box.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_entry_facts.h"
#include "win/system_metrics.h"

namespace {

constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";

struct Entry {
    AcDbObjectId id;
    AcGePoint3d kind;
    AcGePoint3d position;
    int key;
};

int ShortProperty(const CZRVDimEntity* entity, const wchar_t* key) {
    PropertyValueRecord record;
    return entity->FindProperty(key, record) ? record.shortValue : 0;
}

CString TextProperty(const CZRVDimEntity* entity, const wchar_t* key) {
    PropertyValueRecord record;
    return entity->FindProperty(key, record) ? record.textValue : CString();
}

// The class, the item numbers (each item's text before its first "|", the whole item
// without one, as the balloon record cuts them) and the row links of a balloon open for
// read.
void ReadBalloonInPlace(const CZRVDimEntity& balloon, BalloonEntryFacts& read) {
    const DoRevParam& block = balloon.DoRevBlock();
    read.className = block.sClassName;
    ForEachBraceField(block.sDoRevDetail, block.sDoRevDetail.GetLength(), [&](const wchar_t* item, int length, int) {
        const wchar_t* bar = std::wmemchr(item, L'|', static_cast<size_t>(length));
        read.numbers.emplace_back(item, bar ? static_cast<int>(bar - item) : length);
    });
    read.links = balloon.GetDoRevLinkIds();
}

// The corner the user picks; on any other answer the cursor's place over the view.
AcGePoint3d PickCorner(const wchar_t* prompt) {
    ads_point picked;
    if (acedGetPoint(nullptr, prompt, picked) == RTNORM) return AcGePoint3d(picked[0], picked[1], picked[2]);
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    AcGePoint3d point;
    ScreenToWorldPoint(cursor, point);
    point.z = 0;
    return point;
}

// Sets the second flag character (the growth direction) and moves the row so that its
// base point lies at the point.
void PlaceRow(AcDbObjectId id, const AcGePoint3d& base, wchar_t growth, bool hangBelow) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->setVisibility(AcDb::kVisible);
    if (CZRVDimEntity* row = CZRVDimEntity::cast(entity)) {
        TableRowParam p;
        row->GetTableRowParam(p);
        CString flag = p.sFlag;
        while (flag.GetLength() < 2) flag += L"0";
        flag.SetAt(1, growth);
        p.sFlag = flag;
        row->SetTableRowParam(p);
        row->SetTableRowPoints(hangBelow ? base - AcGeVector3d(0, p.dRowHeight, 0) : base);
        row->setVisibility(AcDb::kVisible);
    }
    entity->close();
}

// Width and height of the first row of the list whose width is not 0.
bool RowSize(const AcDbObjectIdArray& rows, double& width, double& height) {
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        TableRowParam p;
        row->GetTableRowParam(p);
        row->close();
        width = p.ptBase0.distanceTo(p.ptBase1);
        height = p.ptBase0.distanceTo(p.ptBase3);
        if (width >= 1e-6) return true;
    }
    width = height = 0;
    return false;
}

int PlaceTable(const AcDbObjectIdArray& rows, bool fromLowerRight) {
    if (rows.isEmpty()) return RTNONE;
    double W = 0, H = 0;
    RowSize(rows, W, H);
    int osmode = 0;
    GetSysVarInt(L"osmode", osmode);
    SetSysVarInt(L"osmode", 1);
    const AcGePoint3d first = PickCorner(fromLowerRight ? L"\n请点取一个起点(明细表右下角点):"
                                                        : L"\n请点取一个起点(明细表左上角点):");
    int n = AskRowsPerColumn(first, H);
    const AcGeVector3d across(W, 0, 0);
    AcGePoint3d S = fromLowerRight ? first - across : first;
    AcGePoint3d C = S;
    int j = 0;
    for (int i = 0; i < rows.length(); ++i) {
        if (j >= n) {
            ads_point next;
            const wchar_t* prompt = fromLowerRight ? L"\n请点取下一栏起点(明细表右下角点)<回车自动>:"
                                                   : L"\n请点取下一栏起点(明细表左上角点)<回车自动>:";
            if (acedGetPoint(nullptr, prompt, next) == RTNORM) {
                const AcGePoint3d P(next[0], next[1], next[2]);
                n = AskRowsPerColumn(P, H);
                S = fromLowerRight ? P - across : P;
            } else {
                // The next column beside the previous one, away from the anchor corner.
                S = fromLowerRight ? S - across : S + across;
            }
            C = S;
            j = 0;
        }
        PlaceRow(rows[i], C, fromLowerRight ? L'0' : L'1', !fromLowerRight);
        C += fromLowerRight ? AcGeVector3d(0, H, 0) : AcGeVector3d(0, -H, 0);
        ++j;
    }
    SetSysVarInt(L"osmode", osmode);
    return RTNORM;
}

// The row's linked balloons that are balloons and link the row back; with `stamps`, the
// state stamp of each linked object as well (0 for one that does not open).
void MutualBalloonLinks(const CZRVDimEntity* row, AcDbObjectIdArray& balloons, std::vector<uint64_t>* stamps) {
    balloons.setLogicalLength(0);
    const AcDbObjectIdArray linked = row->GetTableRowLinkIds();
    if (stamps) stamps->assign(static_cast<size_t>(linked.length()), 0);
    for (int i = 0; i < linked.length(); ++i) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, linked[i], AcDb::kForRead) != Acad::eOk) continue;
        const bool mutual = balloon->GetKindName().CompareNoCase(kBalloonKind) == 0 &&
                            balloon->GetDoRevLinkIds().find(row->objectId()) >= 0;
        if (stamps) (*stamps)[static_cast<size_t>(i)] = balloon->hostStateStamp();
        balloon->close();
        if (mutual) balloons.append(linked[i]);
    }
}

// Whether the pruning of a row's links leaves it as it is: not a row, or a row whose
// linked balloons all link it back and, when it has none, already of kind 1, drawn as
// it stands. `linkStamps`: the stamps of its links, when it is a row whose links were read.
bool RowKeepsItsLinks(const CZRVDimEntity* row, std::vector<uint64_t>& linkStamps) {
    if (row->GetKindName().CompareNoCase(kRowKind) != 0) return true;
    if (!RowBlockIsItsRefill(row)) return false;
    AcDbObjectIdArray mutual;
    MutualBalloonLinks(row, mutual, &linkStamps);
    if (!(mutual == row->GetTableRowLinkIds())) return false;
    if (!mutual.isEmpty()) return true;
    TableRowParam p;
    row->GetTableRowParam(p);
    p.iRowType = 1;
    return row->TableRowAlreadyHolds(p);
}

}  // namespace

void GetMutualBalloonLinks(const CZRVDimEntity* row, AcDbObjectIdArray& balloons) {
    MutualBalloonLinks(row, balloons, nullptr);
}

int GenerateTableRows(const AcGePoint3d& minimum, const AcGePoint3d& maximum, AcDbObjectIdArray& ids,
                      AcGePoint3dArray& kinds, AcGePoint3dArray& positions, CStringArray& classes, int withItems) {
    ids.setLogicalLength(0);
    kinds.setLogicalLength(0);
    positions.setLogicalLength(0);
    AcDbObjectIdArray balloons, rows;
    if (minimum.distanceTo(maximum) < 1e-6)
        CollectBalloonsAndRowsInBox(balloons, rows, AcGePoint3d(-1e300, -1e300, 0), AcGePoint3d(1e300, 1e300, 0));
    else
        CollectBalloonsAndRowsInBox(balloons, rows, minimum, maximum);
    // The frame's list: its rows wherever they stand, none of another frame's list.
    rows = CollectFrameListRows(minimum, maximum);
    std::vector<Entry> entries;
    auto addClass = [&classes](const CString& name) {
        bool seen = false;
        for (int c = 0; c < classes.GetSize() && !seen; ++c) seen = classes[c] == name;
        if (!seen) classes.Add(name);
    };
    TableEntryFacts& kept = KeptTableEntryFacts();
    auto addRow = [&](AcDbObjectId id, const RowEntryFacts& facts) {
        const CString className = facts.className.IsEmpty() ? CString(L"标准") : facts.className;
        addClass(className);
        if (facts.rowType != 2)
            entries.push_back({id, AcGePoint3d(0, 0, 0), facts.position, facts.show != 0 ? facts.show : facts.number});
    };
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        // A row whose links and kind stay as they are is only read.
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        if (const RowEntryFacts* facts = kept.Row(row)) {
            row->close();
            addRow(rows[i], *facts);
            continue;
        }
        std::vector<uint64_t> linkStamps;
        if (!RowKeepsItsLinks(row, linkStamps)) {
            row->close();
            if (acdbOpenObject(row, rows[i], AcDb::kForWrite) != Acad::eOk) continue;
        }
        int rowType = ShortProperty(row, L"iRowType");
        CString className = TextProperty(row, L"sClassName");
        const int show = ShortProperty(row, L"iShow");
        const int number = ShortProperty(row, L"iDoRev");
        if (row->isWriteEnabled() && row->GetKindName().CompareNoCase(kRowKind) == 0) {
            AcDbObjectIdArray mutual;
            GetMutualBalloonLinks(row, mutual);
            row->SetTableRowLinkIds(mutual);
            if (mutual.isEmpty()) {
                TableRowParam p;
                row->GetTableRowParam(p);
                p.iRowType = rowType = 1;
                row->SetTableRowParam(p);
            }
        }
        const RowEntryFacts facts{rowType, className, show, number, row->GetPosition()};
        // A row read only is kept as read; one written is read again next time.
        if (!row->isWriteEnabled()) kept.KeepRow(row, facts, &linkStamps);
        row->close();
        addRow(rows[i], facts);
    }
    for (int i = 0; i < balloons.length(); ++i) {
        BalloonEntryFacts read;
        const BalloonEntryFacts* facts = nullptr;
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, balloons[i], AcDb::kForRead) == Acad::eOk) {
            facts = kept.Balloon(entity);
            // One not kept is read where it stands, as the balloon record reads it.
            if (!facts && entity->IsKindNamed(kBalloonKind)) {
                ReadBalloonInPlace(*entity, read);
                facts = &kept.KeepBalloon(entity, std::move(read));
            }
            entity->close();
        }
        if (!facts) {
            CKVDoRev balloon;
            if (balloon.LoadFromId(balloons[i]) != RTNORM) continue;
            read.className = balloon.sClassName;
            for (int k = 0; k < balloon.iItemCount; ++k) {
                CString number;
                balloon.GetItemText(k, number);
                read.numbers.push_back(number);
            }
            if (acdbOpenObject(entity, balloons[i], AcDb::kForRead) == Acad::eOk) {
                read.links = entity->GetDoRevLinkIds();
                kept.KeepBalloon(entity, read);
                entity->close();
            }
            facts = &read;
        }
        addClass(facts->className);
        if (!withItems) continue;
        const AcDbObjectIdArray& links = facts->links;
        for (int k = 0; k < static_cast<int>(facts->numbers.size()); ++k) {
            if (!links.isEmpty() && (k >= links.length() || (!links[k].isNull() && IsTableRowEntity(links[k]) == RTNORM)))
                continue;
            double value = 0;
            if (!TextToDouble(facts->numbers[static_cast<size_t>(k)], value)) continue;
            entries.push_back({balloons[i], AcGePoint3d(0, 1, k), AcGePoint3d::kOrigin,
                               std::abs(static_cast<int>(value))});
        }
    }
    kept.EndGathering();
    // Ascending by key; equal keys keep their order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (const Entry& e : entries) {
        ids.append(e.id);
        kinds.append(e.kind);
        positions.append(e.position);
    }
    return ids.length();
}

int PlaceTableFromLowerRight(AcDbObjectIdArray rows) { return PlaceTable(rows, true); }

int PlaceTableFromUpperLeft(AcDbObjectIdArray rows) { return PlaceTable(rows, false); }

int AskRowsPerColumn(const AcGePoint3d& base, double rowHeight) {
    acedInitGet(128, nullptr);
    acutPrintf(L"\n请指定生成界线点 或 输入生成行数<20>:");
    ads_point from = {base.x, base.y, base.z}, picked;
    const int status = acedGetPoint(from, L"", picked);
    if (status == RTKWORD) {
        wchar_t typed[256] = {};
        acedGetInput(typed, 256);
        double value = 0;
        if (!TextToDouble(typed, value)) return 20;
        const int n = static_cast<int>(value);
        if (n >= 1) return n;
        acutPrintf(L"   默认为<20>行。");
        return 20;
    }
    if (status == RTNORM) {
        const int n = rowHeight > 0 ? static_cast<int>(std::floor(std::fabs(picked[1] - base.y) / rowHeight)) : 0;
        if (n >= 1) return n;
    }
    acutPrintf(L"\n默认为<20>行。");
    return 20;
}
