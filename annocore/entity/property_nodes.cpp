// The nodes of a property list: their values by type, and the array they lie in.
#include "annocore/entity/property_nodes.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <utility>

#include "annocore/entity/property_journal.h"

namespace {

enum class ValueKind { None, Text, Point, Real, Short, Long };

ValueKind KindOf(short type) {
    if (PropertyNode::IsTextType(type)) return ValueKind::Text;
    if (PropertyNode::IsPointType(type)) return ValueKind::Point;
    switch (type) {
    case RTREAL: return ValueKind::Real;
    case RTSHORT: return ValueKind::Short;
    case RTLONG: return ValueKind::Long;
    default: return ValueKind::None;
    }
}

constexpr double kOrigin[3] = {0.0, 0.0, 0.0};

}  // namespace

PropertyNode::PropertyNode(short type) : m_type(type) { StartValue(); }

PropertyNode& PropertyNode::operator=(PropertyNode&& other) noexcept {
    if (this != &other) {
        Release();
        m_value = other.m_value;
        m_type = other.m_type;
        other.m_type = RTNONE;
    }
    return *this;
}

void PropertyNode::Release() {
    if (IsText()) SharedText::LetGo(m_value.text);
    else if (IsPoint()) delete[] m_value.point;
    m_value = Value{};
}

void PropertyNode::StartValue() {
    m_value = Value{};
    if (IsPoint()) m_value.point = new double[3]{0.0, 0.0, 0.0};
}

void PropertyNode::setType(short type) {
    if (KindOf(type) == KindOf(m_type)) {
        m_type = type;
        return;
    }
    Release();
    m_type = type;
    StartValue();
}

void PropertyNode::setText(const wchar_t* text) {
    if (!IsText()) return;
    const SharedText* held = m_value.text;
    if (held && text && std::wcscmp(held->characters(), text) == 0) return;
    m_value.text = SharedText::Take(text);
    SharedText::LetGo(held);
}

void PropertyNode::setText(const wchar_t* text, uint32_t length) {
    if (!IsText()) return;
    const SharedText* held = m_value.text;
    if (held && held->length() == length && std::wmemcmp(held->characters(), text, length) == 0) return;
    m_value.text = SharedText::Take(text, length);
    SharedText::LetGo(held);
}

const double* PropertyNode::coordinates() const { return IsPoint() ? m_value.point : kOrigin; }

void PropertyNode::setPoint(double x, double y, double z) {
    if (!IsPoint()) return;
    m_value.point[0] = x;
    m_value.point[1] = y;
    m_value.point[2] = z;
}

void PropertyNodes::KeepInJournal(size_t i) { m_journal->KeepNode(*this, i); }

void PropertyNodes::KeepWholeInJournal() {
    if (m_journal) m_journal->KeepWhole(*this);
}

void PropertyNodes::MakeRoom(size_t count) {
    const size_t wanted = m_nodes.size() + count;
    if (wanted <= m_nodes.capacity()) return;
    m_nodes.reserve(wanted + wanted / 8);
}

void PropertyNodes::append(PropertyNode&& node) {
    KeepWholeInJournal();
    MakeRoom(1);
    m_nodes.push_back(std::move(node));
}

void PropertyNodes::append(std::vector<PropertyNode>&& nodes) {
    KeepWholeInJournal();
    MakeRoom(nodes.size());
    for (PropertyNode& node : nodes) m_nodes.push_back(std::move(node));
}

void PropertyNodes::replace(size_t first, size_t last, std::vector<PropertyNode>&& nodes) {
    KeepWholeInJournal();
    const size_t removed = last - first + 1;
    if (nodes.size() > removed) MakeRoom(nodes.size() - removed);
    const auto at = m_nodes.begin() + static_cast<std::ptrdiff_t>(first);
    const size_t common = std::min(removed, nodes.size());
    for (size_t i = 0; i < common; ++i) at[static_cast<std::ptrdiff_t>(i)] = std::move(nodes[i]);
    if (nodes.size() > removed) {
        m_nodes.insert(at + static_cast<std::ptrdiff_t>(common), std::make_move_iterator(nodes.begin() + static_cast<std::ptrdiff_t>(common)),
                       std::make_move_iterator(nodes.end()));
    } else if (removed > nodes.size()) {
        m_nodes.erase(at + static_cast<std::ptrdiff_t>(common), at + static_cast<std::ptrdiff_t>(removed));
    }
}

void PropertyNodes::truncate(size_t count) {
    if (count < m_nodes.size()) KeepWholeInJournal();
    if (count < m_nodes.size()) m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(count), m_nodes.end());
}

void PropertyNodes::clear() {
    if (!m_nodes.empty()) KeepWholeInJournal();
    std::vector<PropertyNode>().swap(m_nodes);
}
