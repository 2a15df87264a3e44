// Dialog instances.
#include "dcl/dcl_dialog.h"

// Builds a dialog's tile tree from its template, starts the focus at the key given by the root's
// initial_focus, and looks tiles up by key.
DclDialog::DclDialog(std::wstring name, const DclTemplate& tpl, CLIENTFUNC defaultCallback)
    : m_name(std::move(name)), m_root(std::make_unique<DclTile>(tpl)), m_defaultCallback(defaultCallback) {
    focusKey = m_root->attributeText(L"initial_focus");
}

DclTile* DclDialog::find(const std::wstring& key) {
    if (key.empty()) return nullptr;
    DclTile* found = nullptr;
    m_root->forEach([&](DclTile& t) {
        // The callback cannot stop the walk, so the !found test keeps the first match.
        if (!found && t.key() == key) found = &t;
    });
    return found;
}
