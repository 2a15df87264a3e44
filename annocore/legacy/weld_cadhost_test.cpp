// Drawings of older weld symbols of all three formats through cadhost with the module
// loaded as the host loads it: counting and LIST, grip drags and a rotation saved and
// read back, a drawing saved again holding the records it was read with, and everything
// exploded into plain entities that python3-ezdxf reads where the symbols drew them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/legacy/legacy_test_support.h"
#include "db/files/drawing_file.h"
#include "db/testing/python_check.h"

namespace {

using legacytest::ExpectInkKept;
using legacytest::PointOf;
using legacytest::ReadSavedDrawing;

std::string Fixture(const char* name) { return legacytest::FixtureDrawingPath(name); }

// The entity without what a display refreshes: the widths string and the width factor.
FixtureEntity WithoutDrawCaches(FixtureEntity entity) {
    entity.values.erase(entity.values.begin() + 7);
    entity.values.pop_back();
    entity.dxfName.clear();
    return entity;
}

// The symbol of the class whose first point (base or joint) is `first`.
const FixtureEntity* Find(const FixtureDrawing& drawing, const wchar_t* className, const AcGePoint3d& first) {
    for (const FixtureEntity& e : drawing.entities)
        if (e.className == className && e.values.size() > 1 && PointOf(e.values[1]) == first) return &e;
    return nullptr;
}

using OlderWeldCadhost = InstallCopyTest;

TEST_F(OlderWeldCadhost, CountsListsAndSavesTheSymbolsAsDxfEntitiesOfTheirClasses) {
    const std::string dxf = File("look.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/weld_look.scr"),
                                              {"--open", Fixture("welds.dwg"), "--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<welds 5 3 2>"), std::string::npos) << run.output;
    size_t listed = 0;
    for (size_t at = run.output.find("\n\n                  ZrvHanJieV3"); at != std::string::npos;
         at = run.output.find("\n\n                  ZrvHanJieV3", at + 1))
        ++listed;
    EXPECT_EQ(listed, 5u) << run.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/legacy/weld_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output, "entities: ZrvHanJie=2 ZrvHanJieV2=3 ZrvHanJieV3=5\naudit: clean\n");
}

TEST_F(OlderWeldCadhost, GripDragsAndARotationAreSavedInTheRecords) {
    const std::string saved = File("w.dwg");
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/weld_edit.scr"),
                                              {"--open", Fixture("welds.dwg"), "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    const FixtureDrawing drawing = ReadSavedDrawing(saved);

    const FixtureEntity* third = Find(drawing, L"AcDbHanJieV3", AcGePoint3d(100, 60, 0));
    ASSERT_NE(third, nullptr) << "the base dragged up by 10";
    EXPECT_TRUE(PointOf(third->values[2]) == AcGePoint3d(90, 45, 0)) << "the leader made straight";
    EXPECT_TRUE(PointOf(third->values[4]) == AcGePoint3d(105.25, 60, 0)) << "the direction point moved with the base";

    const FixtureEntity* first = Find(drawing, L"AcDbHanJie", AcGePoint3d(100, 150, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->values[8].integer, 2) << "turned up by its direction grip";

    const std::pair<AcGePoint3d, int> turned[] = {{{200, 350, 0}, 2}, {{200, 150, 0}, 3}, {{200, 250, 0}, 1}};
    for (const auto& [joint, direction] : turned) {
        const FixtureEntity* second = Find(drawing, L"AcDbHanJieV2", joint);
        ASSERT_NE(second, nullptr) << joint.x << "," << joint.y;
        EXPECT_EQ(second->values[8].integer, direction) << joint.x << "," << joint.y;
    }
}

// Each quarter turn steps the direction on (1, 2, 3, 4, 1) from where the display left
// the symbol after the turn before.
TEST_F(OlderWeldCadhost, QuarterTurnsOneAfterAnotherStepTheDirectionEachTime) {
    const std::string saved = File("turned.dwg");
    const CadhostOutcome run = runCadhostWith(install,
                                              "(command \"_.ROTATE\" (ssget \"X\" '((0 . \"ZrvHanJieV2\"))) \"\" "
                                              "'(200 250) 90)\n"
                                              "ROTATE P \"\" 200,250 90\n",
                                              {"--open", Fixture("welds.dwg"), "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    const FixtureDrawing drawing = ReadSavedDrawing(saved);
    // Half a turn about (200, 250) from (300, 250) direction 1, (100, 250) 2, (200, 250) 4.
    const std::pair<AcGePoint3d, int> turned[] = {{{100, 250, 0}, 3}, {{300, 250, 0}, 4}, {{200, 250, 0}, 2}};
    for (const auto& [joint, direction] : turned) {
        const FixtureEntity* second = Find(drawing, L"AcDbHanJieV2", joint);
        ASSERT_NE(second, nullptr) << joint.x << "," << joint.y;
        EXPECT_EQ(second->values[8].integer, direction) << joint.x << "," << joint.y;
    }
}

TEST_F(OlderWeldCadhost, ADrawingSavedAgainHoldsTheRecordsItWasReadWith) {
    const std::string again = File("again.dwg");
    const CadhostOutcome run = runCadhostWith(install, "", {"--open", Fixture("welds.dwg"), "--save", again});
    ASSERT_EQ(run.status, 0) << run.output;
    FixtureDrawing expected;
    for (const char* part : {"hanjie_v3_welds", "hanjie_v2_welds", "hanjie_welds"})
        for (const FixtureEntity& e : legacytest::LoadFixture(part).entities) expected.entities.push_back(e);
    const FixtureDrawing saved = ReadSavedDrawing(again);
    ASSERT_EQ(saved.entities.size(), expected.entities.size());
    for (size_t i = 0; i < saved.entities.size(); ++i)
        EXPECT_EQ(legacytest::TextOf(WithoutDrawCaches(saved.entities[i])),
                  legacytest::TextOf(WithoutDrawCaches(expected.entities[i])))
            << i;
}

TEST_F(OlderWeldCadhost, ExplodedSymbolsCoverTheirPictureWithPlainEntities) {
    const std::string before = File("before.png"), after = File("w.png"), dxf = File("w.dxf");
    const CadhostOutcome drawn = runCadhostWith(install, "", {"--open", Fixture("welds.dwg"), "--png", before});
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/explode_welds.scr"),
                                              {"--open", Fixture("welds.dwg"), "--save", dxf, "--png", after});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<welds left 0>"), std::string::npos) << run.output;
    ASSERT_NO_FATAL_FAILURE(ExpectInkKept(before, after));

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/legacy/weld_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    for (const char* expected : {
             "ARC=17 CIRCLE=4 LINE=",
             "SOLID=8 TEXT=16\n",
             "LINE 300.000,250.000 310.500,250.000 5\n",  // a bare row: 3 h long
             "LINE 300.000,50.000 300.000,58.000 5\n",    // a third-format line up: 2 h + 1
             "LINE 400.000,42.000 400.000,50.000 5\n",    // and one down, drawn from its lower end
             "CIRCLE 298.250,54.000 1.750 1\n",           // the centred spot weld, on the line's left
             "audit: clean",
         })
        EXPECT_NE(read.output.find(expected), std::string::npos) << expected << "\n" << read.output;
}

}  // namespace
