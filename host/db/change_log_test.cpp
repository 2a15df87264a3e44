// The database's change log: what it logs (writes closed, undo), what it leaves out
// (reads), and when a reader's position stops being valid (a drawing read, another
// database).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/test_marker_entity.h"
#include "db/undo/undo_controller.h"

namespace {

class ChangeLog : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestMarker();
        db = new AcDbDatabase(true);
    }
    void TearDown() override { delete db; }

    AcDbObjectId addMarker(const wchar_t* label) {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* m = new TestMarker();
        m->setLabel(label);
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, m), Acad::eOk);
        m->close();
        ms->close();
        return id;
    }

    std::vector<AcDbObjectId> since(uint64_t position) {
        std::vector<AcDbObjectId> changed;
        EXPECT_TRUE(db->hostChangesSince(position, changed));
        return changed;
    }

    AcDbDatabase* db = nullptr;
};

TEST_F(ChangeLog, LogsWritesAndUndoButNotReads) {
    const AcDbObjectId a = addMarker(L"a");
    const AcDbObjectId b = addMarker(L"b");
    uint64_t position = db->hostChangeLogEnd();
    EXPECT_TRUE(since(position).empty());

    // A read open logs nothing; a write open logs its entry once when it closes.
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, a, AcDb::kForRead), Acad::eOk);
    m->close();
    EXPECT_TRUE(since(position).empty());
    ASSERT_EQ(acdbOpenObject(m, b, AcDb::kForWrite), Acad::eOk);
    m->setLabel(L"b2");
    EXPECT_TRUE(since(position).empty()) << "nothing before the close";
    m->close();
    ASSERT_EQ(acdbOpenObject(m, b, AcDb::kForWrite), Acad::eOk);
    m->close();
    EXPECT_EQ(since(position), std::vector<AcDbObjectId>{b}) << "two closes in a row log once";

    // An erase, and the undo that puts it back, log the entry.
    position = db->hostChangeLogEnd();
    db->undoController().beginStep();
    ASSERT_EQ(acdbOpenObject(m, a, AcDb::kForWrite), Acad::eOk);
    m->erase();
    m->close();
    db->undoController().endStep();
    EXPECT_EQ(since(position), std::vector<AcDbObjectId>{a});
    position = db->hostChangeLogEnd();
    db->undoController().undo(1);
    EXPECT_FALSE(a.isErased());
    EXPECT_EQ(since(position), std::vector<AcDbObjectId>{a});
}

// The state stamp beside the log: new with every change (a write closed, an erase), kept
// by reads and by a write open gone back to read unchanged, put back by an undo with the
// state it restores; an undone creation gets a new one.
TEST_F(ChangeLog, StateStampsFollowTheStateAnUndoPutsBack) {
    const AcDbObjectId a = addMarker(L"a");
    const AcDbObjectId b = addMarker(L"b");
    auto stampOf = [](AcDbObjectId id) {
        AcDbObject* o = nullptr;
        EXPECT_EQ(acdbOpenObject(o, id, AcDb::kForRead, true), Acad::eOk);
        const uint64_t stamp = o ? o->hostStateStamp() : 0;
        if (o) o->close();
        return stamp;
    };
    auto labelOf = [](AcDbObjectId id) {
        TestMarker* m = nullptr;
        EXPECT_EQ(acdbOpenObject(m, id, AcDb::kForRead, true), Acad::eOk);
        const std::wstring label = m ? m->label() : L"";
        if (m) m->close();
        return label;
    };
    auto relabel = [](AcDbObjectId id, const wchar_t* label) {
        TestMarker* m = nullptr;
        ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
        m->setLabel(label);
        m->close();
    };
    const uint64_t start = stampOf(a);
    EXPECT_NE(start, stampOf(b)) << "no two objects share a stamp";
    EXPECT_EQ(stampOf(a), start) << "a read keeps it";
    TestMarker* m = nullptr;
    ASSERT_EQ(acdbOpenObject(m, a, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(m->upgradeOpen(), Acad::eOk);
    ASSERT_EQ(m->downgradeOpen(), Acad::eOk);
    m->close();
    EXPECT_EQ(stampOf(a), start) << "a write open gone back to read unchanged keeps it";

    // Two changes in one step, an erase in the next.
    db->undoController().beginStep();
    relabel(a, L"a2");
    const uint64_t once = stampOf(a);
    EXPECT_NE(once, start);
    relabel(a, L"a3");
    const uint64_t twice = stampOf(a);
    EXPECT_NE(twice, once);
    db->undoController().endStep();
    db->undoController().beginStep();
    ASSERT_EQ(acdbOpenObject(m, a, AcDb::kForWrite), Acad::eOk);
    m->erase();
    m->close();
    db->undoController().endStep();
    EXPECT_NE(stampOf(a), twice);

    // Each undo puts back the stamp of the state it restores.
    db->undoController().undo(1);
    EXPECT_FALSE(a.isErased());
    EXPECT_EQ(labelOf(a), L"a3");
    EXPECT_EQ(stampOf(a), twice);
    db->undoController().undo(1);
    EXPECT_EQ(labelOf(a), L"a");
    EXPECT_EQ(stampOf(a), start);

    // A change after the undo is a state never seen: a stamp never given.
    relabel(a, L"a2");
    EXPECT_NE(stampOf(a), start);
    EXPECT_NE(stampOf(a), once);
    EXPECT_NE(stampOf(a), twice);

    // An undone creation erases the new entity: a new stamp.
    db->undoController().beginStep();
    const AcDbObjectId c = addMarker(L"c");
    db->undoController().endStep();
    const uint64_t made = stampOf(c);
    db->undoController().undo(1);
    EXPECT_TRUE(c.isErased());
    EXPECT_NE(stampOf(c), made);
}

TEST_F(ChangeLog, PositionsOfAClearedOrAnotherDatabaseAreRefused) {
    addMarker(L"a");
    const uint64_t position = db->hostChangeLogEnd();
    std::vector<AcDbObjectId> changed;
    EXPECT_FALSE(db->hostChangesSince(position + 1, changed)) << "beyond the end";

    AcDbDatabase other(true);
    EXPECT_FALSE(other.hostChangesSince(position, changed));
    EXPECT_FALSE(db->hostChangesSince(other.hostChangeLogEnd(), changed));

    // Reading a drawing into the database (which starts from hostClear) logs nothing, so
    // a reader's position must not stay valid across it.
    db->hostClear();
    db->hostBuildDefaultDrawing();
    EXPECT_FALSE(db->hostChangesSince(position, changed));
    EXPECT_TRUE(db->hostChangesSince(db->hostChangeLogEnd(), changed));
}

// A log grown long lets its older half go: a reader that read it lately keeps its place
// and is told every change since, one far behind is refused (and reads the drawing whole).
TEST_F(ChangeLog, ALongLogKeepsTheReadersThatReadItLately) {
    const AcDbObjectId a = addMarker(L"a");
    const AcDbObjectId b = addMarker(L"b");
    auto touch = [](AcDbObjectId id) {
        TestMarker* m = nullptr;
        ASSERT_EQ(acdbOpenObject(m, id, AcDb::kForWrite), Acad::eOk);
        m->close();
    };
    const uint64_t farBehind = db->hostChangeLogEnd();
    uint64_t lately = farBehind;
    std::vector<AcDbObjectId> changed;
    // Well past the length at which the log lets go, the reader reading every 1000 changes.
    for (int i = 0; i < 200000; ++i) {
        if (i % 1000 == 0) {
            ASSERT_TRUE(db->hostChangesSince(lately, changed)) << "after " << i << " changes";
            ASSERT_EQ(changed.size(), i == 0 ? 0u : 1000u);
            lately = db->hostChangeLogEnd();
        }
        touch(i % 2 ? a : b);
    }
    ASSERT_TRUE(db->hostChangesSince(lately, changed));
    EXPECT_EQ(changed.size(), 1000u);
    EXPECT_EQ(changed.back(), a);
    EXPECT_FALSE(db->hostChangesSince(farBehind, changed));
}

TEST_F(ChangeLog, ADrawingReadLeavesNothingLogged) {
    for (int i = 0; i < 3; ++i) addMarker(L"m");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "change_log_test";
    std::filesystem::create_directories(folder);
    const std::wstring file = (folder / "read.dwg").wstring();
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(file.c_str()), Acad::eOk);
    // The log starts after the read: no position before its end is valid.
    std::vector<AcDbObjectId> changed;
    const uint64_t end = read.hostChangeLogEnd();
    EXPECT_TRUE(read.hostChangesSince(end, changed));
    EXPECT_FALSE(read.hostChangesSince(end - 1, changed));
    std::filesystem::remove_all(folder);
}

}  // namespace
