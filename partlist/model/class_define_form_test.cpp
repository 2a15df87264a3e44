// The class definition dialog's checks and preview: new class names refused for their
// characters or as existing (the standard class's own file title among them), and the
// preview lines of a table file (alignment codes, "NULL", show flags, a missing key).
#include "partlist/model/class_define_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

TEST(ClassDefineForm, NewClassNames) {
    CStringArray existing;
    existing.Add(L"<标准>");
    existing.Add(L"外购件");
    const CString refused = L"序号分类名称不能包含\\:*?\"<>|.。";
    const struct {
        const wchar_t* name;
        CString refusal;
    } cases[] = {
        {L"标准件", L""},
        {L"M5.5", refused},
        {L"a|b", refused},
        {L"甲。", refused},
        {L"../up", refused},
        {L"外购件", L"序号分类\"外购件\"已经存在。"},
        {L"<标准>", refused},
        {L"标准", L"序号分类\"标准\"已经存在。"},
    };
    existing.Add(L"Abc");
    EXPECT_EQ(CheckNewClassName(L"ABC", existing), L"序号分类\"ABC\"已经存在。");
    for (const auto& c : cases) EXPECT_EQ(CheckNewClassName(c.name, existing), c.refusal) << CString(c.name).GetString();
}

TEST(ClassDefineForm, PreviewLinesOfATableFile) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "class_preview.tbl";
    std::ofstream(file, std::ios::binary) << winWideToAnsi(
        L"[TableDefine]\r\nColumnNums=5\r\n[ColumnDefine]\r\nColDef1=序号|8.0000|1|序号|1\r\n"
        L"ColDef2=NULL|40|3|NULL|0\r\nColDef4=备注|20|0|备注|1\r\n");
    const std::vector<TablePreviewRow> rows = ReadTablePreview(winPathFromNative(file.string()).c_str());
    ASSERT_EQ(rows.size(), 2u) << "the missing third key ends the list";
    EXPECT_EQ(rows[0], (TablePreviewRow{L"1", L"序号", L"8.0000", L"居中", L"序号", L"显示"}));
    EXPECT_EQ(rows[1], (TablePreviewRow{L"2", L"", L"40", L"", L"", L"不显示"}));
    std::filesystem::remove(file);
    EXPECT_TRUE(ReadTablePreview(winPathFromNative(file.string()).c_str()).empty());
}

}  // namespace
