// qdn_channel_steel: a hot-rolled channel or I-steel chosen from its table in a dialog and
// placed as a steel part: a main view by a point, a frame, a ring or an arc of channel, or
// a picked line turned into a channel or I-steel main view.
#pragma once

#include "dcl/tile_functions.h"

// LISP: (kind type-code arg3 arg4 layer layer-colour thick-colour thin-colour); returns
// quietly.
int qdn_channel_steel();

// The table (mchast1.dat or mi_st1.dat) listed in "list_box" (words 1 to 9), row 0
// selected, the title tile "pchannel" set to the kind text.
void LoadChannelTable(ads_hdlg dialog, bool isteel);
void OnChannelRowSelected(ads_callback_packet* packet);
void OnChannelAccept(ads_callback_packet* packet);
