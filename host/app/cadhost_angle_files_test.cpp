// Angles in drawing files: an entity list may give any finite angle (1e308 radians), and
// every kind that stores angles writes it into a DXF file as a number of degrees the file
// can hold, so that the drawing opens again whole and with the same directions;
// the same holds for a drawing saved in the stand-in's own file first.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/cadhost_capture.h"
#include "win/test_folder.h"

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// Entities of each kind that stores angles, every angle group at 1e308 or -1e308 radians.
const char* const kMakeScript = R"(
(entmake '((0 . "TEXT") (10 0.0 0.0 0.0) (40 . 2.5) (1 . "abc") (50 . 1e308) (51 . 1e308)))
(entmake '((0 . "ARC") (10 0.0 0.0 0.0) (40 . 2.5) (50 . 1e308) (51 . -1e308)))
(entmake '((0 . "BLOCK") (2 . "B") (70 . 0) (10 0.0 0.0 0.0)))
(entmake '((0 . "LINE") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))
(entmake '((0 . "ENDBLK")))
(entmake '((0 . "INSERT") (2 . "B") (10 0.0 0.0 0.0) (50 . 1e308)))
(entmake '((0 . "POINT") (10 0.0 0.0 0.0) (50 . -1e308)))
(entmake '((0 . "MTEXT") (10 0.0 0.0 0.0) (40 . 2.5) (1 . "abc") (50 . 1e308)))
(entmake '((0 . "DIMENSION") (100 . "AcDbEntity") (100 . "AcDbDimension") (10 10.0 5.0 0.0) (11 5.0 5.0 0.0) (70 . 32) (1 . "") (53 . 1e308) (100 . "AcDbAlignedDimension") (13 0.0 0.0 0.0) (14 10.0 0.0 0.0) (50 . 1e308) (100 . "AcDbRotatedDimension")))
(if (/= (sslength (ssget "X")) 6) (undefined-function-the-kinds-were-not-all-made))
)";

// Prints "<kind code angle>" for every angle group of the entities in the drawing.
const char* const kReadScript = R"(
(setq e (entnext))
(while e
  (foreach g (entget e)
    (if (member (car g) '(50 51 53))
      (princ (strcat "\n<" (cdr (assoc 0 (entget e))) " " (itoa (car g)) " " (rtos (cdr g) 2 12) ">"))))
  (setq e (entnext e)))
)";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CadhostAngleFiles, HugeAnglesOfEveryKindComeBackFromADxfFileWithinTheirTurn) {
    TestFolder folder;
    const std::string make = folder.native() + "/make.scr", read = folder.native() + "/read.scr";
    std::ofstream(make) << kMakeScript;
    std::ofstream(read) << kReadScript;
    for (const bool throughDrawingFile : {false, true}) {
        SCOPED_TRACE(throughDrawingFile ? "through the own drawing file" : "saved as DXF at once");
        const std::string dxf = folder.native() + "/angles.dxf";
        if (throughDrawingFile) {
            const std::string dwg = folder.native() + "/angles.dwg";
            const CadhostRun made = runCadhost({"--script", make, "--save", dwg});
            ASSERT_EQ(made.status, 0) << made.output << made.errors;
            ASSERT_EQ(runCadhost({"--open", dwg, "--save", dxf}).status, 0);
        } else {
            const CadhostRun made = runCadhost({"--script", make, "--save", dxf});
            ASSERT_EQ(made.status, 0) << made.output << made.errors;
        }
        const std::string file = bytesOf(dxf);
        EXPECT_FALSE(std::regex_search(file, std::regex("\n *-?(inf|nan)", std::regex::icase)));

        const CadhostRun opened = runCadhost({"--open", dxf, "--script", read});
        ASSERT_EQ(opened.status, 0) << opened.output << opened.errors;
        EXPECT_EQ((opened.output + opened.errors).find("could not be read"), std::string::npos) << opened.errors;
        const std::regex shown("<([A-Z]+) (\\d+) ([-0-9.eE+]+)>");
        std::vector<std::string> seen;
        for (auto it = std::sregex_iterator(opened.output.begin(), opened.output.end(), shown);
             it != std::sregex_iterator(); ++it) {
            const std::string kind = (*it)[1], code = (*it)[2];
            const double angle = std::stod((*it)[3]);
            seen.push_back(kind + " " + code);
            // The angle is the one given, reduced to its turn: the direction it is drawn in.
            const double given = (kind == "ARC" && code == "51") || kind == "POINT" ? -1e308 : 1e308;
            const double turn = std::atan2(std::sin(given), std::cos(given));
            EXPECT_LE(std::fabs(angle), kTwoPi) << kind << " " << code;
            EXPECT_NEAR(std::remainder(angle - turn, kTwoPi), 0.0, 1e-9) << kind << " " << code << " " << angle;
        }
        const std::vector<std::string> expected = {"TEXT 50", "TEXT 51", "ARC 50", "ARC 51", "INSERT 50", "POINT 50",
                                                   "MTEXT 50", "DIMENSION 53", "DIMENSION 50"};
        for (const std::string& group : expected)
            EXPECT_NE(std::find(seen.begin(), seen.end(), group), seen.end()) << group << "\n" << opened.output;
    }
}

}  // namespace
