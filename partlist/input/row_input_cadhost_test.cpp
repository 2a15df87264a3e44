// The row-content input dialog through cadhost with the modules loaded from a copy of the
// install folder: ZrvVHXH's dialog 235 writes the typed 名称 and 数量 into the new
// balloon's detail, and ZRV_InvokeXHTableInput hands its table back after OK (nil after
// cancel). The dialog's picture is kept in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(RowInputCadhost, ThePlacedBalloonTakesTheTypedContentsAndTheLispTableComesBack) {
    const fs::path install = copyInstallFolder();
    const std::wstring settings = L"[DimDoRev]\r\nClassName=<标准>\r\nTableName=<标准>\r\niDoRevStyle=1\r\nShowXH=1\r\n"
                                  L"CreateTable=1\r\nCreateDetail=1\r\nXHNums=1\r\n";
    fs::create_directories(install / "UserDef" / "UserData");
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary) << winWideToAnsi(settings);
    const std::string script = Replaced(SourceText("partlist/input/testdata/row_input.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {});
    const fs::path picture = install / "dialog235.png";
    const bool pictured = fs::exists(picture) && fs::file_size(picture) > 1000;
    if (pictured) fs::copy_file(picture, fs::path(std::getenv("SUITE_BINARY_DIR")) / "dialog235.png", fs::copy_options::overwrite_existing);
    fs::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(pictured);
    EXPECT_NE(run.output.find("<balloons 1>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(1 . \"{1|0|||[名称]=螺栓@@[数量]=2|}\")"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(\"{序号|名称|数量}{1|螺栓|2}\")"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("closed with 2\nnil"), std::string::npos) << run.output;
}
