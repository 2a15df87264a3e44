// The list of rows the undo-step cases do not drive names rows of the table as they stand.
#include "draftcmd/frame/undo_steps_rows_not_driven.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "draftcmd/frame/draftcmd_lisp_table.h"

namespace {

TEST(DraftRowsNotDriven, EachNamesItsRowOnceWithAReason) {
    std::set<int> seen;
    for (const DraftRowNotDriven& row : kDraftRowsNotDriven) {
        ASSERT_GE(row.code, 1) << row.name;
        ASSERT_LE(row.code, kDraftLispFunctionCount) << row.name;
        EXPECT_EQ(std::string(kDraftLispFunctionTable[row.code].name), row.name) << row.code;
        EXPECT_TRUE(seen.insert(row.code).second) << row.code << " listed twice";
        EXPECT_GT(std::string(row.reason).size(), 10u) << row.name;
    }
}

}  // namespace
