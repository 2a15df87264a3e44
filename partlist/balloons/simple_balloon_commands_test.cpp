// The simple balloon commands run through the loaded module: the panel set between the
// prompts (a row of three), a leader and a balloon point, the pieces and their links,
// the number kept in the drawing; the style through zrvGetItem_lsp; a missing leader
// parameter file; Esc and Enter in the drag.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ads/sysvars.h"
#include "draftlib/entity_access.h"
#include "ed/transcript.h"
#include "ge/ads_conversions.h"
#include "lisp/lisp_engine.h"
#include "annocore/frame/drawing_databases.h"
#include "db/entities/line.h"
#include "partlist/frame/base_text_numbers.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

InputEntry Action(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

class SimpleBalloonCommandTest : public PartlistTest {
protected:
    void SetUp() override {
        PartlistTest::SetUp();
        lispEvaluate(L"(setq zidur_scale 1.0)");
    }
    static void Queue(const std::vector<InputEntry>& entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    // The entities of the type, in drawing order (a whole-drawing selection gives the
    // newest first).
    static AcDbObjectIdArray Of(const wchar_t* type) {
        const AcDbObjectIdArray newestFirst = selectAll(acutBuildList(RTDXF0, type, 0));
        AcDbObjectIdArray ids;
        for (int i = newestFirst.length() - 1; i >= 0; --i) ids.append(newestFirst[i]);
        return ids;
    }
    static std::wstring Handle(AcDbObjectId id) { return GetHandleString(id).GetString(); }
    // The handle an entity links under the application; "" when it carries none.
    static std::wstring Link(AcDbObjectId id, const wchar_t* app) {
        ads_name name;
        acdbGetAdsName(name, id);
        resbuf* data = GetXData(name, app);
        std::wstring handle;
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 1005) handle = rb->resval.rstring;
        acutRelRb(data);
        return handle;
    }
    static bool Marked(AcDbObjectId id) {
        ads_name name;
        acdbGetAdsName(name, id);
        resbuf* data = GetXData(name, L"zrv_mech");
        const bool marked = data != nullptr;
        acutRelRb(data);
        return marked;
    }
    static std::wstring TextOf(AcDbObjectId id) {
        ads_name name;
        acdbGetAdsName(name, id);
        resbuf* list = acdbEntGet(name);
        std::wstring text;
        for (resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == 1) text = rb->resval.rstring;
        acutRelRb(list);
        return text;
    }
};

TEST_F(SimpleBalloonCommandTest, PanelSetsARowOfThreeThenALeaderPlacesItWithItsLinks) {
    Queue({Action(L"click", L"282"), Action(L"select", L"244", L"3"), Action(L"move", L"dialog", L"-40,-40"),
           Action(L"wait", L"-", L"200"), InputEntry::makePoint(10, 10, 0), InputEntry::makePoint(30, 20, 0),
           InputEntry::makeEnter()});
    lispEvaluate(L"(C:ZrvXHYX)");
    EXPECT_TRUE(currentInputQueue().empty()) << currentTranscript().text();
    EXPECT_EQ(GetBaseTextNumber(L"qdn_xh_data"), 1) << "the group's first number is kept";

    const AcDbObjectIdArray texts = Of(L"TEXT");
    std::vector<std::wstring> numbers;
    for (const AcDbObjectId& id : texts)
        if (TextOf(id) != L"PELECBASETEXT1") numbers.push_back(TextOf(id));
    EXPECT_EQ(numbers, (std::vector<std::wstring>{L"1", L"2", L"3"}));
    const AcDbObjectIdArray lines = Of(L"LINE");
    ASSERT_EQ(lines.length(), 8) << "the leader, three horizontal lines and two notches of two lines";
    const AcDbObjectIdArray inserts = Of(L"INSERT");
    ASSERT_EQ(inserts.length(), 1) << "the dot; the preview reference is gone";
    EXPECT_TRUE(Of(L"LWPOLYLINE").isEmpty()) << "the temporary pieces are gone";

    const AcDbObjectId leader = lines[0];
    const std::wstring reached = Link(leader, L"EP_DIM1");
    EXPECT_EQ(Link(leader, L"EP_DIM"), Handle(leader));
    EXPECT_EQ(Link(inserts[0], L"EP_DIM5"), Handle(inserts[0]));
    EXPECT_EQ(Link(inserts[0], L"EP_DIM1"), reached);
    // Every balloon line links the leader, the dot and its own text; the chain runs from
    // the line the leader reaches.
    int balloonLines = 0;
    std::map<std::wstring, std::wstring> next;
    for (const AcDbObjectId& id : lines) {
        EXPECT_TRUE(Marked(id));
        if (Link(id, L"EP_DIM1") != Handle(id)) continue;
        ++balloonLines;
        EXPECT_EQ(Link(id, L"EP_DIM"), Handle(leader));
        EXPECT_EQ(Link(id, L"EP_DIM5"), Handle(inserts[0]));
        EXPECT_FALSE(Link(id, L"EP_DIM2").empty());
        next[Handle(id)] = Link(id, L"ZRV_NEXT_PT_LINE");
    }
    EXPECT_EQ(balloonLines, 3);
    std::wstring at = reached;
    int chained = 0;
    while (!at.empty() && chained < 5) {
        at = next[at];
        ++chained;
    }
    EXPECT_EQ(chained, 3) << "three lines in one chain";

    // The next run's panel starts after the kept number; the style record keeps what the
    // last commit gave it (a row of three) until the new panel commits.
    Queue({InputEntry::makePoint(100, 10, 0), InputEntry::makePoint(120, 20, 0), InputEntry::makeEnter()});
    lispEvaluate(L"(C:ZrvXHYX)");
    EXPECT_EQ(TextOf(Of(L"TEXT").last()), L"6");
    EXPECT_EQ(GetBaseTextNumber(L"qdn_xh_data"), 4);

    // The panel's settings went to the style file, read back by zrvGetItem_lsp.
    resbuf* result = nullptr;
    lispEvaluate(L"(zrvGetItem_lsp)", &result);
    std::vector<std::wstring> items;
    for (resbuf* rb = result; rb; rb = rb->rbnext) {
        if (rb->restype == RTSHORT) items.push_back(std::to_wstring(rb->resval.rint));
        if (rb->restype == RTSTR) items.push_back(rb->resval.rstring);
    }
    EXPECT_EQ(items, (std::vector<std::wstring>{L"1", L"3", L"Standard", L"1"}));
    acutRelRb(result);
}

TEST_F(SimpleBalloonCommandTest, WithoutNumbersTheNumberIsKeptButNotAdvanced) {
    Queue({Action(L"uncheck", L"268"), Action(L"move", L"dialog", L"-40,-40"), Action(L"wait", L"-", L"200"),
           InputEntry::makePoint(10, 10, 0), InputEntry::makePoint(30, 20, 0), InputEntry::makePoint(10, 50, 0),
           InputEntry::makePoint(30, 60, 0), InputEntry::makeEnter()});
    lispEvaluate(L"(C:ZrvXHYX)");
    EXPECT_TRUE(currentInputQueue().empty());
    EXPECT_EQ(Of(L"LINE").length(), 4) << "two leaders and two lines";
    EXPECT_EQ(Of(L"TEXT").length(), 1) << "only the hidden base text";
    EXPECT_EQ(GetBaseTextNumber(L"qdn_xh_data"), 1) << "the same number both times";
}

TEST_F(SimpleBalloonCommandTest, MissingParameterFileAlertsAndDrawsNothing) {
    std::filesystem::remove(support() / "XHBZ.CFG");
    Queue({InputEntry::makePoint(10, 10, 0), InputEntry::makePoint(30, 20, 0)});
    lispEvaluate(L"(C:ZrvXHYX)");
    EXPECT_NE(currentTranscript().text().find(L"找不到指引线的参数文件("), std::wstring::npos);
    EXPECT_TRUE(Of(L"LINE").isEmpty());
    EXPECT_EQ(currentInputQueue().size(), 2u) << "no point was asked for";
    currentInputQueue().clear();
}

TEST_F(SimpleBalloonCommandTest, EscInTheDragLeavesNothingAndEnterTwiceTurnsTheSideBack) {
    hostSetVarInt(L"OSMODE", 33);
    Queue({InputEntry::makePoint(10, 10, 0), InputEntry::makeCancel()});
    lispEvaluate(L"(C:ZrvHZYX)");
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33) << "object snap back after Esc in the drag";
    EXPECT_TRUE(Of(L"LINE").isEmpty());
    EXPECT_TRUE(Of(L"LWPOLYLINE").isEmpty());
    EXPECT_TRUE(Of(L"INSERT").isEmpty());
    EXPECT_EQ(GetBaseTextNumber(L"qdn_xh_data"), 0) << "nothing placed, nothing kept";

    // Enter twice in the drag: the single balloon still runs right from the leader end.
    Queue({InputEntry::makePoint(10, 10, 0), InputEntry::makeEnter(), InputEntry::makeEnter(),
           InputEntry::makePoint(0, 20, 0), InputEntry::makeEnter()});
    lispEvaluate(L"(C:ZrvHZYX)");
    const AcDbObjectIdArray lines = Of(L"LINE");
    ASSERT_EQ(lines.length(), 2);
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lines[1], AcDb::kForRead), Acad::eOk);
    EXPECT_NEAR(line->startPoint().x, 0, 1e-9);
    EXPECT_NEAR(line->endPoint().x, 7, 1e-9);
    line->close();
}

}  // namespace
