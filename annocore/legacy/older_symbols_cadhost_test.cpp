// Drawings of older tolerance frames, datum symbols and roughness symbols through cadhost
// with the module loaded as the host loads it: saved again, each record comes back in the
// form its class keeps; rotated, scaled, mirrored and grip-dragged, the saved records hold
// the edits; exploded, python3-ezdxf finds the entities of each symbol and the picture
// keeps its ink.
#include <gtest/gtest.h>

#include <numbers>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/legacy/legacy_test_support.h"
#include "db/testing/python_check.h"

namespace {

std::string Fixture(const std::string& name) { return legacytest::FixtureDrawingPath((name + ".dwg").c_str()); }

AcGePoint3d PointOf(const FixtureEntity& entity, size_t index) { return legacytest::PointOf(entity.values.at(index)); }

const char* const kDrawings[] = {"xingwei_frames", "jizhun_datums", "cucao_symbols"};

using OlderSymbolsCadhost = InstallCopyTest;

TEST_F(OlderSymbolsCadhost, SavedAgainEachRecordComesBackInTheFormItsClassKeeps) {
    for (const std::string name : kDrawings) {
        const std::string again = File("again.dwg");
        const CadhostOutcome run = runCadhostWith(install, "", {"--open", Fixture(name), "--save", again});
        ASSERT_EQ(run.status, 0) << run.output;
        const FixtureDrawing expected = legacytest::LoadFixture(name);
        const FixtureDrawing saved = legacytest::ReadSavedDrawing(again);
        ASSERT_EQ(saved.entities.size(), expected.entities.size()) << name;
        for (size_t i = 0; i < saved.entities.size(); ++i) {
            const FixtureEntity& was = expected.entities[i];
            const FixtureEntity& is = saved.entities[i];
            // The second formats of the tolerance frame and the datum symbol always write the
            // marker: their older records come back with it, the rest as they were read.
            const bool gainsMarker = (was.className == L"AcDbXingWeiV2" && was.values.size() == 21) ||
                                     (was.className == L"AcDbJiZhunV2" && was.values.size() == 15);
            if (!gainsMarker) {
                EXPECT_EQ(legacytest::TextOf(is), legacytest::TextOf(was)) << name << " " << i;
                continue;
            }
            EXPECT_EQ(is.values.size(), was.values.size() + (was.className == L"AcDbXingWeiV2" ? 4 : 5)) << name << i;
            EXPECT_EQ(is.values.at(was.className == L"AcDbXingWeiV2" ? 17 : 7).integer, 20031) << name << " " << i;
        }
    }
}

TEST_F(OlderSymbolsCadhost, EditedSymbolsAreSavedWithTheirEdits) {
    const std::string frames = File("frames.dwg"), datums = File("datums.dwg"), symbols = File("symbols.dwg");
    const CadhostOutcome framesRun = runCadhostWith(install, SourceText("annocore/legacy/testdata/xingwei_edits.scr"),
                                                    {"--open", Fixture("xingwei_frames"), "--save", frames});
    ASSERT_EQ(framesRun.status, 0) << framesRun.output;
    EXPECT_NE(framesRun.output.find("形位公差符号的基点和中点不能位于同一点!"), std::string::npos) << framesRun.output;
    const FixtureDrawing f = legacytest::ReadSavedDrawing(frames);
    ASSERT_EQ(f.entities.size(), 4u);
    // Scaled by 2 about the origin: points and the widths the next draw measured.
    EXPECT_TRUE(PointOf(f.entities[0], 2).isEqualTo(AcGePoint3d(40, 20, 0)));
    EXPECT_EQ(f.entities[0].values[7].text.substr(0, 19), L"10.000000,26.100000");
    // The refused base drag left the base; the middle point slid up the first leg.
    EXPECT_TRUE(PointOf(f.entities[1], 2).isEqualTo(AcGePoint3d(80, 15, 0)));
    EXPECT_TRUE(PointOf(f.entities[1], 3).isEqualTo(AcGePoint3d(115, 15, 0)));
    // Rotated by 90 degrees about its base, the older record stays older: the middle point
    // now left of the base, the frame right of it.
    EXPECT_EQ(f.entities[2].values.size(), 21u);
    EXPECT_TRUE(PointOf(f.entities[2], 3).isEqualTo(AcGePoint3d(95, 105, 0)));
    EXPECT_EQ(f.entities[2].values[11].integer, 3);
    // Mirrored about the y axis (a copy made, the source erased), with the marker still.
    EXPECT_EQ(f.entities[3].values.size(), 25u);
    EXPECT_TRUE(PointOf(f.entities[3], 2).isEqualTo(AcGePoint3d(-10, 125, 0)));
    EXPECT_EQ(f.entities[3].values[11].integer, 2);

    const CadhostOutcome datumsRun = runCadhostWith(install, SourceText("annocore/legacy/testdata/jizhun_edits.scr"),
                                                    {"--open", Fixture("jizhun_datums"), "--save", datums});
    ASSERT_EQ(datumsRun.status, 0) << datumsRun.output;
    const FixtureDrawing d = legacytest::ReadSavedDrawing(datums);
    ASSERT_EQ(d.entities.size(), 6u);
    // The bend past the foot undone, then the frame point dragged along the leader.
    EXPECT_TRUE(PointOf(d.entities[1], 1).isEqualTo(AcGePoint3d(44, 0, 0)));
    EXPECT_TRUE(PointOf(d.entities[1], 2).isEqualTo(AcGePoint3d(40, 0, 0)));
    // Scaled by 2: sizes and measures doubled.
    EXPECT_DOUBLE_EQ(d.entities[2].values[16].reals[0], 32);
    // Rotated: the feature line square to the leader again, the record still unmarked.
    EXPECT_NEAR(d.entities[4].values[6].reals[0], std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(d.entities[4].values.size(), 15u);

    const CadhostOutcome symbolsRun = runCadhostWith(install, SourceText("annocore/legacy/testdata/cucao_edits.scr"),
                                                     {"--open", Fixture("cucao_symbols"), "--save", symbols});
    ASSERT_EQ(symbolsRun.status, 0) << symbolsRun.output;
    const FixtureDrawing r = legacytest::ReadSavedDrawing(symbols);
    ASSERT_EQ(r.entities.size(), 4u);
    EXPECT_TRUE(PointOf(r.entities[0], 1).isEqualTo(AcGePoint3d(5, 0, 0))) << "the tip slid to the cursor's x";
    EXPECT_EQ(r.entities[1].values[20].text, L"0.000000,0.000000,21.000000,0.000000,0.000000,0.000000 2.000000");
    EXPECT_DOUBLE_EQ(r.entities[1].values[11].reals[0], 15) << "sizes stay at scale 1";
    // The mirrored symbol (now the last) keeps its rotation of 30 degrees and side 1.
    EXPECT_NEAR(r.entities[3].values[10].reals[0], std::numbers::pi / 6, 1e-12);
    EXPECT_EQ(r.entities[3].values[4].integer, 1);
}

TEST_F(OlderSymbolsCadhost, ExplodedSymbolsKeepTheirPicture) {
    // The pieces of each symbol, the last in the drawing first: the frames' records from
    // the older first-format one back; the datums' from the first format's shape 4 (7,
    // filled) and shape 1 (5) to the second format's shape 4 (8, open arrowhead), shape 2
    // (5, filled) and shape 1 (5); the roughness symbols' from F 2 back.
    struct Case {
        const char* drawing;
        const char* pieces;
        const char* entities;
    };
    const Case cases[] = {
        {"xingwei_frames", "<pieces 19 18 28 10>", "entities: ARC=2 CIRCLE=5 LINE=53 SOLID=3 TEXT=12\n"},
        {"jizhun_datums", "<pieces 7 5 6 8 5 5>", "entities: CIRCLE=6 LINE=18 SOLID=4 TEXT=8\n"},
        {"cucao_symbols", "<pieces 6 4 8 10>", "entities: CIRCLE=2 LINE=18 TEXT=8\n"},
    };
    for (const Case& c : cases) {
        const std::string before = File("before.png"), after = File("after.png"), dxf = File("exploded.dxf");
        const CadhostOutcome drawn = runCadhostWith(install, "", {"--open", Fixture(c.drawing), "--png", before});
        ASSERT_EQ(drawn.status, 0) << drawn.output;
        const CadhostOutcome run =
            runCadhostWith(install, SourceText("annocore/legacy/testdata/explode_symbols.scr"),
                           {"--open", Fixture(c.drawing), "--png", after, "--save", dxf});
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("<left 0>"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.pieces), std::string::npos) << c.pieces << "\n" << run.output;
        ASSERT_NO_FATAL_FAILURE(legacytest::ExpectInkKept(before, after, std::string(c.drawing) + ": "));

        const PythonCheckRun read = runPythonCheck(SourceFile("annocore/legacy/legacy_dxf_check.py"), {dxf});
        if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
        EXPECT_EQ(read.output, std::string("classes: \n") + c.entities + "audit: clean\n") << c.drawing;
    }
}

}  // namespace
