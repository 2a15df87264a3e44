// QDN_KVDATA3 in cadhost, loaded from an install copy: the flag shows the take-over button
// and stays in effect for a call without it; OK writes the record file (five empty records
// for a new one, which the next call drops for their empty names) and hands its lines to
// LISP; a record file whose folder does not exist gives nil; the take-over reads another
// drawing's parts-list row through the parts-list module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/install_copy_fixture.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "win/code_pages.h"
#include "win/file_system.h"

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

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class TitleEditorCadhost : public InstallCopyTest {};

TEST_F(TitleEditorCadhost, TheFlagStaysAndOkHandsTheWrittenLinesBack) {
    // The install copy's folder in the platform's shape, its backslashes escaped for LISP.
    const std::string escaped = Replaced(winWideToUtf8(winPathFromNative(install.string())), "\\", "\\\\");
    const std::string script = Replaced(SourceText("cogsheet/tables/testdata/title_editor.scr"), "@FOLDER@", escaped);
    const CadhostOutcome outcome = runCadhostWith(install, script, {});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(Count(outcome.output, "show 251: \"从外部明细表中提取标题栏数据\""), 2u) << outcome.output;
    EXPECT_EQ(Between(outcome.output, "<lines>", "</lines>"), "(\"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\")");
    std::ifstream in(File("title.dat"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "\r\n") << "the second call read five nameless records and dropped them";
    const std::string nowhere = Between(outcome.output, "<nowhere>", "</nowhere>");
    EXPECT_EQ(nowhere.substr(nowhere.size() < 3 ? 0 : nowhere.size() - 3), "nil") << nowhere;
}

// With the parts-list module (and its test module making a part drawing's row), button 251
// takes the row's fields through Zrv_GetBorderFromTableRow and the mapping file
// BorderTableRow.Dat: 名称 from the row's number, 图号 from its quantity.
TEST_F(TitleEditorCadhost, TheTakeOverReadsAnotherDrawingThroughThePartsListModule) {
    std::filesystem::copy_file(TESTPARTLIST_MODULE_PATH, install / "support" / "testpartlist.arx");
    const CadhostOutcome made =
        runCadhostWith(install, SourceText("cogsheet/tables/testdata/title_takeover_make.scr"), {"--save", File("part.dwg")});
    ASSERT_EQ(made.status, 0) << made.output;
    std::ofstream(install / "UserDef" / "UserData" / "BorderTableRow.Dat", std::ios::binary)
        << winWideToAnsi(L"名称,序号\r\n图号,数量\r\n");
    std::ofstream(File("title.dat"), std::ios::binary) << winWideToAnsi(L"x\r\n名称\r\n\r\n图号\r\n\r\n");
    const std::string script = Replaced(Replaced(SourceText("cogsheet/tables/testdata/title_takeover.scr"), "@FOLDER@",
                                                 install.string()),
                                        "@PICTURES@", PictureFolder().string());
    const CadhostOutcome outcome = runCadhostWith(install, script, {});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(Between(outcome.output, "<lines>", "</lines>"), "(\"x\" \"名称\" \"4\" \"图号\" \"1\")") << outcome.output;
}

}  // namespace
