// Tile events and their order of handlers.
#include "dcl/dcl_events.h"

#include "dcl/dcl_lisp.h"

// Hands a tile's event to its own callback, else to its action expression, else to the dialog's
// default callback, after which accept and cancel tiles end the dialog.
bool dclHasOwnAction(const DclTile& tile) { return tile.action || tile.attribute(L"action"); }

void dclFireTile(DclDialog& dialog, DclTile& tile, int reason, long x, long y) {
    std::wstring value = tile.value();
    // The packet points into the local copy of the value, so a callback must not keep that pointer
    // after it returns.
    ads_callback_packet packet{&dialog, &tile, value.data(), tile.clientData, reason, x, y};
    if (tile.action) {
        tile.action(&packet);
        return;
    }
    if (const DclValue* expression = tile.attribute(L"action")) {
        dclRunActionExpression(dialog, tile, expression->text, reason, x, y);
        return;
    }
    if (CLIENTFUNC fallback = dialog.defaultCallback()) fallback(&packet);
    // If the default callback has already ended the dialog, end ignores this call and the earlier
    // status stays.
    if (tile.key() == L"accept") dialog.end(DLGOK);
    else if (tile.key() == L"cancel" || tile.attributeIsTrue(L"is_cancel")) dialog.end(DLGCANCEL);
}

void dclChooseRadio(DclDialog& dialog, DclTile& button) {
    button.selectRadio();
    dclFireTile(dialog, button, CBR_SELECT);
    DclTile* cluster = button.radioCluster();
    // The button's handler may have ended the dialog, hence the done test. A cluster without its
    // own action is skipped, or the default callback would run a second time for one choice.
    if (cluster && dclHasOwnAction(*cluster) && !dialog.done) dclFireTile(dialog, *cluster, CBR_SELECT);
}
