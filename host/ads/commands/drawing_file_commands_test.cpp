// DBMOD, FILEOPEN, OPEN, NEW, SAVEAS and QSAVE: changes are counted from the drawing's read or save; in
// single-document mode FILEOPEN and NEW replace the current document's drawing (asking
// about unsaved changes), the modules hear the drawing messages, and DWGPREFIX, DWGNAME
// and DBMOD answer for the new drawing; without SDI a new document opens.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "ads/commands/command_test_fixture.h"
#include "rx/arx_app.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"
#include "win/test_folder.h"

namespace {

// Holds the messages in arrival order. The module's entry point is a plain function with no test
// object to reach, so the list lives outside the fixture and outlasts a test; a test that compares
// it must clear it first.
std::vector<int> drawingMessages;

AcRx::AppRetCode ListeningModule(AcRx::AppMsgCode msg, void* appId) {
    // An ObjectARX module is locked in memory unless it unlocks itself, and the acedArxUnload that
    // ends the test would then be refused.
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    if (msg == AcRx::kLoadDwgMsg || msg == AcRx::kUnloadDwgMsg) drawingMessages.push_back(msg);
    return AcRx::kRetOK;
}

// Writes drawing files through databases of their own, so that the commands under test open files
// the current document has had no part in. An open can change which database the current document
// holds, so the tests take db from curDoc() again before they add lines to an opened drawing.
class DrawingFileCommands : public CommandTest {
public:
    // A drawing file with one line, saved in the stand-in's drawing format.
    std::wstring drawingWithLine(const wchar_t* name, double length) {
        // The true argument builds a default drawing, which gives the new database a model space
        // to open on the next lines.
        AcDbDatabase file(true);
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, file.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0));
        space->appendAcDbEntity(line);
        // Once appended, the line belongs to the database: it is closed here, not deleted. Both
        // objects are closed before saveAs runs.
        line->close();
        space->close();
        const std::wstring path = folder.path(name);
        EXPECT_EQ(file.saveAs(path.c_str(), false), Acad::eOk);
        return path;
    }
    double firstLineLength() {
        // The -1 stays when the space holds no line, and it matches none of the lengths the tests
        // expect (30 and 50).
        double length = -1;
        // Each line visited overwrites the result, so with several lines the last one counts. The
        // tests call this only on drawings with a single line.
        for (AcDbObjectId id : currentSpaceEntities(curDoc()->database()))
            inspect<AcDbLine>(id, [&](AcDbLine* l) { length = l->endPoint().x - l->startPoint().x; });
        return length;
    }
    TestFolder folder;
};

TEST_F(DrawingFileCommands, ExtentsFollowTheModelSpaceEntities) {
    double lo[3], hi[3];
    hostGetVarPoint(L"EXTMIN", lo);
    hostGetVarPoint(L"EXTMAX", hi);
    // An empty range shows as a minimum above the maximum, so code that reads the extents has to
    // test for that before using them.
    EXPECT_GT(lo[0], hi[0]) << "an empty drawing has no extents";
    addLine(-5, 2, 40, 30);
    // Each line supplies some of the bounds: x runs -5..40 and 0..100, y runs 2..30 and -7..0, so
    // the corners become (-5,-7) and (100,30).
    const AcDbObjectId far = addLine(0, 0, 100, -7);
    hostGetVarPoint(L"EXTMIN", lo);
    hostGetVarPoint(L"EXTMAX", hi);
    EXPECT_EQ(AcGePoint3d(lo[0], lo[1], lo[2]), AcGePoint3d(-5, -7, 0));
    EXPECT_EQ(AcGePoint3d(hi[0], hi[1], hi[2]), AcGePoint3d(100, 30, 0));
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, far, AcDb::kForWrite), Acad::eOk);
    line->erase();
    line->close();
    // With the far line erased, the largest x falls from 100 back to 40, the end of the first
    // line: the extents shrink as well as grow.
    hostGetVarPoint(L"EXTMAX", hi);
    EXPECT_EQ(hi[0], 40) << "an erased entity counts no more";
}

TEST_F(DrawingFileCommands, DbmodCountsChangesFromTheLastReadOrSave) {
    EXPECT_EQ(hostGetVarInt(L"DBMOD"), 0) << "a new drawing";
    addLine(0, 0, 10, 0);
    // Only bit 1 is looked at here, so other bits may be set beside it.
    EXPECT_EQ(hostGetVarInt(L"DBMOD") & 1, 1);
    // The save goes through the database and not through a command, and it still has to bring
    // DBMOD back to 0.
    ASSERT_EQ(db->saveAs(folder.path(L"saved.dwg").c_str(), false), Acad::eOk);
    EXPECT_EQ(hostGetVarInt(L"DBMOD"), 0) << "after a save";
    ASSERT_EQ(acedCommandS(RTSTR, L"ZOOM", RTSTR, L"0.9x", RTNONE), RTNORM);
    // The whole value is compared: a zoom sets 16 and must leave bit 1 clear, as no entity changed
    // since the save.
    EXPECT_EQ(hostGetVarInt(L"DBMOD"), 16) << "the view changed";
}

TEST_F(DrawingFileCommands, FileOpenInSingleDocumentModeReplacesTheDrawing) {
    const std::wstring shaft = drawingWithLine(L"shaft.dwg", 30), gear = drawingWithLine(L"gear.dwg", 50);
    ASSERT_TRUE(hostLoadModuleEntry(L"listener.arx", ListeningModule));
    hostSetVarInt(L"SDI", 1);
    // Cleared after the module is loaded, so that only what the first fileopen sends is compared
    // below.
    drawingMessages.clear();
    const int documents = acDocManager->documentCount();

    ASSERT_EQ(acedCommandS(RTSTR, L"fileopen", RTSTR, shaft.c_str(), RTNONE), RTNORM) << "unchanged: no question";
    EXPECT_EQ(acDocManager->documentCount(), documents);
    // The document object is the same one as before; only the drawing inside it is exchanged.
    EXPECT_EQ(curDoc(), doc);
    // The two variables joined give the full path, so DWGPREFIX has to end with its separator.
    EXPECT_EQ(hostGetVarString(L"DWGPREFIX") + hostGetVarString(L"DWGNAME"), shaft);
    EXPECT_EQ(firstLineLength(), 30);
    EXPECT_EQ(hostGetVarInt(L"DBMOD"), 0);
    // The old drawing's unload comes before the new one's load, and each is sent exactly once.
    EXPECT_EQ(drawingMessages, (std::vector<int>{AcRx::kUnloadDwgMsg, AcRx::kLoadDwgMsg}));

    // A changed drawing: "N" leaves the file as it was, "Y" saves it first.
    db = curDoc()->database();
    addLine(0, 0, 1, 1);
    // The added line makes the drawing changed, so the first answer goes to the question and the
    // second to the file name.
    ASSERT_EQ(acedCommandS(RTSTR, L"fileopen", RTSTR, L"N", RTSTR, gear.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(firstLineLength(), 50);
    // gear.dwg was opened a moment ago and is unchanged, so the path is the only answer. Reading
    // shaft.dwg again shows what "N" left in the file.
    ASSERT_EQ(acedCommandS(RTSTR, L"fileopen", RTSTR, shaft.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(currentSpaceEntities(curDoc()->database()).size(), 1u) << "the change was not saved";
    db = curDoc()->database();
    addLine(0, 0, 1, 1);
    ASSERT_EQ(acedCommandS(RTSTR, L"fileopen", RTSTR, L"Y", RTSTR, gear.c_str(), RTNONE), RTNORM);
    ASSERT_EQ(acedCommandS(RTSTR, L"fileopen", RTSTR, shaft.c_str(), RTNONE), RTNORM);
    // One line from drawingWithLine and one from addLine: "Y" wrote both to shaft.dwg before
    // gear.dwg came in.
    EXPECT_EQ(currentSpaceEntities(curDoc()->database()).size(), 2u) << "saved before the open";

    EXPECT_NE(acedCommandS(RTSTR, L"fileopen", RTSTR, folder.path(L"missing.dwg").c_str(), RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"shaft.dwg") << "a missing file leaves the drawing";

    // NEW: the question, then the template; the document stays.
    db = curDoc()->database();
    addLine(5, 5, 6, 6);
    // "N" goes to the question about the added line, the next answer to the template prompt.
    ASSERT_EQ(acedCommandS(RTSTR, L"new", RTSTR, L"N", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(curDoc(), doc);
    EXPECT_TRUE(currentSpaceEntities(curDoc()->database()).empty());
    EXPECT_EQ(hostGetVarInt(L"DBMOD"), 0);
    db = curDoc()->database();
    EXPECT_EQ(acedArxUnload(L"listener.arx"), RTNORM);
}

TEST_F(DrawingFileCommands, FileOpenWithoutSingleDocumentModeOpensANewDocument) {
    const std::wstring shaft = drawingWithLine(L"shaft.dwg", 30);
    hostSetVarInt(L"SDI", 0);
    // This change would raise the question in single-document mode. Here the old document keeps
    // its drawing, so the path alone is enough.
    addLine(0, 0, 1, 1);
    const int documents = acDocManager->documentCount();
    ASSERT_EQ(acedCommandS(RTSTR, L"fileopen", RTSTR, shaft.c_str(), RTNONE), RTNORM) << "no question";
    EXPECT_EQ(acDocManager->documentCount(), documents + 1);
    EXPECT_NE(curDoc(), doc);
    EXPECT_EQ(firstLineLength(), 30);
    // The order matters: curDoc() is still the opened document here. Making doc current first
    // would destroy the fixture's own document.
    acDocManager->destroyDocument(curDoc());
    acDocManager->setCurDocument(doc);
}

TEST_F(DrawingFileCommands, OpenAsksToDiscardChangesAndSaveAsAndQSaveWriteTheDrawing) {
    const std::wstring shaft = drawingWithLine(L"shaft.dwg", 30), gear = drawingWithLine(L"gear.dwg", 50);
    hostSetVarInt(L"SDI", 1);
    ASSERT_EQ(acedCommandS(RTSTR, L"open", RTSTR, shaft.c_str(), RTNONE), RTNORM) << "unchanged: no question";
    EXPECT_EQ(firstLineLength(), 30);

    // A changed drawing: anything but "Y" keeps it; "Y" gives the changes up unsaved.
    db = curDoc()->database();
    addLine(0, 0, 1, 1);
    // The answers mean something else than in FILEOPEN, where "N" goes on without saving and "Y"
    // saves. Here "N" ends the command normally before a file name is asked for, so no path
    // follows.
    ASSERT_EQ(acedCommandS(RTSTR, L"open", RTSTR, L"N", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"shaft.dwg");
    ASSERT_EQ(acedCommandS(RTSTR, L"_.OPEN", RTSTR, L"Y", RTSTR, gear.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"gear.dwg");
    ASSERT_EQ(acedCommandS(RTSTR, L"open", RTSTR, shaft.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(currentSpaceEntities(curDoc()->database()).size(), 1u) << "the change was discarded";

    // SAVEAS with the default format under a new name: the document takes the name.
    db = curDoc()->database();
    addLine(0, 0, 2, 2);
    const std::wstring copy = folder.path(L"copy.dwg");
    // The first answer is the format, the second the name. copy.dwg now holds two lines, the one
    // from shaft.dwg and the one just added.
    ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, copy.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DWGPREFIX") + hostGetVarString(L"DWGNAME"), copy);
    EXPECT_EQ(hostGetVarInt(L"DBMOD"), 0);
    // An existing file is replaced only on "Y".
    addLine(0, 0, 3, 3);
    ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, gear.c_str(), RTSTR, L"N", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"copy.dwg");
    // The same answers with "Y" write three lines over the single line gear.dwg had, and the
    // document moves to that name. copy.dwg keeps its two, since the third was added after it was
    // written.
    ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, gear.c_str(), RTSTR, L"Y", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"gear.dwg");
    // QSAVE writes the drawing to its own file.
    db = curDoc()->database();
    addLine(0, 0, 4, 4);
    ASSERT_EQ(acedCommandS(RTSTR, L"_QSAVE", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"DBMOD"), 0);
    ASSERT_EQ(acedCommandS(RTSTR, L"open", RTSTR, copy.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(currentSpaceEntities(curDoc()->database()).size(), 2u);
    ASSERT_EQ(acedCommandS(RTSTR, L"open", RTSTR, gear.c_str(), RTNONE), RTNORM);
    // The original line plus those to (2,2), (3,3) and (4,4); the last one reached the file
    // through QSAVE alone.
    EXPECT_EQ(currentSpaceEntities(curDoc()->database()).size(), 4u);
    // DXF by name: the file is a DXF file that opens again.
    const std::wstring dxf = folder.path(L"gear.dxf");
    ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, dxf.c_str(), RTNONE), RTNORM);
    std::string bytes;
    winReadFileBytes(dxf, bytes);
    // rfind with position 0 looks only at the start of the text, so this tests that the file
    // begins with a DXF section.
    EXPECT_EQ(bytes.rfind("  0\nSECTION", 0), 0u) << bytes.substr(0, 40);
    // Another drawing is opened in between, so the four lines counted below must come from reading
    // the DXF file.
    ASSERT_EQ(acedCommandS(RTSTR, L"open", RTSTR, shaft.c_str(), RTNONE), RTNORM);
    ASSERT_EQ(acedCommandS(RTSTR, L"open", RTSTR, dxf.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(currentSpaceEntities(curDoc()->database()).size(), 4u);
    db = curDoc()->database();
}

// SAVEAS, QSAVE and -WBLOCK that cannot write the file (a full disk, a read-only file) say
// which file and why, and leave it as it was.
TEST_F(DrawingFileCommands, SavesThatCannotWriteTheFileSayWhy) {
    FullDiskFolder disk;
    const std::string full = disk.native() + "/full.dwg", locked = folder.native() + "/locked.dwg";
    // Both files get their content before the mode is changed and the disk is filled; afterwards
    // these writes could not succeed.
    for (const std::string& file : {full, locked}) std::ofstream(file) << "old";
    ::chmod(locked.c_str(), 0444);
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    // The system's reason depends on how the folder imitates a full disk, so the expected text
    // follows the way it used.
    const std::wstring fullReason = disk.way() == std::string("a full tmpfs") ? L"No space left on device" : L"File too large";
    db = curDoc()->database();
    addLine(0, 0, 5, 5);
    struct Case {
        std::string file;
        std::wstring reason;
    };
    for (const Case& c : {Case{full, fullReason}, Case{locked, L"Permission denied (the file is read-only)"}}) {
        const std::wstring path = winUtf8ToWide(c.file);
        SCOPED_TRACE(c.file);
        const std::wstring saveAs = L"Cannot save " + path + L": " + c.reason + L".";
        // The file exists already, so "Y" is needed to get past the replace question to the write
        // that fails.
        EXPECT_NE(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, path.c_str(), RTSTR, L"Y", RTNONE), RTNORM);
        EXPECT_NE(transcript().find(saveAs), std::wstring::npos) << winWideToUtf8(transcript());
        EXPECT_NE(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"DXF", RTSTR, path.c_str(), RTSTR, L"Y", RTNONE), RTNORM);
        EXPECT_NE(transcript().find(L"Cannot save " + path + L": " + c.reason + L"."), std::wstring::npos);
        // -WBLOCK takes its answers in another order: the path, the replace question, then "*" for
        // the whole drawing. Its message says "write" where SAVEAS says "save".
        EXPECT_NE(acedCommandS(RTSTR, L"-WBLOCK", RTSTR, path.c_str(), RTSTR, L"Y", RTSTR, L"*", RTNONE), RTNORM);
        EXPECT_NE(transcript().find(L"Cannot write " + path + L": " + c.reason + L"."), std::wstring::npos)
            << winWideToUtf8(transcript());
        // After three failed writes the old content is still there, so a save must not empty the
        // target before the new data is known to fit.
        EXPECT_EQ(bytesOf(c.file), "old");
    }
}

}  // namespace
