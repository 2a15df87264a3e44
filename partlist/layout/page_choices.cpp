// Loading, saving and showing the page layout's choices.
#include "partlist/layout/page_choices.h"

#include "mfc/ddx.h"
#include "partlist/layout/layout_settings.h"

// Carries the page layout's choices between the ini section and a dialog: Load fills the fields,
// Exchange moves them to or from the controls and Save writes them back. Direction and alignment
// are each stored as one number but held as two radio values, so both fields of a pair must change
// together to keep exactly one at 0.
void PageChoices::Load() {
    const bool down = ReadLayoutInt(L"Direction", 1) == 0;
    topDown = down ? 0 : -1;
    bottomUp = down ? -1 : 0;
    const bool columnWise = ReadLayoutInt(L"Alignment", 1) == 0;
    vertical = columnWise ? 0 : -1;
    horizontal = columnWise ? -1 : 0;
    firstRows = ReadLayoutInt(L"FirstRow", 27);
    otherRows = ReadLayoutInt(L"OtherRow", 28);
    emptyRows = ReadLayoutInt(L"AddEmptyRow", 0) == 1 ? 1 : 0;
    gap = ReadLayoutDouble(L"LayoutDist", gap);
}

void PageChoices::Save() const {
    // The bottom-up field alone decides: 0 (selected) is written as 1 and -1 as 0, which Load
    // turns back into the same pair.
    WriteLayoutInt(L"Direction", bottomUp == 0 ? 1 : 0);
    WriteLayoutInt(L"Alignment", horizontal == 0 ? 1 : 0);
    WriteLayoutInt(L"FirstRow", firstRows);
    WriteLayoutInt(L"OtherRow", otherRows);
    WriteLayoutInt(L"AddEmptyRow", emptyRows ? 1 : 0);
    WriteLayoutDouble(L"LayoutDist", gap);
}

void PageChoices::Exchange(CDataExchange* dx, unsigned bottomUpId, unsigned topDownId, unsigned horizontalId,
                           unsigned verticalId, unsigned gapId, unsigned firstRowsId, unsigned otherRowsId,
                           unsigned emptyRowsId) {
    DDX_Radio(dx, static_cast<int>(horizontalId), horizontal);
    DDX_Radio(dx, static_cast<int>(verticalId), vertical);
    DDX_Radio(dx, static_cast<int>(topDownId), topDown);
    DDX_Radio(dx, static_cast<int>(bottomUpId), bottomUp);
    DDX_Text(dx, static_cast<int>(gapId), gap);
    DDX_Text(dx, static_cast<int>(firstRowsId), firstRows);
    DDX_Text(dx, static_cast<int>(otherRowsId), otherRows);
    DDX_Check(dx, static_cast<int>(emptyRowsId), emptyRows);
}
