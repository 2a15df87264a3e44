// QDN_KVDATA1 in cadhost, loaded from an install copy: a missing data file and OK write the
// placeholder lines beside the module and hand them to LISP; a name climbing out of the
// module folder gives nil, says so and leaves no file, one that climbs back into it is the
// file it resolves to; no arguments give nil after OK.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/install_copy_fixture.h"
#include "cogsheet/controls/cogsheet_test_paths.h"

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t start = text.rfind(open);  // the script line is echoed before its output
    if (start == std::string::npos) return "<missing " + open + ">";
    const size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end == std::string::npos ? std::string::npos : end - start - open.size());
}

class RecordEditorCadhost : public InstallCopyTest {};

TEST_F(RecordEditorCadhost, AMissingFileGivesThePlaceholderLinesAndOutsideNamesGiveNil) {
    const std::string script =
        Replaced(SourceText("cogsheet/tables/testdata/record_editor.scr"), "@FOLDER@", PictureFolder().string());
    const CadhostOutcome outcome = runCadhostWith(install, script, {});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(Between(outcome.output, "<lines>", "</lines>"), "(\" 1\" \" 1    \" \" 1    \" \" 1    \")");
    std::ifstream in(install / "support" / "t.dat", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), " 1\r\n 1    \r\n 1    \r\n 1    \r\n");
    const std::string outside = Between(outcome.output, "<outside>", "</outside>");
    EXPECT_EQ(outside.substr(outside.size() < 3 ? 0 : outside.size() - 3), "nil") << outside;
    EXPECT_NE(outside.find("数据文件../x.dat不在模块文件夹"), std::string::npos) << outside;
    EXPECT_FALSE(std::filesystem::exists(install / "x.dat"));
    const std::string bare = Between(outcome.output, "<bare>", "</bare>");
    EXPECT_EQ(bare.substr(bare.size() < 3 ? 0 : bare.size() - 3), "nil") << bare;
    EXPECT_NE(outcome.output.find("[Dialog] 记录"), std::string::npos) << outcome.output;
    const std::string inside = Between(outcome.output, "<back inside>", "</back inside>");
    EXPECT_NE(inside.find("closed with 1(\" 1\" \" 1    \" \" 1    \" \" 1    \")"), std::string::npos) << inside;
    EXPECT_TRUE(std::filesystem::exists(install / "support" / "x9.dat"));
}

}  // namespace
