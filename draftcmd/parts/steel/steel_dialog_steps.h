// The steps the angle and the channel (and I-steel) commands share around their dialogs:
// the table rows the dialog lists with the hole table, the hole row shown in its tiles,
// the typed reals and the chosen row taken at OK, the type code's slide, a picked line
// made into a main view along it, the frame of four members and the part's turn.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ads/resbuf.h"
#include "dcl/tile_functions.h"

// The rows of the section table the dialog lists and the rows of its hole table.
struct SteelTables {
    std::vector<std::wstring> rows;
    std::vector<std::wstring> holes;
};
SteelTables& CurrentSteelTables();

// Each tile set to its word (from 1) of the hole row.
void ShowHoleRow(ads_hdlg dialog, const std::wstring& hole, std::initializer_list<std::pair<const ACHAR*, int>> tiles);
// At OK: each tile's real into its field; false, with the dialog left open, after an
// alert naming the first tile whose text is no finite number.
bool TakeSteelReals(ads_hdlg dialog, std::initializer_list<std::pair<const ACHAR*, double*>> tiles);
// The table row chosen in "list_box"; null when the choice is no row.
const std::wstring* ChosenSteelRow(ads_hdlg dialog);

// The slide of the type code from the slide library in "image1", fitted to the tile.
void ShowSteelSlide(ads_hdlg dialog, const std::wstring& slide, const ACHAR* library);

// The line the user picks for a main view: its ends, the line erased; false when the pick
// is cancelled, or after the alert when the entity is no line.
bool TakePickedLine(const ACHAR* prompt, ads_point start, ads_point end);
// What is drawn after the mark, along +X from start, turned onto the line start-end and
// mirrored about it when the user answers that it is on the wrong side.
void TurnOntoLine(const ads_name mark, const ads_point start, const ads_point end);

// Kind 2: the frame asked for by its length and width, drawn at the point and turned
// about it; false when an answer is cancelled.
bool DrawAskedFrame(const ads_point at, const ads_name mark, int orientation, bool channel);
// The bent forms' radius and, for an arc, its angle; false when an answer is cancelled.
bool AskBentSize(bool arc, double& radius, double& angle);
// The part turned about the point by the angle the user drags.
void TurnSteelPart(const ads_name reference, const ads_point at);
