// The kind property list of CZRVDimEntity: groups of four resbuf nodes (key of type 0,
// caption 5005, value, flags 5003) appended, replaced in place, walked with a cursor,
// found by key and counted. Keys and captions are compared exactly.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "annocore/entity/dim_kinds.h"
#include "draftlib/plane_vectors.h"

namespace {

bool IsKeyNode(const resbuf* rb) { return rb->restype == 0 || rb->restype == RTDXF0; }

const wchar_t* TextOf(const resbuf* rb) { return rb->resval.rstring ? rb->resval.rstring : L""; }

// Copies the value node into the record's slot of its type; false for other types.
bool CopyValue(const resbuf* value, PropertyValueRecord& record) {
    switch (value->restype) {
    case RTREAL: record.realValue = value->resval.rreal; return true;
    case RTPOINT:
    case RT3DPOINT:
        record.pointValue.set(value->resval.rpoint[0], value->resval.rpoint[1], value->resval.rpoint[2]);
        return true;
    case RTSHORT: record.shortValue = value->resval.rint; return true;
    case RTSTR: record.textValue = TextOf(value); return true;
    case RTLONG: record.longValue = value->resval.rlong; return true;
    default: return false;
    }
}

// The key node of the group FindProperty finds for the key (the first of the key before
// a group without a caption, its value of a type a record takes), or null.
resbuf* GroupFoundByKey(resbuf* list, const CString& key) {
    const wchar_t* wanted = key;
    if (std::wcslen(wanted) != static_cast<size_t>(key.GetLength())) return nullptr;  // a key with a NUL in it
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        if (!IsKeyNode(rb)) continue;
        const resbuf* caption = rb->rbnext;
        if (!caption || caption->restype != RTSTR) return nullptr;
        if (std::wcscmp(TextOf(rb), wanted) != 0) continue;
        PropertyValueRecord unused;
        return caption->rbnext && CopyValue(caption->rbnext, unused) ? rb : nullptr;
    }
    return nullptr;
}

// Whether the group found by its key has the shape ReplaceProperty would give it for a
// point with a new record's flags (0): key node 0, a caption, a 3D point, flags 0.
bool HoldsPointGroupShape(const resbuf* key) {
    const resbuf* caption = key->rbnext;
    const resbuf* value = caption->rbnext;
    const resbuf* flags = value->rbnext;
    return key->restype == 0 && key->resval.rstring && caption->resval.rstring && value->restype == RT3DPOINT &&
           flags && flags->restype == RTSHORT && flags->resval.rint == PropertyValueRecord().flags;
}

resbuf* LastNode(resbuf* rb) {
    while (rb && rb->rbnext) rb = rb->rbnext;
    return rb;
}

}  // namespace

resbuf* BuildPropertyGroup(const PropertyValueRecord& record) {
    const wchar_t* key = record.key;
    const wchar_t* caption = record.caption;
    resbuf* group = nullptr;
    switch (record.typeCode) {
    case RTREAL:
        group = acutBuildList(RTDXF0, key, RTSTR, caption, RTREAL, record.realValue, RTSHORT, record.flags, 0);
        break;
    case RTPOINT:
    case RT3DPOINT: {
        const double point[3] = {record.pointValue.x, record.pointValue.y, record.pointValue.z};
        group = acutBuildList(RTDXF0, key, RTSTR, caption, RT3DPOINT, point, RTSHORT, record.flags, 0);
        break;
    }
    case RTSHORT:
        group = acutBuildList(RTDXF0, key, RTSTR, caption, RTSHORT, record.shortValue, RTSHORT, record.flags, 0);
        break;
    case RTSTR:
        group = acutBuildList(RTDXF0, key, RTSTR, caption, RTSTR, static_cast<const wchar_t*>(record.textValue),
                              RTSHORT, record.flags, 0);
        break;
    case RTLONG:
        group = acutBuildList(RTDXF0, key, RTSTR, caption, RTLONG, static_cast<int32_t>(record.longValue), RTSHORT,
                              record.flags, 0);
        break;
    default: return nullptr;
    }
    // The list builder gives the key node the code 5020 of group 0; the list keeps 0.
    if (group) group->restype = 0;
    return group;
}

void CZRVDimEntity::AppendNode(resbuf* node) {
    ForgetKeyTable();
    if (!rbProperties) rbProperties = node;
    else LastNode(rbProperties)->rbnext = node;
}

bool CZRVDimEntity::HoldsDrawableValues() const {
    if (!IsFinitePoint(ptPosition)) return false;
    for (const resbuf* rb = rbProperties; rb; rb = rb->rbnext) {
        if (rb->restype == RTREAL && !std::isfinite(rb->resval.rreal)) return false;
        if ((rb->restype == RTPOINT || rb->restype == RT3DPOINT) &&
            !IsFinitePoint(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2])))
            return false;
    }
    const DimKind* kind = Kind();
    return !kind || !kind->sizesSound || (this->*kind->sizesSound)();
}

int CZRVDimEntity::AppendProperty(PropertyValueRecord record) {
    resbuf* group = BuildPropertyGroup(record);
    if (!group) return 0;
    AppendNode(group);
    rbCursor = nullptr;
    return 1;
}

void CZRVDimEntity::ClearProperties() {
    assertWriteEnabled();
    ReleaseProperties();
}

// Replaces the nodes first..last (last may be null: to the end of the chain) with a
// group built from the record; the list is unchanged when the record cannot be built.
int CZRVDimEntity::ReplaceGroup(resbuf* first, resbuf* last, const PropertyValueRecord& record) {
    resbuf* group = BuildPropertyGroup(record);
    if (!group) return 0;
    resbuf* before = nullptr;
    if (first != rbProperties)
        for (before = rbProperties; before && before->rbnext != first; before = before->rbnext) {}
    if (!last) last = LastNode(first);
    MoveKeyTableEntry(first, last, group);
    resbuf* after = last->rbnext;
    last->rbnext = nullptr;
    acutRelRb(first);
    LastNode(group)->rbnext = after;
    if (before) before->rbnext = group;
    else rbProperties = group;
    rbCursor = nullptr;
    return 1;
}

bool CZRVDimEntity::MoveKeyTableEntry(const resbuf* first, const resbuf* last, const resbuf* group) {
    if (!m_keyTableBuilt) return false;
    // One key group, captioned, for one of the same key: the table's order and its end
    // (the first group without a caption) stay as they were.
    int keys = 0;
    for (const resbuf* rb = first; rb; rb = rb->rbnext) {
        keys += IsKeyNode(rb) ? 1 : 0;
        if (rb == last) break;
    }
    const bool sameKey = keys == 1 && IsKeyNode(first) && first->rbnext && first->rbnext->restype == RTSTR &&
                         IsKeyNode(group) && group->rbnext && group->rbnext->restype == RTSTR &&
                         std::wcscmp(TextOf(first), TextOf(group)) == 0;
    if (sameKey) {
        const wchar_t* key = TextOf(first);
        auto entry = std::lower_bound(m_keyTable.begin(), m_keyTable.end(), key, [](const KeyNode& e, const wchar_t* k) {
            return std::wcscmp(e.key, k) < 0;
        });
        for (; entry != m_keyTable.end() && std::wcscmp(entry->key, key) == 0; ++entry)
            if (entry->node == first) {
                *entry = {TextOf(group), group};
                ++m_listChanges;
                return true;
            }
    }
    ForgetKeyTable();
    return false;
}

int CZRVDimEntity::ReplacePropertyAt(unsigned short index, PropertyValueRecord record) {
    assertWriteEnabled();
    int keys = -1;
    resbuf* first = nullptr;
    resbuf* last = nullptr;
    for (resbuf* rb = rbProperties; rb; rb = rb->rbnext) {
        if (IsKeyNode(rb)) {
            ++keys;
            if (keys == index) first = rb;
            else if (keys == index + 1) break;
        }
        if (first) last = rb;
    }
    if (!first) return 0;
    return ReplaceGroup(first, last, record);
}

int CZRVDimEntity::ReplaceProperty(PropertyValueRecord record) {
    assertWriteEnabled();
    for (resbuf* rb = rbProperties; rb; rb = rb->rbnext) {
        if (!IsKeyNode(rb)) continue;
        const resbuf* caption = rb->rbnext;
        if (!caption || caption->restype != RTSTR) return 0;
        if (record.key.Compare(TextOf(rb)) != 0 || record.caption.Compare(TextOf(caption)) != 0) continue;
        resbuf* last = rb;
        for (int i = 0; i < 3 && last->rbnext; ++i) last = last->rbnext;
        return ReplaceGroup(rb, last, record);
    }
    return 0;
}

int CZRVDimEntity::ReadGroupAtCursor(PropertyValueRecord& record) {
    while (rbCursor && !IsKeyNode(rbCursor)) rbCursor = rbCursor->rbnext;
    if (!rbCursor) return 0;
    record.key = TextOf(rbCursor);
    rbCursor = rbCursor->rbnext;
    if (!rbCursor || rbCursor->restype != RTSTR) return 0;
    record.caption = TextOf(rbCursor);
    rbCursor = rbCursor->rbnext;
    if (!rbCursor) return 0;
    record.typeCode = rbCursor->restype;
    if (!CopyValue(rbCursor, record)) return 0;
    rbCursor = rbCursor->rbnext;
    if (rbCursor) {
        if (rbCursor->restype == RTSHORT) record.flags = rbCursor->resval.rint;
        rbCursor = rbCursor->rbnext;
    }
    return 1;
}

int CZRVDimEntity::GetFirstProperty(PropertyValueRecord& record) {
    if (!rbProperties) return 0;
    rbCursor = rbProperties;
    return ReadGroupAtCursor(record);
}

int CZRVDimEntity::GetNextProperty(PropertyValueRecord& record) { return ReadGroupAtCursor(record); }

int CZRVDimEntity::GetPropertyAt(unsigned short index, PropertyValueRecord& record) const {
    int keys = -1;
    const resbuf* rb = rbProperties;
    for (; rb; rb = rb->rbnext)
        if (IsKeyNode(rb) && ++keys == index) break;
    if (!rb) return 0;
    record.key = TextOf(rb);
    rb = rb->rbnext;
    if (!rb || rb->restype != RTSTR) return 0;
    record.caption = TextOf(rb);
    rb = rb->rbnext;
    if (!rb) return 0;
    record.typeCode = rb->restype;
    if (!CopyValue(rb, record)) return 0;
    rb = rb->rbnext;
    if (!rb || rb->restype != RTSHORT) return 0;
    record.flags = rb->resval.rint;
    return 1;
}

void CZRVDimEntity::ForgetKeyTable() {
    ++m_listChanges;
    m_keyTable.clear();
    m_keyTableBuilt = false;
}

const std::vector<CZRVDimEntity::KeyNode>& CZRVDimEntity::KeyTable() const {
    if (m_keyTableBuilt) return m_keyTable;
    // A walk of the list stops at a group without a caption: keys after it are not found.
    for (const resbuf* rb = rbProperties; rb; rb = rb->rbnext) {
        if (!IsKeyNode(rb)) continue;
        if (!rb->rbnext || rb->rbnext->restype != RTSTR) break;
        m_keyTable.push_back({TextOf(rb), rb});
    }
    std::stable_sort(m_keyTable.begin(), m_keyTable.end(),
                     [](const KeyNode& a, const KeyNode& b) { return std::wcscmp(a.key, b.key) < 0; });
    m_keyTableBuilt = true;
    return m_keyTable;
}

// The first group of the key in list order, through the key table.
int CZRVDimEntity::FindProperty(CString key, PropertyValueRecord& record) const {
    const std::vector<KeyNode>& table = KeyTable();
    const wchar_t* wanted = key;
    if (std::wcslen(wanted) != static_cast<size_t>(key.GetLength())) return 0;  // a key with a NUL in it matches none
    const auto found = std::lower_bound(table.begin(), table.end(), wanted, [](const KeyNode& entry, const wchar_t* k) {
        return std::wcscmp(entry.key, k) < 0;
    });
    if (found == table.end() || std::wcscmp(found->key, wanted) != 0) return 0;
    const resbuf* caption = found->node->rbnext;
    record.key = found->key;
    record.caption = TextOf(caption);
    const resbuf* value = caption->rbnext;
    if (!value) return 0;
    record.typeCode = value->restype;
    return CopyValue(value, record) ? 1 : 0;
}

int CZRVDimEntity::FindPropertyByWalk(const wchar_t* key, PropertyValueRecord& record) const {
    // The key table's rule: the walk stops at a group without a caption.
    for (const resbuf* rb = rbProperties; rb; rb = rb->rbnext) {
        if (!IsKeyNode(rb)) continue;
        const resbuf* caption = rb->rbnext;
        if (!caption || caption->restype != RTSTR) return 0;
        if (std::wcscmp(TextOf(rb), key) != 0) continue;
        record.key = TextOf(rb);
        record.caption = TextOf(caption);
        const resbuf* value = caption->rbnext;
        if (!value) return 0;
        record.typeCode = value->restype;
        return CopyValue(value, record) ? 1 : 0;
    }
    return 0;
}

const resbuf* CZRVDimEntity::FindValueByWalk(const wchar_t* key) const {
    // FindPropertyByWalk's walk; the value is one only where CopyValue takes it.
    for (const resbuf* rb = rbProperties; rb; rb = rb->rbnext) {
        if (!IsKeyNode(rb)) continue;
        const resbuf* caption = rb->rbnext;
        if (!caption || caption->restype != RTSTR) return nullptr;
        if (std::wcscmp(TextOf(rb), key) != 0) continue;
        const resbuf* value = caption->rbnext;
        if (!value) return nullptr;
        switch (value->restype) {
        case RTREAL:
        case RTPOINT:
        case RT3DPOINT:
        case RTSHORT:
        case RTSTR:
        case RTLONG: return value;
        default: return nullptr;
        }
    }
    return nullptr;
}

int CZRVDimEntity::GetPropertyCount() const {
    int count = 0;
    for (const resbuf* rb = rbProperties; rb; rb = rb->rbnext) count += IsKeyNode(rb) ? 1 : 0;
    return count;
}

int CZRVDimEntity::ReplacePointProperty(const CString& key, const AcGePoint3d& point) {
    // The usual case, found in one walk: the group already has the shape the rebuilt group
    // would have, and only its point changes.
    if (resbuf* group = GroupFoundByKey(rbProperties, key); group && HoldsPointGroupShape(group)) {
        assertWriteEnabled();
        double* value = group->rbnext->rbnext->resval.rpoint;
        value[0] = point.x;
        value[1] = point.y;
        value[2] = point.z;
        rbCursor = nullptr;
        ++m_listChanges;
        return 1;
    }
    // Otherwise the group is rebuilt from its record (or there is none of the key).
    PropertyValueRecord record;
    if (!FindProperty(key, record)) return 0;
    record.pointValue = point;
    return ReplaceProperty(record);
}

bool CZRVDimEntity::PointPropertyAlreadyHolds(const CString& key, const AcGePoint3d& point) const {
    // The group found by its key is the one ReplaceProperty would find (the first of its
    // key and caption).
    const resbuf* group = GroupFoundByKey(rbProperties, key);
    if (!group) return true;  // nothing would be replaced
    if (!HoldsPointGroupShape(group)) return false;
    const double* value = group->rbnext->rbnext->resval.rpoint;
    return value[0] == point.x && value[1] == point.y && value[2] == point.z;
}

int CZRVDimEntity::ReplaceShortProperty(const CString& key, int value) {
    PropertyValueRecord record;
    if (!FindProperty(key, record)) return 0;
    record.shortValue = value;
    return ReplaceProperty(record);
}

void CZRVDimEntity::ShiftNamedPoints(const AcGeVector3d& offset, std::initializer_list<NamedPoint> points) {
    ptPosition += offset;
    for (const NamedPoint& named : points) {
        *named.point += offset;
        ReplacePointProperty(named.key, *named.point);
    }
}

void CZRVDimEntity::BeginKindList(const wchar_t* kindName, const AcGePoint3d& basePoint) {
    ptPosition = basePoint;
    sEntityName = kindName;
    sEntityHandle = L"0";
    ClearProperties();
    AppendProperty(PropertyValueRecord::Text(L"EntityName", kindName));
}
