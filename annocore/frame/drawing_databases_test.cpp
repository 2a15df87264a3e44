// Drawing databases by file name: open documents are shared, files are read into new
// databases, unreadable files are reported; file names and handle texts.
#include "annocore/frame/drawing_databases.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "ed/doc_services.h"
#include "win/test_folder.h"

namespace {

// Checks the two ways OpenDrawingDatabase can answer, a new database or that of an open document,
// and feeds the results to GetDatabaseFileName to show that the name leads back to the same file.
// The failure tests preset the output arguments to wrong values, so a pass proves that the
// functions wrote them.
class DrawingDatabasesTest : public AnnoLibraryTest {};

TEST_F(DrawingDatabasesTest, FilesAreReadIntoNewDatabases) {
    TestFolder folder;
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    // The same drawing goes through both formats, as OpenDrawingDatabase takes either by path
    // alone.
    for (const wchar_t* name : {L"part.dwg", L"part.dxf"}) {
        std::wstring path = folder.path(name);
        if (std::wstring(name).ends_with(L".dxf")) {
            ASSERT_EQ(db()->dxfOut(path.c_str()), Acad::eOk);
        } else {
            ASSERT_EQ(db()->saveAs(path.c_str()), Acad::eOk);
        }
        int isOpenDocument = -1;
        AcDbDatabase* read = OpenDrawingDatabase(path.c_str(), isOpenDocument);
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(isOpenDocument, 0);
        EXPECT_NE(read, db());
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, read->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        // The one line added above is all that model space holds, so a count of 1 shows that the
        // contents arrived.
        EXPECT_EQ(space->hostEntityIds().size(), 1u) << name;
        space->close();
        CString fileName;
        EXPECT_EQ(GetDatabaseFileName(read, fileName), 0);
        EXPECT_EQ(fileName.CompareNoCase(path.c_str()), 0);
        // The flag was 0, so this database belongs to the test.
        delete read;
    }
}

TEST_F(DrawingDatabasesTest, AnOpenDocumentsDatabaseIsShared) {
    AcApDocument* second = acDocManager->createDocument(L"/drawings/Sheet2.dwg");
    int isOpenDocument = 0;
    // The path differs from the document's name only in case, and must still find it rather than
    // try the disk.
    EXPECT_EQ(OpenDrawingDatabase(L"/DRAWINGS/sheet2.DWG", isOpenDocument), second->database());
    EXPECT_EQ(isOpenDocument, 1);
    // A database without a file name of its own is named by its document.
    CString fileName;
    EXPECT_EQ(GetDatabaseFileName(second->database(), fileName), 0);
    EXPECT_EQ(fileName, L"/drawings/Sheet2.dwg");
}

TEST_F(DrawingDatabasesTest, AFileThatCannotBeReadIsReported) {
    // Starts at 1 so that the 0 below shows the flag is reset even when the read fails.
    int isOpenDocument = 1;
    EXPECT_EQ(OpenDrawingDatabase(L"/no/such/file.dwg", isOpenDocument), nullptr);
    EXPECT_EQ(isOpenDocument, 0);
    EXPECT_NE(transcript().find(L"读错误"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"/no/such/file.dwg"), std::wstring::npos);
    EXPECT_EQ(hostDocumentLockCount(acDocManager->curDocument()), 0) << "the document is unlocked again";
}

TEST_F(DrawingDatabasesTest, DatabaseFileNameFailures) {
    CString fileName = L"old";
    EXPECT_EQ(GetDatabaseFileName(nullptr, fileName), 3);
    EXPECT_TRUE(fileName.IsEmpty());
    // This database was neither read from a file nor belongs to a document, so both sources of a
    // name fail.
    AcDbDatabase side(true, true);
    fileName = L"old";
    EXPECT_NE(GetDatabaseFileName(&side, fileName), 0);
    EXPECT_TRUE(fileName.IsEmpty());
}

TEST_F(DrawingDatabasesTest, HandleTextsAreUpperCaseHexWithoutLeadingZeros) {
    AcDbObjectId id = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    CString text = GetHandleString(id);
    ASSERT_FALSE(text.IsEmpty());
    // A leading zero would break comparisons with handles written elsewhere as text.
    EXPECT_NE(text[0], L'0');
    EXPECT_EQ(text.SpanIncluding(L"0123456789ABCDEF"), text);
    EXPECT_EQ(std::stoull(std::wstring(text.GetString()), nullptr, 16), id.handle().value());
}

}  // namespace
