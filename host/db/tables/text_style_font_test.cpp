// The TrueType font of a text style: set and read back, carried by a drawing file, and absent
// from a style that names none.
#include <gtest/gtest.h>

#include "db/db.h"
#include "win/test_folder.h"

namespace {

// Checks that a text style keeps its TrueType font in memory and through a saved and reread
// drawing. AddStyle makes a named style, and StyleNamed finds it by name in either database, as an
// id of one database does not name an object of the other. The test sets the font on one style,
// compares it in both drawings, then asks a style without a font for its own.
AcDbObjectId AddStyle(AcDbDatabase& db, const wchar_t* name) {
    AcDbTextStyleTable* table = nullptr;
    db.getTextStyleTable(table, AcDb::kForWrite);
    auto* style = new AcDbTextStyleTableRecord;
    style->setName(name);
    AcDbObjectId id;
    table->add(id, style);
    style->close();
    table->close();
    return id;
}

// The status of getAt is not looked at: a missing name comes back as a null id, and the caller's
// ASSERT on opening it fails.
AcDbObjectId StyleNamed(AcDbDatabase& db, const wchar_t* name) {
    AcDbTextStyleTable* table = nullptr;
    db.getTextStyleTable(table, AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return id;
}

TEST(TextStyleFont, TravelsWithTheStyleThroughADrawingFile) {
    AcDbDatabase db(true);
    const AcDbObjectId styleId = AddStyle(db, L"仿宋");
    const AcDbObjectId bare = AddStyle(db, L"shx");
    AcDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(style->setFont(L"仿宋", true, false, 134, 49), Acad::eOk);
    // Ends the open for write, without which the later open for read would be refused.
    style->close();

    TestFolder folder;
    const std::wstring file = folder.path(L"text_style_font.dwg");
    ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);
    // Built without the default contents, as readDwgFile fills the database itself.
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(file.c_str()), Acad::eOk);
    for (AcDbDatabase* d : {&db, &read}) {
        ASSERT_EQ(acdbOpenObject(style, StyleNamed(*d, L"仿宋"), AcDb::kForRead), Acad::eOk);
        ACHAR* typeface = nullptr;
        // Both start as the opposite of what is expected, so the checks pass only if font really
        // sets them.
        bool bold = false, italic = true;
        int charset = 0, pitch = 0;
        ASSERT_EQ(style->font(typeface, bold, italic, charset, pitch), Acad::eOk);
        style->close();
        EXPECT_EQ(std::wstring(typeface), L"仿宋");
        EXPECT_TRUE(bold);
        EXPECT_FALSE(italic);
        EXPECT_EQ(charset, 134);
        EXPECT_EQ(pitch, 49);
        // The string was allocated for the caller, who frees it.
        acutDelString(typeface);
    }
    ASSERT_EQ(acdbOpenObject(style, bare, AcDb::kForRead), Acad::eOk);
    ACHAR* typeface = nullptr;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    EXPECT_EQ(style->font(typeface, bold, italic, charset, pitch), Acad::eKeyNotFound);
    EXPECT_EQ(typeface, nullptr);
    style->close();
}

}  // namespace
