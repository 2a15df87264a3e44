// The module's small LISP functions through the loaded module: object snap kept in
// kavel.cfg, words cut from texts, the hidden marker blocks and the help pages; and the
// line reader behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftcmd/tools/settings_lines.h"
#include "win/shell.h"

namespace {

class LispHelpersTest : public DraftModuleTest {
protected:
    std::filesystem::path kavel() const { return support() / "kavel.cfg"; }
};

// Covers key matching, a value that is no number, a missing key and a missing file, in that order;
// each part rewrites or removes the file first.
TEST_F(LispHelpersTest, ObjectSnapIsKeptInTheSettingsFile) {
    // Two lines carry the key, the first indented and in capitals, so this shows that leading
    // blanks and case do not matter and that the later line is left alone.
    writeFile(kavel(), "Bolt_E_Type 1\r\n  OSMODE 0\r\nosmode 5\r\nlast line\r\n");
    hostSetVarInt(L"OSMODE", 4133);
    ASSERT_TRUE(LispHolds(L"(progn (arx_save_osmode) T)"));
    EXPECT_EQ(readFile(kavel()), "Bolt_E_Type 1\r\nosmode   4133\r\nosmode 5\r\nlast line\r\n")
        << "the first line with the key is replaced, the others are written back as they were";

    // The variable is cleared first, so 4133 can only have come from the file, and from its first
    // matching line rather than the one with 5.
    hostSetVarInt(L"OSMODE", 0);
    ASSERT_TRUE(LispHolds(L"(progn (arx_restore_osmode) T)"));
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 4133);

    writeFile(kavel(), "osmode many\r\n");
    lispEvaluate(L"(arx_restore_osmode)");
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 0) << "a value that is no number reads as 0";

    writeFile(kavel(), "Bolt_E_Type 1\r\n");
    // Saving adds no line for a missing key, so the restore finds none and 7 stays.
    hostSetVarInt(L"OSMODE", 7);
    lispEvaluate(L"(arx_save_osmode) (arx_restore_osmode)");
    EXPECT_EQ(readFile(kavel()), "Bolt_E_Type 1\r\n") << "a file without the key keeps its lines";
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 7);

    std::filesystem::remove(kavel());
    lispEvaluate(L"(arx_restore_osmode)");
    EXPECT_NE(transcript().find(L"不能打开kavel.cfg"), std::wstring::npos);
    lispEvaluate(L"(arx_save_osmode)");
    EXPECT_TRUE(std::filesystem::exists(kavel())) << "saving without the file writes an empty one";
    EXPECT_EQ(readFile(kavel()), "");
}

TEST_F(LispHelpersTest, WordsAreCutFromTheFirstLine) {
    // Words are counted from 1 and 0 counts as 1: the sample holds M12, x and 1.5, so 2 gives x
    // and 5 gives an empty text. A newline ends the search, and a tab is part of a word, not a
    // separator.
    struct Case {
        const wchar_t* call;
        const wchar_t* word;
    } cases[] = {
        {L"(psubstr \"  M12  x 1.5\" 2)", L"x"},
        {L"(psubstr \"  M12  x 1.5\" 5)", L""},
        {L"(psubstr \"  M12  x 1.5\" 0)", L"M12"},
        {L"(psubstr_xhbz \"  M12  x 1.5\" 3)", L"1.5"},
        {L"(psubstr \"M12\nx\" 2)", L""},
        {L"(psubstr \"a\tb c\" 1)", L"a\tb"},
    };
    for (const Case& c : cases) EXPECT_EQ(LispText(c.call), c.word) << c.call;
    // An argument of the wrong type gives nil, unlike a missing word, which gives an empty text.
    EXPECT_TRUE(LispHolds(L"(null (psubstr 12 1))"));
    EXPECT_TRUE(LispHolds(L"(null (psubstr_xhbz \"a\" \"1\"))"));
    // A word of 600 characters must come back whole.
    const std::wstring longWord(600, L'w');
    EXPECT_EQ(LispText(L"(psubstr \"a " + longWord + L"\" 2)"), longWord);
}

TEST_F(LispHelpersTest, MarkerBlocksOfAnApplicationAreReplaced) {
    // The application has to be registered before an entity can carry its extended data.
    acdbRegApp(L"ZRV_MARK");
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"BLOCK\") (2 . \"M\") (10 0.0 0.0 0.0) (70 . 0)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"POINT\") (10 0.0 0.0 0.0)))"));
    ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"ENDBLK\")))"));
    // Evaluating this again adds a new insert and puts just that one in `ss`; the test uses it
    // twice to have an old and a new marker.
    const std::wstring marker = L"(entmake '((0 . \"INSERT\") (2 . \"M\") (10 0.0 0.0 0.0) (-3 (\"ZRV_MARK\" (1000 . \"x\")))))"
                                L"(setq ss (ssget \"L\"))";
    ASSERT_TRUE(LispHolds(marker));
    EXPECT_TRUE(LispHolds(L"(null (qdn_save_str_xdata_ads \"ZRV_MARK\" ss))"));
    // Keeps the first marker's name, so that its erasure can be checked after the second call.
    ASSERT_TRUE(LispHolds(L"(setq first (entlast))"));
    EXPECT_TRUE(LispHolds(L"(and (= (strcase (cdr (assoc 8 (entget first)))) \"QDN_BASE\") (= (cdr (assoc 62 (entget first))) 1))"));
    ASSERT_TRUE(LispHolds(marker));
    lispEvaluate(L"(qdn_save_str_xdata_ads \"ZRV_MARK\" ss)");
    EXPECT_TRUE(LispHolds(L"(null (entget first))")) << "the first marker was erased";
    EXPECT_TRUE(LispHolds(L"(= (strcase (cdr (assoc 8 (entget (entlast))))) \"QDN_BASE\")"));
    // The current layer is still "0", although the markers went to QDN_BASE.
    EXPECT_TRUE(LispHolds(L"(= (getvar \"CLAYER\") \"0\")"));
    resbuf* layer = acdbTblSearch(L"LAYER", L"QDN_BASE", 0);
    ASSERT_NE(layer, nullptr);
    for (const resbuf* item = layer; item; item = item->rbnext) {
        if (item->restype == 70) {
            // In a layer's flags 1 means frozen and 4 locked, so both bits together give 5.
            EXPECT_EQ(item->resval.rint & 5, 5) << "the marker layer is frozen and locked";
        }
        if (item->restype == 62) {
            // A layer that is off has its colour number stored as a negative value.
            EXPECT_LT(item->resval.rint, 0) << "and off";
        }
    }
    acutRelRb(layer);

    EXPECT_TRUE(LispHolds(L"(null (qdn_save_str_xdata_ads 1))"));
    EXPECT_NE(transcript().find(L"\n The 1th argments must be a string."), std::wstring::npos);
}

TEST_F(LispHelpersTest, HelpPagesOpenOnlyInsideTheInstallFolder) {
    // Requests recorded earlier are dropped, so the count below covers these calls alone.
    winClearLaunchRecords();
    const std::wstring root = installCopy.wstring();
    for (const wchar_t* call : {L"(ZrvOpenHtml \"HELP\")", L"(ZrvOpenHtml \"base\\\\html\\\\own.htm\")",
                                L"(ZrvOpenHtml \"..\\\\outside.htm\")", L"(ZrvOpenHtml \"http://example.org/x\")",
                                L"(ZrvOpenHtml \"C:\\\\Windows\\\\x.htm\")", L"(ZrvOpenHtml)"})
        lispEvaluate(call);
    const std::vector<WinShellRequest> requests = winShellRequests();
    // Six calls leave two requests, for the name "HELP" and for the page under base\html. The
    // parent path, the web address, the absolute path and the call without an argument open
    // nothing.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].verb, L"open");
    EXPECT_NE(requests[0].file.find(L"\\base\\html\\help.htm"), std::wstring::npos) << "the table's page";
    EXPECT_NE(requests[1].file.find(L"\\base\\html\\own.htm"), std::wstring::npos);
    EXPECT_EQ(requests[0].show, SW_SHOWNORMAL);
}

TEST_F(LispHelpersTest, TextFileLinesKeepEmptyLines) {
    writeFile(support() / "three.txt", "a\n\nc\n");
    CStringArray lines;
    // An entry from before the call shows that reading replaces the contents: the count is 3, not
    // 4.
    lines.Add(L"old");
    EXPECT_EQ(ReadTextFileLinesDraft(CString((support() / "three.txt").wstring().c_str()), lines), 3);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[1], CString(L""));
    EXPECT_EQ(lines[2], CString(L"c"));
    // A file that cannot be opened returns 0, and the three lines read before remain.
    EXPECT_EQ(ReadTextFileLinesDraft(CString(L"/nowhere/x.txt"), lines), 0);
    EXPECT_EQ(lines.GetSize(), 3) << "the array is left as it was";
}

}  // namespace
