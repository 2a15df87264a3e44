// Standard layers made from the layer definition file "player.dat" of the support folder:
// one line per layer, "key name colour linetype", fields separated by blanks.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// One line's layer definition.
struct PlayerLayer {
    CString name;
    int colour = 7;
    CString linetype = L"Continuous";
};

// The definition of the first line with at least two fields whose first field equals the
// key (without regard to case): colour 7 unless the third field is a number, then its
// integer part, 0 when that is above 254; linetype the fourth field, else "Continuous".
// False when no line matches.
bool FindPlayerLayer(const CStringArray& lines, const CString& key, PlayerLayer& layer);

// The name of the key's layer in the support folder's definition file; empty without the
// file or a matching line.
CString PlayerLayerName(const CString& key);

// Makes the layer of the key (or makes it current when it exists) with its colour and
// linetype through the host's layer command; without the file or a matching line nothing
// happens.
void CreateLayerFromPlayerDat(CString key);
// The same from a given definition file.
void CreateLayerFromFile(const CString& file, const CString& key);

// While one lives, the definition file is found and read once and each layer made once:
// a command that makes many rows on one layer reads the file for the first row, and
// later rows only make the layer current again.
class PlayerLayerScope {
public:
    PlayerLayerScope();
    ~PlayerLayerScope();
    PlayerLayerScope(const PlayerLayerScope&) = delete;
    PlayerLayerScope& operator=(const PlayerLayerScope&) = delete;
};
