// A record is stored without its outer braces behind the marker (1070 -12340); a record
// too large for one point is cut between a "}" and a "{" into pieces, one piece a point.
#include "lispkit/block_record_kit.h"

#include <array>
#include <string>
#include <vector>

#include "ads/print.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr short kRecordMarker = -12340;
constexpr size_t kPieceBytes = 10000;

using Name = std::array<int64_t, 2>;

std::wstring Group(const ads_name entity, int code) {
    resbuf* list = acdbEntGet(entity);
    std::wstring text;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == code && rb->resval.rstring) text = rb->resval.rstring;
    acutRelRb(list);
    return text;
}

// The entities of the definition of the insert's block.
std::vector<Name> DefinitionOf(const ads_name insert) {
    std::vector<Name> entities;
    const std::wstring block = Group(insert, 2);
    if (block.empty()) return entities;
    resbuf* record = acdbTblSearch(L"BLOCK", block.c_str(), 0);
    ads_name current{};
    bool more = false;
    for (const resbuf* rb = record; rb; rb = rb->rbnext)
        if (rb->restype == -2) {
            ads_name_set(rb->resval.rlname, current);
            more = true;
        }
    acutRelRb(record);
    while (more) {
        entities.push_back({current[0], current[1]});
        ads_name next;
        more = acdbEntNext(current, next) == RTNORM;
        ads_name_set(next, current);
    }
    return entities;
}

std::vector<Name> OfType(const std::vector<Name>& entities, const wchar_t* type) {
    std::vector<Name> found;
    for (const Name& entity : entities) {
        const ads_name name = {entity[0], entity[1]};
        if (Group(name, 0) == type) found.push_back(entity);
    }
    return found;
}

// The slot's points; 1 or 2 for a carrier or slot that cannot be reached.
int SlotPoints(const ads_name carrier, int slot, std::vector<Name>& points) {
    const std::vector<Name> inner = OfType(DefinitionOf(carrier), L"INSERT");
    if (inner.empty()) return 1;
    const ads_name holder = {inner.front()[0], inner.front()[1]};
    const std::vector<Name> slots = OfType(DefinitionOf(holder), L"INSERT");
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return 2;
    const ads_name slotInsert = {slots[static_cast<size_t>(slot)][0], slots[static_cast<size_t>(slot)][1]};
    points = OfType(DefinitionOf(slotInsert), L"POINT");
    return 0;
}

size_t ItemBytes(const resbuf* item) {
    if (item->restype == 1000 || item->restype == 1002) return 2 + (item->resval.rstring ? wcslen(item->resval.rstring) * 2 : 0);
    return 2 + 24;
}

bool IsBrace(const resbuf* item, const wchar_t* brace) {
    return item && item->restype == 1002 && item->resval.rstring && std::wstring(item->resval.rstring) == brace;
}

}  // namespace

resbuf* ReadBlockRecord(const ads_name carrier, int slot, const ACHAR* app) {
    std::vector<Name> points;
    if (const int failure = SlotPoints(carrier, slot, points)) {
        acutPrintf(L"\n%d.取数据错误.", failure);
        return nullptr;
    }
    resbuf head{};
    resbuf* last = &head;
    for (const Name& point : points) {
        const ads_name name = {point[0], point[1]};
        resbuf* xdata = GetXDataOf(name, app);
        const resbuf* from = xdata;
        while (from && from->restype != 1002 && from->restype != 1070) from = from->rbnext;
        if (!from) {
            if (xdata) acutRelRb(xdata);
            break;
        }
        last->rbnext = acutCopyRbList(const_cast<resbuf*>(from));
        while (last->rbnext) last = last->rbnext;
        acutRelRb(xdata);
    }
    resbuf* joined = head.rbnext;
    if (!joined) return nullptr;
    if (joined->restype != 1070 || joined->resval.rint != kRecordMarker) return joined;
    resbuf* record = acutBuildList(1002, L"{", 0);
    record->rbnext = joined->rbnext;
    joined->rbnext = nullptr;
    acutRelRb(joined);
    resbuf* tail = record;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = acutBuildList(1002, L"}", 0);
    return record;
}

int WriteBlockRecord(const ads_name carrier, int slot, const ACHAR* app, const resbuf* record) {
    std::vector<Name> points;
    if (const int failure = SlotPoints(carrier, slot, points)) {
        acutPrintf(L"\n%d.保存数据错误.", failure);
        return 0;
    }
    acdbRegApp(app);
    for (const Name& point : points) {
        const ads_name name = {point[0], point[1]};
        SetXDataKit(nullptr, name, app);
    }
    if (!record) return 1;
    // The pieces: the record without its outer braces behind the marker, cut between a
    // "}" and a "{" once a piece has grown past the size one point takes.
    std::vector<resbuf*> pieces{acutBuildList(1070, kRecordMarker, 0)};
    resbuf* last = pieces.back();
    size_t bytes = ItemBytes(last);
    const resbuf* first = IsBrace(record, L"{") ? record->rbnext : record;
    const resbuf* previous = nullptr;
    for (const resbuf* item = first; item; previous = item, item = item->rbnext) {
        if (!item->rbnext && IsBrace(item, L"}")) break;  // the outer closing brace
        if (bytes > kPieceBytes && IsBrace(previous, L"}") && IsBrace(item, L"{")) {
            pieces.push_back(nullptr);
            last = nullptr;
            bytes = 0;
        }
        resbuf* copy = acutNewRb(item->restype);
        if (item->restype == 1000 || item->restype == 1002)
            copy->resval.rstring = acutNewString(item->resval.rstring ? item->resval.rstring : L"");
        else
            copy->resval = item->resval;
        (last ? last->rbnext : pieces.back()) = copy;
        last = copy;
        bytes += ItemBytes(copy);
    }
    if (pieces.size() > points.size()) {
        for (resbuf* piece : pieces) acutRelRb(piece);
        acutPrintf(L"3.保存数据错误.");
        return 0;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ads_name name = {points[i][0], points[i][1]};
        SetXDataKit(pieces[i], name, app);
    }
    return 1;
}
