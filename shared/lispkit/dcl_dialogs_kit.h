// The kit's programmable-dialog (DCL) helpers: a DCL file cache in the drawing's LISP
// symbol "qdn_dcl_list" (pairs (key id), newest first), the confirmation dialogs of
// "pconfirm.dcl", tile snapshots kept in a LISP symbol, the layer or linetype chooser of
// "kavel.dcl", the colour dialog and help viewer reached through acedInvoke, and the
// dialog tile helpers for reals and slides.
#pragma once

#include "ads/resbuf.h"
#include "dcl/tile_functions.h"

// 1 and the DCL id cached under the key, or the file loaded from the support path and
// cached; 0 with id -1 after a message.
int LoadDialogCached(const ACHAR* dclFile, const ACHAR* key, int& dclId);
// Runs the confirmation dialog chosen by the key with the prompt; its closing status, or
// -1 when it cannot be started.
int ShowConfirmDialog(const ACHAR* prompt, const ACHAR* key);
// Stores (key value ...) with the current value of each listed tile in the symbol; 1.
int SaveTilesToSymbol(const ACHAR* key, const ACHAR* symbol, const resbuf* tiles, ads_hdlg dialog);
// Sets the listed tiles back from a snapshot saved under the same key (case ignored).
void LoadTilesFromSymbol(const ACHAR* key, const ACHAR* symbol, const resbuf* tiles, ads_hdlg dialog);
// Lets the user choose a layer (flag 0) or linetype of the drawing: 1 and a new text with
// the name (free() it), or 0 when the dialog was not accepted or could not run.
int ChooseLayerOrLinetype(ACHAR** chosen, int linetypes);
// The OK action of the chooser: the selected index into the client data, status 1.
void LayerListAccept(ads_callback_packet* packet);
// Prints the prompt and runs the host's colour dialog: 1 and the colour, or 0.
int PickColorDialog(const ACHAR* prompt, int& color, int initialColor);
// Opens the help file at the topic; an alert when the viewer is not there.
void ShowHelpTopic(const ACHAR* helpFile, const ACHAR* topic);
// Sets the tile to the real with 8 places, trailing zeros and point dropped.
void SetTileReal(ads_hdlg dialog, const ACHAR* key, double value);
// Draws "library(slide)" into the image tile being built; an empty slide name draws
// nothing. 1.
int ShowSlideInTile(const ACHAR* slide, const ACHAR* library, int width, int height);
