// The kind property list of CZRVDimEntity: groups of four nodes (key of type 0,
// caption 5005, value, flags 5003) appended, replaced in place, walked with a cursor,
// found by key and counted. Keys and captions are compared exactly.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "annocore/entity/dim_kinds.h"
#include "draftlib/plane_vectors.h"

namespace {

bool IsKeyNode(const PropertyNode& node) { return node.type() == 0 || node.type() == RTDXF0; }

const wchar_t* TextOf(const PropertyNode& node) { return node.text() ? node.text() : L""; }

// Copies the value node into the record's slot of its type; false for other types.
bool CopyValue(const PropertyNode& value, PropertyValueRecord& record) {
    switch (value.type()) {
    case RTREAL: record.realValue = value.real(); return true;
    case RTPOINT:
    case RT3DPOINT: record.pointValue = value.point(); return true;
    case RTSHORT: record.shortValue = value.shortValue(); return true;
    case RTSTR: record.textValue = TextOf(value); return true;
    case RTLONG: record.longValue = value.longValue(); return true;
    default: return false;
    }
}

PropertyNode TextNode(short type, const wchar_t* text) {
    PropertyNode node(type);
    node.setText(text);
    return node;
}

PropertyNode ShortNode(int value) {
    PropertyNode node(RTSHORT);
    node.setShort(static_cast<short>(value));
    return node;
}

constexpr size_t kNoNode = PropertyNodes::kNoNode;

// Whether the key node holds the key of that length (its length compared first).
bool KeyIs(const PropertyNode& node, const wchar_t* key, uint32_t length) {
    return node.textLength() == length && std::wmemcmp(TextOf(node), key, length) == 0;
}

// FindPropertyByWalk's walk for each key, in one walk of the list: the value node of the
// first group of the key, or null where the walk stops first (a group without a caption)
// or the value is one CopyValue does not take.
template <size_t N>
void FindValueNodes(const PropertyNodes& list, const std::array<const wchar_t*, N>& keys, const PropertyNode* (&values)[N]) {
    uint32_t lengths[N];
    bool found[N];
    for (size_t k = 0; k < N; ++k) {
        lengths[k] = static_cast<uint32_t>(std::wcslen(keys[k]));
        values[k] = nullptr;
        found[k] = false;
    }
    size_t left = N;
    for (size_t i = 0; i < list.size() && left > 0; ++i) {
        if (!IsKeyNode(list[i])) continue;
        if (i + 1 >= list.size() || list[i + 1].type() != RTSTR) return;
        for (size_t k = 0; k < N; ++k) {
            if (found[k] || !KeyIs(list[i], keys[k], lengths[k])) continue;
            found[k] = true;
            --left;
            const size_t value = list.next(i + 1);
            if (value == kNoNode) continue;
            switch (list[value].type()) {
            case RTREAL:
            case RTPOINT:
            case RT3DPOINT:
            case RTSHORT:
            case RTSTR:
            case RTLONG: values[k] = &list[value]; break;
            default: break;
            }
        }
    }
}

// GroupFoundByKey for each key, in one walk of the list: the groups of the value nodes
// FindValueNodes finds.
template <size_t N>
void GroupsFoundByKeys(const PropertyNodes& list, const std::array<const wchar_t*, N>& keys, size_t (&groups)[N]) {
    const PropertyNode* values[N];
    FindValueNodes(list, keys, values);
    for (size_t k = 0; k < N; ++k) groups[k] = values[k] ? static_cast<size_t>(values[k] - &list[0]) - 2 : kNoNode;
}

// The key node of the group FindProperty finds for the key (the first of the key before
// a group without a caption, its value of a type a record takes), or kNoNode.
size_t GroupFoundByKey(const PropertyNodes& list, const CString& key) {
    const wchar_t* wanted = key;
    if (std::wcslen(wanted) != static_cast<size_t>(key.GetLength())) return kNoNode;  // a key with a NUL in it
    size_t groups[1];
    GroupsFoundByKeys(list, std::array<const wchar_t*, 1>{wanted}, groups);
    return groups[0];
}

// Whether the group found by its key has the shape ReplaceProperty would give it for a
// point with a new record's flags (0): key node 0, a caption, a 3D point, flags 0.
bool HoldsPointGroupShape(const PropertyNodes& list, size_t key) {
    const size_t value = key + 2;
    const size_t flags = list.next(value);
    return list[key].type() == 0 && list[key].text() && list[key + 1].text() && list[value].type() == RT3DPOINT &&
           flags != kNoNode && list[flags].type() == RTSHORT && list[flags].shortValue() == PropertyValueRecord().flags;
}

}  // namespace

std::vector<PropertyNode> BuildPropertyGroup(const PropertyValueRecord& record) {
    PropertyNode value(record.typeCode == RTPOINT ? static_cast<short>(RT3DPOINT) : record.typeCode);
    switch (record.typeCode) {
    case RTREAL: value.setReal(record.realValue); break;
    case RTPOINT:
    case RT3DPOINT: value.setPoint(record.pointValue); break;
    case RTSHORT: value.setShort(static_cast<short>(record.shortValue)); break;
    case RTSTR: value.setText(record.textValue); break;
    case RTLONG: value.setLong(static_cast<int32_t>(record.longValue)); break;
    default: return {};
    }
    // The key node has the code 0 of group 0.
    std::vector<PropertyNode> group;
    group.reserve(4);
    group.push_back(TextNode(0, record.key));
    group.push_back(TextNode(RTSTR, record.caption));
    group.push_back(std::move(value));
    group.push_back(ShortNode(record.flags));
    return group;
}

void CZRVDimEntity::AppendNodes(std::vector<PropertyNode>&& nodes) {
    ForgetKeyTable();
    m_properties.append(std::move(nodes));
}

bool CZRVDimEntity::HoldsDrawableValues() const {
    if (!IsFinitePoint(ptPosition)) return false;
    for (size_t i = 0; i < m_properties.size(); ++i) {
        const PropertyNode& node = m_properties[i];
        if (node.type() == RTREAL && !std::isfinite(node.real())) return false;
        if (PropertyNode::IsPointType(node.type()) && !IsFinitePoint(node.point())) return false;
    }
    const DimKind* kind = Kind();
    return !kind || !kind->sizesSound || (this->*kind->sizesSound)();
}

int CZRVDimEntity::AppendProperty(PropertyValueRecord record) {
    std::vector<PropertyNode> group = BuildPropertyGroup(record);
    if (group.empty()) return 0;
    AppendNodes(std::move(group));
    m_cursor = kNoNode;
    return 1;
}

void CZRVDimEntity::ClearProperties() {
    assertWriteEnabled();
    ReleaseProperties();
}

// Replaces the nodes first..last (last may be kNoNode: to the end of the chain) with a
// group built from the record; the list is unchanged when the record cannot be built.
int CZRVDimEntity::ReplaceGroup(size_t first, size_t last, const PropertyValueRecord& record) {
    std::vector<PropertyNode> group = BuildPropertyGroup(record);
    if (group.empty()) return 0;
    if (last == kNoNode) last = m_properties.size() - 1;
    MoveKeyTableEntry(first, last, group);
    m_properties.replace(first, last, std::move(group));
    m_cursor = kNoNode;
    return 1;
}

bool CZRVDimEntity::MoveKeyTableEntry(size_t first, size_t last, const std::vector<PropertyNode>& group) {
    if (!m_keyTableBuilt) return false;
    // One key group, captioned, for one of the same key: the table's order and its end
    // (the first group without a caption) stay as they were; the nodes after the group
    // move by the difference of the groups' lengths.
    int keys = 0;
    for (size_t i = first; i <= last; ++i) keys += IsKeyNode(m_properties[i]) ? 1 : 0;
    const PropertyNodes& list = m_properties;
    const bool sameKey = keys == 1 && IsKeyNode(list[first]) && first + 1 < list.size() &&
                         list[first + 1].type() == RTSTR && group.size() > 1 && IsKeyNode(group[0]) &&
                         group[1].type() == RTSTR && std::wcscmp(TextOf(list[first]), TextOf(group[0])) == 0;
    if (sameKey) {
        const wchar_t* key = TextOf(list[first]);
        auto entry = std::lower_bound(m_keyTable.begin(), m_keyTable.end(), key, [](const KeyNode& e, const wchar_t* k) {
            return std::wcscmp(e.key, k) < 0;
        });
        for (; entry != m_keyTable.end() && std::wcscmp(entry->key, key) == 0; ++entry)
            if (entry->node == first) {
                // The key's text is shared: the new key node holds the same characters.
                entry->key = TextOf(group[0]);
                const std::ptrdiff_t shift =
                    static_cast<std::ptrdiff_t>(group.size()) - static_cast<std::ptrdiff_t>(last - first + 1);
                if (shift != 0)
                    for (KeyNode& other : m_keyTable)
                        if (other.node > last) other.node = static_cast<size_t>(static_cast<std::ptrdiff_t>(other.node) + shift);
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
    size_t first = kNoNode;
    size_t last = kNoNode;
    for (size_t i = 0; i < m_properties.size(); ++i) {
        if (IsKeyNode(m_properties[i])) {
            ++keys;
            if (keys == index) first = i;
            else if (keys == index + 1) break;
        }
        if (first != kNoNode) last = i;
    }
    if (first == kNoNode) return 0;
    return ReplaceGroup(first, last, record);
}

int CZRVDimEntity::ReplaceProperty(PropertyValueRecord record) {
    assertWriteEnabled();
    for (size_t i = 0; i < m_properties.size(); ++i) {
        if (!IsKeyNode(m_properties[i])) continue;
        if (i + 1 >= m_properties.size() || m_properties[i + 1].type() != RTSTR) return 0;
        if (record.key.Compare(TextOf(m_properties[i])) != 0 ||
            record.caption.Compare(TextOf(m_properties[i + 1])) != 0)
            continue;
        const size_t last = std::min(i + 3, m_properties.size() - 1);
        return ReplaceGroup(i, last, record);
    }
    return 0;
}

int CZRVDimEntity::ReadGroupAtCursor(PropertyValueRecord& record) {
    const PropertyNodes& list = m_properties;
    while (m_cursor != kNoNode && !IsKeyNode(list[m_cursor])) m_cursor = list.next(m_cursor);
    if (m_cursor == kNoNode) return 0;
    record.key = TextOf(list[m_cursor]);
    m_cursor = list.next(m_cursor);
    if (m_cursor == kNoNode || list[m_cursor].type() != RTSTR) return 0;
    record.caption = TextOf(list[m_cursor]);
    m_cursor = list.next(m_cursor);
    if (m_cursor == kNoNode) return 0;
    record.typeCode = list[m_cursor].type();
    if (!CopyValue(list[m_cursor], record)) return 0;
    m_cursor = list.next(m_cursor);
    if (m_cursor != kNoNode) {
        if (list[m_cursor].type() == RTSHORT) record.flags = list[m_cursor].shortValue();
        m_cursor = list.next(m_cursor);
    }
    return 1;
}

int CZRVDimEntity::GetFirstProperty(PropertyValueRecord& record) {
    if (m_properties.empty()) return 0;
    m_cursor = m_properties.first();
    return ReadGroupAtCursor(record);
}

int CZRVDimEntity::GetNextProperty(PropertyValueRecord& record) { return ReadGroupAtCursor(record); }

int CZRVDimEntity::GetPropertyAt(unsigned short index, PropertyValueRecord& record) const {
    const PropertyNodes& list = m_properties;
    int keys = -1;
    size_t at = list.first();
    for (; at != kNoNode; at = list.next(at))
        if (IsKeyNode(list[at]) && ++keys == index) break;
    if (at == kNoNode) return 0;
    record.key = TextOf(list[at]);
    at = list.next(at);
    if (at == kNoNode || list[at].type() != RTSTR) return 0;
    record.caption = TextOf(list[at]);
    at = list.next(at);
    if (at == kNoNode) return 0;
    record.typeCode = list[at].type();
    if (!CopyValue(list[at], record)) return 0;
    at = list.next(at);
    if (at == kNoNode || list[at].type() != RTSHORT) return 0;
    record.flags = list[at].shortValue();
    return 1;
}

void CZRVDimEntity::ForgetKeyTable() {
    ++m_listChanges;
    m_keyTable.clear();
    m_keyTableBuilt = false;
}

namespace {

// The order the sort by key gives a run of keys (equal keys in list order), kept for the
// last few runs met: the lists of one kind hold the same keys in the same order, so most
// tables are put in order without sorting them.
struct KeyOrder {
    std::vector<std::wstring> keys;  // in list order
    std::vector<uint32_t> order;     // the list places, in key order
};

template <class Entry>
const std::vector<uint32_t>& KeyOrderOf(const std::vector<Entry>& entries) {
    static std::array<KeyOrder, 4> kept;
    static size_t next = 0;
    for (const KeyOrder& known : kept) {
        if (known.keys.size() != entries.size() || known.keys.empty()) continue;
        bool same = true;
        for (size_t i = 0; i < entries.size() && same; ++i) same = known.keys[i] == entries[i].key;
        if (same) return known.order;
    }
    KeyOrder& made = kept[next];
    next = (next + 1) % kept.size();
    made.keys.clear();
    made.order.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        made.keys.emplace_back(entries[i].key);
        made.order[i] = static_cast<uint32_t>(i);
    }
    std::stable_sort(made.order.begin(), made.order.end(),
                     [&](uint32_t a, uint32_t b) { return std::wcscmp(entries[a].key, entries[b].key) < 0; });
    return made.order;
}

}  // namespace

const std::vector<CZRVDimEntity::KeyNode>& CZRVDimEntity::KeyTable() const {
    if (m_keyTableBuilt) return m_keyTable;
    // A walk of the list stops at a group without a caption: keys after it are not found.
    static std::vector<KeyNode> inListOrder;
    inListOrder.clear();
    const PropertyNodes& list = m_properties;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsKeyNode(list[i])) continue;
        if (i + 1 >= list.size() || list[i + 1].type() != RTSTR) break;
        inListOrder.push_back({TextOf(list[i]), i});
    }
    for (uint32_t at : KeyOrderOf(inListOrder)) m_keyTable.push_back(inListOrder[at]);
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
    const PropertyNodes& list = m_properties;
    const size_t caption = found->node + 1;
    record.key = found->key;
    record.caption = TextOf(list[caption]);
    const size_t value = list.next(caption);
    if (value == kNoNode) return 0;
    record.typeCode = list[value].type();
    return CopyValue(list[value], record) ? 1 : 0;
}

int CZRVDimEntity::FindPropertyByWalk(const wchar_t* key, PropertyValueRecord& record) const {
    // The key table's rule: the walk stops at a group without a caption.
    const PropertyNodes& list = m_properties;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsKeyNode(list[i])) continue;
        if (i + 1 >= list.size() || list[i + 1].type() != RTSTR) return 0;
        if (std::wcscmp(TextOf(list[i]), key) != 0) continue;
        record.key = TextOf(list[i]);
        record.caption = TextOf(list[i + 1]);
        const size_t value = list.next(i + 1);
        if (value == kNoNode) return 0;
        record.typeCode = list[value].type();
        return CopyValue(list[value], record) ? 1 : 0;
    }
    return 0;
}

const PropertyNode* CZRVDimEntity::FindValueByWalk(const wchar_t* key) const {
    const std::array<const wchar_t*, 1> keys = {key};
    const PropertyNode* values[1];
    FindValueNodes(m_properties, keys, values);
    return values[0];
}

void CZRVDimEntity::FindValuesByWalk(const std::array<const wchar_t*, 3>& keys, const PropertyNode* (&values)[3]) const {
    FindValueNodes(m_properties, keys, values);
}

int CZRVDimEntity::GetPropertyCount() const {
    int count = 0;
    for (size_t i = 0; i < m_properties.size(); ++i) count += IsKeyNode(m_properties[i]) ? 1 : 0;
    return count;
}

int CZRVDimEntity::ReplacePointProperty(const CString& key, const AcGePoint3d& point) {
    // The usual case, found in one walk: the group already has the shape the rebuilt group
    // would have (key node 0, the caption, a 3D point, a new record's flags), and only its
    // point changes; the nodes (and the key table) stay. The group found by its key is the
    // one ReplaceProperty would find (the first of its key and caption).
    if (const size_t group = GroupFoundByKey(m_properties, key);
        group != kNoNode && HoldsPointGroupShape(m_properties, group)) {
        assertWriteEnabled();
        m_properties.write(group + 2).setPoint(point);
        m_cursor = kNoNode;
        ++m_listChanges;
        return 1;
    }
    // Otherwise the group is rebuilt from its record (or there is none of the key).
    PropertyValueRecord record;
    if (!FindProperty(key, record)) return 0;
    record.pointValue = point;
    return ReplaceProperty(record);
}

void CZRVDimEntity::ReplaceFourPointProperties(const std::array<const wchar_t*, 4>& keys,
                                               const std::array<AcGePoint3d, 4>& points) {
    size_t groups[4];
    GroupsFoundByKeys(m_properties, keys, groups);
    for (size_t group : groups)
        if (group == kNoNode || !HoldsPointGroupShape(m_properties, group)) {
            for (size_t k = 0; k < keys.size(); ++k) ReplacePointProperty(keys[k], points[k]);
            return;
        }
    assertWriteEnabled();
    for (size_t k = 0; k < keys.size(); ++k) m_properties.write(groups[k] + 2).setPoint(points[k]);
    m_cursor = kNoNode;
    m_listChanges += keys.size();
}

bool CZRVDimEntity::PointPropertyAlreadyHolds(const CString& key, const AcGePoint3d& point) const {
    const size_t group = GroupFoundByKey(m_properties, key);
    if (group == kNoNode) return true;  // nothing would be replaced
    if (!HoldsPointGroupShape(m_properties, group)) return false;
    const double* c = m_properties[group + 2].coordinates();
    return c[0] == point.x && c[1] == point.y && c[2] == point.z;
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
