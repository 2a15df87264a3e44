// The hidden marker blocks of the suite: block references on the layer QDN_BASE with
// colour 1 carrying the extended data of one application, kept on a frozen, off and
// locked layer with layer 0 current.
#pragma once

// (qdn_save_str_xdata_ads app [selection-set]): erases the application's markers, moves
// the set (when given) onto QDN_BASE in colour 1 and hides the layer again; nil. A first
// argument that is no text: "\n The 1th argments must be a string." and nothing else.
int qdn_save_str_xdata_ads();
