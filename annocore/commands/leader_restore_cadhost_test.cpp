// The leader restore through cadhost: a leader with several bends keeps one, at the
// midpoint of its arrow and knee points; other entities of the selection, and a leader on
// a locked layer, are untouched.
#include <gtest/gtest.h>

#include <fstream>

#include "annocore/frame/annocore_module_fixture.h"

namespace {

class LeaderRestoreCadhost : public InstallCopyTest {};

TEST_F(LeaderRestoreCadhost, OneBendIsLeftAtTheMidpoint) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary) << "[YinXian]\r\nDim1=M10\r\n";
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/commands/testdata/leader_restore.scr"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(bent 3)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(held locked 2)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(restored ((20.0 10.0 0.0)) T 2)"), std::string::npos)
        << "the leader on the locked layer keeps its two bends\n" << run.output;
}

}  // namespace
