// Packing of a property list for the undo filer: per node its type and value (a text as
// its length and its characters; a point as three doubles), every item a whole number of
// 4-byte words, so that a text's characters lie aligned in bytes that start aligned; and
// the changes between a packed list and a list, per node that differs its position and
// packed value.
#include "annocore/entity/property_list_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string_view>
#include <vector>

#include "db/filers/dwg_filer.h"
#include "db/undo/found_bytes.h"
#include "win/case_fold.h"

namespace {

constexpr std::wstring_view kEmptyText = L"<EMPTY>";
constexpr size_t kWord = 4;
static_assert(sizeof(wchar_t) == kWord, "texts are packed as 4-byte characters");

// Walks the values of a packed chain to check them; every read checks the room left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}
    bool AtEnd() const { return m_at == m_end; }
    const char* At() const { return m_at; }
    bool Aligned() const { return reinterpret_cast<uintptr_t>(m_at) % alignof(wchar_t) == 0; }
    template <class T>
    bool Take(T& value) {
        if (static_cast<size_t>(m_end - m_at) < sizeof value) return false;
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return true;
    }
    bool Skip(size_t length) {
        if (static_cast<size_t>(m_end - m_at) < length) return false;
        m_at += length;
        return true;
    }

private:
    const char* m_at;
    const char* m_end;
};

bool IsText(int32_t type) { return type == 0 || type == RTSTR; }

// The type a node is filed under and comes back as; -1 for a node that is left out.
inline int32_t FiledType(short type) {
    switch (type) {
    case 0:
    case RTDXF0: return 0;
    case RTSTR: return RTSTR;
    case RTPOINT:
    case RT3DPOINT: return RT3DPOINT;
    case RTREAL:
    case RTLONG:
    case RTSHORT: return type;
    default: return -1;
    }
}

// The bytes a value of the filed type takes after its type word; -1 for no such type
// (a text: its length word, its characters counted apart).
inline int ValueSize(int32_t type) {
    switch (type) {
    case 0:
    case RTSTR: return sizeof(uint32_t);
    case RT3DPOINT: return 3 * sizeof(double);
    case RTREAL: return sizeof(double);
    case RTLONG:
    case RTSHORT: return sizeof(int32_t);
    default: return -1;
    }
}

// Sets a text node's text to the characters (taken anew only when it differs).
void SetText(PropertyNode& node, const wchar_t* characters, uint32_t length) {
    std::wstring_view text(characters, length);
    // The node-by-node filing writes an empty text as "<EMPTY>" and reads that back, in
    // any case, as an empty text.
    if (length == kEmptyText.size() && winEqualNoCase(text, kEmptyText)) text = {};
    node.setText(text.data(), static_cast<uint32_t>(text.size()));
}

// Passes over one packed value (its type and value); false when the bytes are not one.
[[gnu::always_inline]] inline bool SkipPackedValue(Reader& check) {
    int32_t type = 0;
    if (!check.Take(type)) return false;
    const int size = ValueSize(type);
    if (size < 0) return false;
    if (!IsText(type)) return check.Skip(static_cast<size_t>(size));
    uint32_t length = 0;
    return check.Take(length) && check.Skip(static_cast<size_t>(length) * sizeof(wchar_t));
}

// Checks that the bytes are a packed chain from start to end without taking the values.
bool IsPackedChain(std::string_view bytes) {
    Reader check(bytes);
    if (!check.Aligned()) return false;
    while (!check.AtEnd())
        if (!SkipPackedValue(check)) return false;
    return true;
}

[[gnu::noinline]] void Grow(std::string& buffer, size_t size) {
    buffer.resize(std::max(buffer.size() * 2, size + 4096));
}

// The packed form of one node of a filed type at `out`, which has room for it
// (PackedSize); returns the end.
[[gnu::always_inline]] inline char* PackNode(const PropertyNode& node, int32_t type, char* out) {
    std::memcpy(out, &type, kWord);
    out += kWord;
    switch (type) {
    case 0:
    case RTSTR: {
        const wchar_t* text = node.text() ? node.text() : L"";
        const uint32_t length = node.textLength();
        std::memcpy(out, &length, kWord);
        std::memcpy(out + kWord, text, static_cast<size_t>(length) * sizeof(wchar_t));
        return out + kWord + static_cast<size_t>(length) * sizeof(wchar_t);
    }
    case RT3DPOINT: std::memcpy(out, node.coordinates(), 3 * sizeof(double)); break;
    case RTREAL: {
        const double value = node.real();
        std::memcpy(out, &value, sizeof value);
        break;
    }
    case RTLONG: {
        const int32_t value = node.longValue();
        std::memcpy(out, &value, sizeof value);
        break;
    }
    default: {
        const int32_t value = node.shortValue();
        std::memcpy(out, &value, sizeof value);
        break;
    }
    }
    return out + ValueSize(type);
}

// The bytes PackNode takes for the node of the filed type.
[[gnu::always_inline]] inline size_t PackedSize(const PropertyNode& node, int32_t type) {
    return IsText(type) ? 2 * kWord + static_cast<size_t>(node.textLength()) * sizeof(wchar_t)
                        : kWord + static_cast<size_t>(ValueSize(type));
}

// Puts the packed value at `at` (checked) into node; returns the end of the value.
const char* UnpackNode(const char* at, PropertyNode& node) {
    int32_t type = 0;
    std::memcpy(&type, at, kWord);
    at += kWord;
    if (node.type() != type) node = PropertyNode(static_cast<short>(type));
    switch (type) {
    case RT3DPOINT: {
        double point[3];
        std::memcpy(point, at, sizeof point);
        node.setPoint(point[0], point[1], point[2]);
        break;
    }
    case RTREAL: {
        double value = 0.0;
        std::memcpy(&value, at, sizeof value);
        node.setReal(value);
        break;
    }
    case RTLONG: {
        int32_t value = 0;
        std::memcpy(&value, at, sizeof value);
        node.setLong(value);
        break;
    }
    case RTSHORT: {
        int32_t value = 0;
        std::memcpy(&value, at, sizeof value);
        node.setShort(static_cast<short>(value));
        break;
    }
    default: {
        uint32_t length = 0;
        std::memcpy(&length, at, kWord);
        SetText(node, reinterpret_cast<const wchar_t*>(at + kWord), length);
        at += static_cast<size_t>(length) * sizeof(wchar_t);
        break;
    }
    }
    return at + ValueSize(type);
}

// Whether the packed value at `at` (made by the packing) is the node's value, bit for
// bit; `at` moves past it.
[[gnu::always_inline]] inline bool PackedValueIs(const char*& at, const PropertyNode& node) {
    int32_t type = 0;
    std::memcpy(&type, at, kWord);
    at += kWord;
    const bool sameType = FiledType(node.type()) == type;
    switch (type) {
    case 0:
    case RTSTR: {
        uint32_t length = 0;
        std::memcpy(&length, at, kWord);
        const char* characters = at + kWord;
        at = characters + static_cast<size_t>(length) * sizeof(wchar_t);
        if (!sameType || node.textLength() != length) return false;
        return length == 0 || std::memcmp(node.text(), characters, static_cast<size_t>(length) * sizeof(wchar_t)) == 0;
    }
    case RT3DPOINT: {
        const char* value = at;
        at += 3 * sizeof(double);
        return sameType && std::memcmp(node.coordinates(), value, 3 * sizeof(double)) == 0;
    }
    case RTREAL: {
        const double real = node.real();
        const char* value = at;
        at += sizeof(double);
        return sameType && std::memcmp(&real, value, sizeof real) == 0;
    }
    default: {
        int32_t packed = 0;
        std::memcpy(&packed, at, kWord);
        at += kWord;
        return sameType && packed == (type == RTLONG ? node.longValue() : int32_t{node.shortValue()});
    }
    }
}

// The positions where the list packed in `packed` (by PackPropertyList) and `list`
// differ, each given to `changed` with the start of its packed value; false when they
// cannot be compared (a node of a type that is not packed, another number of nodes).
template <class Changed>
bool VisitDifferences(std::string_view packed, const PropertyNodes& list, Changed changed) {
    const char* at = packed.data();
    const char* const end = at + packed.size();
    size_t index = 0;
    for (; at != end; ++index) {
        if (index == list.size() || FiledType(list[index].type()) < 0) return false;
        const char* value = at;
        if (!PackedValueIs(at, list[index])) changed(index, value, static_cast<size_t>(at - value));
    }
    return index == list.size();
}

}  // namespace

size_t PackPropertyList(const PropertyNodes& list, std::string& buffer) {
    // One pass; the buffer grows only when a value does not fit (a buffer kept by the
    // caller soon stops growing).
    size_t at = 0;
    auto room = [&buffer, &at](size_t length) {
        if (buffer.size() - at < length) [[unlikely]] Grow(buffer, at + length);
        return buffer.data() + at;
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const PropertyNode& node = list[i];
        const int32_t type = FiledType(node.type());
        if (type < 0) continue;
        if (IsText(type)) {
            // The text's length and characters are taken once, for the room and the copy.
            const wchar_t* text = node.text() ? node.text() : L"";
            const uint32_t length = node.textLength();
            const size_t characters = static_cast<size_t>(length) * sizeof(wchar_t);
            char* out = room(2 * kWord + characters);
            std::memcpy(out, &type, kWord);
            std::memcpy(out + kWord, &length, kWord);
            std::memcpy(out + 2 * kWord, text, characters);
            at += 2 * kWord + characters;
            continue;
        }
        // A value other than a text takes at most a type word and three doubles.
        at = static_cast<size_t>(PackNode(node, type, room(kWord + 3 * sizeof(double))) - buffer.data());
    }
    return at;
}

bool UnpackPropertyList(std::string_view bytes, PropertyNodes& list) {
    // Checked whole first, so that damaged bytes leave the list as it was.
    if (!IsPackedChain(bytes)) return false;
    // Checked: the values are taken without further bounds checks.
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    size_t index = 0;  // the node the next value goes into
    for (; at != end; ++index) {
        if (index == list.size()) list.append(PropertyNode(RTNONE));
        at = UnpackNode(at, list.write(index));
    }
    list.truncate(index);
    return true;
}

bool PackChangesBack(std::string_view packed, const PropertyNodes& list, std::string& changes) {
    std::string out;
    const bool compared = VisitDifferences(packed, list, [&out](size_t index, const char* value, size_t size) {
        const uint32_t position = static_cast<uint32_t>(index);
        out.append(reinterpret_cast<const char*>(&position), kWord);
        out.append(value, size);
    });
    if (compared) changes = std::move(out);
    return compared;
}

bool PackChangesTo(std::string_view packed, const PropertyNodes& list, std::string& changes) {
    std::string out;
    const bool compared = VisitDifferences(packed, list, [&out, &list](size_t index, const char*, size_t) {
        const PropertyNode& node = list[index];
        const int32_t type = FiledType(node.type());
        const uint32_t position = static_cast<uint32_t>(index);
        const size_t at = out.size();
        out.resize(at + kWord + PackedSize(node, type));
        std::memcpy(out.data() + at, &position, kWord);
        PackNode(node, type, out.data() + at + kWord);
    });
    if (compared) changes = std::move(out);
    return compared;
}

bool ApplyPackedChanges(std::string_view changes, PropertyNodes& list) {
    // Checked whole first: each change is a position and one packed value.
    Reader check(changes);
    if (!check.Aligned()) return false;
    while (!check.AtEnd()) {
        uint32_t position = 0;
        if (!check.Take(position) || !SkipPackedValue(check)) return false;
    }
    ApplyCheckedChanges(changes, list);
    return true;
}

void ApplyCheckedChanges(std::string_view changes, PropertyNodes& list) {
    const char* at = changes.data();
    const char* const end = at + changes.size();
    while (at != end) {
        uint32_t position = 0;
        std::memcpy(&position, at, kWord);
        at += kWord;
        if (position < list.size()) {
            at = UnpackNode(at, list.write(position));
            continue;
        }
        PropertyNode passed;
        at = UnpackNode(at, passed);
    }
}

bool PackNodeChange(uint32_t position, const PropertyNode& node, std::string& changes) {
    const int32_t type = FiledType(node.type());
    if (type < 0) return false;
    const size_t at = changes.size();
    changes.resize(at + kWord + PackedSize(node, type));
    std::memcpy(changes.data() + at, &position, kWord);
    PackNode(node, type, changes.data() + at + kWord);
    return true;
}

namespace {

// The present values at the places of the changes, each written where room(size) gives
// room for it; false when the bytes are not changes or a node there is not packed.
template <class Room>
bool PackPresentValuesAt(std::string_view changes, const PropertyNodes& list, Room room) {
    Reader read(changes);
    if (!read.Aligned()) return false;
    while (!read.AtEnd()) {
        uint32_t position = 0;
        if (!read.Take(position) || !SkipPackedValue(read)) return false;
        if (position >= list.size()) continue;
        const PropertyNode& node = list[position];
        const int32_t type = FiledType(node.type());
        if (type < 0) return false;
        if (IsText(type)) {
            // The text's length taken once, for the room and the copy.
            const uint32_t length = node.textLength();
            const size_t characters = static_cast<size_t>(length) * sizeof(wchar_t);
            char* out = room(3 * kWord + characters);
            std::memcpy(out, &position, kWord);
            std::memcpy(out + kWord, &type, kWord);
            std::memcpy(out + 2 * kWord, &length, kWord);
            if (length) std::memcpy(out + 3 * kWord, node.text(), characters);
            continue;
        }
        char* out = room(2 * kWord + static_cast<size_t>(ValueSize(type)));
        std::memcpy(out, &position, kWord);
        PackNode(node, type, out + kWord);
    }
    return true;
}

}  // namespace

bool PackPresentValues(std::string_view changes, const PropertyNodes& list, std::string& present) {
    const size_t start = present.size();
    const bool packed = PackPresentValuesAt(changes, list, [&present](size_t size) {
        const size_t at = present.size();
        present.resize(at + size);
        return present.data() + at;
    });
    if (!packed) present.resize(start);
    return packed;
}

bool PackPresentValues(std::string_view changes, const PropertyNodes& list, AcDbFoundBytes& present) {
    const size_t start = present.size();
    const bool packed =
        PackPresentValuesAt(changes, list, [&present](size_t size) { return present.extend(size); });
    if (!packed) present.truncate(start);
    return packed;
}

namespace {

struct KeptChange {
    uint32_t position;
    const char* value;  // its packed value
    size_t size;        // the bytes of the packed value
};

// The changes one by one, in their order; false for bytes that are not changes.
bool ChangesOf(std::string_view changes, std::vector<KeptChange>& found) {
    Reader check(changes);
    while (!check.AtEnd()) {
        uint32_t position = 0;
        if (!check.Take(position)) return false;
        const char* value = check.At();
        if (!SkipPackedValue(check)) return false;
        found.push_back({position, value, static_cast<size_t>(check.At() - value)});
    }
    return true;
}

// Whether the bytes are changes one after another.
bool AreChanges(std::string_view changes) {
    Reader check(changes);
    uint32_t position = 0;
    while (!check.AtEnd())
        if (!check.Take(position) || !SkipPackedValue(check)) return false;
    return true;
}

}  // namespace

size_t PackPropertyListWith(const PropertyNodes& list, std::string_view changes, std::string& buffer) {
    std::vector<KeptChange> kept;
    if (!ChangesOf(changes, kept) || kept.empty()) return PackPropertyList(list, buffer);
    std::sort(kept.begin(), kept.end(), [](const KeptChange& a, const KeptChange& b) { return a.position < b.position; });
    size_t at = 0;
    auto room = [&buffer, &at](size_t length) {
        if (buffer.size() - at < length) Grow(buffer, at + length);
        return buffer.data() + at;
    };
    auto next = kept.begin();
    for (size_t i = 0; i < list.size(); ++i) {
        if (next != kept.end() && next->position == i) {
            std::memcpy(room(next->size + kWord), next->value, next->size);
            at += next->size;
            ++next;
            continue;
        }
        const PropertyNode& node = list[i];
        const int32_t type = FiledType(node.type());
        if (type < 0) continue;
        const size_t size = PackedSize(node, type);
        at = static_cast<size_t>(PackNode(node, type, room(size)) - buffer.data());
    }
    return at;
}

// The changes kept are moved up over those dropped, in the same buffer.
void DropChangesHeld(std::string& changes, const PropertyNodes& list) {
    if (!AreChanges(changes)) return;
    char* const start = changes.data();
    size_t kept = 0;
    Reader read(changes);
    while (!read.AtEnd()) {
        const char* change = read.At();
        uint32_t position = 0;
        read.Take(position);
        const char* value = read.At();
        SkipPackedValue(read);
        const size_t size = static_cast<size_t>(read.At() - change);
        if (position < list.size() && PackedValueIs(value, list[position])) continue;
        if (change != start + kept) std::memmove(start + kept, change, size);
        kept += size;
    }
    changes.resize(kept);
    changes.shrink_to_fit();
}
