// AcDbDoRev: the part-number balloon of the first stored format. Its style (sizes, end
// mark, line and text colours) lives once per drawing in the xrecord ZRV_XUPARAM_STRUCT
// of the dictionary ZRV_XUHAOPARAM and is loaded at every draw; the record (format word
// 20032, older words read by their own rules) holds no style. Labels never show the class
// name; explode is refused and transforms never scale.
#pragma once

#include "annocore/legacy/legacy_balloon_entity.h"

class AcDbDoRev : public LegacyBalloonEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbDoRev);

    AcDbDoRev() = default;

    // Loads the drawing's balloon style into the balloon; false (nothing changed) without
    // one.
    bool LoadBalloonStyle();
    // The three texts (empty when absent); integers: start number, spare, arrangement
    // flags, shape, count, line colour, text colour, end mark; reals: [0] left as it is,
    // then text gap, head height, label margin, head gap, head size, text height, end-mark
    // size. The style comes from the drawing when it was not loaded since the record was
    // read, so that a conversion before any draw gets the stored sizes. True when the
    // style values came from the drawing's style record (false: none was ever loaded).
    bool GetStyle(ACHAR* className, ACHAR* prefix, ACHAR* suffix, int integers[8], double reals[8]);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    LegacyBalloonRules rules() const override { return {false}; }
    bool transformScalesLengths() const override { return false; }
    void prepareDraw() override { LoadBalloonStyle(); }
    void prepareGripMove() override;
    // The count of entries, and the texts of the first entry that has any.
    void measureList(const ResbufListNode* list) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

private:
    bool m_bStyleLoaded = false;  // since the last record read
};
