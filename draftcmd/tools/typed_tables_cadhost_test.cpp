// A typed table double-clicked in cadhost, both modules loaded from an install copy as
// the host loads them: the annotation module's double-click hands the table to ZrvXgBg,
// which fills it through a LISP stand-in of the record editor; a second double-click
// changes one value.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/install_copy_fixture.h"

namespace {

class TypedTableCadhost : public InstallCopyTest {};

TEST_F(TypedTableCadhost, DoubleClickingATypedTableChangesItsValues) {
    // The gear-table module's editor would be found before the LISP stand-in.
    std::filesystem::remove(install / "support" / "cogsheet24.arx");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/tools/testdata/typed_table_dblclick.scr"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string data = "(-3 (ZrvYaLiTable_data (1002 . {) (1000 . 名称           内容) (1000 . 压力 1.6MPa) ";
    const size_t filled = run.output.find("(filled ");
    const size_t again = run.output.find("(again ");
    ASSERT_NE(filled, std::string::npos) << run.output;
    ASSERT_NE(again, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(data + "(1000 . 温度 20) (1002 . })))", filled), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(data + "(1000 . 温度 25) (1002 . })))", again), std::string::npos) << run.output;
}

}  // namespace

namespace {

// A table placed from its two drawings is filled, and the function gives LISP nil, not a
// value left over from the commands it ran inside.
TEST_F(TypedTableCadhost, APlacedTableIsFilledAndTheFunctionGivesNil) {
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/tools/testdata/typed_table_place.scr"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(placed nil)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(1000 . 压力 1.6MPa)"), std::string::npos) << run.output;
}

}  // namespace
