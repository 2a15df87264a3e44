// AcDbMLeader: its text and leader line, what it explodes into, and its DXF groups read
// back by the host and by a DXF reader no one here wrote (python3-ezdxf).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "db/db.h"
#include "db/db_stub.h"
#include "db/dims/dims.h"
#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "db/testing/python_check.h"
#include "rx/rx_class.h"

using namespace entitytest;

namespace {

// Drives a multileader through its public calls, then through what it turns into: exploded pieces,
// files the host reads back, and a DXF file parsed by a Python script. Each test starts from
// makeLeader, so the coordinates expected below all derive from that one small drawing. The helper
// returns a raw pointer: the first test keeps it out of the database and deletes it, the others
// hand it to appendAndClose and never delete it.
class MLeaderTest : public Drawing {
protected:
    // Arrow tip (0,0), a bend at (10,10), landing (20,10), text at (22,12).
    AcDbMLeader* makeLeader(const wchar_t* contents = L"{\\fSimSun|b0;\\C1;焊缝}\\PA") {
        auto* leader = new AcDbMLeader();
        auto* text = new AcDbMText();
        text->setContents(contents);
        text->setTextHeight(3.5);
        text->setLocation(AcGePoint3d(22, 12, 0));
        EXPECT_EQ(leader->setMText(text), Acad::eOk);
        // setMText takes the values and not the object, so the text still belongs to this
        // function.
        delete text;
        int line = -1;
        // The index starts at -1 so that the check for 0 proves the call wrote it.
        EXPECT_EQ(leader->addLeaderLine(AcGePoint3d(0, 0, 0), line), Acad::eOk);
        EXPECT_EQ(line, 0);
        EXPECT_EQ(leader->addLastVertex(0, AcGePoint3d(10, 10, 0)), Acad::eOk);
        // Comes after the text because the landing is held relative to the text location: (20,10)
        // - (22,12) = (-2,-2).
        EXPECT_EQ(leader->setLandingPoint(AcGePoint3d(20, 10, 0)), Acad::eOk);
        // The text lies right of the landing, so the dogleg runs in +X and ends at (22,10), below
        // the text's location.
        leader->setDoglegLength(2.0);
        return leader;
    }
};

TEST_F(MLeaderTest, TextCopyVerticesAndLandingFollowTheText) {
    AcDbMLeader* leader = makeLeader();
    int second = -1;
    EXPECT_EQ(leader->addLeaderLine(AcGePoint3d(5, 5, 0), second), Acad::eNotApplicable);
    int count = 0;
    ASSERT_EQ(leader->numVertices(0, count), Acad::eOk);
    EXPECT_EQ(count, 2);
    AcGePoint3d p;
    EXPECT_EQ(leader->getVertex(0, 1, p), Acad::eOk);
    EXPECT_EQ(p, AcGePoint3d(10, 10, 0));
    // With two vertices the valid indices are 0 and 1, so an index equal to the count is already
    // refused.
    EXPECT_EQ(leader->getVertex(0, 2, p), Acad::eInvalidIndex);  // a walk over the vertices stops here
    EXPECT_EQ(leader->getVertex(1, 0, p), Acad::eInvalidIndex);

    // The text is a copy: changing it changes nothing until it is set back.
    AcDbMText* text = leader->mtext();
    ASSERT_NE(text, nullptr);
    // The plain form drops the font and colour codes and turns \P into a line break. The buffer is
    // the caller's to free.
    ACHAR* plain = text->text();
    EXPECT_EQ(std::wstring(plain), L"焊缝\r\nA");
    text->setContents(plain);
    free(plain);
    // Each mtext call makes a new copy; the temporary unique_ptr deletes this one at the end of
    // the statement. The old formatted contents prove that editing the first copy did not reach
    // the leader.
    EXPECT_EQ(std::unique_ptr<AcDbMText>(leader->mtext())->contentsString(), L"{\\fSimSun|b0;\\C1;焊缝}\\PA");
    ASSERT_EQ(leader->setMText(text), Acad::eOk);
    delete text;
    std::unique_ptr<AcDbMText> back(leader->mtext());
    EXPECT_EQ(back->contentsString(), L"焊缝\r\nA");
    EXPECT_DOUBLE_EQ(back->textHeight(), 3.5);
    EXPECT_EQ(back->location(), AcGePoint3d(22, 12, 0));

    // Moving the text carries the landing; the line's vertices stay.
    ASSERT_EQ(leader->setTextLocation(AcGePoint3d(32, 22, 0)), Acad::eOk);
    // The text moved by (10,10), so the landing goes from (20,10) to (30,20) and the offset of
    // (-2,-2) is unchanged.
    EXPECT_EQ(leader->landingPoint(), AcGePoint3d(30, 20, 0));
    leader->getVertex(0, 1, p);
    EXPECT_EQ(p, AcGePoint3d(10, 10, 0));
    EXPECT_EQ(leader->setVertex(0, 1, AcGePoint3d(12, 12, 0)), Acad::eOk);
    leader->getVertex(0, 1, p);
    EXPECT_EQ(p, AcGePoint3d(12, 12, 0));
    EXPECT_EQ(leader->setMText(nullptr), Acad::eNullObjectPointer);
    // The leader was never appended to a database, so the test has to delete it.
    delete leader;

    AcDbMLeader empty;
    EXPECT_EQ(empty.mtext(), nullptr);
    EXPECT_EQ(empty.numVertices(0, count), Acad::eInvalidIndex);
}

TEST_F(MLeaderTest, ExplodesIntoItsTextLinesAndArrowhead) {
    AcDbMLeader* leader = makeLeader();
    // A colour set explicitly on the leader shows whether each piece takes over its properties.
    leader->setColorIndex(3);
    appendAndClose(leader);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(leader->explode(pieces), Acad::eOk);
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
    int texts = 0, others = 0;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        EXPECT_EQ(piece->colorIndex(), 3);
        // Pieces are sorted by class. Lines are kept in the order they come out, because the
        // comparison at the end checks order as well as coordinates.
        if (auto* line = AcDbLine::cast(piece)) lines.emplace_back(line->startPoint(), line->endPoint());
        else if (auto* text = AcDbMText::cast(piece)) {
            ++texts;
            EXPECT_EQ(text->location(), AcGePoint3d(22, 12, 0));
            EXPECT_EQ(text->contentsString(), L"{\\fSimSun|b0;\\C1;焊缝}\\PA");
        } else ++others;
        // The exploded pieces are not in a database, so the caller deletes them.
        delete piece;
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(others, 1);  // the filled arrowhead
    using Seg = std::pair<AcGePoint3d, AcGePoint3d>;
    // Two segments for the line, (0,0) to the bend and the bend to the landing, then the dogleg of
    // length 2 from (20,10) to (22,10).
    EXPECT_EQ(lines, (std::vector<Seg>{{{0, 0, 0}, {10, 10, 0}}, {{10, 10, 0}, {20, 10, 0}}, {{20, 10, 0}, {22, 10, 0}}}));
}

// Through a DXF file and through a drawing file: the text, the line and the landing.
TEST_F(MLeaderTest, ComesBackFromTheHostsOwnFiles) {
    appendAndClose(makeLeader());
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mleader_files_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const bool dxf : {true, false}) {
        SCOPED_TRACE(dxf ? "DXF" : "drawing file");
        const std::wstring file = (dir / (dxf ? "mleader.dxf" : "mleader.dwg")).wstring();
        ASSERT_EQ(dxf ? db->dxfOut(file.c_str()) : db->saveAs(file.c_str()), Acad::eOk);
        // Reading into a second database makes sure the values checked below come from the file
        // and not from objects in db.
        AcDbDatabase other(false, true);
        ASSERT_EQ(dxf ? other.dxfIn(file.c_str()) : other.readDwgFile(file.c_str()), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, other.modelSpaceId(), AcDb::kForRead), Acad::eOk);
        const std::vector<AcDbObjectId> ids = space->hostEntityIds();
        space->close();
        // Stops here unless exactly one entity came back, since ids[0] is used next.
        ASSERT_EQ(ids.size(), 1u);
        AcDbMLeader* leader = nullptr;
        ASSERT_EQ(acdbOpenObject(leader, ids[0], AcDb::kForRead), Acad::eOk);
        std::unique_ptr<AcDbMText> text(leader->mtext());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->contentsString(), L"{\\fSimSun|b0;\\C1;焊缝}\\PA");
        EXPECT_DOUBLE_EQ(text->textHeight(), 3.5);
        EXPECT_EQ(text->location(), AcGePoint3d(22, 12, 0));
        int count = 0;
        leader->numVertices(0, count);
        EXPECT_EQ(count, 2);
        AcGePoint3d p;
        leader->getVertex(0, 1, p);
        EXPECT_EQ(p, AcGePoint3d(10, 10, 0));
        EXPECT_EQ(leader->landingPoint(), AcGePoint3d(20, 10, 0));
        EXPECT_DOUBLE_EQ(leader->doglegLength(), 2.0);
        // The leader belongs to the other database, so it is closed and not deleted, before that
        // database goes out of scope.
        leader->close();
    }
    std::filesystem::remove_all(dir);
}

TEST_F(MLeaderTest, AnotherReaderFindsItsTextAndLeaderLine) {
    const std::filesystem::path script = std::filesystem::path(SUITE_SOURCE_DIR_VALUE) / "host" / "db" / "dims" / "mleader_check.py";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    appendAndClose(makeLeader());
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mleader_ezdxf_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "mleader.dxf";
    ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk);
    const PythonCheckRun run = runPythonCheck(script.string(), {file.string()});
    // Removed before the results are looked at, because the skip and the assertion below both
    // leave the test early.
    std::filesystem::remove_all(dir);
    // Has to come before the exit code check, so that a machine without ezdxf skips the test and
    // does not fail it.
    if (run.ezdxfMissing()) GTEST_SKIP() << run.output;
    ASSERT_EQ(run.code, 0) << run.output;
    // Only a substring is searched for, so the script may print more. The contents must arrive
    // with their formatting codes intact.
    EXPECT_NE(run.output.find("text: {\\fSimSun|b0;\\C1;焊缝}\\PA at (22, 12)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("line: (0, 0) (10, 10) landing (20, 10)"), std::string::npos) << run.output;
}

}  // namespace
