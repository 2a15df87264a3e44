// The simple balloon command through cadhost on a copy of the install folder: the panel
// set to a row of three, one leader and balloon point, the saved drawing read back by
// python3-ezdxf (three numbered lines and their notches, the leader and the dot, every
// piece marked and linked); the panel's picture; the style handed to LISP.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

namespace fs = std::filesystem;

// Runs cadhost on a copied install folder and judges the drawing it saved by what a Python script
// prints about it. The parser turns that printout into one record for each piece, with its handle
// and its links by application name. The test then compares handles between the records to show
// that the pieces point at each other. The copied folder holds the DXF, so it has to stay until
// the script has read it.
struct Piece {
    std::string type, handle, text, mech, contents;
    std::map<std::string, std::string> links;
};

// A piece is a line of six fields parted by '|': type, handle, text, mark, links, contents. The
// links are "application=handle" pairs parted by ';'. "LINE|2F||m|EP_DIM=2F|" gives handle 2F, no
// text, one link and empty contents; std::getline yields nothing after the last '|', so that empty
// field is added by hand.
std::vector<Piece> Pieces(const std::string& output) {
    std::vector<Piece> pieces;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
        if (line.back() == '|') fields.emplace_back();
        // Lines with another count of fields are taken as ordinary script output and passed over.
        if (fields.size() != 6) continue;
        Piece piece{fields[0], fields[1], fields[2], fields[3], fields[5], {}};
        std::istringstream links(fields[4]);
        for (std::string link; std::getline(links, link, ';');) {
            const size_t equals = link.find('=');
            if (equals != std::string::npos) piece.links[link.substr(0, equals)] = link.substr(equals + 1);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

TEST(SimpleBalloonCadhost, PanelRowOfThreePlacedWithItsLinksAndReadByEzdxf) {
    const fs::path install = copyInstallFolder();
    const std::string dxf = (install / "balloons.dxf").string();
    const std::string panel = std::string(std::getenv("SUITE_BINARY_DIR")) + "/simple_balloon_panel.png";
    // A picture left from an earlier run would satisfy the check at the end, so it goes first.
    fs::remove(panel);
    std::string script = SourceText("partlist/balloons/testdata/simple_balloons.scr");
    script.replace(script.find("@PANEL@"), 7, panel);
    const CadhostOutcome run = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/balloons/simple_balloon_dxf_check.py"), {dxf});
    // Removed before the skip and the assert below, since either one leaves the test at once.
    fs::remove_all(install);
    if (read.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(read.code, 0) << read.output;

    const std::vector<Piece> pieces = Pieces(read.output);
    std::vector<std::string> numbers;
    int lines = 0, inserts = 0;
    const Piece* leader = nullptr;
    for (const Piece& p : pieces) {
        EXPECT_EQ(p.mech, "zrv_zrvhzyx:3.5,0.5,7,0.5") << "the same four lengths on every piece";
        if (p.type == "TEXT") numbers.push_back(p.text);
        if (p.type == "LINE") ++lines;
        if (p.type == "INSERT") {
            ++inserts;
            EXPECT_EQ(p.contents, "LWPOLYLINE") << "the dot";
            EXPECT_EQ(p.links.at("EP_DIM5"), p.handle);
        }
        // The leader is known by its link to itself: its EP_DIM handle is its own.
        if (p.links.count("EP_DIM") && p.links.at("EP_DIM") == p.handle) leader = &p;
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"})) << read.output;
    EXPECT_EQ(lines, 8) << "the leader, three lines, two notches of two lines\n" << read.output;
    EXPECT_EQ(inserts, 1) << read.output;
    ASSERT_NE(leader, nullptr) << read.output;
    // Each number's text links its line, the leader and the dot.
    for (const Piece& p : pieces) {
        if (p.type != "TEXT") continue;
        EXPECT_EQ(p.links.at("EP_DIM"), leader->handle);
        EXPECT_EQ(p.links.at("EP_DIM2"), p.handle);
        EXPECT_TRUE(p.links.count("EP_DIM1") && p.links.count("EP_DIM5")) << read.output;
    }
    EXPECT_TRUE(fs::exists(panel)) << run.output;
    const size_t style = run.output.find("<style>");
    // The search for the list starts at this mark, so the same text printed earlier cannot match.
    ASSERT_NE(style, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(1 3 \"Standard\" 1)", style), std::string::npos) << run.output;
}

}  // namespace
