// The edit dispatch with recording LISP stand-ins for the editors: block references go to
// the editor of their first tag (the title-block command from C:zrvCjBj only), untagged
// ones to the reference editor or the attribute editor; a plain text picked with
// C:zrvCjBj is selected and shown in the Properties palette; a pick-first selection of a
// text and a line falls back to the palette.
#include "annocore/commands/edit_dispatch.h"

#include "ads/selection/pickfirst.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "db/entlist/entity_lists.h"
#include "ed/ui_requests.h"
#include "lisp/lisp_engine.h"

namespace {

class EditDispatchTest : public AnnocoreModuleTest {
protected:
    // The drafting-command module defines ZrvXgBg and C:ZRVBTL itself, and a module's
    // function is found before a LISP one: the stand-ins need an install without it.
    void PrepareInstall() override { std::filesystem::remove(support() / "draftcmd24.arx"); }
    void SetUp() override {
        AnnocoreModuleTest::SetUp();
        for (const wchar_t* app : {L"ZrvYaLiTable", L"ZRV_GKB_DATA", L"QDN_TITLE_TABLE"}) acdbRegApp(app);
        ASSERT_EQ(lispEvaluate(L"(defun note (what) (setq calls (cons what calls)))"
                               L"(defun ZrvXgBg (table data e) (note (strcat \"ZrvXgBg \" table)))"
                               L"(defun ZRVXGGKB (e) (note \"ZRVXGGKB\"))"
                               L"(defun C:ZRVBTL () (note \"ZRVBTL\"))"
                               L"(defun zrv_EditBlkAttrib (e) (note \"zrv_EditBlkAttrib\"))"
                               L"(entmake '((0 . \"BLOCK\") (2 . \"B\") (10 0.0 0.0 0.0) (70 . 0)))"
                               L"(entmake '((0 . \"LINE\") (10 -5.0 -5.0 0.0) (11 5.0 5.0 0.0)))"
                               L"(entmake '((0 . \"ENDBLK\")))"),
                  RTNORM);
        hostClearUiRequests();
    }
    // The names the stand-ins noted, oldest first, and a fresh start.
    static std::wstring Calls() {
        resbuf* value = nullptr;
        lispEvaluate(L"(setq seen (apply 'strcat (mapcar '(lambda (c) (strcat c \";\")) (reverse calls))) calls nil)");
        acedGetSym(L"seen", &value);
        std::wstring text = value && value->restype == RTSTR ? value->resval.rstring : L"";
        acutRelRb(value);
        return text;
    }
    // A reference of block B at x carrying the tags, made the last entity.
    static void Reference(double x, const wchar_t* tags) {
        const std::wstring expression = L"(entmake '((0 . \"INSERT\") (2 . \"B\") (10 " + std::to_wstring(x) +
                                        L" 0.0 0.0) (-3 " + tags + L")))";
        ASSERT_EQ(lispEvaluate(expression), RTNORM);
    }
    static void PickFirstIsLast() { ASSERT_EQ(lispEvaluate(L"(sssetfirst nil (ssget \"L\"))"), RTNORM); }
};

TEST_F(EditDispatchTest, BlockReferencesGoToTheEditorOfTheirFirstTag) {
    Reference(0, L"(\"QDN_TITLE_TABLE\" (1000 . \"t\"))");
    answer({InputEntry::makePickAt(0, 0)});
    EXPECT_EQ(command(L"zrvCjBj"), RTNORM);
    EXPECT_EQ(Calls(), L"ZRVBTL;");
    PickFirstIsLast();
    EXPECT_EQ(command(L"ZrvGCPH_DBL"), RTNORM);
    EXPECT_EQ(Calls(), L"") << "the title block is not tested here: the reference editor opens";
    ASSERT_EQ(hostUiRequests().size(), 1u);
    EXPECT_EQ(hostUiRequests()[0].what, L"REFEDIT");
    PickFirstIsLast();
    EXPECT_EQ(invoke(L"zrv_dblClick"), RTNORM);
    EXPECT_EQ(Calls(), L"zrv_EditBlkAttrib;");

    Reference(100, L"(\"ZRV_GKB_DATA\" (1000 . \"t\")) (\"ZrvYaLiTable\" (1000 . \"t\"))");
    answer({InputEntry::makePickAt(100, 0)});
    EXPECT_EQ(command(L"zrvCjBj"), RTNORM);
    PickFirstIsLast();
    EXPECT_EQ(command(L"ZrvGCPH_DBL"), RTNORM);
    PickFirstIsLast();
    EXPECT_EQ(invoke(L"zrv_dblClick"), RTNORM);
    EXPECT_EQ(Calls(), L"ZrvXgBg ZrvYaLiTable;ZrvXgBg ZrvYaLiTable;ZrvXgBg ZrvYaLiTable;") << "the table row comes first";
}

TEST_F(EditDispatchTest, WhatNoEditorClaimsGoesToThePropertiesPalette) {
    ASSERT_EQ(lispEvaluate(L"(entmake '((0 . \"TEXT\") (10 0.0 0.0 0.0) (40 . 2.5) (1 . \"TXT\")))"
                           L"(setq text (entlast))"
                           L"(entmake '((0 . \"LINE\") (10 0.0 20.0 0.0) (11 10.0 20.0 0.0)))"),
              RTNORM);
    answer({InputEntry::makePickAt(1, 1)});
    EXPECT_EQ(command(L"zrvCjBj"), RTNORM);
    ASSERT_EQ(hostUiRequests().size(), 1u);
    EXPECT_EQ(hostUiRequests()[0].what, L"PROPERTIES");
    EXPECT_EQ(hostPickfirstSelection().size(), 1u) << "the previous selection became the pick-first one";

    hostClearUiRequests();
    std::vector<AcDbObjectId> textThenLine;
    for (const wchar_t* name : {L"text", L"(entlast)"}) {
        resbuf* value = nullptr;
        lispEvaluate(std::wstring(L"(setq picked ") + name + L")");
        acedGetSym(L"picked", &value);
        AcDbObjectId id;
        ASSERT_TRUE(value && acdbGetObjectId(id, value->resval.rlname) == Acad::eOk);
        acutRelRb(value);
        textThenLine.push_back(id);
    }
    hostSetPickfirstSelection(textThenLine);
    EXPECT_EQ(command(L"ZrvGCPH_DBL"), RTNORM);
    ASSERT_EQ(hostUiRequests().size(), 1u) << "the text first in the selection is not re-edited";
    EXPECT_EQ(hostUiRequests()[0].what, L"PROPERTIES");

    hostClearUiRequests();
    ASSERT_EQ(lispEvaluate(L"(sssetfirst nil nil)"), RTNORM);
    EXPECT_EQ(invoke(L"zrv_dblClick"), RTNORM);
    EXPECT_NE(transcript().find(L"\n无选择实体"), std::wstring::npos);
    ASSERT_EQ(hostUiRequests().size(), 1u);
    EXPECT_EQ(hostUiRequests()[0].detail, L"0");
}

}  // namespace
