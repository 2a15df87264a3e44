// Objects in a database: adding, opening and its refusals, erasing, undo, XData,
// symbol tables and the typed tape filer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "base/format.h"
#include "db/db.h"
#include "db/resident_records.h"
#include "db/test_marker_entity.h"
#include "ed/document.h"

namespace {

class DbObjects : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestMarker();
        db = new AcDbDatabase(true);
    }
    void TearDown() override { delete db; }

    // A marker appended to model space and closed.
    AcDbObjectId addMarker(const wchar_t* label, double x = 0) {
        AcDbBlockTable* bt = nullptr;
        EXPECT_EQ(db->getBlockTable(bt), Acad::eOk);
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(bt->getAt(ACDB_MODEL_SPACE, ms, AcDb::kForWrite), Acad::eOk);
        bt->close();
        auto* m = new TestMarker();
        m->setLabel(label);
        m->setPosition(AcGePoint3d(x, 0, 0));
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, m), Acad::eOk);
        m->close();
        ms->close();
        return id;
    }

    std::vector<std::wstring> modelSpaceLabels() {
        std::vector<std::wstring> labels;
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        AcDbBlockTableRecordIterator* it = nullptr;
        ms->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e) != Acad::eOk) continue;
            if (auto* m = TestMarker::cast(e)) labels.push_back(m->label());
            e->close();
        }
        delete it;
        ms->close();
        return labels;
    }

    AcDbDatabase* db = nullptr;
};

TEST_F(DbObjects, DefaultDrawingHasTablesSpacesAndStandardRecords) {
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db->getBlockTable(bt), Acad::eOk);
    EXPECT_TRUE(bt->has(L"*model_space"));
    EXPECT_TRUE(bt->has(ACDB_PAPER_SPACE));
    bt->close();
    AcDbLayerTable* lt = nullptr;
    ASSERT_EQ(db->getLayerTable(lt), Acad::eOk);
    AcDbLayerTableRecord* zero = nullptr;
    ASSERT_EQ(lt->getAt(L"0", zero, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(zero->colorIndex(), 7);
    EXPECT_EQ(zero->linetypeObjectId(), db->continuousLinetype());
    zero->close();
    lt->close();
    EXPECT_FALSE(db->byLayerLinetype().isNull());
    EXPECT_FALSE(db->groupDictionaryId().isNull());
    EXPECT_FALSE(db->textstyle().isNull());
}

TEST_F(DbObjects, EachDocumentHasItsDatabaseAndItIsTheWorkingOne) {
    AcApDocument* doc = acDocManager->createDocument(L"Part.dwg");
    ASSERT_NE(doc->database(), nullptr);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), doc->database());
    acdbHostApplicationServices()->setWorkingDatabase(db);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db);
    acdbHostApplicationServices()->setWorkingDatabase(doc->database());
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), doc->database());
    acDocManager->destroyDocument(doc);
}

TEST_F(DbObjects, AppendedEntityGetsHandleOwnerAndCurrentLayer) {
    AcDbObjectId id = addMarker(L"a");
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->objectId(), id);
    EXPECT_EQ(e->database(), db);
    EXPECT_EQ(e->ownerId(), db->modelSpaceId());
    EXPECT_EQ(e->layerId(), db->layerZero());
    EXPECT_FALSE(e->handle().isNull());
    ACHAR* layer = e->layer();
    EXPECT_STREQ(layer, L"0");
    acutDelString(layer);
    AcDbObjectId same;
    EXPECT_EQ(db->getAcDbObjectId(same, false, AcDbHandle(id.handle().text().c_str())), Acad::eOk);
    EXPECT_EQ(same, id);
    e->close();
}

struct OpenCase {
    AcDb::OpenMode first;
    AcDb::OpenMode second;
    Acad::ErrorStatus expected;
};

TEST_F(DbObjects, OpenRulesForAnObjectAlreadyOpen) {
    const OpenCase cases[] = {
        {AcDb::kForRead, AcDb::kForRead, Acad::eOk},
        {AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenForRead},
        {AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
        {AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
        {AcDb::kForWrite, AcDb::kForNotify, Acad::eOk},
        {AcDb::kForRead, AcDb::kForNotify, Acad::eOk},
    };
    AcDbObjectId id = addMarker(L"a");
    for (const OpenCase& c : cases) {
        AcDbObject* a = nullptr;
        AcDbObject* b = nullptr;
        ASSERT_EQ(acdbOpenObject(a, id, c.first), Acad::eOk);
        EXPECT_EQ(acdbOpenObject(b, id, c.second), c.expected) << c.first << " then " << c.second;
        if (b) b->close();
        a->close();
        // Everything was closed again: a write open succeeds.
        ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForWrite), Acad::eOk);
        a->close();
    }
}

// Read opens are counted in a small field: the one past its range is refused, not wrapped
// round (which would let a write open through while readers hold the object).
TEST_F(DbObjects, ReadOpensStopAtTheirCount) {
    AcDbObjectId id = addMarker(L"a");
    AcDbObject* object = nullptr;
    int opened = 0;
    Acad::ErrorStatus es = Acad::eOk;
    for (AcDbObject* reader = nullptr; opened < 70000; ++opened) {
        if ((es = acdbOpenObject(reader, id, AcDb::kForRead)) != Acad::eOk) break;
        object = reader;
    }
    EXPECT_EQ(es, Acad::eAtMaxReaders);
    EXPECT_EQ(opened, 65535);
    AcDbObject* writer = nullptr;
    EXPECT_EQ(acdbOpenObject(writer, id, AcDb::kForWrite), Acad::eWasOpenForRead);
    for (int i = 0; i < opened; ++i) object->close();
    ASSERT_EQ(acdbOpenObject(writer, id, AcDb::kForWrite), Acad::eOk);
    writer->close();
}

TEST_F(DbObjects, UpgradeAndDowngrade) {
    AcDbObjectId id = addMarker(L"a");
    AcDbObject* a = nullptr;
    AcDbObject* b = nullptr;
    ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(a->upgradeOpen(), Acad::eHadMultipleReaders);
    b->close();
    EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(a->isWriteEnabled());
    EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
    EXPECT_FALSE(a->isWriteEnabled());
    EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
    b->close();
    a->close();
}

TEST_F(DbObjects, ErasedObjectsOpenOnlyWhenAskedAndIteratorsPassThemOver) {
    AcDbObjectId a = addMarker(L"a");
    addMarker(L"b");
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, a, AcDb::kForWrite), Acad::eOk);
    int before = TestMarker::erasures;
    EXPECT_EQ(e->erase(), Acad::eOk);
    EXPECT_EQ(TestMarker::erasures, before + 1);
    EXPECT_EQ(e->erase(), Acad::eWasErased);
    e->close();
    EXPECT_TRUE(a.isErased());
    EXPECT_EQ(acdbOpenAcDbEntity(e, a, AcDb::kForRead), Acad::eWasErased);
    EXPECT_EQ(modelSpaceLabels(), std::vector<std::wstring>{L"b"});
    ASSERT_EQ(acdbOpenAcDbEntity(e, a, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_TRUE(e->isErased());
    EXPECT_EQ(e->erase(false), Acad::eOk);
    e->close();
    EXPECT_EQ(modelSpaceLabels(), (std::vector<std::wstring>{L"a", L"b"}));
}

TEST_F(DbObjects, CancelPutsBackTheStateOfTheOpen) {
    AcDbObjectId id = addMarker(L"kept");
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
    m->setLabel(L"discarded");
    m->setColorIndex(5);
    EXPECT_EQ(m->cancel(), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);  // cancel closed it
    EXPECT_EQ(m->label(), L"kept");
    EXPECT_EQ(m->colorIndex(), 256);
    m->close();
    AcDbObjectIdArray open;
    db->hostOpenObjectIds(open);
    EXPECT_EQ(open.length(), 0);
}

TEST_F(DbObjects, TypedOpenRefusesAnotherClass) {
    AcDbBlockTableRecord* btr = nullptr;
    EXPECT_EQ(acdbOpenObject(btr, addMarker(L"a"), AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(btr, nullptr);
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(e, db->layerZero(), AcDb::kForRead), Acad::eNotAnEntity);
    // Nothing was left open by the refusals.
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, db->layerZero(), AcDb::kForWrite), Acad::eOk);
    o->close();
}

TEST_F(DbObjects, UndoPutsBackChangesCreationsAndErasures) {
    AcDbUndoController& undo = db->undoController();
    undo.beginStep(L"first");
    AcDbObjectId a = addMarker(L"a");
    undo.endStep();

    undo.beginStep(L"modify");
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, a, AcDb::kForWrite), Acad::eOk);
    m->setLabel(L"changed");
    m->setPosition(AcGePoint3d(5, 6, 7));
    m->setColorIndex(3);
    m->close();
    undo.endStep();

    undo.beginStep(L"erase");
    ASSERT_EQ(acdbOpenObject(m, a, AcDb::kForWrite), Acad::eOk);
    m->erase();
    m->close();
    undo.endStep();

    int erasuresWhileUndoing = TestMarker::erasuresWhileUndoing;
    EXPECT_EQ(undo.undo(1), 1);  // the erase
    EXPECT_FALSE(a.isErased());
    EXPECT_EQ(TestMarker::erasuresWhileUndoing, erasuresWhileUndoing);
    EXPECT_EQ(modelSpaceLabels(), std::vector<std::wstring>{L"changed"});

    EXPECT_EQ(undo.undo(1), 1);  // the change
    ASSERT_EQ(acdbOpenObject(m, a, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(m->label(), L"a");
    EXPECT_EQ(m->colorIndex(), 256);
    EXPECT_EQ(m->position().x, 0.0);
    EXPECT_EQ(TestMarker::lastDwgInFilerType, AcDb::kUndoFiler);
    m->close();

    EXPECT_EQ(undo.undo(1), 1);  // the creation
    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(modelSpaceLabels().empty());
    EXPECT_EQ(undo.undo(1), 0);
}

// A step records each object it changes once, however many opens change it and in
// whatever order the steps before it recorded the same objects.
TEST_F(DbObjects, EachStepRecordsEachChangedObjectOnce) {
    AcDbUndoController& undo = db->undoController();
    const AcDbObjectId a = addMarker(L"a"), b = addMarker(L"b");
    auto relabel = [](AcDbObjectId id, const wchar_t* label) {
        TestMarker* m = nullptr;
        ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
        m->setLabel(label);
        m->close();
    };
    auto labelOf = [](AcDbObjectId id) {
        TestMarker* m = nullptr;
        EXPECT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
        const std::wstring label = m ? m->label() : L"";
        if (m) m->close();
        return label;
    };
    undo.beginStep(L"first");
    relabel(a, L"a1");
    relabel(b, L"b1");
    undo.endStep();
    undo.beginStep(L"second");
    relabel(b, L"b2");
    relabel(a, L"a2");
    relabel(a, L"a3");
    relabel(b, L"b3");
    undo.endStep();
    EXPECT_EQ(undo.lastStepFigures().records, 2u);
    EXPECT_EQ(undo.lastStepFigures().modified, 2u);

    ASSERT_EQ(undo.undo(1), 1);
    EXPECT_EQ(labelOf(a), L"a1");
    EXPECT_EQ(labelOf(b), L"b1");
    ASSERT_EQ(undo.undo(1), 1);
    EXPECT_EQ(labelOf(a), L"a");
    EXPECT_EQ(labelOf(b), L"b");
}

// States are kept in the tape's byte form, which holds ids as their entries and no
// number that is not finite: an object holding one is kept as typed values. A second
// write open of the same step keeps its own state for cancel.
TEST_F(DbObjects, UndoAndCancelPutBackIdsNumbersAndTheStateOfEachOpen) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(acdbOpenObject(layers, db->layerTableId(), AcDb::kForWrite), Acad::eOk);
    auto* other = new AcDbLayerTableRecord();
    other->setName(L"other");
    AcDbObjectId otherLayer;
    ASSERT_EQ(layers->add(otherLayer, other), Acad::eOk);
    other->close();
    layers->close();

    const double notFinite[] = {0.0, std::nan("")};
    for (double x : notFinite) {
        const AcDbObjectId id = addMarker(L"a", x);
        AcDbUndoController& undo = db->undoController();
        undo.beginStep(L"edit");
        TestMarker* m = nullptr;
        ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
        const AcDbObjectId layerBefore = m->layerId();
        m->setLabel(L"b");
        ASSERT_EQ(m->setLayer(otherLayer), Acad::eOk);
        m->close();
        ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
        m->setLabel(L"c");
        m->setPosition(AcGePoint3d(1, 2, 3));
        EXPECT_EQ(m->cancel(), Acad::eOk);
        ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(m->label(), L"b") << x;
        EXPECT_EQ(std::isnan(m->position().x), std::isnan(x)) << x;
        m->close();
        undo.endStep();

        EXPECT_EQ(undo.undo(1), 1);
        ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(m->label(), L"a") << x;
        EXPECT_EQ(m->layerId(), layerBefore) << x;
        EXPECT_EQ(std::isnan(m->position().x), std::isnan(x)) << x;
        m->close();
    }
}

TEST_F(DbObjects, UndoGroupsMarksBackAndControl) {
    AcDbUndoController& undo = db->undoController();
    undo.beginStep();
    addMarker(L"a");
    undo.endStep();
    undo.addMark();
    undo.beginGroup();
    undo.beginStep();
    addMarker(L"b");
    undo.endStep();
    undo.beginStep();
    addMarker(L"c");
    undo.endStep();
    undo.endGroup();
    undo.beginStep();
    addMarker(L"d");
    undo.endStep();

    EXPECT_EQ(undo.undo(1), 1);
    EXPECT_EQ(modelSpaceLabels(), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(undo.undo(1), 1);  // the whole group
    EXPECT_EQ(modelSpaceLabels(), std::vector<std::wstring>{L"a"});
    undo.beginStep();
    addMarker(L"e");
    undo.endStep();
    EXPECT_TRUE(undo.undoBack());
    EXPECT_EQ(modelSpaceLabels(), std::vector<std::wstring>{L"a"});

    undo.setControl(AcDbUndoController::kNone);
    undo.beginStep();
    addMarker(L"f");
    undo.endStep();
    EXPECT_EQ(undo.undo(1), 0);
    EXPECT_EQ(modelSpaceLabels(), (std::vector<std::wstring>{L"a", L"f"}));

    undo.setControl(AcDbUndoController::kOne);
    for (const wchar_t* label : {L"g", L"h"}) {
        undo.beginStep();
        addMarker(label);
        undo.endStep();
    }
    EXPECT_EQ(undo.undo(5), 1);
    EXPECT_EQ(modelSpaceLabels(), (std::vector<std::wstring>{L"a", L"f", L"g"}));
}

TEST_F(DbObjects, ChangesOutsideAnyStepAreUndoneTogether) {
    AcDbUndoController& undo = db->undoController();
    addMarker(L"a");
    addMarker(L"b");
    EXPECT_EQ(undo.undo(1), 1);
    EXPECT_TRUE(modelSpaceLabels().empty());
}

// Appends record only the list's length; a state recorded later in the step (or in the
// open) is put back first, then the list is cut back to that length.
TEST_F(DbObjects, UndoAndCancelOfAppendsTakeTheBlockListBack) {
    auto modelSpaceIds = [&] {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        std::vector<AcDbObjectId> ids = ms->hostEntityIds();
        ms->close();
        return ids;
    };
    auto setComments = [&](const wchar_t* text) {
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        ms->setComments(text);
        ms->close();
    };
    auto comments = [&] {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        ACHAR* text = nullptr;
        ms->comments(text);
        std::wstring kept = text;
        acutDelString(text);
        ms->close();
        return kept;
    };
    AcDbUndoController& undo = db->undoController();
    undo.beginStep();
    AcDbObjectId a = addMarker(L"a");
    setComments(L"first");
    undo.endStep();

    // Appends, then a change of the whole record, then more appends.
    undo.beginStep();
    addMarker(L"b");
    addMarker(L"c");
    setComments(L"second");
    addMarker(L"d");
    undo.endStep();
    // A change of the whole record first, then appends.
    undo.beginStep();
    setComments(L"third");
    addMarker(L"e");
    undo.endStep();
    EXPECT_EQ(modelSpaceIds().size(), 5u);

    EXPECT_EQ(undo.undo(1), 1);
    EXPECT_EQ(modelSpaceIds().size(), 4u);
    EXPECT_EQ(comments(), L"second");
    EXPECT_EQ(undo.undo(1), 1);
    EXPECT_EQ(modelSpaceIds(), std::vector<AcDbObjectId>{a});
    EXPECT_EQ(comments(), L"first");
    EXPECT_EQ(modelSpaceLabels(), std::vector<std::wstring>{L"a"});

    // Cancel, with the append before and after the other change of the open.
    for (bool appendFirst : {true, false}) {
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* m = new TestMarker();
        if (!appendFirst) ms->setComments(L"discarded");
        ASSERT_EQ(ms->appendAcDbEntity(m), Acad::eOk);
        m->close();
        if (appendFirst) ms->setComments(L"discarded");
        EXPECT_EQ(ms->cancel(), Acad::eOk);
        EXPECT_EQ(modelSpaceIds(), std::vector<AcDbObjectId>{a}) << appendFirst;
        EXPECT_EQ(comments(), L"first") << appendFirst;
    }
}

TEST_F(DbObjects, EntitiesWithoutTheirOwnExtentsHaveThoseOfTheirDrawing) {
    AcDbObjectId id = addMarker(L"a", 5);
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForRead), Acad::eOk);
    AcDbExtents ext;
    ASSERT_EQ(e->getGeomExtents(ext), Acad::eOk);
    EXPECT_NEAR(ext.minPoint().x, -5, 1e-9);
    EXPECT_NEAR(ext.maxPoint().x, 15, 1e-9);
    EXPECT_NEAR(ext.maxPoint().y, 10, 1e-9);
    e->close();
}

// ---- XData ----

resbuf* appData(const wchar_t* app, const wchar_t* text) {
    return acutBuildList(1001, app, 1000, text, 0);
}

std::vector<std::wstring> flatten(const resbuf* rb) {
    std::vector<std::wstring> out;
    for (; rb; rb = rb->rbnext) out.push_back(std::to_wstring(rb->restype) + L"=" + (rb->resval.rstring ? rb->resval.rstring : L""));
    return out;
}

TEST_F(DbObjects, SettingXDataReplacesOnlyTheApplicationsPresent) {
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    for (const wchar_t* name : {L"APP_A", L"APP_B"}) {
        auto* rec = new AcDbRegAppTableRecord();
        rec->setName(name);
        ASSERT_EQ(apps->add(rec), Acad::eOk);
        rec->close();
    }
    apps->close();

    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, addMarker(L"m"), AcDb::kForWrite), Acad::eOk);
    resbuf* both = acutBuildList(1001, L"APP_A", 1000, L"a1", 1001, L"APP_B", 1000, L"b1", 0);
    ASSERT_EQ(o->setXData(both), Acad::eOk);
    acutRelRb(both);

    resbuf* onlyB = appData(L"app_b", L"b2");
    ASSERT_EQ(o->setXData(onlyB), Acad::eOk);
    acutRelRb(onlyB);
    resbuf* all = o->xData();
    EXPECT_EQ(flatten(all), (std::vector<std::wstring>{L"1001=APP_A", L"1000=a1", L"1001=app_b", L"1000=b2"}));
    acutRelRb(all);

    resbuf* removeA = acutBuildList(1001, L"APP_A", 0);
    ASSERT_EQ(o->setXData(removeA), Acad::eOk);
    acutRelRb(removeA);
    resbuf* a = o->xData(L"APP_A");
    EXPECT_EQ(a, nullptr);
    resbuf* b = o->xData(L"APP_B");
    EXPECT_EQ(flatten(b).size(), 2u);
    acutRelRb(b);

    resbuf* unknown = appData(L"NOT_REGISTERED", L"x");
    EXPECT_EQ(o->setXData(unknown), Acad::eRegappIdNotFound);
    acutRelRb(unknown);
    o->close();
}

TEST_F(DbObjects, XDataSizeModelAndLimit) {
    const double pt[3] = {1, 2, 3};
    resbuf* list = acutBuildList(1001, L"AB", 1000, L"xyz", 1002, L"{", 1070, 5, 1071, 7, 1040, 1.5, 1010, pt, 1005,
                                 L"1F", 1002, L"}", 0);
    long size = 0;
    ASSERT_EQ(acdbXdSize(list, &size), RTNORM);
    // 1001: 1+2+4, 1000: 1+2+6, 1002: 1+1 (twice), 1070: 1+2, 1071: 1+4, 1040: 1+8, 1010: 1+24, 1005: 1+8
    EXPECT_EQ(size, 7 + 9 + 2 + 3 + 5 + 9 + 25 + 9 + 2);
    acutRelRb(list);

    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db->getRegAppTable(apps, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbRegAppTableRecord();
    rec->setName(L"BIG");
    apps->add(rec);
    rec->close();
    apps->close();
    std::wstring chunk(2000, L'x');
    resbuf* big = acutBuildList(1001, L"BIG", 0);
    resbuf* tail = big;
    for (int i = 0; i < 5; ++i) {
        tail->rbnext = acutBuildList(1000, chunk.c_str(), 0);
        tail = tail->rbnext;
    }
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, addMarker(L"m"), AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(o->setXData(big), Acad::eXdataSizeExceeded);
    acutRelRb(big);
    o->close();
}

// ---- symbol tables ----

TEST_F(DbObjects, AnonymousBlocksAreNumberedAndNamesAreUnique) {
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
    std::vector<std::wstring> names;
    for (int i = 0; i < 2; ++i) {
        auto* rec = new AcDbBlockTableRecord();
        rec->setName(L"*U");
        ASSERT_EQ(bt->add(rec), Acad::eOk);
        names.push_back(rec->hostName());
        EXPECT_TRUE(rec->isAnonymous());
        rec->close();
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"*U1", L"*U2"}));
    auto* dup = new AcDbBlockTableRecord();
    dup->setName(L"*u1");
    EXPECT_EQ(bt->add(dup), Acad::eDuplicateRecordName);
    delete dup;
    auto* bad = new AcDbLayerTableRecord();
    bad->setName(L"WRONG");
    EXPECT_EQ(bt->add(bad), Acad::eWrongObjectType);
    delete bad;
    bt->close();
}

// The numbers new anonymous blocks go on from: "*U" counts any number wcstol reads and
// erased records too, "*D" (dimension blocks) only digits of live records; both follow
// renames and records added since the last question.
TEST_F(DbObjects, AnonymousBlockNumbersFollowAddsErasuresAndRenames) {
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
    auto add = [&](const wchar_t* name) {
        auto* rec = new AcDbBlockTableRecord();
        rec->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(bt->add(id, rec), Acad::eOk) << name;
        rec->close();
        return id;
    };
    auto highest = [&] {
        return std::pair{bt->hostHighestAnonymousNumber(AnonymousBlockKind::Unnamed),
                         bt->hostHighestAnonymousNumber(AnonymousBlockKind::Dimension)};
    };
    EXPECT_EQ(highest(), std::pair(0L, 0L));
    for (const wchar_t* name : {L"*D3", L"*d7", L"*Dx", L"*D+9", L"*U2", L"*u 5", L"*E40", L"D50"}) add(name);
    EXPECT_EQ(highest(), std::pair(5L, 7L));
    const AcDbObjectId d12 = add(L"*D12"), u30 = add(L"*U30");
    EXPECT_EQ(highest(), std::pair(30L, 12L));
    for (const AcDbObjectId& id : {d12, u30}) {
        AcDbObject* rec = nullptr;
        ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite), Acad::eOk);
        rec->erase();
        rec->close();
    }
    EXPECT_EQ(highest(), std::pair(30L, 7L)) << "an erased *U keeps its number taken";
    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(bt->getAt(L"*D7", rec, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(rec->setName(L"*D20"), Acad::eOk);
    rec->close();
    EXPECT_EQ(highest(), std::pair(30L, 20L));
    EXPECT_STREQ(hostRecordName(add(L"*U"), L""), L"*U31");
    bt->close();
}

TEST_F(DbObjects, ErasedRecordsAreFoundOnlyWhenAsked) {
    AcDbLayerTable* lt = nullptr;
    ASSERT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(L"QDN_BASE");
    AcDbObjectId id;
    ASSERT_EQ(lt->add(id, rec), Acad::eOk);
    rec->erase();
    rec->close();
    AcDbObjectId found;
    EXPECT_EQ(lt->getAt(L"qdn_base", found), Acad::eKeyNotFound);
    EXPECT_EQ(lt->getAt(L"qdn_base", found, true), Acad::eOk);
    EXPECT_EQ(found, id);
    // The name is free again for a new record.
    auto* again = new AcDbLayerTableRecord();
    again->setName(L"QDN_BASE");
    EXPECT_EQ(lt->add(again), Acad::eOk);
    again->close();
    lt->close();
}

// Names are found in any letter case through the table's index, which follows renames,
// erasures, undo of an add and undo of a rename.
TEST_F(DbObjects, RecordLookupFollowsRenamesErasuresAndUndo) {
    auto layerId = [&](const wchar_t* name) {
        AcDbLayerTable* lt = nullptr;
        EXPECT_EQ(db->getLayerTable(lt), Acad::eOk);
        AcDbObjectId id;
        lt->getAt(name, id);
        lt->close();
        return id;
    };
    auto addLayer = [&](const wchar_t* name) {
        AcDbLayerTable* lt = nullptr;
        EXPECT_EQ(db->getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbLayerTableRecord();
        rec->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(lt->add(id, rec), Acad::eOk);
        rec->close();
        lt->close();
        return id;
    };
    auto rename = [&](AcDbObjectId id, const wchar_t* name) {
        AcDbLayerTableRecord* rec = nullptr;
        ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(rec->setName(name), Acad::eOk);
        rec->close();
    };
    AcDbUndoController& undo = db->undoController();
    undo.beginStep();
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 50; ++i) ids.push_back(addLayer(hostFormat(L"Part_%d", i).c_str()));
    undo.endStep();
    EXPECT_EQ(layerId(L"PART_7"), ids[7]);
    EXPECT_EQ(layerId(L"part_49"), ids[49]);

    undo.beginStep();
    rename(ids[7], L"Seven");
    undo.endStep();
    EXPECT_TRUE(layerId(L"Part_7").isNull());
    EXPECT_EQ(layerId(L"SEVEN"), ids[7]);
    EXPECT_EQ(undo.undo(1), 1);
    EXPECT_EQ(layerId(L"part_7"), ids[7]);
    EXPECT_TRUE(layerId(L"Seven").isNull());

    // An erased record's name is free; the new record is the one found.
    AcDbObject* o = nullptr;
    ASSERT_EQ(acdbOpenObject(o, ids[3], AcDb::kForWrite), Acad::eOk);
    o->erase();
    o->close();
    EXPECT_TRUE(layerId(L"Part_3").isNull());
    AcDbObjectId again = addLayer(L"PART_3");
    EXPECT_EQ(layerId(L"part_3"), again);

    auto layerCount = [&] {
        AcDbLayerTable* lt = nullptr;
        EXPECT_EQ(db->getLayerTable(lt), Acad::eOk);
        const size_t n = lt->hostRecordIds().size();
        lt->close();
        return n;
    };
    const size_t before = layerCount();
    undo.beginStep();
    AcDbObjectId added = addLayer(L"Late");
    undo.endStep();
    EXPECT_EQ(layerId(L"late"), added);
    EXPECT_EQ(undo.undo(1), 1);
    EXPECT_TRUE(layerId(L"late").isNull());
    EXPECT_EQ(layerCount(), before);
    EXPECT_EQ(layerId(L"part_49"), ids[49]);
}

// ---- the tape filer ----

TEST(DwgTapeFiler, RefusesAReadOfAnotherTypeAndStaysFailed) {
    DwgTapeFiler tape(AcDb::kCopyFiler);
    tape.writeInt16(7);
    tape.writeDouble(2.5);
    tape.writeString(L"text");
    tape.rewind();
    Adesk::Int32 wide = 0;
    EXPECT_EQ(tape.readInt32(&wide), Acad::eDwgObjectImproperlyRead);
    Adesk::Int16 narrow = 0;
    EXPECT_EQ(tape.readInt16(&narrow), Acad::eDwgObjectImproperlyRead);  // the filer stays failed
    tape.rewind();
    EXPECT_EQ(tape.readInt16(&narrow), Acad::eOk);
    EXPECT_EQ(narrow, 7);
    double d = 0;
    EXPECT_EQ(tape.readDouble(&d), Acad::eOk);
    ACHAR* s = nullptr;
    EXPECT_EQ(tape.readString(&s), Acad::eOk);
    EXPECT_STREQ(s, L"text");
    acutDelString(s);
    EXPECT_EQ(tape.readDouble(&d), Acad::eEndOfFile);
}

TEST(DwgTapeFiler, ByteFormsKeepEveryValue) {
    DwgTapeFiler tape(AcDb::kFileFiler);
    tape.writeInt32(-5);
    tape.writeString(L"零件 part");
    tape.writePoint3d(AcGePoint3d(1, 2, 3));
    tape.writeBool(true);
    const char bytes[] = {1, 2, 3};
    tape.writeBytes(bytes, 3);
    tape.writeInt64(INT64_MIN);
    tape.writeUInt64(UINT64_MAX);
    tape.writeDouble(-0.0);
    tape.writePoint2d(AcGePoint2d(0.1, -1e300));
    for (TapeByteForm form : {TapeByteForm::Wide, TapeByteForm::Compact}) {
        std::string data;
        tape.serialize(data, form);
        size_t skipped = 0;
        EXPECT_TRUE(DwgTapeFiler::skipSerialized(data, skipped, tape.values().size(), form));
        EXPECT_EQ(skipped, data.size());
        DwgTapeFiler back(AcDb::kFileFiler);
        size_t pos = 0;
        ASSERT_TRUE(back.deserialize(data, pos, tape.values().size(), form));
        EXPECT_EQ(pos, data.size());
        Adesk::Int32 i = 0;
        back.readInt32(&i);
        EXPECT_EQ(i, -5);
        std::wstring s;
        back.readString(s);
        EXPECT_EQ(s, L"零件 part");
        AcGePoint3d p;
        back.readPoint3d(&p);
        EXPECT_EQ(p.z, 3.0);
        bool b = false;
        back.readBool(&b);
        EXPECT_TRUE(b);
        char out[3] = {};
        EXPECT_EQ(back.readBytes(out, 3), Acad::eOk);
        EXPECT_EQ(out[2], 3);
        Adesk::Int64 smallest = 0;
        back.readInt64(&smallest);
        EXPECT_EQ(smallest, INT64_MIN);
        Adesk::UInt64 largest = 0;
        back.readUInt64(&largest);
        EXPECT_EQ(largest, UINT64_MAX);
        double zero = 1;
        back.readDouble(&zero);
        EXPECT_TRUE(std::signbit(zero));
        AcGePoint2d q;
        back.readPoint2d(&q);
        EXPECT_EQ(q.x, 0.1);
        EXPECT_EQ(q.y, -1e300);
        EXPECT_EQ(back.filerStatus(), Acad::eOk);
        // A cut tape is refused in either form.
        DwgTapeFiler cut(AcDb::kFileFiler);
        pos = 0;
        EXPECT_FALSE(cut.deserialize(data.substr(0, data.size() - 1), pos, tape.values().size(), form));
    }
}

// A reader that keeps one filer for many objects hands each object only its own values:
// nothing of a longer object read before it shows through.
TEST(DwgTapeFiler, ReplacingValuesLeavesNothingOfThePreviousObject) {
    DwgTapeFiler longer(AcDb::kFileFiler);
    longer.writeString(L"a longer text");
    const char three[] = {7, 8, 9};
    longer.writeBytes(three, 3);
    longer.writePoint3d(AcGePoint3d(1, 2, 3));
    longer.writeInt32(99);
    DwgTapeFiler shorter(AcDb::kFileFiler);
    shorter.writeString(L"x");
    const char one[] = {5};
    shorter.writeBytes(one, 1);
    shorter.writePoint2d(AcGePoint2d(4, 5));
    for (TapeByteForm form : {TapeByteForm::Wide, TapeByteForm::Compact}) {
        std::string data;
        longer.serialize(data, form);
        const size_t shorterAt = data.size();
        shorter.serialize(data, form);
        DwgTapeFiler reader(AcDb::kFileFiler);
        size_t pos = 0;
        ASSERT_TRUE(reader.deserializeReplacing(data, pos, 4, form));
        Adesk::Int32 skipped = 0;
        reader.readInt32(&skipped);  // a read in the middle of the first object's values
        ASSERT_TRUE(reader.deserializeReplacing(data, pos, 3, form));
        EXPECT_EQ(pos, data.size());
        ASSERT_EQ(reader.values().size(), 3u);
        std::wstring text;
        EXPECT_EQ(reader.readString(text), Acad::eOk);  // reading starts again at the first value
        EXPECT_EQ(text, L"x");
        EXPECT_EQ(reader.hostBytesAhead(), 1u);
        char byte[1] = {};
        EXPECT_EQ(reader.readBytes(byte, 1), Acad::eOk);
        EXPECT_EQ(byte[0], 5);
        AcGePoint2d p;
        EXPECT_EQ(reader.readPoint2d(&p), Acad::eOk);
        EXPECT_EQ(p, AcGePoint2d(4, 5));
        EXPECT_EQ(reader.values()[2].reals[2], 0.0);
        Adesk::Int32 past = 0;
        EXPECT_EQ(reader.readInt32(&past), Acad::eEndOfFile);
        // A damaged value ends the replacement with only the values before it.
        std::string cut = data.substr(0, data.size() - 1);
        pos = shorterAt;
        EXPECT_FALSE(reader.deserializeReplacing(cut, pos, 3, form));
        EXPECT_EQ(reader.values().size(), 2u);
    }
}

// A filer reading straight from the bytes answers every read as a filer holding the
// decoded tape does: values, refusals of another type (nothing consumed), bytes ahead,
// values left, positions and the end.
TEST(DwgTapeFiler, ReadingStraightFromBytesAnswersAsTheDecodedTape) {
    DwgTapeFiler tape(AcDb::kFileFiler);
    tape.writeInt16(7);
    tape.writeString(L"图号 A1");
    const char bytes[] = {4, 5};
    tape.writeBytes(bytes, 2);
    tape.writeVector3d(AcGeVector3d(0, 0, 1));
    tape.writeUInt64(42);
    for (TapeByteForm form : {TapeByteForm::Wide, TapeByteForm::Compact}) {
        std::string data = "prefix";
        const size_t at = data.size();
        tape.serialize(data, form);
        DwgTapeFiler decoded(AcDb::kFileFiler), straight(AcDb::kFileFiler);
        size_t pos = at;
        ASSERT_TRUE(decoded.deserialize(data, pos, 5, form));
        straight.readFromBytes(data, at, 5, form);
        for (DwgTapeFiler* filer : {&decoded, &straight}) {
            SCOPED_TRACE(filer == &straight ? "straight" : "decoded");
            EXPECT_EQ(filer->hostValuesLeft(), 5u);
            Adesk::Int16 i = 0;
            EXPECT_EQ(filer->readInt16(&i), Acad::eOk);
            EXPECT_EQ(i, 7);
            Adesk::Int32 wrong = 0;
            EXPECT_EQ(filer->readInt32(&wrong), Acad::eDwgObjectImproperlyRead);
            filer->resetFilerStatus();
            std::wstring text;
            EXPECT_EQ(filer->readString(text), Acad::eOk);
            EXPECT_EQ(text, L"图号 A1");
            EXPECT_EQ(filer->hostBytesAhead(), 2u);
            filer->setPosition(4);
            Adesk::UInt64 last = 0;
            EXPECT_EQ(filer->readUInt64(&last), Acad::eOk);
            EXPECT_EQ(last, 42u);
            EXPECT_TRUE(filer->atEnd());
            EXPECT_EQ(filer->readUInt64(&last), Acad::eEndOfFile);
            filer->rewind();
            filer->setPosition(3);
            AcGeVector3d v;
            EXPECT_EQ(filer->readVector3d(&v), Acad::eOk);
            EXPECT_EQ(v.z, 1.0);
            EXPECT_EQ(filer->hostValuesLeft(), 1u);
        }
    }
}

// Record names read without opening: of records of every table, or the fallback for ids
// of anything else.
TEST_F(DbObjects, RecordNamesWithoutOpening) {
    const AcDbObjectId marker = addMarker(L"m");
    const struct {
        AcDbObjectId id;
        const wchar_t* name;
    } cases[] = {
        {db->layerZero(), L"0"},
        {db->continuousLinetype(), L"Continuous"},
        {db->byLayerLinetype(), L"ByLayer"},
        {marker, L"fallback"},
        {AcDbObjectId::kNull, L"fallback"},
    };
    for (const auto& c : cases) EXPECT_STREQ(hostRecordName(c.id, L"fallback"), c.name);
}

TEST(DbHandle, HexTextBothWays) {
    EXPECT_EQ(AcDbHandle(0x2F).text(), L"2F");
    EXPECT_EQ(AcDbHandle(L"2f").value(), 0x2Fu);
    EXPECT_TRUE(AcDbHandle(L"xyz").isNull());
    EXPECT_TRUE(AcDbHandle(L"").isNull());
}

}  // namespace

namespace {

TEST(HeapOperators, ObjectsMadeWithTheRawAllocatorAreDeletedByTheHost) {
    registerTestMarker();
    // A pseudo-constructor in the platform's shape: raw memory, then construction.
    void* memory = AcHeapOperators::allocRawMem(sizeof(TestMarker));
    auto* made = new (memory) TestMarker();
    made->setLabel(L"raw");
    AcDbDatabase db(true);
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ms->appendAcDbEntity(made), Acad::eOk);
    made->close();
    ms->close();
    // The database deletes it when it goes (through the same allocator).
}

TEST(TapeObjects, AnEntityIsReadFromAnAuthoredTapeAndFailuresPassThrough) {
    registerTestMarker();
    DwgTapeFiler tape(AcDb::kFileFiler);
    hostWriteDefaultEntityFields(&tape);
    tape.writePoint3d(AcGePoint3d(1, 2, 3));
    tape.writeString(L"authored");
    tape.writeInt16(9);
    Acad::ErrorStatus es = Acad::eOk;
    AcDbObject* object = hostObjectFromTape(L"TestMarker", tape, &es);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(es, Acad::eOk);
    auto* marker = TestMarker::cast(object);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->label(), L"authored");
    EXPECT_EQ(marker->number(), 9);
    EXPECT_EQ(marker->colorIndex(), 256);
    delete object;

    tape.failAt(0, Acad::eFilerError);  // the base fields fail
    object = hostObjectFromTape(L"TestMarker", tape, &es);
    EXPECT_EQ(es, Acad::eFilerError);
    delete object;
    EXPECT_EQ(hostObjectFromTape(L"NoSuchClass", tape, &es), nullptr);
    EXPECT_EQ(es, Acad::eNotThatKindOfClass);
}

TEST_F(DbObjects, EntitiesOnLockedLayersAreNotOpenedForWrite) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(acdbOpenObject(layers, db->layerTableId(), AcDb::kForWrite), Acad::eOk);
    auto* locked = new AcDbLayerTableRecord();
    locked->setName(L"locked");
    AcDbObjectId lockedLayer;
    ASSERT_EQ(layers->add(lockedLayer, locked), Acad::eOk);
    locked->close();
    layers->close();

    AcDbUndoController& undo = db->undoController();
    undo.beginStep(L"add");
    const AcDbObjectId id = addMarker(L"m");
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(m->setLayer(lockedLayer), Acad::eOk);
    m->close();
    undo.endStep();
    undo.beginStep(L"move");
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
    m->setPosition(AcGePoint3d(5, 0, 0));
    m->close();
    undo.endStep();

    AcDbLayerTableRecord* layer = nullptr;
    undo.suspend();  // the lock is no step: undo below takes back the move
    ASSERT_EQ(acdbOpenObject(layer, lockedLayer, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(true);
    // While the layer record itself is open for write its entities are still refused.
    EXPECT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOnLockedLayer);
    layer->close();
    undo.resume();

    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk) << "reading is allowed";
    EXPECT_EQ(m->upgradeOpen(), Acad::eOnLockedLayer);
    EXPECT_TRUE(m->isReadEnabled());
    EXPECT_FALSE(m->isWriteEnabled());
    m->close();

    EXPECT_EQ(undo.undo(1), 1) << "undo puts the state back whatever the layer";
    ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(m->position().x, 0.0);
    m->close();

    ASSERT_EQ(acdbOpenObject(layer, lockedLayer, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(false);
    layer->close();
    EXPECT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
    m->close();
}

}  // namespace
