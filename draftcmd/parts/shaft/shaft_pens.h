// The pens of the shaft drawing: CLAYER, CECOLOR and CELTYPE kept and put back around a
// step that changes them, and the current colour and linetype made BYLAYER.
#pragma once

#include <string>

class SavedPens {
public:
    // Keeps CLAYER, and CECOLOR and CELTYPE unless layerOnly.
    explicit SavedPens(bool layerOnly = false);
    ~SavedPens();
    SavedPens(const SavedPens&) = delete;
    SavedPens& operator=(const SavedPens&) = delete;
    void restoreLayer() const;

private:
    std::wstring layer_, color_, linetype_;
    bool layerOnly_;
};

// "._COLOR" "BYLAYER", then "._linetype" "s" "BYLAYER" "".
void UseByLayerPens();
