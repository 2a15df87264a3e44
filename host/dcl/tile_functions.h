// The programmable dialog (DCL) functions of the C interface. Dialog files are found on
// the host's support path; a dialog runs headless: while ads_start_dialog waits, it takes
// DialogAction entries from the current document's input queue and applies them as a
// user would, calling the tiles' actions with the platform's reasons.
//
// Queued dialog actions (InputEntry::makeDialogAction(verb, target key, value); verbs are
// matched without regard to case):
//   "set"    key value  types a value into the tile as the user would: an edit box
//                       gets the text (cut at its edit_limit) and its action with reason
//                       2 (lost focus); a toggle ("0"/"1"), radio button ("1"), radio
//                       cluster (the key of the button to select), list or popup (the
//                       index, or blank-separated indices for multiple_select) and slider
//                       (the number) get the value and their action with reason 1.
//   "enter"  key [value]  Enter in an edit box: the text (when given), action reason 1;
//                       the dialog's default button is not pressed.
//   "pick"   key index  selects list or popup item(s); action reason 1.
//   "dclick" key [index | "x,y"]  double-click on a list item or an image button;
//                       reason 4.
//   "drag"   key value  moves a slider; reason 3.
//   "click"  key ["x,y"]  presses a button or image button (reason 1), flips a toggle,
//                       selects a radio button within its cluster.
//   "accept"            Enter: presses the default button (is_default, else the tile
//                       "accept").
//   "cancel"            Escape: presses the cancel button (is_cancel, else the tile
//                       "cancel"), if there is one, then ends the dialog with DLGCANCEL
//                       unless the button's action ended it with another status.
// A plain Enter entry acts as "accept", a Cancel entry as "cancel"; cursor, key and mouse
// entries are ignored; other entries are noted and skipped. When the queue is empty the
// dialog is cancelled as by "cancel", and reported as left unanswered; an unknown verb,
// a missing tile or radio button and a list item beyond the list are reported as
// answers that name nothing (ads/input_faults.h). Actions on a missing, disabled or unsuitable tile
// change nothing and are noted in the transcript as "[Dialog] ..." lines, as are every
// dialog shown ("[Dialog] name") and its closing status ("[Dialog] name closed with 1").
//
// What a tile event calls, in order: the function attached with ads_action_tile; else
// the tile's "action" attribute, evaluated as LISP with $key, $value, $reason, $x, $y set
// (done_dialog, set_tile, get_tile and mode_tile work on the running dialog); else the
// dialog's default callback. When the tile has no action of its own, the key "accept"
// then ends the dialog with DLGOK and the key "cancel" (or an is_cancel button) with
// DLGCANCEL, unless the default callback already ended it. A radio button's event is
// followed by its cluster's own action (value: the selected button's key), if it has one.
// ads_done_dialog from a callback ends the dialog once the callback returns.
//
// Values (ads_get_tile): toggles and radio buttons "0"/"1"; a radio cluster the key of its
// selected button ("" when none); lists and popups the selected index ("" when none),
// several indices blank-separated for multiple_select; buttons, texts, clusters and the
// dialog their label; edit boxes and sliders their text.
//
// ads_dimensions_tile gives pixels: 8 per unit of width and 16 per unit of height (a
// missing height is width times aspect_ratio, a missing width height divided by it).
#pragma once

#include "base/platform_types.h"

using ads_hdlg = void*;
using ads_htile = void*;

struct ads_callback_packet {
    ads_hdlg dialog;
    ads_htile tile;
    ACHAR* value;       // the tile's value; valid while the callback runs
    void* client_data;  // what ads_client_data_tile attached
    int reason;         // CBR_SELECT, CBR_LOST_FOCUS, CBR_DRAG or CBR_DOUBLE_CLICK
    long x, y;          // the point picked in an image button
};

using CLIENTFUNC = void (*)(ads_callback_packet* cpkt);
#define NULLCB ((CLIENTFUNC)0)

// Closing statuses (a dialog may also end with any other status of 2 or more).
#define DLGCANCEL 0
#define DLGOK 1
#define DLGALLDONE -1
#define DLGSTATUS 2

// Callback reasons.
#define CBR_SELECT 1
#define CBR_LOST_FOCUS 2
#define CBR_DRAG 3
#define CBR_DOUBLE_CLICK 4

// ads_mode_tile modes.
#define MODE_ENABLE 0
#define MODE_DISABLE 1
#define MODE_SETFOCUS 2
#define MODE_SETSEL 3
#define MODE_FLIP 4

// ads_start_list operations.
#define LIST_CHANGE 1
#define LIST_APPEND 2
#define LIST_NEW 3

// Special colours of the image functions.
#define BGLCOLOR -2
#define DBGLCOLOR -15
#define DFGLCOLOR -16
#define LINELCOLOR -18

// Loads a dialog file (".dcl" is added when the name has no extension; a bare name is
// looked for with acedFindFile). *dcl_id gets a positive id, or -1 with RTERROR when the
// file is missing or holds errors (each reported in the transcript with file and line).
HOST_API int ads_load_dialog(const ACHAR* dclfile, int* dcl_id);
HOST_API int ads_unload_dialog(int dcl_id);
// Creates the dialog of that name from a loaded file; *hdlg is null (RTERROR) when the id
// or the name is unknown or the definition is not a dialog.
HOST_API int ads_new_dialog(const ACHAR* dlgname, int dcl_id, CLIENTFUNC def_callback, ads_hdlg* hdlg);
// Runs the dialog until it is ended; *status gets the closing status. The handle is
// invalid afterwards.
HOST_API int ads_start_dialog(ads_hdlg hdlg, int* status);
HOST_API int ads_done_dialog(ads_hdlg hdlg, int status);
// Ends every dialog (running ones with DLGALLDONE) and drops those not started.
HOST_API int ads_term_dialog();

HOST_API int ads_set_tile(ads_hdlg hdlg, const ACHAR* key, const ACHAR* value);
// maxlen counts the terminating NUL; a longer value is cut.
HOST_API int ads_get_tile(ads_hdlg hdlg, const ACHAR* key, ACHAR* value, int maxlen);
// An attribute as written in the dialog file (strings without their quotes); RTERROR
// when the tile does not have it.
HOST_API int ads_get_attr(ads_hdlg hdlg, const ACHAR* key, const ACHAR* attr, ACHAR* value, int len);
HOST_API int ads_get_attr_string(ads_htile tile, const ACHAR* attr, ACHAR* value, int len);
HOST_API int ads_action_tile(ads_hdlg hdlg, const ACHAR* key, CLIENTFUNC tilefunc);
HOST_API int ads_client_data_tile(ads_hdlg hdlg, const ACHAR* key, void* clientdata);
HOST_API int ads_mode_tile(ads_hdlg hdlg, const ACHAR* key, short mode);

HOST_API int ads_start_list(ads_hdlg hdlg, const ACHAR* key, short operation, short index);
HOST_API int ads_add_list(const ACHAR* item);
HOST_API int ads_end_list();

HOST_API int ads_start_image(ads_hdlg hdlg, const ACHAR* key);
HOST_API int ads_fill_image(int x1, int y1, int width, int height, int color);
HOST_API int ads_vector_image(int x1, int y1, int x2, int y2, int color);
// Records the slide name ("name" or "library(name)") drawn into the rectangle.
HOST_API int ads_slide_image(int x1, int y1, int width, int height, const ACHAR* slide_name);
HOST_API int ads_end_image();
HOST_API int ads_dimensions_tile(ads_hdlg hdlg, const ACHAR* key, short* cx, short* cy);
