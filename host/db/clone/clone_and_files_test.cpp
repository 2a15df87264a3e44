// Copies within and between databases, and the stand-in's drawing file: deep clone with
// its id map, wblock clone with table records by name, wblock and insert as a block,
// and a save/read round trip.
#include <gtest/gtest.h>

#include "db/tables/other_table_records.h"

#include <cstring>

#include "db/db.h"
#include "db/entities/proxy_entity.h"
#include "db/files/drawing_file.h"
#include "db/test_marker_entity.h"
#include "db/undo/undo_controller.h"
#include "rx/rx_class.h"
#include "win/test_folder.h"

namespace {

// An entity whose module is "unloaded" in the middle of a test.
class VanishingEntity : public AcDbEntity {
public:
    // Gives the class its static gpDesc, desc() and rxInit(), through which a test takes the class
    // away and registers it again.
    ACRX_DECLARE_MEMBERS(VanishingEntity);
    std::wstring note;
    // Files the base class's values first and the note after them. The filer keeps values by order
    // and not by name, so dwgInFields must read them in this same order.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        AcDbEntity::dwgOutFields(filer);
        filer->writeString(note.c_str());
        return filer->filerStatus();
    }
    // The filer hands over an allocated string: it is copied into note and then released with
    // acutDelString. A null string becomes an empty note.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        AcDbEntity::dwgInFields(filer);
        ACHAR* text = nullptr;
        filer->readString(&text);
        note = text ? text : L"";
        acutDelString(text);
        return filer->filerStatus();
    }
};
// Defines the members declared in the class, with AcDbEntity as the parent. The class becomes
// known to readers of drawings when a test calls rxInit().
ACRX_DXF_DEFINE_MEMBERS(VanishingEntity, AcDbEntity, 31, 8, 1, VANISHING, VanishingApp)

class Clones : public ::testing::Test {
protected:
    // The marker class is registered before the database exists, so a test can make and read
    // markers from its first line. Each test gets a new database of its own.
    void SetUp() override {
        registerTestMarker();
        db = new AcDbDatabase(true);
    }
    void TearDown() override { delete db; }

    // Appends a marker at the end of target's model space and returns its id, which stays usable
    // after the closes. Block and marker are both closed again, so a test may open them in
    // whatever mode it needs. A null layer leaves the marker on the layer it got by itself.
    AcDbObjectId addMarker(AcDbDatabase* target, const wchar_t* label, const wchar_t* layer = nullptr) {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, target->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* m = new TestMarker();
        m->setLabel(label);
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, m), Acad::eOk);
        if (layer) {
            // Set after the append: the marker then belongs to target, so the name is looked up
            // among target's layers.
            EXPECT_EQ(m->setLayer(layer), Acad::eOk);
        }
        m->close();
        ms->close();
        return id;
    }

    // Adds a layer whose linetype is target's own continuous one, since an id of another database
    // would mean nothing here. Once add() succeeds the table owns the record, and the caller
    // closes it and does not delete it.
    AcDbObjectId addLayer(AcDbDatabase* target, const wchar_t* name, int colour) {
        AcDbLayerTable* lt = nullptr;
        EXPECT_EQ(target->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbLayerTableRecord();
        rec->setName(name);
        rec->setColorIndex(static_cast<Adesk::Int16>(colour));
        rec->setLinetypeObjectId(target->continuousLinetype());
        AcDbObjectId id;
        EXPECT_EQ(lt->add(id, rec), Acad::eOk);
        rec->close();
        lt->close();
        return id;
    }

    // The labels of a block's markers in the block's order, which is how the tests see what was
    // copied and where. Entities of other classes, proxies among them, are passed over, and a
    // block that can't be opened gives an empty list.
    static std::vector<std::wstring> labels(AcDbObjectId blockId) {
        std::vector<std::wstring> out;
        AcDbBlockTableRecord* btr = nullptr;
        if (acdbOpenObject(btr, blockId, AcDb::kForRead) != Acad::eOk) return out;
        AcDbBlockTableRecordIterator* it = nullptr;
        btr->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbEntity* e = nullptr;
            // A failed open leaves nothing to close, so the loop goes straight on to the next
            // entity.
            if (it->getEntity(e) != Acad::eOk) continue;
            if (auto* m = TestMarker::cast(e)) out.push_back(m->label());
            e->close();
        }
        // newIterator hands the iterator to its caller, who deletes it.
        delete it;
        btr->close();
        return out;
    }

    AcDbDatabase* db = nullptr;
};

// Clones two markers into the block they already stand in, one of them with an extension
// dictionary. The id map must then hold three pairs: two primary ones for the ids asked for, and
// one for the dictionary that came along because its marker owns it.
TEST_F(Clones, DeepCloneCopiesOwnedObjectsAndMapsEveryId) {
    AcDbObjectId a = addMarker(db, L"a");
    AcDbObjectId b = addMarker(db, L"b");
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, a, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(o->createExtensionDictionary(), Acad::eOk);
    // Kept to show further down that the copy has a dictionary of its own and does not share this
    // one.
    AcDbObjectId xdictOfA = o->extensionDictionary();
    o->close();

    AcDbObjectIdArray ids;
    ids.append(a);
    ids.append(b);
    AcDbIdMapping map;
    AcDbObject* walker = nullptr;  // model space stays open for read while copying into it
    ASSERT_EQ(acdbOpenObject(walker, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
    walker->close();
    // TestMarker records in static members how it was last read in. The copy is thus shown to be
    // made by filing through a deep clone filer, with its id already given when its fields are
    // read.
    EXPECT_EQ(TestMarker::lastDwgInFilerType, AcDb::kDeepCloneFiler);
    EXPECT_TRUE(TestMarker::lastDwgInHadId);

    int primaries = 0, owned = 0;
    AcDbObjectId copyOfA;
    AcDbIdMappingIter it(map);
    for (it.start(); !it.done(); it.next()) {
        AcDbIdPair pair;
        it.getMap(pair);
        EXPECT_TRUE(pair.isCloned());
        EXPECT_NE(pair.key(), pair.value());
        if (pair.isPrimary()) ++primaries; else ++owned;
        if (pair.key() == a) copyOfA = pair.value();
    }
    EXPECT_EQ(primaries, 2);
    EXPECT_EQ(owned, 1);  // the extension dictionary
    // The copies follow the originals, in the order of the ids passed in: a, b and then their
    // copies.
    EXPECT_EQ(labels(db->modelSpaceId()), (std::vector<std::wstring>{L"a", L"b", L"a", L"b"}));

    AcDbObject* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, copyOfA, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->ownerId(), db->modelSpaceId());
    EXPECT_FALSE(copy->extensionDictionary().isNull());
    // A plain copy of the fields would leave the original's dictionary id here. It has to be
    // translated to the new dictionary, whose owner in turn is the copy.
    EXPECT_NE(copy->extensionDictionary(), xdictOfA);
    AcDbObject* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, copy->extensionDictionary(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dict->ownerId(), copyOfA);
    dict->close();
    copy->close();
}

// Copies made in an undo step join their block at its end: the step keeps the block's
// length, not the block with its list of entities, and its undo takes the copies back.
TEST_F(Clones, CopiesOfAnUndoStepAreTakenBackByTheBlocksLength) {
    // Makes the block long enough for its list to show in the step's figures: with the marker
    // below it holds 201 entities, and if an id took 8 bytes the list alone would be 1608 bytes,
    // over the 1024 allowed below.
    for (int i = 0; i < 200; ++i) addMarker(db, L"m");
    const AcDbObjectId a = addMarker(db, L"a");
    AcDbUndoController& undo = db->undoController();
    undo.beginStep(L"COPY");
    AcDbObjectIdArray ids;
    ids.append(a);
    AcDbIdMapping map;
    ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
    undo.endStep();
    // 200 times "m", then "a" and its copy at the end: 202 labels, of which the undo takes the
    // last one off.
    std::vector<std::wstring> copied(200, L"m");
    copied.push_back(L"a");
    copied.push_back(L"a");
    EXPECT_EQ(labels(db->modelSpaceId()), copied);
    const AcDbUndoController::StepFigures figures = undo.lastStepFigures();
    EXPECT_EQ(figures.modified, 0u) << "the block is not filed whole";
    EXPECT_LT(figures.bytes, 1024u);

    // undo() returns how many steps it took back.
    ASSERT_EQ(undo.undo(1), 1);
    copied.pop_back();
    EXPECT_EQ(labels(db->modelSpaceId()), copied);
}

// The layer is not among the ids passed in; it comes across because the marker refers to it. With
// kDrcIgnore a record of that name already in the target would stay as it is, so colour 3 shows
// that the source's layer itself arrived.
TEST_F(Clones, WblockCloneBringsLayersAcrossByName) {
    addLayer(db, L"QDN_BASE", 3);
    AcDbObjectId a = addMarker(db, L"a", L"QDN_BASE");
    AcDbDatabase other(true);
    AcDbObjectIdArray ids;
    ids.append(a);
    AcDbIdMapping map;
    ASSERT_EQ(db->wblockCloneObjects(ids, other.modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
    EXPECT_EQ(TestMarker::lastDwgInFilerType, AcDb::kWblockCloneFiler);
    // Holds the key alone; compute() looks it up and fills in the copy's id, or returns false for
    // a key the map lacks.
    AcDbIdPair pair(a, AcDbObjectId(), false);
    ASSERT_TRUE(map.compute(pair));
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, pair.value(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->database(), &other);
    // An id belongs to one database. A layer id left pointing into the source would dangle once
    // that database is deleted.
    EXPECT_EQ(e->layerId().database(), &other);
    ACHAR* layer = e->layer();
    EXPECT_STREQ(layer, L"QDN_BASE");
    acutDelString(layer);
    e->close();
    AcDbLayerTableRecord* rec = nullptr;
    AcDbLayerTable* lt = nullptr;
    other.getLayerTable(lt);
    ASSERT_EQ(lt->getAt(L"QDN_BASE", rec, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(rec->colorIndex(), 3);
    // The linetype the layer refers to is matched by name too: the layer gets the target's own
    // continuous linetype, not the source's id.
    EXPECT_EQ(rec->linetypeObjectId(), other.continuousLinetype());
    rec->close();
    lt->close();
}

// Takes two markers out into a database of their own and brings that into a third one in both
// ways: as a named block definition, and straight into model space under a transform. The test
// owns part and deletes it after both inserts have read it.
TEST_F(Clones, WblockThenInsertAsABlock) {
    AcDbObjectIdArray ids;
    ids.append(addMarker(db, L"a"));
    ids.append(addMarker(db, L"b"));
    AcDbDatabase* part = nullptr;
    ASSERT_EQ(db->wblock(part, ids, AcGePoint3d(5, 5, 0)), Acad::eOk);
    EXPECT_EQ(labels(part->modelSpaceId()), (std::vector<std::wstring>{L"a", L"b"}));

    AcDbDatabase host(true);
    AcDbObjectId blockId;
    ASSERT_EQ(host.insert(blockId, L"PART", part), Acad::eOk);
    EXPECT_EQ(labels(blockId), (std::vector<std::wstring>{L"a", L"b"}));
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
    // The base point given to wblock, (5, 5, 0), travels in the part and becomes the origin of the
    // block made from it.
    EXPECT_EQ(block->origin().x, 5.0);
    block->close();
    // Inserting under a name makes the definition and places no reference to it, so model space
    // stays empty.
    EXPECT_TRUE(labels(host.modelSpaceId()).empty());

    ASSERT_EQ(host.insert(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)), part), Acad::eOk);
    EXPECT_EQ(labels(host.modelSpaceId()), (std::vector<std::wstring>{L"a", L"b"}));
    delete part;
}

TEST_F(Clones, InsertAsAnonymousBlockMakesANewBlockEachTime) {
    AcDbObjectIdArray ids;
    ids.append(addMarker(db, L"a"));
    AcDbDatabase* part = nullptr;
    ASSERT_EQ(db->wblock(part, ids, AcGePoint3d(0, 0, 0)), Acad::eOk);
    AcDbDatabase host(true);
    AcDbObjectId first, second;
    // "*U" asks for a new anonymous block, in either case of the letter. The number is added by
    // insert, so the same request gives *U1 and then *U2 where an ordinary name would name one
    // block.
    ASSERT_EQ(host.insert(first, L"*U", part), Acad::eOk);
    ASSERT_EQ(host.insert(second, L"*u", part), Acad::eOk);
    EXPECT_NE(first, second);
    std::vector<std::wstring> names;
    for (AcDbObjectId id : {first, second}) {
        AcDbBlockTableRecord* block = nullptr;
        ASSERT_EQ(acdbOpenObject(block, id, AcDb::kForRead), Acad::eOk);
        const ACHAR* name = nullptr;
        // This form of getName points into the record's own text, so the name is copied into the
        // list before the block is closed and is not released.
        block->getName(name);
        names.push_back(name);
        block->close();
        EXPECT_EQ(labels(id), (std::vector<std::wstring>{L"a"}));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"*U1", L"*U2"}));
    AcDbObjectId refused;
    // A star followed by another letter is no request for an anonymous block and is refused.
    EXPECT_EQ(host.insert(refused, L"*X", part), Acad::eInvalidBlockName);
    delete part;
}

// Extended data names its application, and setXData refuses a name that the object's drawing has
// not registered. The application is registered in part alone, so finding it in db shows that
// insert brought its record along with the marker.
TEST_F(Clones, CopiesIntoAnotherDrawingBringTheirExtendedDataApplications) {
    AcDbDatabase part(true);
    const AcDbObjectId marker = addMarker(&part, L"framed");
    {
        AcDbRegAppTable* apps = nullptr;
        ASSERT_EQ(part.getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
        auto* app = new AcDbRegAppTableRecord();
        app->setName(L"QDN_TK_DATA");
        ASSERT_EQ(apps->add(app), Acad::eOk);
        app->close();
        apps->close();
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, marker, AcDb::kForWrite), Acad::eOk);
        // Group 1001 names the application and 1000 is a string under it; the closing 0 ends the
        // argument list. The list is released right after setXData, so the object must hold its
        // own copy.
        resbuf* data = acutBuildList(1001, L"QDN_TK_DATA", 1000, L"A4", 0);
        ASSERT_EQ(object->setXData(data), Acad::eOk);
        acutRelRb(data);
        object->close();
    }
    AcDbObjectId blockId;
    ASSERT_EQ(db->insert(blockId, L"*U", &part), Acad::eOk);
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForRead), Acad::eOk);
    // Asked for in lower case on purpose: symbol table names are compared without regard to case.
    EXPECT_TRUE(apps->has(L"qdn_tk_data"));
    apps->close();
    // The copy's data can be changed and written back in its new drawing.
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId copy = block->hostEntityIds().front();
    block->close();
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, copy, AcDb::kForWrite), Acad::eOk);
    resbuf* data = object->xData(L"QDN_TK_DATA");
    ASSERT_NE(data, nullptr);
    // Would fail if the copy's data had come across without its application's record.
    EXPECT_EQ(object->setXData(data), Acad::eOk);
    acutRelRb(data);
    object->close();
}

// Fills a drawing with what a file must carry (a layer and text outside ASCII, extended data, a
// named xrecord, an erased entity), saves it and reads it into an empty database. Objects are
// found again by handle, since an id holds for one database while the handle is what the file
// keeps.
TEST_F(Clones, DrawingFileRoundTrip) {
    addLayer(db, L"零件", 2);
    AcDbObjectId a = addMarker(db, L"first", L"零件");
    AcDbObjectId b = addMarker(db, L"second");
    // b stays open for read while the drawing is saved: saving reads objects however open.
    AcDbObject* reader = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, b, AcDb::kForRead), Acad::eOk);
    AcDbRegAppTable* apps = nullptr;
    db->getRegAppTable(apps, AcDb::kForWrite);
    auto* app = new AcDbRegAppTableRecord();
    app->setName(L"QDN_APP");
    apps->add(app);
    app->close();
    apps->close();
    AcDbObject* ao = nullptr;
    ASSERT_EQ(acdbOpenObject(ao, a, AcDb::kForWrite), Acad::eOk);
    resbuf* xd = acutBuildList(1001, L"QDN_APP", 1000, L"值", 1070, 12, 0);
    ASSERT_EQ(ao->setXData(xd), Acad::eOk);
    acutRelRb(xd);
    ao->close();
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* xrec = new AcDbXrecord();
    resbuf* data = acutBuildList(1, L"ZRV_MXBL_STRUCT", 40, 2.5, 70, 3, 0);
    xrec->setFromRbChain(*data);
    acutRelRb(data);
    AcDbObjectId xrecId;
    // setAt makes the dictionary the record's owner and opens it under a new id; the record still
    // has to be closed here.
    ASSERT_EQ(nod->setAt(L"ZRV_MINGXIBIAOLINE", xrec, xrecId), Acad::eOk);
    xrec->close();
    nod->close();
    AcDbObjectId erased = addMarker(db, L"gone");
    AcDbObject* eo = nullptr;
    acdbOpenObject(eo, erased, AcDb::kForWrite);
    // Erased before the save, so the file must leave it out. Its handle is used twice below: to
    // show that it is unknown after reading, and as the mark that new handles must pass.
    eo->erase();
    eo->close();

    TestFolder folder;
    std::wstring path = folder.path(L"Part.dwg");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);  // the second save keeps a backup
    EXPECT_TRUE(winIsFile(folder.path(L"Part.bak")));
    reader->close();

    // Made without the default contents, which the file supplies; default objects could take
    // handles that the file's objects need.
    AcDbDatabase loaded(false);
    ASSERT_EQ(loaded.readDwgFile(path.c_str()), Acad::eOk);
    EXPECT_EQ(labels(loaded.modelSpaceId()), (std::vector<std::wstring>{L"first", L"second"}));
    AcDbObjectId loadedA;
    ASSERT_EQ(loaded.getAcDbObjectId(loadedA, false, a.handle()), Acad::eOk);
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, loadedA, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(TestMarker::lastDwgInFilerType, AcDb::kFileFiler);
    ACHAR* layer = m->layer();
    EXPECT_STREQ(layer, L"零件");
    acutDelString(layer);
    // The chain starts with the 1001 node that holds the application's name, so the string is one
    // node on and the number 12 two.
    resbuf* back = m->xData(L"qdn_app");
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->rbnext->resval.rstring, L"值");
    EXPECT_EQ(back->rbnext->rbnext->resval.rint, 12);
    acutRelRb(back);
    EXPECT_EQ(m->ownerId(), loaded.modelSpaceId());
    m->close();
    AcDbObjectId gone;
    EXPECT_EQ(loaded.getAcDbObjectId(gone, false, erased.handle()), Acad::eUnknownHandle);

    AcDbDictionary* loadedNod = nullptr;
    ASSERT_EQ(loaded.getNamedObjectsDictionary(loadedNod), Acad::eOk);
    AcDbXrecord* loadedX = nullptr;
    ASSERT_EQ(loadedNod->getAt(L"zrv_mingxibiaoline", loadedX, AcDb::kForRead), Acad::eOk);
    resbuf* chain = loadedX->rbChain();
    EXPECT_STREQ(chain->resval.rstring, L"ZRV_MXBL_STRUCT");
    EXPECT_EQ(chain->rbnext->resval.rreal, 2.5);
    acutRelRb(chain);
    loadedX->close();
    loadedNod->close();
    // Reading must not leave steps behind, or an undo could take the drawing just read apart.
    EXPECT_EQ(loaded.undoController().stepCount(), 0);
    EXPECT_FALSE(loaded.clayer().isNull());

    // New objects of the loaded drawing take handles above every loaded one.
    AcDbObjectId added = addMarker(&loaded, L"third");
    // The erased marker got its handle after the objects that were saved, and the file does not
    // hold it. Counting on from the highest object read could give that handle out again, so the
    // file must carry the next handle itself.
    EXPECT_TRUE(erased.handle() < added.handle());
}

TEST_F(Clones, SavingCapturesProxyGraphicsOfModuleClasses) {
    // Applications of the proxy draw are registered in the working database.
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id = addMarker(working, L"p");
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
    m->setNumber(42);
    // Before the save the marker has no such data. Finding it afterwards shows that saving ran the
    // marker's proxy draw and that the result stays on the object in memory, not just in the file.
    resbuf* none = m->xData(L"_TEST_PROXY");
    EXPECT_EQ(none, nullptr);
    m->close();
    int steps = working->undoController().stepCount();
    TestFolder folder;
    ASSERT_EQ(working->saveAs(folder.path(L"proxy.dwg").c_str()), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
    resbuf* xd = m->xData(L"_TEST_PROXY");
    ASSERT_NE(xd, nullptr);
    EXPECT_EQ(xd->rbnext->resval.rint, 42);
    acutRelRb(xd);
    m->close();
    // The save changed the marker's data, yet the count taken before it must still hold.
    EXPECT_EQ(working->undoController().stepCount(), steps);  // saving is no undo step
}

// Saves an entity of a registered class, reads and saves the drawing again while that class is
// missing, and reads the second file once the class is back. The note must come through the middle
// stage, where no code can interpret the entity's values.
TEST_F(Clones, ObjectsOfClassesNotLoadedSurviveReadingAndSavingAgain) {
    VanishingEntity::rxInit();
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* v = new VanishingEntity();
    v->note = L"keep me";
    AcDbObjectId id;
    ASSERT_EQ(ms->appendAcDbEntity(id, v), Acad::eOk);
    v->close();
    ms->close();
    TestFolder folder;
    ASSERT_EQ(db->saveAs(folder.path(L"a.dwg").c_str()), Acad::eOk);

    // Removes the class's descriptor, so the next read finds no class to make the entity from.
    deleteAcRxClass(VanishingEntity::desc());  // the module is gone
    {
        AcDbDatabase without(false);
        ASSERT_EQ(without.readDwgFile(folder.path(L"a.dwg").c_str()), Acad::eOk);
        AcDbObjectId missing;
        ASSERT_EQ(without.getAcDbObjectId(missing, false, id.handle()), Acad::eOk);
        // The entity is kept as a proxy of its class.
        AcDbProxyEntity* proxy = nullptr;
        ASSERT_EQ(acdbOpenObject(proxy, missing, AcDb::kForRead), Acad::eOk);
        ACHAR* className = proxy->originalClassName();
        EXPECT_STREQ(className, L"VanishingEntity");
        acutDelString(className);
        proxy->close();
        // Makes the second file differ from the first, so the proxy has to be written out among
        // other objects of a changed drawing.
        addMarker(&without, L"added meanwhile");
        ASSERT_EQ(without.saveAs(folder.path(L"b.dwg").c_str()), Acad::eOk);
    }

    // The static pointer still holds the address of the deleted descriptor and has to be null
    // before rxInit() registers the class anew.
    VanishingEntity::gpDesc = nullptr;
    VanishingEntity::rxInit();  // the module is back
    AcDbDatabase with(false);
    ASSERT_EQ(with.readDwgFile(folder.path(L"b.dwg").c_str()), Acad::eOk);
    AcDbObjectId back;
    ASSERT_EQ(with.getAcDbObjectId(back, false, id.handle()), Acad::eOk);
    VanishingEntity* again = nullptr;
    ASSERT_EQ(acdbOpenObject(again, back, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(again->note, L"keep me");
    EXPECT_EQ(again->ownerId(), with.modelSpaceId());
    again->close();
    // labels() passes over the restored entity because it is no TestMarker, so the marker added in
    // between stands alone.
    EXPECT_EQ(labels(with.modelSpaceId()), std::vector<std::wstring>{L"added meanwhile"});
}

// Damages the bytes of a written drawing so that two objects claim one handle. The read must go on
// to the end and report the damage in its status, and model space must list the first object once,
// without the second.
TEST_F(Clones, AHandleTwiceInAFileKeepsTheFirstObjectAndReportsTheDamage) {
    const AcDbObjectId first = addMarker(db, L"first");
    const AcDbObjectId second = addMarker(db, L"second");
    std::string bytes;
    ASSERT_EQ(hostWriteDrawing(db, bytes), Acad::eOk);
    // Give the second object the first one's handle where the file names it.
    auto handleBytes = [this](const AcDbObjectId& id) {
        // Writes the handle through the same kind of filer and in the same byte form as the file,
        // which gives the exact bytes to search for.
        DwgTapeFiler probe(AcDb::kFileFiler, db);
        probe.writeUInt64(id.handle().value());
        std::string out;
        probe.serialize(out, TapeByteForm::Compact);
        return out;
    };
    const std::string firstHandle = handleBytes(first), secondHandle = handleBytes(second);
    const size_t at = bytes.find(secondHandle);
    ASSERT_NE(at, std::string::npos);
    // The two handles may differ in length in the compact form. Moving the rest of the bytes does
    // no harm, as the header counts values and not bytes.
    bytes.replace(at, secondHandle.size(), firstHandle);

    AcDbDatabase target(false);
    EXPECT_EQ(hostReadDrawing(&target, bytes), Acad::eDwgObjectImproperlyRead);
    AcDbObjectId kept;
    ASSERT_EQ(target.getAcDbObjectId(kept, false, first.handle()), Acad::eOk);
    TestMarker* marker = nullptr;
    ASSERT_EQ(acdbOpenObject(marker, kept, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(marker->label(), L"first");
    marker->close();
    EXPECT_EQ(labels(target.modelSpaceId()), std::vector<std::wstring>{L"first"});
}

// The header's magic is followed by a count of 0 values, so the read fails before it has a drawing
// to put in place. db must not have been cleared by then: its marker is still there.
TEST_F(Clones, AFileCutShortInItsHeaderLeavesTheDrawingAlone) {
    addMarker(db, L"kept");
    std::string bytes = "GBDRAFT-DRAWING 1\n";
    bytes.append(8, '\0');  // no values at all
    EXPECT_EQ(hostReadDrawing(db, bytes), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(labels(db->modelSpaceId()), std::vector<std::wstring>{L"kept"});
}

// Files of the second version hold the same values in the wide byte form: they still read.
TEST_F(Clones, DrawingFilesOfTheWideByteFormStillRead) {
    addMarker(db, L"\u9F7F\u8F6E m=2");
    addMarker(db, L"second");
    std::string compact;
    ASSERT_EQ(hostWriteDrawing(db, compact), Acad::eOk);
    const std::string magic = "GBDRAFT-DRAWING 3\n";
    // The test takes the written file apart by hand, so it stops here if the writer moves on to
    // another version.
    ASSERT_EQ(compact.compare(0, magic.size(), magic), 0);
    uint64_t count = 0;
    // Copied out with memcpy because the count follows text of odd length and need not be aligned
    // for a 64-bit read.
    memcpy(&count, compact.data() + magic.size(), sizeof count);
    size_t pos = magic.size() + sizeof count;
    DwgTapeFiler values;
    ASSERT_TRUE(values.deserialize(compact, pos, count, TapeByteForm::Compact));
    // deserialize moves pos past what it read; ending exactly at the size shows that the count
    // covers the whole file.
    EXPECT_EQ(pos, compact.size());
    std::string wide = "GBDRAFT-DRAWING 2\n";
    wide.append(reinterpret_cast<const char*>(&count), sizeof count);
    // The same values under the same count, with just the version in the magic and the byte form
    // changed.
    values.serialize(wide, TapeByteForm::Wide);
    EXPECT_LT(compact.size() * 2, wide.size());

    AcDbDatabase target(false);
    ASSERT_EQ(hostReadDrawing(&target, wide), Acad::eOk);
    EXPECT_EQ(labels(target.modelSpaceId()), (std::vector<std::wstring>{L"\u9F7F\u8F6E m=2", L"second"}));
}

// Two failures a caller can tell apart: no file at all, and a file that doesn't start with this
// program's magic. The foreign text opens like a real DWG file, whose version tag must not be
// taken for a known one.
TEST_F(Clones, ReadingMissingOrForeignFilesFails) {
    TestFolder folder;
    AcDbDatabase target(false);
    EXPECT_EQ(target.readDwgFile(folder.path(L"missing.dwg").c_str()), Acad::eFileNotFound);
    std::wstring foreign = folder.path(L"foreign.dwg");
    ASSERT_TRUE(winWriteFileBytes(foreign, "AC1027 not a drawing of this program"));
    EXPECT_EQ(target.readDwgFile(foreign.c_str()), Acad::eInvalidDwgVersion);
}

}  // namespace
