// The page layout's choices as the layout dialogs show them (radio values 0 selected, -1
// not): direction, alignment, gap, rows per page and empty rows, read from and written to
// section "TableLayout" of ZRVKavel.ini.
#pragma once

class CDataExchange;

struct PageChoices {
    int bottomUp = 0, topDown = -1;       // "Direction": a present 0 is top-down
    int horizontal = 0, vertical = -1;    // "Alignment": a present 0 is vertical
    int firstRows = 27, otherRows = 28;   // "FirstRow", "OtherRow"
    int emptyRows = 0;                    // "AddEmptyRow": only a present 1 ticks it
    double gap = 0.0;                     // "LayoutDist": unchanged when missing or no number

    void Load();
    void Save() const;
    // Binds the radios (each a group of its own), the edits and the check box.
    void Exchange(CDataExchange* dx, unsigned bottomUpId, unsigned topDownId, unsigned horizontalId,
                  unsigned verticalId, unsigned gapId, unsigned firstRowsId, unsigned otherRowsId,
                  unsigned emptyRowsId);
};
