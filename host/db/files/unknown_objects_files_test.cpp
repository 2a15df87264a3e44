// Objects of a class the host does not know (a module's, another program's) survive
// files: read from DXF without their class they are kept as their record, written back
// to DXF and to the drawing file unchanged, and read as themselves once the class is
// registered again, from either kind of file.
#include <gtest/gtest.h>

#include "db/db.h"
#include "db/db_stub.h"
#include "db/dictionary.h"
#include "db/entities/entity_filing.h"
#include "db/proxy_object.h"
#include "rx/rx_class.h"
#include "win/test_folder.h"

namespace {

// A module's object: a note text, in DXF group 1 of its subclass.
class FileTestNote : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(FileTestNote);
    std::wstring note;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        AcDbObject::dwgOutFields(filer);
        filer->writeString(note.c_str());
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        AcDbObject::dwgInFields(filer);
        note = dxftable::readDwgString(filer);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
        AcDbObject::dxfOutFields(filer);
        filer->writeString(AcDb::kDxfSubclass, L"FileTestNote");
        filer->writeString(AcDb::kDxfText, note.c_str());
        return filer->filerStatus();
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
        if (es != Acad::eOk) return es;
        resbuf rb;
        while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk)
            if (rb.restype == AcDb::kDxfText) note = rb.resval.rstring;
        return filer->filerStatus();
    }
};

ACRX_DXF_DEFINE_MEMBERS(FileTestNote, AcDbObject, AcDb::kDHL_CURRENT, 0, 0, FILETESTNOTE, FileTestApp)

class UnknownObjects : public ::testing::Test {
protected:
    void SetUp() override { FileTestNote::rxInit(); }
    void TearDown() override {
        if (AcRxClass* cls = acrxFindClass(L"FileTestNote")) deleteAcRxClass(cls);
    }
    static void unregister() { deleteAcRxClass(acrxFindClass(L"FileTestNote")); }
    static void reregister() {
        FileTestNote::gpDesc = nullptr;
        FileTestNote::rxInit();
    }
    // The object of the named-objects dictionary's entry "NOTE".
    static AcDbObject* noteOf(AcDbDatabase& db) {
        AcDbDictionary* nod = nullptr;
        if (db.getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return nullptr;
        AcDbObjectId id;
        nod->getAt(L"NOTE", id);
        nod->close();
        return id.isValid() ? id.stub()->object() : nullptr;
    }
    TestFolder folder;
};

TEST_F(UnknownObjects, AreKeptWithoutTheirClassAndComeBackWithIt) {
    AcDbDatabase db(true);
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* note = new FileTestNote;
    note->note = L"技术要求";
    AcDbObjectId id;
    ASSERT_EQ(nod->setAt(L"NOTE", note, id), Acad::eOk);
    note->close();
    nod->close();
    const std::wstring first = folder.path(L"with.dxf");
    ASSERT_EQ(db.dxfOut(first.c_str()), Acad::eOk);

    unregister();
    for (const wchar_t* second : {L"without.dxf", L"without.dwg"}) {
        SCOPED_TRACE(second);
        AcDbDatabase without(false);
        ASSERT_EQ(without.dxfIn(first.c_str()), Acad::eOk);
        auto* kept = AcDbProxyObject::cast(noteOf(without));
        ASSERT_NE(kept, nullptr) << "the entry still names an object";
        EXPECT_EQ(kept->hostOriginalDxfName(), L"FILETESTNOTE");
        const std::wstring again = folder.path(second);
        ASSERT_EQ(std::wstring(second).ends_with(L"dxf") ? without.dxfOut(again.c_str()) : without.saveAs(again.c_str()),
                  Acad::eOk);

        reregister();
        AcDbDatabase with(false);
        ASSERT_EQ(with.readDwgFile(again.c_str()), Acad::eOk);
        auto* back = FileTestNote::cast(noteOf(with));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->note, L"技术要求");
        unregister();
    }
}

}  // namespace
