// The value text of dimensions and multiline texts: the label split and number clean-up
// by a table of labels, and get_dim_va_lsp and qdn_delete_lsp through the loaded module.
#include "draftcmd/frame/dim_value_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/commands/command_processor.h"
#include "ads/sysvars.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftcmd/frame/drawing_test_fixture.h"

namespace {

class DimLabelTest : public DraftDrawingTest {};

TEST_F(DimLabelTest, LabelsSplitIntoPrefixAndCleanValue) {
    hostSetVarInt(L"DIMZIN", 0);
    struct Case {
        const wchar_t* label;
        const wchar_t* prefix;
        const wchar_t* value;
    } cases[] = {
        {L"%%c25.500", L"%%c", L"25.5"},
        {L"  %%p0.02", L"%%p", L"0.02"},
        {L"\\A1;R10", L"R", L"10"},
        {L"12.30 mm", L"", L"12.3"},
        {L"M10", L"M", L"10"},
        {L"\\A1;\\U+2205", L"\\A", L"1"},  // nothing after the code: read from the start
        {L"\\A1;\\U+220512", L"\\U+2205", L"12"},
        {L"3.000", L"", L"3"},
        {L"2×", L"", L"2"},
    };
    for (const Case& c : cases) {
        const DimLabelParts parts = SplitDimLabel(c.label);
        EXPECT_EQ(parts.prefix, c.prefix) << c.label;
        EXPECT_EQ(CleanDimValue(parts.value), c.value) << c.label;
    }
    EXPECT_EQ(hostGetVarInt(L"DIMZIN"), 0) << "DIMZIN is set back";
    EXPECT_EQ(LabelNumber(L"M10"), 10.0);
    EXPECT_EQ(LabelNumber(L"2×"), 2.0);
    EXPECT_EQ(LabelNumber(L"x"), 0.0);
}

class DimValueModuleTest : public DraftModuleTest {
protected:
    static int EntityCount() {
        resbuf* value = nullptr;
        lispEvaluate(L"(sslength (ssget \"X\"))", &value);
        const int count = value ? (value->restype == RTSHORT ? value->resval.rint : value->resval.rlong) : 0;
        acutRelRb(value);
        return count;
    }
};

TEST_F(DimValueModuleTest, DimensionsAndMultilineTextsGiveTheirValue) {
    const ads_point p1 = {0, 0, 0}, p2 = {25.5, 0, 0}, p3 = {10, 10, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._dimlinear", RT3DPOINT, p1, RT3DPOINT, p2, RT3DPOINT, p3, RTNONE), RTNORM);
    ASSERT_TRUE(LispHolds(L"(setq measured (entlast))"));
    const int drawn = EntityCount();
    EXPECT_EQ(LispText(L"(get_dim_va_lsp measured)"), L"\\A1;25.5") << "the block's label as it stands, format code included";
    EXPECT_EQ(EntityCount(), drawn);
    ASSERT_TRUE(LispHolds(L"(setq override (entmod (subst '(1 . \"%%c25.500\") (assoc 1 (entget measured)) (entget measured))))"));
    const int before = EntityCount();
    EXPECT_EQ(LispText(L"(get_dim_va_lsp measured)"), L"%%c25.5");
    EXPECT_EQ(EntityCount(), before) << "the exploded copy is erased";

    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"MTEXT\") (100 . \"AcDbEntity\") (100 . \"AcDbMText\") (10 0.0 50.0 0.0) "
                          L"(40 . 3.5) (1 . \"\\\\A1;R10\")))"));
    EXPECT_EQ(LispText(L"(get_dim_va_lsp (entlast))"), L"R10");
    EXPECT_EQ(EntityCount(), before + 1);

    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"TEXT\") (10 0.0 80.0 0.0) (40 . 3.5) (1 . \"25\")))"));
    EXPECT_FALSE(LispHolds(L"(get_dim_va_lsp (entlast))"));
    EXPECT_NE(transcript().find(L"请选择尺寸或使用Mtext命令生成的文字."), std::wstring::npos);
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))"));
    EXPECT_FALSE(LispHolds(L"(get_dim_va_lsp (entlast))"));
    EXPECT_NE(transcript().find(L"\n选中的实体是LINE, 不是DIMENSION MTEXE TEXT."), std::wstring::npos);
    EXPECT_FALSE(LispHolds(L"(get_dim_va_lsp)"));
    EXPECT_FALSE(LispHolds(L"(get_dim_va_lsp \"x\")"));
}

TEST_F(DimValueModuleTest, OnlyFilesInsideTheInstallFolderAreDeleted) {
    writeFile(support() / "old.lsp", "(princ)");
    writeFile(installCopy.parent_path() / (installCopy.filename().string() + "_x"), "keep");
    const std::filesystem::path outside = installCopy.parent_path() / (installCopy.filename().string() + "_x");
    EXPECT_FALSE(LispHolds(L"(qdn_delete_lsp \"../" + outside.filename().wstring() + L"\")"));
    EXPECT_FALSE(LispHolds(L"(qdn_delete_lsp \"" + outside.wstring() + L"\")"));
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_FALSE(LispHolds(L"(qdn_delete_lsp \"nosuch.lsp\")"));
    EXPECT_FALSE(LispHolds(L"(qdn_delete_lsp \"old.lsp\")"));
    EXPECT_FALSE(std::filesystem::exists(support() / "old.lsp"));
    std::filesystem::remove(outside);
}

}  // namespace
