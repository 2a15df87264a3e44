// The sprocket LISP functions qdnsprocket_tooth and qdnsprocket3 to qdnsprocket6: the main
// dialog (chain values, the diameters proposed from them, view options; values remembered
// per variant), the structure dialog of the hub (opened first for the body types) with the
// keyway sub-dialog, the checks, the position and the drawing turned about the picked
// point by the user; or the enlarged tooth detail alone. Sprockets stay loose entities.
#pragma once

#include "dcl/tile_functions.h"

enum class SprocketMember { Tooth = 0, Type3, Type4, Type5, Type6 };

int qdnsprocket_tooth();
int qdnsprocket3();
int qdnsprocket4();
int qdnsprocket5();
int qdnsprocket6();

void RunSprocketDialog(SprocketMember member);
// Reads "m", "z", "dr" and "h1" of the dialog and writes the proposed diameters into
// "da", "da1", "df", "d" and (for a flange) "dg" and "dg1".
void ComputeSprocketDiameters(ads_hdlg dialog);

void OnSprocketInputChanged(ads_callback_packet* packet);
void OnSprocketAccept(ads_callback_packet* packet);
void RunHubStructureDialog(ads_callback_packet* packet);
void OnHubStructureAccept(ads_callback_packet* packet);
void OnHubKeyway(ads_callback_packet* packet);
void OnSprocketHelp(ads_callback_packet* packet);
