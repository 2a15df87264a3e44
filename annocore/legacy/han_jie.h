// AcDbHanJie: the weld symbol of the first stored format. Its record files the colour
// block with the format word 2003 (and the leader colour) only when it was read so;
// read without the word, it keeps that form and its leader takes the line colour.
// Drawings of earlier releases hold it; no command creates one.
#pragma once

#include "annocore/legacy/legacy_weld_entity.h"

class AcDbHanJie : public LegacyWeldEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbHanJie);

    AcDbHanJie() = default;
    AcDbHanJie(const ACHAR* texts, const ACHAR* marks, const AcGePoint3d& arrow, double symbolHeight,
               double textHeight, int arrowFill, int lineColor, int textColor, int leaderColor,
               const AcGeVector3d& normal)
        : LegacyWeldEntity(texts, marks, arrow, symbolHeight, textHeight, arrowFill, lineColor, textColor,
                           leaderColor, normal) {}

    // 2003 once a record with the format word was read, else 0.
    int version() const { return m_nVersion; }

protected:
    bool filesFormatWord() const override { return m_nVersion == kFormatWordVersion; }
    void formatWordRead() override { m_nVersion = kFormatWordVersion; }
    int leaderColorToSet(int leaderColor) const override {
        return m_nVersion == kFormatWordVersion ? leaderColor : m_nLineColor;
    }

private:
    static constexpr Adesk::Int32 kFormatWordVersion = 2003;
    Adesk::Int32 m_nVersion = 0;
};
