// The bevel gear and worm wheel dialogs of mworm.dcl ("pkvconegear", "pkvwormwheel"):
// three lists of named values (the body's dimensions, the gear pair's parameters, the
// calculated geometry) edited one value at a time, the calculation, and the option flags
// (equal tip and root angles, dimensions). A named value is "name value" (the name one
// word, the value a text; the name alone when there is no value yet).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dcl/tile_functions.h"

struct GearPairDialogState {
    std::vector<std::wstring> structureItems;  // "list_box1"
    std::vector<std::wstring> gearItems;       // "list_box2"
    std::vector<std::wstring> resultItems;     // "list_box3"
    int sameAngles = 0;                        // toggle "same"
    int addDims = 0;                           // toggle "add_dim"
    double largeEndAddendum = 0;
    double largeEndDedendum = 0;
};
GearPairDialogState& CurrentGearPairDialog();
// Empties the lists and flags for a new command (the last bevel heights stay).
void ClearGearPairDialog();

// The value of a named item: the text after its name, read as the host reads a number
// typed at its prompt; nothing when the item has no value or it is no number.
std::optional<double> NamedValue(const std::wstring& item);
std::wstring ItemName(const std::wstring& item);

// The bevel gear pair from z1, z2, m, the shaft angle (degrees), c*, the face-width
// coefficient, x and the equal-angle rule: the fourteen results in list order (angles in
// degrees), or nullopt when the values give no real geometry.
std::optional<std::vector<double>> ComputeBevelGear(int z1, int z2, double m, double shaftAngle, double clearance,
                                                    double faceWidthCoef, double shift, bool sameAngles);
// The worm wheel from z2, m, ha*, c*, x and the worm's reference diameter: the seven
// results in list order, or nullopt when they give no real geometry.
std::optional<std::vector<double>> ComputeWormWheel(int z2, double m, double addendumCoef, double clearance,
                                                    double shift, double wormDia);

// Run the dialogs; true when the user closed them with OK (after a calculation that
// passed), the state then holds the values for the drawing.
bool RunBevelGearDialog(int bodyType);
bool RunWormWheelDialog();

void FillNamedValueList(ads_hdlg dialog, const std::vector<std::wstring>& items, const wchar_t* listKey);
void ShowNamedValueItem(ads_hdlg dialog, int index, const std::vector<std::wstring>& items, const wchar_t* labelKey,
                        const wchar_t* editKey);

void OnItemListSelect(ads_callback_packet* packet);
void OnItemValueEnter(ads_callback_packet* packet);
void OnBevelCalc(ads_callback_packet* packet);
void OnWormCalc(ads_callback_packet* packet);
void OnSameToggle(ads_callback_packet* packet);
void OnAddDimToggle(ads_callback_packet* packet);
void OnGearPairHelp(ads_callback_packet* packet);
