// The LISP functions arx_yzcl (bevel gear) and arx_wl (worm wheel): their own command
// environment (CMDECHO, BLIPMODE and OSMODE off, one UNDO group), the body type chosen
// through an outside picture chooser (bevel gear), the gear pair dialog, the position and
// the drawing. No value to LISP.
#pragma once

int arx_yzcl();
int arx_wl();

// kind 0 the bevel gear, 1 the worm wheel.
void RunGearPairCommand(int kind);
