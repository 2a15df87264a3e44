// AcDbDoRevV2: the part-number balloon of the second stored format, which carries its
// style (sizes, colours, end mark) in the entity. Drawings of earlier releases hold it;
// the host makes it through the registered factory (DXF name "zrvDoRevV2") and reads its
// record, written back with the format word 20051. No command creates one.
#pragma once

#include "annocore/legacy/legacy_balloon_entity.h"

class AcDbDoRevV2 : public LegacyBalloonEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbDoRevV2);

    AcDbDoRevV2() = default;

    CString GetClassName() const;
    void SetClassName(const ACHAR* className);
    // Integers: line colour, text colour, end mark, class-prefix flag, fifth style value;
    // reals: scale, text gap, head height, label margin, head gap, head size, text height,
    // end-mark size.
    void GetStyle(int integers[5], double reals[8]) const;
    void SetStyle(const int integers[5], const double reals[8]);
    // GetAll, each text empty when it has none, then the ten integers and eight reals.
    void GetAllWithStyle(ACHAR* className, ACHAR* prefix, ACHAR* suffix, int integers[10], double reals[8]) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    LegacyBalloonRules rules() const override { return {}; }
    bool transformScalesLengths() const override { return true; }
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override { return Acad::eOk; }
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
};
