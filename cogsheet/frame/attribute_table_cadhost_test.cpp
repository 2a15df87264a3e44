// InsertAttTable in cadhost, loaded from an install copy: the attribute table follows the
// mouse and lands where the left button clicks, with its value from the settings
// section; Escape erases the second one; a settings path climbing out of the install
// folder inserts nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/install_copy_fixture.h"
#include "db/db.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/entities.h"
#include "win/file_system.h"

namespace {

class AttributeTableCadhost : public InstallCopyTest {
protected:
    // A drawing of a frame line and the attribute definition MODULE.
    void WriteTableDrawing(const std::filesystem::path& path) const {
        auto drawing = std::make_unique<AcDbDatabase>(true, true);
        AcDbBlockTable* table = nullptr;
        drawing->getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        table->getAt(L"*Model_Space", space, AcDb::kForWrite);
        table->close();
        for (AcDbEntity* entity : {static_cast<AcDbEntity*>(new AcDbLine(AcGePoint3d(-40, 0, 0), AcGePoint3d(0, 0, 0))),
                                   static_cast<AcDbEntity*>(new AcDbAttributeDefinition(AcGePoint3d(-30, 2, 0), L"", L"MODULE", L"m"))}) {
            space->appendAcDbEntity(entity);
            entity->close();
        }
        space->close();
        drawing->saveAs(winPathFromNative(path.string()).c_str());
    }
};

TEST_F(AttributeTableCadhost, DraggedToTheClickAndErasedByEscape) {
    WriteTableDrawing(install / "base" / "att_table.dwg");
    std::ofstream(install / "UserDef" / "UserData" / "att_table.cfg") << "[Gear]\r\nMODULE=2.5\r\n";
    const CadhostOutcome run = runCadhostWith(install, SourceText("cogsheet/frame/testdata/attribute_table.scr"));
    EXPECT_NE(run.output.find("(PLACED (100.0 50.0 0.0) \"2.5\")"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(ERASED T)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("驱动实体没有得到!"), std::string::npos) << run.output;
}

}  // namespace
