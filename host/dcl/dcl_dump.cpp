// Text rendering of a dialog's tiles and state.
#include "dcl/dcl_dump.h"

#include <algorithm>

namespace {

// Tiles whose value is their state; the others show their current label.
bool showsValue(const DclTile& t) {
    const std::wstring& k = t.kind();
    return k == L"edit_box" || k == L"toggle" || k == L"radio_button" || k == L"slider" || t.isList() ||
           t.isRadioCluster();
}

// Escaping line breaks and tabs keeps each tile or list item on one line of the rendering; a"b
// comes out as "a\"b".
std::wstring quoted(const std::wstring& text) {
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        if (c == L'\n') out += L"\\n";
        else if (c == L'\t') out += L"\\t";
        else if (c == L'"' || c == L'\\') out += std::wstring(L"\\") + c;
        else out += c;
    }
    return out + L"\"";
}

// For a fill or a slide x2 and y2 are printed as a size, for a vector as its end point: 0,0,10,5
// in color 1 gives "fill 0,0 10x5 color 1" or "vector 0,0 10,5 color 1".
std::wstring imageLine(const DclImageOp& op) {
    auto n = [](int v) { return std::to_wstring(v); };
    switch (op.kind) {
    case DclImageOp::Kind::Fill:
        return L"fill " + n(op.x1) + L"," + n(op.y1) + L" " + n(op.x2) + L"x" + n(op.y2) + L" color " + n(op.color);
    case DclImageOp::Kind::Vector:
        return L"vector " + n(op.x1) + L"," + n(op.y1) + L" " + n(op.x2) + L"," + n(op.y2) + L" color " + n(op.color);
    case DclImageOp::Kind::Slide:
        return L"slide " + n(op.x1) + L"," + n(op.y1) + L" " + n(op.x2) + L"x" + n(op.y2) + L" " + op.slide;
    }
    return L"";
}

// Writes the tile's own line, then its list items and image operations, then its children one
// level deeper, so the output follows the tree depth first with two spaces a level.
void render(DclDialog& dialog, DclTile& t, int depth, std::wstring& out) {
    std::wstring indent(depth * 2, L' ');
    std::wstring line = indent + t.kind();
    if (!t.key().empty()) line += L" key=" + quoted(t.key());
    if (showsValue(t)) {
        // The test is for the attribute's presence, so a label given as empty still shows as
        // label="". In the other branch an empty value prints nothing.
        if (t.attribute(L"label")) line += L" label=" + quoted(t.attributeText(L"label"));
        line += L" value=" + quoted(t.value());
    } else if (!t.value().empty()) {
        // A text's, button's or cluster's label as ads_set_tile may have replaced it.
        line += L" label=" + quoted(t.value());
    }
    if (!t.enabled()) line += L" disabled";
    // Without the key test each tile that has no key would show as focused while focusKey is
    // empty.
    if (!t.key().empty() && dialog.focusKey == t.key()) line += L" focus";
    if (t.highlighted()) line += L" highlighted";
    if (t.attributeIsTrue(L"is_default")) line += L" default";
    if (t.attributeIsTrue(L"is_cancel")) line += L" cancel";
    if (t.action) line += L" action";
    out += line + L"\n";

    if (t.isList()) {
        const auto& sel = t.selection();
        for (size_t i = 0; i < t.items().size(); ++i) {
            // The selection holds item indexes, so each row looks up its own. Both prefixes are
            // two characters wide, which keeps the rows aligned.
            bool selected = std::find(sel.begin(), sel.end(), static_cast<int>(i)) != sel.end();
            out += indent + (selected ? L"* " : L"  ") + std::to_wstring(i) + L" " + quoted(t.items()[i]) + L"\n";
        }
    }
    if (t.isImage()) {
        out += indent + L"  size " + std::to_wstring(t.widthPixels()) + L"x" + std::to_wstring(t.heightPixels()) + L"\n";
        for (const auto& op : t.image()) out += indent + L"  " + imageLine(op) + L"\n";
    }
    for (const auto& c : t.children()) render(dialog, *c, depth + 1, out);
}

}  // namespace

// The root is not passed to render; only its name and title are printed, and its children start at
// depth 1.
std::wstring dclRenderDialog(DclDialog& dialog) {
    std::wstring out = L"dialog " + quoted(dialog.name()) + L"\n";
    for (const auto& c : dialog.root().children()) render(dialog, *c, 1, out);
    // The dialog's own line carries its title.
    std::wstring title = dialog.root().value();
    // The first line break is the end of the dialog's line, since quoted has escaped those in the
    // name. A dialog d titled T begins with: dialog "d" label="T".
    if (!title.empty()) out.insert(out.find(L'\n'), L" label=" + quoted(title));
    return out;
}
