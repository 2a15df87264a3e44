// The spur gear LISP functions qdngear_tooth and qdngear3 to qdngear7: the main dialog
// (tooth values, view options; values remembered in "pkvgearlist"), the structure dialog
// of the hub (remembered per type) with the keyway sub-dialog, the checks, the position,
// the drawing turned about the picked point by the user, and one anonymous block carrying
// the ten main texts as "pkvgear" extended data. Dimensions stay loose beside the block.
#pragma once

#include <string>

#include "dcl/tile_functions.h"

// The members of the family: the toothed rim alone and body types 3 to 7.
enum class SpurGearMember { Tooth = 0, Type3, Type4, Type5, Type6, Type7 };

// The LISP functions (no value to LISP).
int qdngear_tooth();
int qdngear3();
int qdngear4();
int qdngear5();
int qdngear6();
int qdngear7();

void RunSpurGearDialog(SpurGearMember member);

// The helix-angle text with a trailing pair of apostrophes turned into the seconds mark.
std::wstring NormalizeAngleText(const std::wstring& text);
// The 49 module texts of the popup "select_Mn" (second series marked "(二系列)").
const std::wstring& StandardModule(int index);
constexpr int kStandardModuleCount = 49;

void OnSpurGearAccept(ads_callback_packet* packet);
void RunGearStructureDialog(ads_callback_packet* packet);
void OnGearStructureAccept(ads_callback_packet* packet);
void OnGearKeyway(ads_callback_packet* packet);
void OnSpurGearHelp(ads_callback_packet* packet);
void OnToothSideToggle(ads_callback_packet* packet);
void OnSelectStandardModule(ads_callback_packet* packet);
