// legacy_fixtures: makes drawings of the stand-in's file format from fixture texts, and
// dumps any drawing back to that text.
//   legacy_fixtures write FIXTURE.txt [MORE.txt ...] DRAWING.dwg
//                                           (several texts make one drawing, in order)
//   legacy_fixtures write --onto BASE.dxf FIXTURE.txt [...] DRAWING.dwg
//                                           (the texts' objects added to a DXF drawing
//                                           made elsewhere)
//   legacy_fixtures dump DRAWING.dwg        (the text on standard output)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "db/db_database.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "fixture_drawing.h"
#include "win/code_pages.h"

namespace {
// Runs one command per call, writing a drawing from fixture texts or dumping a drawing as text.
// main picks the command from the argument count and words, then writeDrawing or dumpDrawing does
// the work on a database of its own. Every failure goes through fail, which prints to standard
// error and returns 1 as the exit code, so standard output carries nothing but the dump.
int fail(const std::string& what) {
    std::cerr << "legacy_fixtures: " << what << "\n";
    return 1;
}

int writeDrawing(const char* basePath, const std::vector<const char*>& fixturePaths, const char* drawingPath) {
    // A default drawing is built only when there is no base; with one, the database starts empty
    // for the DXF text to fill.
    AcDbDatabase db(basePath == nullptr, true);
    if (basePath) {
        std::ifstream in(basePath, std::ios::binary);
        if (!in) return fail(std::string("cannot read ") + basePath);
        std::ostringstream text;
        text << in.rdbuf();
        if (hostReadDxfText(&db, text.str()) != Acad::eOk) return fail(std::string(basePath) + " is no DXF drawing");
    }
    // All texts go into the same database in argument order. The first bad one returns before the
    // output file is touched.
    for (const char* fixturePath : fixturePaths) {
        std::ifstream in(fixturePath, std::ios::binary);
        if (!in) return fail(std::string("cannot read ") + fixturePath);
        std::ostringstream text;
        text << in.rdbuf();
        FixtureDrawing fixture;
        std::string problem;
        if (!parseFixtureText(text.str(), fixture, problem)) return fail(std::string(fixturePath) + ": " + problem);
        if (!addFixtureToDatabase(fixture, &db, problem)) return fail(std::string(fixturePath) + ": " + problem);
    }
    std::string bytes;
    // The drawing is built in memory first, and the file is written only if that succeeded.
    if (hostWriteDrawing(&db, bytes) != Acad::eOk ||
        hostWriteDrawingFile(winUtf8ToWide(drawingPath), bytes) != Acad::eOk)
        return fail(std::string("cannot write ") + drawingPath + ": " + winWideToUtf8(hostDrawingFileProblem()));
    return 0;
}

// Nothing is printed unless the whole drawing has been read.
int dumpDrawing(const char* drawingPath) {
    std::string bytes;
    AcDbDatabase db(false, true);
    if (hostReadFileForDrawing(winUtf8ToWide(drawingPath).c_str(), bytes) != Acad::eOk ||
        hostReadDrawing(&db, bytes) != Acad::eOk)
        return fail(std::string("cannot read ") + drawingPath + ": " + winWideToUtf8(hostDrawingFileProblem()));
    std::cout << fixtureText(dumpFixtureDatabase(&db));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // Tested before the plain form, which would also match and take "--onto" for a fixture path.
    // Six arguments are the least: program, write, --onto, base, one text and the drawing.
    if (command == "write" && argc >= 6 && std::string(argv[2]) == "--onto")
        return writeDrawing(argv[3], {argv + 4, argv + argc - 1}, argv[argc - 1]);
    // The braces hold a begin and an end pointer, and the end leaves out the last argument. With
    // argc 5 the texts are argv[2] and argv[3], and the drawing is argv[4].
    if (command == "write" && argc >= 4) return writeDrawing(nullptr, {argv + 2, argv + argc - 1}, argv[argc - 1]);
    if (command == "dump" && argc == 3) return dumpDrawing(argv[2]);
    return fail("usage: legacy_fixtures write [--onto BASE.dxf] FIXTURE.txt [MORE.txt ...] DRAWING.dwg | "
                "legacy_fixtures dump DRAWING.dwg");
}
