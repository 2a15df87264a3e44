// The dimension lineweights of a DXF file's header ($DIMLWD, $DIMLWE) are the drawing's
// DIMLWD and DIMLWE once cadhost opens it: a dimension drawn then takes them, and they go
// back into the files the drawing is saved to (DXF and the stand-in's drawing file), as a
// script last set them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "app/cadhost_capture.h"
#include "db/db.h"
#include "db/db_stub.h"
#include "db/dims/dimension.h"
#include "db/entities/entities.h"
#include "db/files/dxf_file.h"
#include "win/test_folder.h"

namespace {

std::string writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A DXF file of another writer: its header holds the two lineweights (values padded as
// such writers pad them), a line on layer 0.
std::string dxfWithHeader(const std::string& dimlwd, const std::string& dimlwe) {
    return "  0\nSECTION\n  2\nHEADER\n  9\n$DIMLWD\n 70\n" + dimlwd + "\n  9\n$DIMLWE\n 70\n" + dimlwe +
           "\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
           "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n25\n 21\n0\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
}

// The value of a header variable of a DXF text, as written ("" when it is not there).
std::string headerValue(const std::string& dxf, const std::string& name) {
    std::smatch m;
    const std::regex group("\n  9\n\\" + name + "\n *70\n *(-?\\d+)\n");
    return std::regex_search(dxf, m, group) ? m[1].str() : "";
}

// The lineweights of the lines in the blocks of a DXF file's dimensions: the dimension
// lines' (horizontal) and the extension lines' (vertical).
std::map<std::string, std::set<int>> dimensionLineweights(const std::string& dxf) {
    std::map<std::string, std::set<int>> found;
    AcDbDatabase db(false);
    EXPECT_EQ(hostReadDxfText(&db, dxf), Acad::eOk);
    const auto* space = AcDbBlockTableRecord::cast(db.modelSpaceId().stub()->object());
    for (const AcDbObjectId& id : space->hostEntityIds()) {
        const auto* dimension = AcDbDimension::cast(id.stub()->object());
        const auto* block =
            dimension ? AcDbBlockTableRecord::cast(dimension->dimBlockId().stub()->object()) : nullptr;
        for (const AcDbObjectId& piece : block ? block->hostEntityIds() : std::vector<AcDbObjectId>{})
            if (const auto* line = AcDbLine::cast(piece.stub()->object())) {
                const bool extension = std::fabs(line->startPoint().x - line->endPoint().x) < 1e-9;
                found[extension ? "extension" : "dimension"].insert(line->lineWeight());
            }
    }
    return found;
}

const char* const kDrawAndSay =
    "(princ (strcat \"\\nDIMLWD \" (itoa (getvar \"DIMLWD\")) \" DIMLWE \" (itoa (getvar \"DIMLWE\"))))\n"
    "(command \"_.DIMLINEAR\" '(0.0 0.0) '(25.0 0.0) '(12.0 10.0))\n";

TEST(CadhostDimensionLineweights, AFilesHeaderValuesAreTheDrawingsAndGoBackIntoItsFiles) {
    TestFolder folder;
    const std::string in = writeFile(folder.native() + "/in.dxf", dxfWithHeader("    35", "    50"));
    const std::string script = writeFile(folder.native() + "/draw.scr", kDrawAndSay);
    const std::string out = folder.native() + "/out.dxf", middle = folder.native() + "/middle.dwg";

    const CadhostRun opened = runCadhost({"--open", in, "--script", script, "--save", out});
    ASSERT_EQ(opened.status, 0) << opened.output << opened.errors;
    EXPECT_NE(opened.output.find("DIMLWD 35 DIMLWE 50"), std::string::npos) << opened.output;
    const std::string saved = bytesOf(out);
    EXPECT_EQ(headerValue(saved, "$DIMLWD"), "35");
    EXPECT_EQ(headerValue(saved, "$DIMLWE"), "50");
    const auto weights = dimensionLineweights(saved);
    EXPECT_EQ(weights.at("dimension"), std::set<int>{AcDb::kLnWt035});
    EXPECT_EQ(weights.at("extension"), std::set<int>{AcDb::kLnWt050});

    // Through the drawing file, and set again by a script: the values the drawing holds.
    ASSERT_EQ(runCadhost({"--open", in, "--save", middle}).status, 0);
    const std::string reset = writeFile(folder.native() + "/reset.scr", std::string(kDrawAndSay) +
                                                                            "(setvar \"DIMLWD\" 18)\n"
                                                                            "(setvar \"DIMLWE\" -1)\n");
    const CadhostRun again = runCadhost({"--open", middle, "--script", reset, "--save", out});
    ASSERT_EQ(again.status, 0) << again.output << again.errors;
    EXPECT_NE(again.output.find("DIMLWD 35 DIMLWE 50"), std::string::npos) << again.output;
    EXPECT_EQ(headerValue(bytesOf(out), "$DIMLWD"), "18");
    EXPECT_EQ(headerValue(bytesOf(out), "$DIMLWE"), "-1");
}

// A value that is no lineweight (a damaged file) leaves the variable's default (by block)
// and is written back as it was read.
TEST(CadhostDimensionLineweights, AValueThatIsNoLineweightLeavesTheDefault) {
    TestFolder folder;
    const std::string in = writeFile(folder.native() + "/in.dxf", dxfWithHeader("26", "999"));
    const std::string script = writeFile(folder.native() + "/draw.scr", kDrawAndSay);
    const std::string out = folder.native() + "/out.dxf";
    const CadhostRun run = runCadhost({"--open", in, "--script", script, "--save", out});
    ASSERT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("DIMLWD -2 DIMLWE -2"), std::string::npos) << run.output;
    EXPECT_EQ(headerValue(bytesOf(out), "$DIMLWD"), "26");
    const auto weights = dimensionLineweights(bytesOf(out));
    EXPECT_EQ(weights.at("dimension"), std::set<int>{AcDb::kLnWtByBlock});
}

}  // namespace
