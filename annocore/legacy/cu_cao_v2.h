// AcDbCucaoV2: the roughness symbol of the second stored format. It keeps its sizes at
// scale 1 and a scale factor F, stored as the second word of its layout string; it draws
// and explodes at F times its sizes, and a uniform scaling changes only F. Drawings of
// earlier releases hold it; the host makes it through the registered factory (DXF name
// "ZrvCucaoV2"). No command creates one.
#pragma once

#include "annocore/legacy/legacy_roughness_entity.h"

class AcDbCucaoV2 : public LegacyRoughnessEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCucaoV2);

    AcDbCucaoV2() = default;
    // As AcDbCucao's; F 1.
    AcDbCucaoV2(const ACHAR* const texts[6], const ACHAR* layout, double rotation, int layKind, int baseKind,
                int allRound, double h1, double h2, int colour, double textHeight, int textColour,
                double textHeight0, const AcGeVector3d& normal);

    // All six values; F again from the layout string.
    void SetDrawValues(int colour, int textColour, double h1, double h2, double textHeight, double textHeight0);
    // P; the side unless it is -1; the rotation when it is 0 or more.
    Acad::ErrorStatus SetPlacement(const AcGePoint3d& point, int side, double rotation);
    // Text 2 replaced by a copy of the text given; the copy is returned.
    const ACHAR* SetValueText(const ACHAR* text);
    AcDbCucaoV2* SetValueAndPlacement(const ACHAR* text, const AcGePoint3d& point, int baseKind, int side,
                                      double rotation);
    // The widths of the layout string and h1, h2, th, th0 multiplied by x; F stays.
    void Rescale(double x);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    bool layoutCarriesScale() const override { return true; }
    void prepare() override;
    LegacyPicture figure(bool forExplode) const override;
    void finishExploded(AcDbVoidPtrArray& entities, int from) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
};
