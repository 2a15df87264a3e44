// PropertyNodes: an annotation's kind property list as the entity holds it. The list is a
// chain of values (per group its key, caption, typed value and flags), each a node typed
// by its result-buffer code: 0 or RTDXF0 (a key text), RTSTR, RTPOINT or RT3DPOINT,
// RTREAL, RTSHORT, RTLONG; a node of another type holds no value. The nodes lie in one
// array, 12 bytes each, instead of one heap block per node and per text: texts are shared
// (shared_texts.h), a point has a heap cell of its own. A node is found by its position;
// kNoNode stands for "none" (the end of the chain).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ads/resbuf.h"
#include "annocore/entity/shared_texts.h"
#include "ge/point3d.h"

// Packed to 4-byte alignment: 12 bytes a node instead of 16 (the value is only ever read
// and written whole, never through a pointer to it).
class PropertyJournal;

#pragma pack(push, 4)
class PropertyNode {
public:
    // A node of the type with a zero value (no text, the origin).
    explicit PropertyNode(short type = RTNONE);
    PropertyNode(PropertyNode&& other) noexcept : m_value(other.m_value), m_type(other.m_type) {
        other.m_type = RTNONE;
    }
    PropertyNode& operator=(PropertyNode&& other) noexcept;
    PropertyNode(const PropertyNode&) = delete;
    PropertyNode& operator=(const PropertyNode&) = delete;
    ~PropertyNode() { Release(); }

    short type() const { return m_type; }
    // Another type: a value of the same kind stays, else the value starts at zero.
    void setType(short type);

    // The node's text; null when it has none (and for a node that is not a text).
    const wchar_t* text() const { return IsText() && m_value.text ? m_value.text->characters() : nullptr; }
    // The length of text() (0 for none), kept with the shared text.
    uint32_t textLength() const { return IsText() && m_value.text ? m_value.text->length() : 0; }
    void setText(const wchar_t* text);
    // The same for the first `length` characters of text (none of them a NUL).
    void setText(const wchar_t* text, uint32_t length);
    double real() const { return m_type == RTREAL ? m_value.real : 0.0; }
    void setReal(double value) {
        if (m_type == RTREAL) m_value.real = value;
    }
    short shortValue() const { return m_type == RTSHORT ? m_value.shortValue : 0; }
    void setShort(short value) {
        if (m_type == RTSHORT) m_value.shortValue = value;
    }
    int32_t longValue() const { return m_type == RTLONG ? m_value.longValue : 0; }
    void setLong(int32_t value) {
        if (m_type == RTLONG) m_value.longValue = value;
    }
    // The point's three coordinates (a node that is not a point reads as the origin).
    const double* coordinates() const;
    AcGePoint3d point() const {
        const double* c = coordinates();
        return AcGePoint3d(c[0], c[1], c[2]);
    }
    void setPoint(double x, double y, double z);
    void setPoint(const AcGePoint3d& p) { setPoint(p.x, p.y, p.z); }

    static bool IsTextType(short type) { return type == 0 || type == RTDXF0 || type == RTSTR; }
    static bool IsPointType(short type) { return type == RTPOINT || type == RT3DPOINT; }

private:
    bool IsText() const { return IsTextType(m_type); }
    bool IsPoint() const { return IsPointType(m_type); }
    void Release();
    void StartValue();

    union Value {
        double real;
        int32_t longValue;
        short shortValue;
        const SharedText* text;
        double* point;
    } m_value{};
    short m_type;
};
#pragma pack(pop)
static_assert(sizeof(PropertyNode) == 12, "a node is its type and an 8-byte value");

class PropertyNodes {
public:
    static constexpr size_t kNoNode = static_cast<size_t>(-1);

    size_t size() const { return m_nodes.size(); }
    bool empty() const { return m_nodes.empty(); }
    // Reads go through operator[]; a node about to be written through write(), which
    // tells the journal (when one is kept) first.
    const PropertyNode& operator[](size_t i) const { return m_nodes[i]; }
    PropertyNode& write(size_t i) {
        if (m_journal) [[unlikely]] KeepInJournal(i);
        return m_nodes[i];
    }
    // The node after i, or kNoNode after the last.
    size_t next(size_t i) const { return i + 1 < m_nodes.size() ? i + 1 : kNoNode; }
    // The first node, or kNoNode for an empty list.
    size_t first() const { return m_nodes.empty() ? kNoNode : 0; }

    void append(PropertyNode&& node);
    void append(std::vector<PropertyNode>&& nodes);
    // Replaces the nodes first..last (both included) with nodes.
    void replace(size_t first, size_t last, std::vector<PropertyNode>&& nodes);
    // Keeps the first count nodes.
    void truncate(size_t count);
    void clear();

    // The journal kept of this list's writes from now on (property_journal.h), replacing
    // any before; the journal is bookkeeping beside the list, not part of its value.
    void BeginJournal(std::shared_ptr<PropertyJournal> journal) const { m_journal = std::move(journal); }
    void EndJournal() const { m_journal.reset(); }
    const std::shared_ptr<PropertyJournal>& Journal() const { return m_journal; }

private:
    void KeepInJournal(size_t i);
    void KeepWholeInJournal();
    // Room for count more nodes, with a little to spare: lists are built a group at a time.
    void MakeRoom(size_t count);

    std::vector<PropertyNode> m_nodes;
    mutable std::shared_ptr<PropertyJournal> m_journal;
};
