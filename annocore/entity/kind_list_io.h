// A kind's whole property list written from its block and read back into it through the
// kind's field table: the writer starts the list (kind name, position, handle text) and
// appends one group per field; the reader skips the first group ("EntityName") and sets
// the field of each key it knows, without regard to case.
#pragma once

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <span>
#include <string>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/kind_list_fields.h"
#include "db/filers/dwg_filer.h"

// The type of the value node the writer makes for the field.
template <class Block>
short ListValueType(const ListField<Block>& field) {
    if (field.text) return RTSTR;
    if (field.integer) return RTSHORT;
    if (field.real) return RTREAL;
    return RT3DPOINT;
}

// Writes the field's value of the block into a value node of the field's type.
template <class Block>
void SetListValue(PropertyNode& value, const ListField<Block>& field, const Block& block) {
    if (field.text) value.setText(block.*field.text);
    else if (field.integer) value.setShort(static_cast<short>(block.*field.integer));
    else if (field.real) value.setReal(block.*field.real);
    else value.setPoint(block.*field.point);
}

// Whether the value node holds, bit for bit, what SetListValue would write into it.
template <class Block>
bool ListValueHolds(const PropertyNode& value, const ListField<Block>& field, const Block& block) {
    if (field.text) return value.text() && std::wcscmp(value.text(), block.*field.text) == 0;
    if (field.integer) return value.type() == RTSHORT && value.shortValue() == static_cast<short>(block.*field.integer);
    if (field.real) {
        const double real = value.real();
        return value.type() == RTREAL && std::memcmp(&real, &(block.*field.real), sizeof real) == 0;
    }
    const AcGePoint3d& point = block.*field.point;
    const double coordinates[3] = {point.x, point.y, point.z};
    return PropertyNode::IsPointType(value.type()) && std::memcmp(value.coordinates(), coordinates, sizeof coordinates) == 0;
}

// The value nodes of a list that has the writer's shape: group by group the field's key
// (node of code 0), the caption "Entity", a value of the field's type and the flags 0,
// after the "EntityName" group, with nothing after the last. values[0] is the
// "EntityName" value, values[i + 1] field i's. False for another shape.
template <class Block, std::size_t N>
bool KindListValueNodes(const PropertyNodes& list, const ListField<Block> (&fields)[N], size_t (&values)[N + 1]) {
    constexpr size_t none = PropertyNodes::kNoNode;
    auto valueOf = [&list](size_t key, const wchar_t* name, short type) -> size_t {
        if (key == none || list[key].type() != 0 || !list[key].text() || std::wcscmp(list[key].text(), name) != 0)
            return none;
        const size_t caption = list.next(key);
        if (caption == none || list[caption].type() != RTSTR || !list[caption].text() ||
            std::wcscmp(list[caption].text(), kPropertyCaption) != 0)
            return none;
        const size_t value = list.next(caption);
        if (value == none || list[value].type() != type) return none;
        const size_t flags = list.next(value);
        if (flags == none || list[flags].type() != RTSHORT || list[flags].shortValue() != 0) return none;
        return value;
    };
    size_t key = list.first();
    for (std::size_t i = 0; i <= N; ++i) {
        values[i] = i == 0 ? valueOf(key, L"EntityName", RTSTR) : valueOf(key, fields[i - 1].key, ListValueType(fields[i - 1]));
        if (values[i] == none) return false;
        key = list.next(list.next(values[i]));
    }
    return key == none;
}

// The list the writer makes, written into the nodes the entity holds when they have its
// shape already (KindListValueNodes). Then no node is made or freed and the key table
// stays; the list ends exactly as the writer would leave it. False, with nothing changed,
// for another shape.
template <class Block, std::size_t N>
bool CZRVDimEntity::OverwriteKindList(const wchar_t* kindName, const AcGePoint3d& basePoint,
                                      const ListField<Block> (&fields)[N], const Block& block) {
    PropertyNodes& list = m_properties;
    size_t values[N + 1];
    if (!KindListValueNodes(list, fields, values)) return false;

    ptPosition = basePoint;
    sEntityName = kindName;
    sEntityHandle = L"0";
    assertWriteEnabled();
    list.write(values[0]).setText(kindName);
    for (std::size_t i = 0; i < N; ++i) SetListValue(list.write(values[i + 1]), fields[i], block);
    m_cursor = PropertyNodes::kNoNode;
    ++m_listChanges;
    return true;
}

// The value node of field i in a list of the writer's shape: after the "EntityName" group,
// four nodes a group.
inline constexpr std::size_t KindListValueNode(std::size_t field) { return 4 * (field + 1) + 2; }
// The count of nodes of such a list of N fields.
inline constexpr std::size_t KindListSize(std::size_t fields) { return 4 * (fields + 1); }

// The caller has asserted the write. A node that already holds its value is not written:
// the journal of the list's writes then keeps nothing of it.
template <class Block, std::size_t N>
bool CZRVDimEntity::PatchKindListValues(const ListField<Block> (&fields)[N], const Block& block,
                                        std::span<const std::size_t> changed, std::span<const std::size_t> mended) {
    if (m_properties.size() != KindListSize(N)) return false;
    for (std::span<const std::size_t> written : {changed, mended}) {
        for (std::size_t i : written) {
            const std::size_t node = KindListValueNode(i);
            if (!ListValueHolds(m_properties[node], fields[i], block))
                SetListValue(m_properties.write(node), fields[i], block);
        }
    }
    m_cursor = PropertyNodes::kNoNode;
    ++m_listChanges;
    return true;
}

template <class Block, std::size_t N>
bool CZRVDimEntity::PatchKindList(const wchar_t* kindName, const AcGePoint3d& basePoint,
                                  const ListField<Block> (&fields)[N], const Block& block,
                                  std::span<const std::size_t> changed, std::span<const std::size_t> mended) {
    if (m_properties.size() != KindListSize(N)) return false;
    ptPosition = basePoint;
    if (sEntityName.Compare(kindName) != 0) sEntityName = kindName;
    if (sEntityHandle.Compare(L"0") != 0) sEntityHandle = L"0";
    if (const wchar_t* held = m_properties[2].text(); !held || std::wcscmp(held, kindName) != 0)
        m_properties.write(2).setText(kindName);
    return PatchKindListValues(fields, block, changed, mended);
}

template <class Block, std::size_t N>
bool CZRVDimEntity::ListHasWriterShape(const ListField<Block> (&fields)[N]) const {
    const PropertyNodes& list = m_properties;
    if (list.size() != KindListSize(N)) return false;
    static constexpr std::size_t kCaptionLength = std::char_traits<wchar_t>::length(kPropertyCaption);
    auto textIs = [](const PropertyNode& node, const wchar_t* text, std::size_t length) {
        return node.text() && node.textLength() == length && std::wmemcmp(node.text(), text, length) == 0;
    };
    for (std::size_t i = 0; i <= N; ++i) {
        const std::size_t key = 4 * i;
        const bool keyFits = i == 0 ? textIs(list[key], L"EntityName", 10)
                                    : textIs(list[key], fields[i - 1].key, fields[i - 1].keyLength);
        const short type = i == 0 ? static_cast<short>(RTSTR) : ListValueType(fields[i - 1]);
        const PropertyNode& value = list[key + 2];
        if (list[key].type() != 0 || !keyFits || list[key + 1].type() != RTSTR ||
            !textIs(list[key + 1], kPropertyCaption, kCaptionLength) || value.type() != type ||
            (type == RTSTR && !value.text()) || list[key + 3].type() != RTSHORT || list[key + 3].shortValue() != 0)
            return false;
    }
    return true;
}

// True when the writer would change nothing: the list has its shape and every value node
// holds, bit for bit, what OverwriteKindList would put there (an integer field only when
// it fits the node's short, so that reading the list back gives the block's value), and the
// position, kind name and handle text are those it sets.
template <class Block, std::size_t N>
bool CZRVDimEntity::KindListAlreadyHolds(const wchar_t* kindName, const AcGePoint3d& basePoint,
                                         const ListField<Block> (&fields)[N], const Block& block) const {
    auto sameBits = [](const double* a, const double* b, std::size_t count) {
        return std::memcmp(a, b, count * sizeof(double)) == 0;
    };
    auto sameText = [](const PropertyNode& node, const wchar_t* text) {
        return node.text() && std::wcscmp(node.text(), text) == 0;
    };
    const double position[3] = {basePoint.x, basePoint.y, basePoint.z};
    const double kept[3] = {ptPosition.x, ptPosition.y, ptPosition.z};
    if (!sameBits(position, kept, 3) || sEntityName != kindName || sEntityHandle != L"0") return false;
    const PropertyNodes& list = m_properties;
    size_t values[N + 1];
    // A list known to have its kind's writer shape holds its value nodes at their places.
    if (ListKnownInWriterShape() && list.size() == KindListSize(N)) {
        values[0] = 2;
        for (std::size_t i = 0; i < N; ++i) values[i + 1] = KindListValueNode(i);
    } else if (!KindListValueNodes(list, fields, values)) {
        return false;
    }
    if (!sameText(list[values[0]], kindName)) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const ListField<Block>& field = fields[i];
        if (field.integer && static_cast<short>(block.*field.integer) != block.*field.integer) return false;
        if (!ListValueHolds(list[values[i + 1]], field, block)) return false;
    }
    return true;
}

// Two arrays of a block's derived values with equal elements, in order.
template <class Array>
bool SameElements(const Array& a, const Array& b) {
    if (a.GetSize() != b.GetSize()) return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

// Every field of the table equal in the two blocks, reals and points bit for bit; with
// `bAs16Bits` b's integers as their 16 bits (as a record's groups carry them).
template <class Block, std::size_t N>
bool SameListedFields(const ListField<Block> (&fields)[N], const Block& a, const Block& b, bool bAs16Bits = false) {
    auto sameBits = [](const double* x, const double* y, std::size_t count) {
        return std::memcmp(x, y, count * sizeof(double)) == 0;
    };
    for (const ListField<Block>& field : fields) {
        if (field.text) {
            if (a.*field.text != b.*field.text) return false;
        } else if (field.integer) {
            const int other = b.*field.integer;
            if (a.*field.integer != (bAs16Bits ? static_cast<short>(other) : other)) return false;
        } else if (field.real) {
            if (!sameBits(&(a.*field.real), &(b.*field.real), 1)) return false;
        } else {
            const AcGePoint3d &p = a.*field.point, &q = b.*field.point;
            const double pc[3] = {p.x, p.y, p.z}, qc[3] = {q.x, q.y, q.z};
            if (!sameBits(pc, qc, 3)) return false;
        }
    }
    return true;
}

// The reader's walk without records: what GetFirstProperty and GetNextProperty read, group
// by group, each group of a field's key set into the field from the value of the field's
// own type as the last group of that type left it (so a group whose value is of another
// type sets what a reused record would hold), up to the first group that cannot be read;
// the cursor ends where theirs would. The first group ("EntityName") is read, not set;
// afterFirst runs once it was read. False when it could not be (GetFirstProperty's 0).
template <class Block, std::size_t N, class AfterFirst>
bool CZRVDimEntity::ReadListInto(const ListField<Block> (&fields)[N], Block& block, AfterFirst afterFirst) {
    const PropertyNodes& list = m_properties;
    constexpr size_t none = PropertyNodes::kNoNode;
    if (list.empty()) return false;
    struct Values {
        const wchar_t* text = L"";
        double real = 0.0;
        int shortValue = 0;
        AcGePoint3d point;
    } values;
    auto isKey = [](const PropertyNode& node) { return node.type() == 0 || node.type() == RTDXF0; };
    auto textOf = [](const PropertyNode& node) { return node.text() ? node.text() : L""; };
    // One group as ReadGroupAtCursor reads it; its key, or null when it cannot be read.
    auto readGroup = [&]() -> const wchar_t* {
        while (m_cursor != none && !isKey(list[m_cursor])) m_cursor = list.next(m_cursor);
        if (m_cursor == none) return nullptr;
        const wchar_t* key = textOf(list[m_cursor]);
        m_cursor = list.next(m_cursor);
        if (m_cursor == none || list[m_cursor].type() != RTSTR) return nullptr;
        m_cursor = list.next(m_cursor);
        if (m_cursor == none) return nullptr;
        const PropertyNode& value = list[m_cursor];
        switch (value.type()) {
        case RTREAL: values.real = value.real(); break;
        case RTPOINT:
        case RT3DPOINT: values.point = value.point(); break;
        case RTSHORT: values.shortValue = value.shortValue(); break;
        case RTSTR: values.text = textOf(value); break;
        case RTLONG: break;
        default: return nullptr;
        }
        m_cursor = list.next(m_cursor);
        if (m_cursor != none) m_cursor = list.next(m_cursor);
        return key;
    };
    m_cursor = list.first();
    if (!readGroup()) return false;
    afterFirst();
    // Lists hold their groups in the table's order: the field after the last one found is
    // tried first, exactly, when no other key of the table could match it without case.
    const bool inOrder = KeysDifferWithoutCase(fields);
    std::size_t next = 0;
    while (const wchar_t* key = readGroup()) {
        const std::size_t length = std::wcslen(key);
        const ListField<Block>* field =
            inOrder && next < N && fields[next].keyLength == length && std::wmemcmp(fields[next].key, key, length) == 0
                ? &fields[next]
                : FindListField(fields, key, length);
        if (!field) continue;
        next = static_cast<std::size_t>(field - fields) + 1;
        if (field->text) block.*field->text = values.text;
        else if (field->integer) block.*field->integer = values.shortValue;
        else if (field->real) block.*field->real = values.real;
        else block.*field->point = values.point;
    }
    return true;
}

template <class Block, std::size_t N>
void WriteKindList(CZRVDimEntity& entity, const wchar_t* kindName, const AcGePoint3d& position,
                   const ListField<Block> (&fields)[N], const Block& block) {
    entity.BeginKindList(kindName, position);
    for (const ListField<Block>& field : fields) entity.AppendProperty(field.RecordOf(block));
}

template <class Block, std::size_t N>
void ReadKindList(CZRVDimEntity& entity, const ListField<Block> (&fields)[N], Block& block) {
    entity.ReadListInto(fields, block, [] {});
}
