// Table cells through the loaded module: the frame and the centred text of a cell, the
// squeeze of a text wider than allowed, and the argument checks.
#include "draftcmd/frame/table_cells.h"

#include <gtest/gtest.h>

#include "ads/sysvars.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"

namespace {

class TableCellsTest : public DraftModuleTest {
protected:
    static double Group(const wchar_t* entity, int code) {
        resbuf* value = nullptr;
        lispEvaluate(L"(cdr (assoc " + std::to_wstring(code) + L" (entget " + entity + L")))", &value);
        const double number = value && value->restype == RTREAL ? value->resval.rreal
                              : value && value->restype == RTSHORT ? value->resval.rint
                                                                   : -1.0;
        acutRelRb(value);
        return number;
    }
};

TEST_F(TableCellsTest, ACellGetsItsFrameAndACentredText) {
    hostSetVarInt(L"OSMODE", 37);
    ASSERT_TRUE(LispHolds(L"(qdnmakelist '(0.0 0.0) 30 8.0 28.0 3.5 \"AB\" 0 0)"));
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37);
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 11 (entget (entlast)))) '(15.0 4.0 0.0) 1e-6)"));
    EXPECT_EQ(Group(L"(entlast)", 72), 4.0);
    EXPECT_EQ(Group(L"(entlast)", 40), 3.5);
    EXPECT_EQ(Group(L"(entlast)", 41), 1.0) << "a narrow text is left as written";
    EXPECT_TRUE(LispHolds(L"(= (sslength (ssget \"X\" '((0 . \"LINE\")))) 4)")) << "the four frame lines";

    // A text wider than allowed keeps its height and takes the allowed width.
    ASSERT_TRUE(LispHolds(L"(qdnmakelist2 '(0.0 20.0 0.0) 30 8 10 3.5 \"WWWWWWWWWWWW\" 1 1)"));
    EXPECT_NEAR(Group(L"(entlast)", 40), 3.5, 1e-9);
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 11 (entget (entlast)))) '(15.0 24.0 0.0) 1e-6)"));
    const double factor = Group(L"(entlast)", 41);
    EXPECT_GT(factor, 0.0);
    EXPECT_LT(factor, 1.0);

    // Blank texts: the frame only; bad arguments: nothing.
    ASSERT_TRUE(LispHolds(L"(setq before (entlast))"));
    EXPECT_TRUE(LispHolds(L"(qdnmakelist '(0.0 40.0) 30 8 28 3.5 \"   \" 0 0)"));
    EXPECT_TRUE(LispHolds(L"(= (cdr (assoc 0 (entget (entlast)))) \"LINE\")"));
    ASSERT_TRUE(LispHolds(L"(setq before (entlast))"));
    struct Case {
        const wchar_t* call;
        const wchar_t* message;
    } cases[] = {
        {L"(qdnmakelist 1 30 8 28 3.5 \"A\" 0 0)", L"\n1.\n制表失败."},
        {L"(qdnmakelist '(0.0 0.0) \"30\" 8 28 3.5 \"A\" 0 0)", L"\n2.\n制表失败."},
        {L"(qdnmakelist2 '(0.0 0.0) 30 8 28 3.5 5 0 0)", L"\n6.\n制表失败."},
        {L"(qdnmakelist '(0.0 0.0) 30 8 28 3.5 \"A\" 0)", L"\n8.\n制表失败."},
        {L"(qdnmakelist '(0.0 0.0) 30 8 28 3.5 \"A\" 0.5 0)", L"\n7.\n制表失败."},
    };
    for (const Case& c : cases) {
        currentTranscript().clear();
        EXPECT_FALSE(LispHolds(c.call)) << c.call;
        EXPECT_NE(transcript().find(c.message), std::wstring::npos) << c.call;
    }
    EXPECT_TRUE(LispHolds(L"(equal before (entlast))"));

    // A maximum width of 0 leaves the text unsqueezed.
    ASSERT_TRUE(LispHolds(L"(qdnmakelist2 '(0.0 60.0) 30 8 0 3.5 \"WWWWWWWWWWWW\" 1 1)"));
    EXPECT_EQ(Group(L"(entlast)", 41), 1.0);
}

}  // namespace
