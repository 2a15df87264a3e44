// A tile of a running dialog: its kind and attributes from the dialog file and its state
// (value, list items and selection, enabled, image record, attached action). Holds the
// value rules of each kind: what ads_get_tile reads and what ads_set_tile writes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dcl/dcl_library.h"
#include "dcl/tile_functions.h"

struct DclImageOp {
    enum class Kind { Fill, Vector, Slide };
    Kind kind = Kind::Fill;
    int x1 = 0, y1 = 0;
    int x2 = 0, y2 = 0;  // the far corner for a vector; width and height otherwise
    int color = 0;
    std::wstring slide;
};

class DclTile {
public:
    explicit DclTile(const DclTemplate& tpl, DclTile* parent = nullptr);

    const std::wstring& kind() const { return m_kind; }
    const std::wstring& key() const { return m_key; }
    DclTile* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<DclTile>>& children() const { return m_children; }
    const std::vector<std::pair<std::wstring, DclValue>>& attributes() const { return m_attributes; }

    const DclValue* attribute(const std::wstring& name) const;
    std::wstring attributeText(const std::wstring& name) const;
    bool attributeIsTrue(const std::wstring& name) const;

    bool isList() const { return m_kind == L"list_box" || m_kind == L"popup_list"; }
    bool isImage() const { return m_kind == L"image" || m_kind == L"image_button"; }
    bool isRadioCluster() const;
    bool multipleSelect() const { return m_kind == L"list_box" && attributeIsTrue(L"multiple_select"); }

    // ads_get_tile and ads_set_tile. Setting a radio button or cluster also clears the
    // other buttons of its cluster.
    std::wstring value() const;
    void setValue(const std::wstring& value);

    // The radio buttons that exclude one another with this one (the nearest radio
    // cluster's buttons, or its parent's when it stands in no radio cluster).
    std::vector<DclTile*> radioGroup();
    void selectRadio();
    // The radio cluster a radio button belongs to, if any.
    DclTile* radioCluster() const;

    const std::vector<std::wstring>& items() const { return m_items; }
    const std::vector<int>& selection() const { return m_selection; }
    void clearItems();
    void appendItem(const std::wstring& item);
    void changeItem(int index, const std::wstring& item);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    bool highlighted() const { return m_highlighted; }
    void flipHighlight() { m_highlighted = !m_highlighted; }

    // Pixels, by the rule of ads_dimensions_tile.
    int widthPixels() const;
    int heightPixels() const;
    const std::vector<DclImageOp>& image() const { return m_image; }
    void addImageOp(const DclImageOp& op);

    CLIENTFUNC action = nullptr;
    void* clientData = nullptr;

    // Every tile of this subtree, this one first, in the order of the file.
    template <class F>
    void forEach(F&& f) {
        f(*this);
        for (auto& c : m_children) c->forEach(f);
    }

private:
    void collectRadios(std::vector<DclTile*>& out);

    std::wstring m_kind;
    std::wstring m_key;
    std::vector<std::pair<std::wstring, DclValue>> m_attributes;
    std::vector<std::unique_ptr<DclTile>> m_children;
    DclTile* m_parent = nullptr;

    std::wstring m_text;  // edit box, slider, label of a button, text or cluster
    bool m_on = false;    // toggle, radio button
    std::vector<std::wstring> m_items;
    std::vector<int> m_selection;
    std::vector<DclImageOp> m_image;
    bool m_enabled = true;
    bool m_highlighted = false;
};

// Integer indices from blank-separated text; anything that is not an index is skipped.
std::vector<int> dclParseIndices(const std::wstring& text);
