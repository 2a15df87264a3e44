// An entity of a module class whose record its class cannot read (here a 16-bit value
// read as a 32-bit one) does not stop a drawing file from opening: it stays a proxy of
// what the file holds, saved back unchanged, and reads as itself once its class reads
// the record again.
#include <gtest/gtest.h>

#include "db/db.h"
#include "db/entities/proxy_entity.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"

namespace {

class FileTestCounter : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(FileTestCounter);
    Adesk::Int16 count = 0;
    static bool readsWide;  // the reader takes a 32-bit value where the record holds 16 bits

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
        if (es != Acad::eOk) return es;
        filer->writeInt16(count);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
        if (es != Acad::eOk) return es;
        if (readsWide) {
            Adesk::Int32 wide = 0;
            filer->readInt32(&wide);
            count = static_cast<Adesk::Int16>(wide);
        } else {
            filer->readInt16(&count);
        }
        return filer->filerStatus();
    }
};
bool FileTestCounter::readsWide = false;

ACRX_DXF_DEFINE_MEMBERS(FileTestCounter, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, FILETESTCOUNTER, FileTestApp)

class UnreadableRecords : public ::testing::Test {
protected:
    void SetUp() override { FileTestCounter::rxInit(); }
    void TearDown() override {
        FileTestCounter::readsWide = false;
        if (AcRxClass* cls = acrxFindClass(L"FileTestCounter")) deleteAcRxClass(cls);
        FileTestCounter::gpDesc = nullptr;
    }
    // The first entity of model space.
    static AcDbEntity* firstEntity(AcDbDatabase& db) {
        AcDbBlockTableRecord* model = nullptr;
        if (acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return nullptr;
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        AcDbEntity* entity = nullptr;
        if (!it->done()) it->getEntity(entity, AcDb::kForRead);
        delete it;
        model->close();
        return entity;
    }
};

TEST_F(UnreadableRecords, StayProxiesOfTheFilesValuesAndTheDrawingOpens) {
    std::string bytes;
    {
        AcDbDatabase db(true, true);
        auto* counter = new FileTestCounter;
        counter->count = 42;
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(acdbOpenObject(model, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        ASSERT_EQ(model->appendAcDbEntity(id, counter), Acad::eOk);
        counter->close();
        model->close();
        ASSERT_EQ(hostWriteDrawing(&db, bytes), Acad::eOk);
    }
    FileTestCounter::readsWide = true;
    std::string again;
    {
        AcDbDatabase db(false, true);
        ASSERT_EQ(hostReadDrawing(&db, bytes), Acad::eOk);
        AcDbEntity* kept = firstEntity(db);
        ASSERT_NE(kept, nullptr);
        auto* proxy = AcDbProxyEntity::cast(kept);
        ASSERT_NE(proxy, nullptr) << kept->isA()->name();
        ACHAR* name = proxy->originalClassName();
        EXPECT_STREQ(name, L"FileTestCounter");
        acutDelString(name);
        kept->close();
        ASSERT_EQ(hostWriteDrawing(&db, again), Acad::eOk);
    }
    FileTestCounter::readsWide = false;
    AcDbDatabase db(false, true);
    ASSERT_EQ(hostReadDrawing(&db, again), Acad::eOk);
    AcDbEntity* back = firstEntity(db);
    ASSERT_NE(back, nullptr);
    auto* counter = FileTestCounter::cast(back);
    ASSERT_NE(counter, nullptr) << "saved back as the file held it";
    EXPECT_EQ(counter->count, 42);
    back->close();
}

// An ACAD_PROXY_ENTITY of a loaded class without values its class could read (the form
// the writers give an entity its class could not read, or another program's data) stays a
// proxy through every save and open: the DXF writer declares it as the reader keeps it.
TEST_F(UnreadableRecords, AProxyOfALoadedClassKeepsThroughBothFormats) {
    const std::string dxf =
        "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nFILETESTCOUNTER\n  2\nFileTestCounter\n  3\nFileTestApp\n"
        " 90\n0\n 91\n1\n280\n0\n281\n1\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nACAD_PROXY_ENTITY\n  5\n2A\n"
        "100\nAcDbEntity\n  8\n0\n100\nAcDbProxyEntity\n 90\n498\n 91\n500\n 70\n0\n  0\nENDSEC\n  0\nEOF\n";
    std::string text = dxf;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AcDbDatabase db(false, true);
        ASSERT_EQ(hostReadDxfText(&db, text), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
        AcDbEntity* kept = firstEntity(db);
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(AcDbProxyEntity::cast(kept), nullptr) << kept->isA()->name();
        kept->close();
        std::string drawing;
        ASSERT_EQ(hostWriteDrawing(&db, drawing), Acad::eOk);
        AcDbDatabase opened(false, true);
        ASSERT_EQ(hostReadDrawing(&opened, drawing), Acad::eOk) << winWideToUtf8(hostDrawingFileProblem());
        text = hostDxfText(&opened);
    }
}

}  // namespace
