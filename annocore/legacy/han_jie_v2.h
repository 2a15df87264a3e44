// AcDbHanJieV2: the weld symbol of the second stored format. Its record always files the
// colour block with the format word 2003 and the leader colour; a record without the word
// reads with the leader in the line colour. Drawings of earlier releases hold it; no
// command creates one.
#pragma once

#include "annocore/legacy/legacy_weld_entity.h"

class AcDbHanJieV2 : public LegacyWeldEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbHanJieV2);

    AcDbHanJieV2() = default;
    AcDbHanJieV2(const ACHAR* texts, const ACHAR* marks, const AcGePoint3d& arrow, double symbolHeight,
                 double textHeight, int arrowFill, int lineColor, int textColor, int leaderColor,
                 const AcGeVector3d& normal)
        : LegacyWeldEntity(texts, marks, arrow, symbolHeight, textHeight, arrowFill, lineColor, textColor,
                           leaderColor, normal) {}

protected:
    bool filesFormatWord() const override { return true; }
};
