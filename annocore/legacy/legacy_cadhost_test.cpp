// Drawings of older rows and balloons through cadhost with the module loaded as the host
// loads it: counting them, C:TestRead on a row, LIST on a first-format balloon, EXPLODE
// refused for it and done for second-format balloons (whose pieces cover the same
// picture), the conversion and its undo, the saved DXF read back by python3-ezdxf, and a
// drawing saved again holding
// the records it was read with (but for what its draw measured) or, for a record its class
// cannot read, as a proxy of what the file held.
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
using legacytest::InkOf;

std::string Fixture(const char* name) { return legacytest::FixtureDrawingPath(name); }

// The entity without the values a draw refreshes: measured widths and offsets, the width
// factor and the grip points the balloon draw writes.
FixtureEntity WithoutDrawCaches(FixtureEntity entity) {
    // The entity came in by value, so editing through this reference leaves the caller's record as
    // it was.
    std::vector<TapeValue>& v = entity.values;
    if (entity.className == L"AcDbMXBLineV2") {
        // Value 7 is the column count n. The measured block is bounded from both ends, 12 + n
        // values before it and 12 + 4n after it, so its own length need not be known. For n = 2
        // the first 14 and the last 20 values stay and whatever lies between is removed.
        const size_t n = static_cast<size_t>(v[7].integer);
        const size_t measuresFrom = 12 + n, styleFrom = v.size() - 12 - 4 * n;
        v.erase(v.begin() + static_cast<long>(measuresFrom), v.begin() + static_cast<long>(styleFrom));
    } else if (entity.className == L"AcDbDoRevV2") {
        const size_t n = static_cast<size_t>(v[16].integer);
        // Balloon values are set to zero in place rather than erased, so the positions used by the
        // next loop still hold. For three entries that loop clears values 33 to 38.
        for (size_t i : {size_t{8}, size_t{10}, size_t{19}}) v[i].reals[0] = v[i].reals[1] = v[i].reals[2] = 0;
        for (size_t i = 33; i < 33 + 2 * n; ++i) v[i].reals[0] = 0;
    }
    // The DXF name is cleared on both sides of a comparison, so a difference in it alone does not
    // count.
    entity.dxfName.clear();
    return entity;
}

using LegacyCadhost = InstallCopyTest;

TEST_F(LegacyCadhost, LookingAtOlderRowsAndBalloons) {
    const std::string dxf = File("look.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/look.scr"),
                                              {"--open", Fixture("legacy.dwg"), "--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    // Each text stands for one step of the script. The Chinese line is the refusal, telling the
    // user that this is a custom entity with an explode command of its own, and the host's count
    // of one entity not exploded has to follow from it.
    for (const char* expected : {"<second-format rows 2>", "[ParamData 0]=序号", "[ParamData 5]=45.000000",
                                 "[ListValue 0]=12", "[ListValue 1]=M10#<+0.1#/-0.2#>", "\n\t1\tA\n\t2\tB",
                                 "该实体为ZRV自定义实体，请使用'ZRV实体炸开'命令!", "1 was not able to be exploded.",
                                 "<first-format balloons 3>"})
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/legacy/legacy_dxf_check.py"), {dxf});
    // The skip comes after the checks on the host's output, so those still run on a machine
    // without ezdxf.
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The counts add up to 8 balloons, 3 + 5, and 5 rows, 3 + 2. The conversion test opens the
    // same drawing and expects these 13 entities again.
    EXPECT_EQ(read.output,
              "classes: ZrvDoRev ZrvMXBLine ZrvMXBLineV2 zrvDoRevV2\n"
              "entities: ZrvDoRev=3 ZrvMXBLine=3 ZrvMXBLineV2=2 zrvDoRevV2=5\n"
              "audit: clean\n");
}

TEST_F(LegacyCadhost, ExplodedSecondFormatBalloonsCoverTheirPicture) {
    // The same fixture is opened twice, once just drawn and once exploded and then drawn, so the
    // two images can be compared.
    const std::string before = File("before.png"), after = File("after.png"), dxf = File("exploded.dxf");
    const CadhostOutcome drawn = runCadhostWith(install, "", {"--open", Fixture("dorev_v2_balloons.dwg"), "--png", before});
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/explode_all.scr"),
                                              {"--open", Fixture("dorev_v2_balloons.dwg"), "--png", after, "--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<balloons left 0>"), std::string::npos) << run.output;
    // A fatal failure inside the helper returns from the helper alone; the wrapper makes it end
    // this test too.
    ASSERT_NO_FATAL_FAILURE(ExpectInkKept(before, after));

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/legacy/legacy_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    // The class list is empty because plain entities replace the balloons, so the file needs no
    // custom class any more.
    EXPECT_EQ(read.output,
              "classes: \n"
              "entities: ARC=8 CIRCLE=2 HATCH=3 LINE=11 TEXT=7\n"
              "audit: clean\n");
}

TEST_F(LegacyCadhost, ConversionReplacesTheOlderEntitiesInOneUndoStep) {
    const std::string dxf = File("converted.dxf"), png = File("converted.png");
    const CadhostOutcome run = runCadhostWith(install, SourceText("annocore/legacy/testdata/convert.scr"),
                                              {"--open", Fixture("legacy.dwg"), "--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    // The message reports 8 balloons and 5 rows converted, which matches the 13 new entities. A
    // single undo has to bring all 13 back and leave none of the new ones; a conversion split over
    // several undo steps would show a mixture here.
    for (const char* expected : {"转换序号标注8处，明细表5行", "<old 0 new 13>", "<after undo: old 13 new 0>"})
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    EXPECT_GT(InkOf(png), 1000);

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/legacy/legacy_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    // The saved file holds the converted entities although the script also tests the undo, so the
    // script has to end in the converted state. No older class may remain in the class list.
    EXPECT_EQ(read.output,
              "classes: CZRVDimEntity\n"
              "entities: CZRVDimEntity:_ZRV_REG_DOREV=8 CZRVDimEntity:_ZRV_REG_TABLEROW=5 POINT=2\n"
              "audit: clean\n");
}

TEST_F(LegacyCadhost, ARecordOfAWrongTypeLeavesTheEntityAProxyAndTheDrawingOpen) {
    // The first row's column count filed as an Int32 where its class reads an Int16.
    FixtureDrawing spoilt = legacytest::LoadFixture("mxbline_v2_rows");
    // The stored number is untouched and only its type tag changes, so reading fails on the type
    // and not on an odd count.
    spoilt.entities[0].values[7].type = TapeValueType::Int32;
    const std::string bad = File("bad.dwg"), again = File("again.dwg");
    {
        // The database lives in its own block and is gone before the host process opens the file.
        AcDbDatabase db(true, true);
        std::string problem, bytes;
        ASSERT_TRUE(addFixtureToDatabase(spoilt, &db, problem)) << problem;
        ASSERT_EQ(hostWriteDrawing(&db, bytes), Acad::eOk);
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // when the host starts.
        std::ofstream(bad, std::ios::binary) << bytes;
    }
    const CadhostOutcome run =
        runCadhostWith(install, "(princ (strcat \"\\n<rows \" (itoa (sslength (ssget \"X\"))) \">\"))\n",
                       {"--open", bad, "--save", again});
    ASSERT_EQ(run.status, 0) << run.output;
    // Both rows must still be selectable: the spoilt record neither stops the drawing from opening
    // nor drops out of it.
    EXPECT_NE(run.output.find("<rows 2>"), std::string::npos) << run.output;
    const FixtureDrawing saved = legacytest::ReadSavedDrawing(again);
    ASSERT_FALSE(saved.entities.empty());
    // The draw values are not stripped here. The class never took the record over, so nothing
    // refreshed it and even the wrong type tag has to come back.
    EXPECT_EQ(legacytest::TextOf(saved.entities[0]), legacytest::TextOf(spoilt.entities[0]))
        << "kept as the file held it";
}

TEST_F(LegacyCadhost, ADrawingSavedAgainHoldsTheRecordsItWasReadWith) {
    for (const char* name : {"mxbline_v2_rows", "dorev_v2_balloons"}) {
        const std::string again = File("again.dwg");
        // The script is empty, so opening and saving are the whole operation. Measured values may
        // still change because the host draws the entities, which is why both sides are stripped
        // below.
        const CadhostOutcome run =
            runCadhostWith(install, "", {"--open", Fixture((std::string(name) + ".dwg").c_str()), "--save", again});
        ASSERT_EQ(run.status, 0) << run.output;
        FixtureDrawing expected = legacytest::LoadFixture(name);
        FixtureDrawing saved = legacytest::ReadSavedDrawing(again);
        // The sizes must agree before the loop indexes both lists with one counter.
        ASSERT_EQ(saved.entities.size(), expected.entities.size());
        for (size_t i = 0; i < saved.entities.size(); ++i)
            EXPECT_EQ(legacytest::TextOf(WithoutDrawCaches(saved.entities[i])),
                      legacytest::TextOf(WithoutDrawCaches(expected.entities[i])))
                << name << " " << i;
    }
}

}  // namespace
