// Copy rules of the balloon and row blocks.
#include "annocore/entity/parameter_blocks.h"

// Copies a balloon block field by field and empties the per-item or per-cell arrays that are
// rebuilt from the detail strings. Self-assignment is skipped because the copy ends by clearing
// the target's derived arrays, which would then be the source's own.
DoRevParam& DoRevParam::operator=(const DoRevParam& other) {
    if (this != &other) CopyStoredFields(other);
    return *this;
}

// The copy constructor and assignment both rely on this list, so a stored field added to the
// struct must be added here too.
void DoRevParam::CopyStoredFields(const DoRevParam& o) {
    sDesignName = o.sDesignName;
    sClassName = o.sClassName;
    sTableName = o.sTableName;
    iDoRevNums = o.iDoRevNums;
    dDrawingScale = o.dDrawingScale;
    iDoRevStyle = o.iDoRevStyle;
    iLine = o.iLine;
    iOrder = o.iOrder;
    iArray = o.iArray;
    iArrow = o.iArrow;
    iArrayDirection = o.iArrayDirection;
    dDistd = o.dDistd;
    dValueD = o.dValueD;
    dValueH = o.dValueH;
    dValuem = o.dValuem;
    dValuen = o.dValuen;
    dValues = o.dValues;
    iTextColor = o.iTextColor;
    iLineColor = o.iLineColor;
    iLineHColor = o.iLineHColor;
    sTextStyle = o.sTextStyle;
    dTextHeight = o.dTextHeight;
    sDoRevDetail = o.sDoRevDetail;
    sFlag = o.sFlag;
    ptBase0 = o.ptBase0;
    ptBase1 = o.ptBase1;
    ptBase2 = o.ptBase2;
    ptBase3 = o.ptBase3;
    sDoRevFormat = o.sDoRevFormat;
    ClearDerived();
}

void DoRevParam::ClearDerived() {
    saHeadText.RemoveAll();
    saItemFlag.RemoveAll();
    saUpperText.RemoveAll();
    saLowerText.RemoveAll();
}

// Empties the five per-cell arrays together so their indexes stay matched; iColumns and
// sColumnDetail keep their values.
void TableRowParam::ClearCells() {
    saCellContent.RemoveAll();
    saCellValue.RemoveAll();
    adCellWidth.RemoveAll();
    auCellAlign.RemoveAll();
    auCellShow.RemoveAll();
}
