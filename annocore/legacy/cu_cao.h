// AcDbCucao: the roughness symbol of the first stored format. Drawings of earlier releases
// hold it; the host makes it through the registered factory (DXF name "ZrvCucao") and
// reads its record, which carries the format word 2003 and text 0's own height or
// neither; it writes the record back in the form it was read in. No command creates one.
#pragma once

#include "annocore/legacy/legacy_roughness_entity.h"

class AcDbCucao : public LegacyRoughnessEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCucao);

    AcDbCucao() = default;
    // Texts 0-5, layout string, rotation, lay kind, base kind, all-round flag, h1, h2,
    // colour, th, text colour, th0, normal.
    AcDbCucao(const ACHAR* const texts[6], const ACHAR* layout, double rotation, int layKind, int baseKind,
              int allRound, double h1, double h2, int colour, double textHeight, int textColour, double textHeight0,
              const AcGeVector3d& normal);

    // th0 takes the value given only in a symbol read with the format word, else th's.
    void SetDrawValues(int colour, int textColour, double h1, double h2, double textHeight, double textHeight0);
    // P; the side unless it is -1; the rotation when it is above 0.
    Acad::ErrorStatus SetPlacement(const AcGePoint3d& point, int side, double rotation);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    bool layoutCarriesScale() const override { return false; }
    void prepare() override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
};
