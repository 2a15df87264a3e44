// C:TestSelDwg through cadhost with the modules loaded from a copy of the install folder:
// a part drawing (a frame made by python3-ezdxf, balloons placed in cadhost and saved as
// a drawing file) read into the copy's DoRevTableDwg.mdb, whose tables sqlite3 then reads:
// the file, the frame's fields under its drawing number, one row per balloon field with
// the quoted name as it was typed. A second opening shows the last drawing at once.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// What sqlite3 prints for the query ("|" between columns); "sqlite3 missing" when the
// program cannot be run.
std::string Sqlite(const fs::path& database, const std::string& query) {
    const std::string command = "sqlite3 -separator '|' '" + database.string() + "' \"" + query + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "sqlite3 missing";
    std::string out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    return pclose(pipe) == 0 ? out : "sqlite3 failed: " + out;
}

// The part drawing made in the install copy: a frame by python3-ezdxf, balloons placed
// in cadhost; "" when ezdxf is missing.
std::string PartDrawing(const fs::path& install) {
    const std::string frame = (install / "frame.dxf").string(), part = (install / "part.dwg").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/extraction/testdata/make_part_drawing.py"), {frame});
    if (made.ezdxfMissing()) return "";
    EXPECT_EQ(made.code, 0) << made.output;
    const CadhostOutcome placed =
        runCadhostWith(install, SourceText("partlist/extraction/testdata/database_part.scr"), {"--open", frame, "--save", part});
    EXPECT_EQ(placed.status, 0) << placed.output;
    return part;
}

// C:TestSelDwg reading the part drawing into the database through its file button.
CadhostOutcome StoreInDatabase(const fs::path& install, const std::string& part) {
    const std::string script = Replaced(Replaced(SourceText("partlist/extraction/testdata/drawings_database.scr"),
                                                 "@FOLDER@", install.string()),
                                        "@DRAWING@", part);
    return runCadhostWith(install, script, {});
}

}  // namespace

TEST(DrawingsDatabaseCadhost, APartDrawingIsStoredAndAQuotedValueRoundTrips) {
    const fs::path install = copyInstallFolder();
    const std::string part = PartDrawing(install);
    if (part.empty()) GTEST_SKIP() << "ezdxf is missing";
    const CadhostOutcome run = StoreInDatabase(install, part);
    const fs::path database = install / "support" / "DoRevTableDwg.mdb";
    const std::string files = Sqlite(database, "SELECT FileName FROM FileDwg");
    const std::string frames =
        Sqlite(database, "SELECT BorderID, FieldName, FieldValue, Field_NamePaper FROM BorderDetail ORDER BY FieldName");
    const std::string rows = Sqlite(database, "SELECT ID, BorderID, DoRev, ClassName, FieldName, FieldValue, DoRevOrder "
                                              "FROM TableRowDetail ORDER BY ID");
    const std::string quoted = Sqlite(database, "SELECT DoRev FROM TableRowDetail WHERE FieldValue = 'O''Neil'");
    const fs::path picture = install / "dialog350.png";
    const bool pictured = fs::exists(picture) && fs::file_size(picture) > 1000;
    if (pictured) fs::copy_file(picture, fs::path(std::getenv("SUITE_BINARY_DIR")) / "dialog350.png", fs::copy_options::overwrite_existing);
    fs::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(pictured);
    EXPECT_EQ(files, part + "\n");
    EXPECT_EQ(frames, "0|图样代号|AB-123|AB-123\n0|图样名称|减速器|AB-123\n0|材料|HT200|AB-123\n");
    EXPECT_EQ(rows, "1|0|1|<标准>|名称|O'Neil|1\n2|0|1|<标准>|数量|2|1\n3|0|2|<标准>|名称|轴|2\n");
    EXPECT_EQ(quoted, "1\n");
    EXPECT_NE(run.output.find("[Dialog] " + part + "\n"), std::string::npos) << "the second opening\n" << run.output;
}

// A database file of mode 444 is read only, also when the tests run as root (whom the
// driver would let write it): the drawing is not stored, the user is told why, and the
// file keeps every byte.
TEST(DrawingsDatabaseCadhost, AReadOnlyDatabaseIsNotWrittenAndTheUserIsTold) {
    const fs::path install = copyInstallFolder();
    const std::string part = PartDrawing(install);
    if (part.empty()) GTEST_SKIP() << "ezdxf is missing";
    const fs::path database = install / "support" / "DoRevTableDwg.mdb";
    const auto counts = [&] {
        return Sqlite(database, "SELECT count(*) FROM FileDwg") + Sqlite(database, "SELECT count(*) FROM TableRowDetail");
    };
    const std::string before = counts();
    fs::permissions(database, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::ifstream in(database, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file button, the drawing, and the dialog closed once the store is refused.
    const CadhostOutcome run =
        runCadhostWith(install, ">> click 388\n> \"" + part + "\"\n>> click IDCANCEL\n(C:TestSelDwg)\n", {});
    std::ifstream again(database, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    const std::string afterCounts = counts();
    fs::remove_all(install);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("未能存入数据库"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("The database file is read-only."), std::string::npos) << run.output;
    EXPECT_TRUE(after == bytes) << "the database file is unchanged";
    EXPECT_EQ(afterCounts, before);
}
