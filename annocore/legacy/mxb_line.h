// AcDbMXBLine: the parts-list row of the first stored format. Its style (heights, text
// margin and distance, four colours, column widths and alignments) lives once per
// drawing in the xrecord ZRV_MXBL_STRUCT of the dictionary ZRV_MINGXIBIAOLINE and is
// loaded at every draw; the record holds the geometry, the cells and the measured widths.
// It shows no class name and crosses no empty cell, refuses to explode and never scales.
#pragma once

#include "annocore/legacy/legacy_row_entity.h"

class AcDbMXBLine : public LegacyRowEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbMXBLine);

    AcDbMXBLine() = default;
    // Columns, position, cell texts, normal.
    AcDbMXBLine(short columns, const AcGePoint3d& position, const resbuf* cellTexts, const AcGeVector3d& normal);

    // Loads the drawing's row style into the row; false (nothing changed) without one.
    bool LoadRowStyle();
    // Loads the row style afresh and hands it out as a style list; null when the drawing
    // has no row style.
    resbuf* GetStyleList() override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    void prepareDraw() override { LoadRowStyle(); }
    LegacyRowDrawRules drawRules() const override { return {false, false}; }
    // The compression ratio of the last fit carries over to the next draw.
    double& drawRatio(double&) override { return m_dFitRatio; }
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

private:
    double m_dFitRatio = 1.0;
    // The style record's drawing scale (its second item), as the last load found it.
    double m_dStyleScale = 0.0;
    size_t m_styleGroups = 0;  // complete column groups of the last load
};

// The refusal explode prints for the first formats of rows and balloons.
inline constexpr const wchar_t* kLegacyExplodeRefusal = L"\n该实体为ZRV自定义实体，请使用'ZRV实体炸开'命令!";
