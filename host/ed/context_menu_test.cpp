// Context menus: which registered menus a right-click shows, how the queued choice
// reaches onCommand, and command strings sent from onCommand.
#include "ed/context_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "db/db.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "ed/command_prompt.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "mfc/menu.h"

namespace {

struct MenuEntry {
    UINT id;  // 0: a separator
    const wchar_t* text;
    UINT flags = MF_STRING;
};

// A module's menu: one popup with the given items, handed to the host by address.
class TestContext : public AcEdUIContext {
public:
    TestContext(const wchar_t* title, std::vector<MenuEntry> entries, const wchar_t* sends = nullptr) : m_sends(sends) {
        m_menu.CreateMenu();
        CMenu popup;
        popup.CreatePopupMenu();
        for (const auto& e : entries) {
            if (e.id == 0) popup.AppendMenu(MF_SEPARATOR);
            else popup.AppendMenu(e.flags, e.id, e.text);
        }
        m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), title);
    }
    void* getMenuContext(const AcRxClass* classObj, const AcDbObjectIdArray& selected) override {
        askedClass = classObj;
        askedCount = selected.length();
        order.push_back(L"ask");
        m_popup = m_menu.GetSubMenu(0)->GetSafeHmenu();
        return &m_popup;
    }
    void onCommand(Adesk::UInt32 id) override {
        acedPostCommandPrompt();
        commands.push_back(id);
        if (m_sends) acDocManager->sendStringToExecute(acDocManager->curDocument(), m_sends, false, false, false);
        resbuf* ran = nullptr;
        acedGetSym(L"ran", &ran);
        ranDuringCommand = ran && ran->restype != RTNIL;
        acutRelRb(ran);
    }
    void OnUpdateMenu() override { order.push_back(L"update"); }

    std::vector<Adesk::UInt32> commands;
    std::vector<std::wstring> order;
    const AcRxClass* askedClass = nullptr;
    int askedCount = -1;
    bool ranDuringCommand = false;

private:
    CMenu m_menu;
    HMENU m_popup = nullptr;
    const wchar_t* m_sends;
};

int appId = 0;

class ContextMenus : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"menus.dwg"); }
    void TearDown() override {
        for (auto* c : {&publish, &balloon}) acedRemoveDefaultContextMenu(c);
        acedRemoveObjectContextMenu(AcDbLine::desc(), &lineMenu);
        acedRemoveObjectContextMenu(AcDbCurve::desc(), &curveMenu);
        acDocManager->destroyAllDocuments();
    }

    static AcDbObjectId add(AcDbEntity* entity) {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        space->close();
        return id;
    }
    static AcDbObjectId addLine() { return add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))); }
    static AcDbObjectId addCircle() { return add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 5)); }
    static void choose(const std::wstring& item) { currentInputQueue().push(choice(item)); }
    static InputEntry choice(const std::wstring& item) { return InputEntry::makeDialogAction(L"menu", L"", item); }

    TestContext publish{L"发布", {{32768, L"发布当前图档(&P)"}}, L"(setq ran T)\n"};
    TestContext balloon{L"序号与明细表",
                        {{32799, L"绘制序号"}, {0, nullptr}, {32777, L"修改序号"}, {32800, L"插入序号", MF_GRAYED}}};
    TestContext lineMenu{L"line", {{100, L"Line item"}}};
    TestContext curveMenu{L"curve", {{200, L"Curve item"}}};
};

TEST_F(ContextMenus, RegistrationRefusesDuplicatesAndUnknownRemovals) {
    EXPECT_TRUE(acedAddDefaultContextMenu(&publish, &appId, L"发布"));
    EXPECT_FALSE(acedAddDefaultContextMenu(&publish, &appId, L"again"));
    EXPECT_FALSE(acedAddDefaultContextMenu(nullptr, &appId, L"none"));
    EXPECT_TRUE(acedRemoveDefaultContextMenu(&publish));
    EXPECT_FALSE(acedRemoveDefaultContextMenu(&publish));
    EXPECT_TRUE(acedAddObjectContextMenu(AcDbLine::desc(), &lineMenu, &appId));
    EXPECT_FALSE(acedAddObjectContextMenu(AcDbLine::desc(), &lineMenu, &appId));
    EXPECT_FALSE(acedAddObjectContextMenu(nullptr, &lineMenu, &appId));
    EXPECT_FALSE(acedRemoveObjectContextMenu(AcDbCurve::desc(), &lineMenu));
    EXPECT_TRUE(acedRemoveObjectContextMenu(AcDbLine::desc(), &lineMenu));
}

TEST_F(ContextMenus, DefaultMenusShowEveryItemUnderItsTitleInOrder) {
    acedAddDefaultContextMenu(&balloon, &appId, L"标注");
    acedAddDefaultContextMenu(&publish, &appId, L"发布");
    std::vector<ContextMenuItem> items = hostBuildContextMenu();
    ASSERT_EQ(items.size(), 4u);
    struct Expect {
        const wchar_t* group;
        Adesk::UInt32 id;
        const wchar_t* text;
        bool enabled;
    } expected[] = {{L"标注", 32799, L"绘制序号", true},
                    {L"标注", 32777, L"修改序号", true},
                    {L"标注", 32800, L"插入序号", false},
                    {L"发布", 32768, L"发布当前图档(P)", true}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].group, expected[i].group) << i;
        EXPECT_EQ(items[i].id, expected[i].id) << i;
        EXPECT_EQ(items[i].text, expected[i].text) << i;
        EXPECT_EQ(items[i].enabled, expected[i].enabled) << i;
    }
    EXPECT_EQ(balloon.order, (std::vector<std::wstring>{L"ask", L"update"}));
    EXPECT_EQ(balloon.askedClass, nullptr);
    EXPECT_EQ(balloon.askedCount, 0);
}

TEST_F(ContextMenus, TheQueuedChoiceReachesTheContextThatOwnsTheItem) {
    acedAddDefaultContextMenu(&balloon, &appId, L"标注");
    acedAddDefaultContextMenu(&publish, &appId, L"发布");
    struct Case {
        InputEntry front;
        Adesk::UInt32 ran;
        int faults;  // refusals and unanswered menus the host reports
    } cases[] = {
        {choice(L"32777"), 32777, 0},             // by id
        {choice(L"绘制序号"), 32799, 0},          // by text
        {choice(L"发布当前图档(&P)"), 32768, 0},  // by text with its '&' mark
        {choice(L"32800"), 0, 1},                 // a greyed item is refused
        {choice(L"99999"), 0, 1},                 // not in the menu
        {InputEntry::makeDialogAction(L"key", L"-", L"esc"), 0, 0},  // Escape dismisses the menu
        {InputEntry::makeCancel(), 0, 0},                            // so does `> key:esc`
        // An answer of another kind is refused, not taken as a dismissal: taken off the
        // queue, and the menu is then left unanswered.
        {InputEntry::makePoint(1, 2), 0, 2},
    };
    int faults = 0;
    hostSetInputFaultWatcher([&](InputFault, const std::wstring&, int) { ++faults; });
    for (const auto& c : cases) {
        currentInputQueue().clear();
        balloon.commands.clear();
        publish.commands.clear();
        faults = 0;
        currentInputQueue().push(c.front);
        EXPECT_EQ(hostRightClick(), c.ran) << c.front.description();
        const size_t runs = balloon.commands.size() + publish.commands.size();
        EXPECT_EQ(runs, c.ran ? 1u : 0u);
        if (c.ran) {
            EXPECT_EQ((c.ran == 32768 ? publish : balloon).commands.back(), c.ran);
        }
        EXPECT_EQ(currentInputQueue().size(), 0u);
        EXPECT_EQ(faults, c.faults) << c.front.description();
    }
    currentInputQueue().clear();
    faults = 0;
    EXPECT_EQ(hostRightClick(), 0u);
    EXPECT_EQ(faults, 1);  // an empty queue leaves the menu unanswered
    hostSetInputFaultWatcher({});
}

TEST_F(ContextMenus, ChoosingByIdWithoutTheQueue) {
    acedAddDefaultContextMenu(&balloon, &appId, L"标注");
    EXPECT_EQ(hostRightClickItem(32799), 32799u);
    EXPECT_EQ(hostRightClickItem(32800), 0u);
    EXPECT_EQ(balloon.commands, (std::vector<Adesk::UInt32>{32799}));
}

TEST_F(ContextMenus, ObjectMenusFollowTheClassOfTheSelection) {
    acedAddDefaultContextMenu(&publish, &appId, L"发布");
    acedAddObjectContextMenu(AcDbLine::desc(), &lineMenu, &appId);
    acedAddObjectContextMenu(AcDbCurve::desc(), &curveMenu, &appId);
    AcDbObjectIdArray lines, mixed;
    lines.append(addLine());
    lines.append(addLine());
    mixed.append(lines[0]);
    mixed.append(addCircle());

    std::vector<ContextMenuItem> items = hostBuildContextMenu(lines);
    ASSERT_EQ(items.size(), 1u);  // the line's own menu, not its parent's nor the default
    EXPECT_EQ(items[0].id, 100u);
    EXPECT_EQ(lineMenu.askedClass, AcDbLine::desc());
    EXPECT_EQ(lineMenu.askedCount, 2);

    items = hostBuildContextMenu(mixed);  // a line and a circle share the curve's menu
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, 200u);
    EXPECT_EQ(curveMenu.askedClass, AcDbCurve::desc());

    choose(L"Curve item");
    EXPECT_EQ(hostRightClick(mixed), 200u);
    EXPECT_EQ(curveMenu.commands, (std::vector<Adesk::UInt32>{200}));
    EXPECT_TRUE(publish.commands.empty());
}

TEST_F(ContextMenus, TextSentFromOnCommandRunsAfterItReturns) {
    acedAddDefaultContextMenu(&publish, &appId, L"发布");
    choose(L"32768");
    currentTranscript().clear();
    EXPECT_EQ(hostRightClick(), 32768u);
    EXPECT_EQ(currentTranscript().text(), L"\n[menu] 发布当前图档(P)\nCommand: ");  // the text runs without echo
    EXPECT_FALSE(publish.ranDuringCommand);
    resbuf* ran = nullptr;
    ASSERT_EQ(acedGetSym(L"ran", &ran), RTNORM);
    ASSERT_NE(ran, nullptr);
    EXPECT_EQ(ran->restype, RTT);
    acutRelRb(ran);
}

}  // namespace
