// A small custom entity for the database tests (its definitions are in
// test_marker_entity_test.cpp, built into the test program only). It files a point, a
// text and a 16-bit number through every filer, as a module's entity does, draws a
// circle, and keeps counters of the host's calls into it.
#pragma once

#include <string>

#include "db/db.h"
#include "ge/point3d.h"

class TestMarker : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(TestMarker);
    TestMarker() = default;

    AcGePoint3d position() const { assertReadEnabled(); return m_position; }
    void setPosition(const AcGePoint3d& p) { assertWriteEnabled(); m_position = p; }
    std::wstring label() const { assertReadEnabled(); return m_label; }
    void setLabel(const std::wstring& s) { assertWriteEnabled(); m_label = s; }
    int number() const { return m_number; }
    void setNumber(int n) { assertWriteEnabled(); m_number = n; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    static int erasures;          // subErase calls with erasing true
    static int erasuresWhileUndoing;
    static AcDb::FilerType lastDwgInFilerType;
    static bool lastDwgInHadId;  // whether the object had its id while it read its fields

protected:
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
    // A circle of radius 10 around the position; for proxy graphics it also records
    // the number as extended data of "_TEST_PROXY".
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    AcGePoint3d m_position;
    std::wstring m_label;
    int m_number = 0;
};

// Registers the class once per test program.
void registerTestMarker();
