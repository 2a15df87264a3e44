// A dialog created by ads_new_dialog: its tile tree, its default callback, whether it has
// been started and ended, and with what status. Tiles are found by key (the first tile
// with that key in the order of the file).
#pragma once

#include <memory>
#include <string>

#include "dcl/dcl_tile.h"

class DclDialog {
public:
    DclDialog(std::wstring name, const DclTemplate& tpl, CLIENTFUNC defaultCallback);

    const std::wstring& name() const { return m_name; }
    DclTile& root() { return *m_root; }
    DclTile* find(const std::wstring& key);
    CLIENTFUNC defaultCallback() const { return m_defaultCallback; }

    bool started = false;
    bool done = false;
    int status = DLGCANCEL;
    std::wstring focusKey;
    std::wstring selectedTextKey;  // the edit box whose text was selected (mode 3)

    void end(int closingStatus) {
        if (done) return;
        done = true;
        status = closingStatus;
    }

private:
    std::wstring m_name;
    std::unique_ptr<DclTile> m_root;
    CLIENTFUNC m_defaultCallback;
};
