// Tile state and the value rules of each kind.
#include "dcl/dcl_tile.h"

#include <climits>
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <sstream>

#include "dcl/dcl_base.h"

namespace {

constexpr double kPixelsPerWidthUnit = 8.0;
constexpr double kPixelsPerHeightUnit = 16.0;

double number(const DclValue* v) {
    if (!v || v->kind != DclValue::Kind::Number) return 0.0;
    const double n = std::wcstod(v->text.c_str(), nullptr);
    return std::isfinite(n) ? n : 0.0;
}

// A size in pixels, checked before the cast: the screen's 1920 x 1080 is far below the
// limit, and a size from a file that is negative or not a number is none.
int pixels(double value) {
    constexpr double kLargest = 1e6;
    if (!(value > 0)) return 0;
    return static_cast<int>(std::lround(std::min(value, kLargest)));
}

bool isOn(const std::wstring& value) {
    wchar_t* end = nullptr;
    long n = std::wcstol(value.c_str(), &end, 10);
    return end != value.c_str() && n != 0;
}

}  // namespace

std::vector<int> dclParseIndices(const std::wstring& text) {
    std::vector<int> out;
    std::wistringstream in(text);
    std::wstring word;
    while (in >> word) {
        wchar_t* end = nullptr;
        long n = std::wcstol(word.c_str(), &end, 10);
        if (*end == L'\0' && n >= 0 && n <= INT_MAX) out.push_back(static_cast<int>(n));
    }
    return out;
}

DclTile::DclTile(const DclTemplate& tpl, DclTile* parent)
    : m_kind(tpl.kind), m_attributes(tpl.attributes), m_parent(parent) {
    m_key = attributeText(L"key");
    for (const auto& child : tpl.children) m_children.push_back(std::make_unique<DclTile>(child, this));

    m_enabled = !(attribute(L"is_enabled") && attributeText(L"is_enabled") == L"false");
    const DclValue* initial = attribute(L"value");
    if (m_kind == L"toggle" || m_kind == L"radio_button") {
        m_on = initial && isOn(initial->text);
    } else if (isList()) {
        if (const DclValue* list = attribute(L"list")) {
            std::wstring all = list->text;
            size_t start = 0;
            while (start <= all.size() && !all.empty()) {
                size_t end = all.find(L'\n', start);
                if (end == std::wstring::npos) end = all.size();
                m_items.push_back(all.substr(start, end - start));
                start = end + 1;
            }
        }
        if (initial) setValue(initial->text);
    } else if (m_kind == L"edit_box" || m_kind == L"slider") {
        if (initial) m_text = initial->text;
        else if (m_kind == L"slider") m_text = attribute(L"min_value") ? attributeText(L"min_value") : L"0";
    } else {
        m_text = initial ? initial->text : attributeText(L"label");
    }
    // A radio cluster's value names the button selected at the start.
    if (isRadioCluster() && initial) setValue(initial->text);
}

const DclValue* DclTile::attribute(const std::wstring& name) const {
    for (const auto& [n, v] : m_attributes) {
        if (n == name) return &v;
    }
    return nullptr;
}

std::wstring DclTile::attributeText(const std::wstring& name) const {
    const DclValue* v = attribute(name);
    return v ? v->text : L"";
}

bool DclTile::attributeIsTrue(const std::wstring& name) const {
    const DclValue* v = attribute(name);
    return v && v->isTrue();
}

bool DclTile::isRadioCluster() const { return dclIsRadioCluster(m_kind); }

std::wstring DclTile::value() const {
    if (m_kind == L"toggle" || m_kind == L"radio_button") return m_on ? L"1" : L"0";
    if (isRadioCluster()) {
        auto* self = const_cast<DclTile*>(this);
        std::vector<DclTile*> radios;
        self->collectRadios(radios);
        for (DclTile* r : radios) {
            if (r->m_on) return r->m_key;
        }
        return L"";
    }
    if (isList()) {
        std::wstring text;
        for (int i : m_selection) {
            if (!text.empty()) text += L' ';
            text += std::to_wstring(i);
        }
        return text;
    }
    return m_text;
}

void DclTile::setValue(const std::wstring& value) {
    if (m_kind == L"toggle") {
        m_on = isOn(value);
    } else if (m_kind == L"radio_button") {
        if (isOn(value)) selectRadio();
        else m_on = false;
    } else if (isRadioCluster()) {
        std::vector<DclTile*> radios;
        collectRadios(radios);
        for (DclTile* r : radios) {
            if (r->m_key == value) {
                r->selectRadio();
                return;
            }
        }
        if (value.empty()) {
            for (DclTile* r : radios) r->m_on = false;
        }
    } else if (isList()) {
        m_selection.clear();
        for (int i : dclParseIndices(value)) {
            if (i >= static_cast<int>(m_items.size())) continue;
            if (std::find(m_selection.begin(), m_selection.end(), i) != m_selection.end()) continue;
            m_selection.push_back(i);
            if (!multipleSelect()) break;
        }
        std::sort(m_selection.begin(), m_selection.end());
    } else {
        m_text = value;
    }
}

void DclTile::collectRadios(std::vector<DclTile*>& out) {
    for (auto& c : m_children) {
        if (c->m_kind == L"radio_button") out.push_back(c.get());
        else if (!c->isRadioCluster()) c->collectRadios(out);
    }
}

DclTile* DclTile::radioCluster() const {
    for (DclTile* p = m_parent; p; p = p->m_parent) {
        if (p->isRadioCluster()) return p;
    }
    return nullptr;
}

std::vector<DclTile*> DclTile::radioGroup() {
    std::vector<DclTile*> group;
    DclTile* owner = radioCluster();
    if (!owner) owner = m_parent;
    if (owner) owner->collectRadios(group);
    else group.push_back(this);
    return group;
}

void DclTile::selectRadio() {
    for (DclTile* r : radioGroup()) r->m_on = false;
    m_on = true;
}

void DclTile::clearItems() {
    m_items.clear();
    m_selection.clear();
}

void DclTile::appendItem(const std::wstring& item) { m_items.push_back(item); }

void DclTile::changeItem(int index, const std::wstring& item) {
    if (index >= 0 && index < static_cast<int>(m_items.size())) m_items[index] = item;
    else m_items.push_back(item);
}

int DclTile::widthPixels() const {
    const DclValue* w = attribute(L"width");
    if (w) return pixels(number(w) * kPixelsPerWidthUnit);
    const DclValue* h = attribute(L"height");
    double aspect = number(attribute(L"aspect_ratio"));
    if (h && aspect > 0) return pixels(number(h) * kPixelsPerHeightUnit / aspect);
    return 0;
}

int DclTile::heightPixels() const {
    const DclValue* h = attribute(L"height");
    if (h) return pixels(number(h) * kPixelsPerHeightUnit);
    const DclValue* w = attribute(L"width");
    double aspect = number(attribute(L"aspect_ratio"));
    if (w && aspect > 0) return pixels(number(w) * kPixelsPerWidthUnit * aspect);
    return 0;
}

void DclTile::addImageOp(const DclImageOp& op) {
    // A fill over the whole tile paints over everything drawn before it.
    if (op.kind == DclImageOp::Kind::Fill && op.x1 <= 0 && op.y1 <= 0 && op.x1 + op.x2 >= widthPixels() &&
        op.y1 + op.y2 >= heightPixels()) {
        m_image.clear();
    }
    m_image.push_back(op);
}
