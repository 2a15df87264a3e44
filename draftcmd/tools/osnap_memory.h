// LISP functions that keep the object-snap mode in the settings file kavel.cfg (key
// "osmode"), so that the suite's LISP programs can set it back in a later session.
#pragma once

// (arx_save_osmode): the current OSMODE replaces the first "osmode" line; no value.
int arx_save_osmode();
// (arx_restore_osmode): OSMODE from the first "osmode" line (a word that is no number
// reads as 0); unchanged without such a line; no value.
int arx_restore_osmode();
