// The simple balloon commands C:ZrvXHYX and C:ZrvHZYX (one handler) with their point
// loop, and zrvGetItem_lsp, which gives the suite's LISP programs the current style.
// The number of each placed group's first balloon is kept in the drawing under
// "qdn_xh_data" on the hidden base text.
#pragma once

// Places groups until Enter or Esc at the leader prompt or anything but a point in the
// drag; returns the status that ended it.
int PlaceSimpleBalloons();
// The commands: RTNONE when "xhbz.cfg" is missing (no panel opened), else RTNORM.
int ZrvXHYX();
// (leader colour, text colour, text style, horizontal-line colour) after the style file.
int zrvGetItem_lsp();
