// The multi-drawing summary dialog 286 in the module's own drawing: a group file of three
// drawings (one missing, one with two classes, one with two borders) loaded on opening,
// the tree it builds, ticking branches, the rows of the ticked items in the standard
// columns, removing a drawing, saving the group (also where it cannot be written), the
// settings dialog, and the picture of the dialog.
#include "partlist/summaries/drawing_summary_dialog.h"

#include <functional>

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/extraction/extraction_test_fixture.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"

namespace {

// The dialog with a test's steps run once it stands.
class ScriptedSummary : public CDLGTableStatis {
public:
    // The steps may be null. The click test passes nullptr and drives the dialog through the input
    // queue alone.
    explicit ScriptedSummary(std::function<void(ScriptedSummary&)> steps) : m_steps(std::move(steps)) {}
    // The base opening runs first because the steps read the tree it builds from the group file.
    // The steps then run inside DoModal, while the tree and grid windows exist.
    BOOL OnInitDialog() override {
        CDLGTableStatis::OnInitDialog();
        if (m_steps) m_steps(*this);
        return TRUE;
    }
    // "label/label..." of the tree below the item, depth first.
    std::wstring Outline(HTREEITEM item = nullptr, int depth = 0) {
        // With no item the walk starts at the root items. An item's line is written before the
        // lines beneath it, indented one space per level, so class A of gears comes out as two
        // spaces and "A".
        std::wstring text;
        for (HTREEITEM child = item ? Tree().GetChildItem(item) : Tree().GetRootItem(); child;
             child = Tree().GetNextSiblingItem(child)) {
            text += std::wstring(depth, L' ') + Tree().GetItemText(child).GetString() + L"\n";
            text += Outline(child, depth + 1);
        }
        return text;
    }
    // Returns the first exact match, depth first, or nullptr when no label fits. A label used in
    // two drawings yields the one in the earlier drawing, so the labels the tests look up are kept
    // distinct.
    HTREEITEM Find(const CString& label, HTREEITEM item = nullptr) {
        for (HTREEITEM child = item ? Tree().GetChildItem(item) : Tree().GetRootItem(); child;
             child = Tree().GetNextSiblingItem(child)) {
            if (Tree().GetItemText(child) == label) return child;
            if (HTREEITEM found = Find(label, child)) return found;
        }
        return nullptr;
    }
    // The grid's 名称 column, row by row.
    std::wstring Names() {
        std::wstring names;
        // The column is looked up by its heading in row 0, so the helper doesn't depend on the
        // column order of the table definition. Data starts at row 1, and each name is followed by
        // a blank, which is why the expected texts end with one.
        int column = -1;
        for (int c = 0; c < Grid()->GetColumnCount(); ++c)
            if (Grid()->GetItemText(0, c) == L"名称") column = c;
        for (int r = 1; r < Grid()->GetRowCount(); ++r) names += Grid()->GetItemText(r, column).GetString() + std::wstring(L" ");
        return names;
    }
    // TickBranch changes only what lies beneath the item, so the item's own check box is set
    // separately. Earlier ticks stay, so calls add up until the branch is cleared.
    void Tick(const CString& label) {
        Tree().SetCheck(Find(label), TRUE);
        TickBranch(Find(label), TRUE);
    }
    // The selection has to be collected before the grid is filled, otherwise the grid would still
    // show the previous ticks.
    void Refresh() {
        CollectSelection();
        FillGrid();
    }

private:
    std::function<void(ScriptedSummary&)> m_steps;
};

class DrawingSummaryTest : public ExtractionTest {
protected:
    // The input queue and transcript are emptied after the base set-up, so neither leftover input
    // nor text printed earlier can decide a test's outcome.
    void SetUp() override {
        ExtractionTest::SetUp();
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    void TearDown() override {
        currentInputQueue().clear();
        ExtractionTest::TearDown();
    }
    // Three drawings: gears.dwg with classes A and B in one border, frames.dwg with the
    // standard class in two borders, and a missing one between them in the group file.
    CString makeGroup() {
        addFrame({0, 0, 0}, L"*Model_Space", {L"图样名称 齿轮"});
        // The class B row is added before the class A row, while the expected tree and grid show A
        // first, so the tests also prove that the order isn't that of insertion.
        addRowWithValues(2, L"B", {{L"名称", L"齿圈"}, {L"数量", L"NULL"}}, {50, 50, 0});
        addRowWithValues(1, L"A", {{L"名称", L"轮毂"}, {L"数量", L"2"}}, {50, 60, 0});
        const CString gears = saveDrawing("gears.dwg");
        // Without this the entities of gears.dwg would also be saved into frames.dwg.
        eraseAll();
        addFrame({0, 0, 0}, L"*Model_Space", {L"图样名称 左"});
        // The second border stands 300 to the right. The row at x = 50 therefore falls to 左 and
        // the one at x = 350 to 右, although both have the same class.
        addFrame({300, 0, 0}, L"*Model_Space", {L"图样名称 右"});
        addRowWithValues(1, L"<标准>", {{L"名称", L"左件"}}, {50, 50, 0});
        addRowWithValues(2, L"<标准>", {{L"名称", L"右件"}}, {350, 50, 0});
        const CString frames = saveDrawing("frames.dwg");
        eraseAll();
        const CString group = winPathFromNative((installCopy / "parts.prj").string()).c_str();
        // The missing path stands between the two readable ones, so dropping it must not disturb
        // the drawing that follows.
        writeFile(installCopy / "parts.prj",
                  winWideToAnsi((gears + L"\r\n" + winPathFromNative((installCopy / "gone.dwg").string()).c_str() +
                                 L"\r\n" + frames + L"\r\n")
                                    .GetString()));
        // The dialog takes the group from this setting when it opens, so it must be written before
        // DoModal.
        WriteProfileString(userSettingsFile(), L"TableStatis", L"DefaultPrj", group);
        return group;
    }
    static bool Printed(const CString& text) { return currentTranscript().text().find(text.GetString()) != std::wstring::npos; }
    void eraseAll() {
        // The ids are gathered before the first erase, so the loop doesn't walk a selection that
        // is changing. An entity that can't be opened for writing is skipped.
        for (AcDbObjectId id : all()) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForWrite) == Acad::eOk) {
                entity->erase();
                entity->close();
            }
        }
    }
    static AcDbObjectIdArray all() {
        AcDbObjectIdArray ids;
        SelectIds(L"X", nullptr, ids);
        return ids;
    }
};

TEST_F(DrawingSummaryTest, TheGroupLoadsOnOpeningAndTheTickedRowsFillTheGrid) {
    const CString group = makeGroup();
    // The steps store their findings in these locals, and the checks follow after DoModal, when
    // the windows no longer exist.
    std::wstring outline, allRows, classA, leftBorder, afterRemoval;
    int indexOfFrames = -1;
    ScriptedSummary dialog([&](ScriptedSummary& d) {
        outline = d.Outline();
        d.Tick(L"汇总");
        d.Refresh();
        allRows = d.Names();
        // Ticks add up, so the whole tree is cleared before A is ticked alone. A then stays ticked
        // when 左 is added, which gives 轮毂 and 左件.
        d.Tree().SetCheck(d.Find(L"汇总"), FALSE);
        d.TickBranch(d.Find(L"汇总"), FALSE);
        d.Tick(L"A");
        d.Refresh();
        classA = d.Names();
        d.Tick(L"左");
        d.Refresh();
        leftBorder = d.Names();
        // Removing the first drawing moves the second's record to index 0.
        d.Tree().SelectItem(d.Find(L"gears"));
        // Removal goes by the selected item, not by the ticks. SendMessage returns only after the
        // handler has run, so the next line already sees the new state.
        d.SendMessage(WM_COMMAND, IDC_TS_REMOVE_FILE, 0);
        // A drawing's item data is the index of its record. The start value of -1 ensures that the
        // expected 0 was really read from the tree.
        indexOfFrames = static_cast<int>(d.Tree().GetItemData(d.Find(L"frames")));
        d.Refresh();
        afterRemoval = d.Names();
        d.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(Printed(L"[Dialog] 明细汇总(" + group + L")")) << "the group is named in the caption";
    EXPECT_EQ(outline, L"汇总\n gears\n  A\n  B\n frames\n  左\n  右\n") << "the missing drawing is dropped";
    EXPECT_EQ(allRows, L"轮毂 齿圈 左件 右件 ");
    EXPECT_EQ(classA, L"轮毂 ");
    EXPECT_EQ(leftBorder, L"轮毂 左件 ");
    EXPECT_EQ(indexOfFrames, 0);
    EXPECT_EQ(afterRemoval, L"左件 ") << "the ticked border still reaches its drawing's record";
}

TEST_F(DrawingSummaryTest, ClickingACheckBoxTicksEverythingBeneathAndRefreshListsTheSelection) {
    makeGroup();
    // Entries are consumed in the order pushed: tick gears, press refresh, answer the message that
    // follows, then close.
    currentInputQueue().push(Action(L"check", L"306", L"汇总/gears"));
    currentInputQueue().push(Action(L"click", L"265"));
    currentInputQueue().push(Action(L"answer", L"", L"IDOK"));
    ScriptedSummary dialog(nullptr);
    currentInputQueue().push(Action(L"click", L"IDCANCEL"));
    dialog.DoModal();
    // gears is file 0 and has one border, so its classes stand directly beneath it and the border
    // is reported as -1.
    EXPECT_TRUE(Printed(L"File:0  Border:-1  sClassName=A\nFile:0  Border:-1  sClassName=B\n"))
        << "the drawing's class items took the ticked state: " << winWideToUtf8(currentTranscript().text());
    EXPECT_FALSE(Printed(L"Border:0")) << "the drawing itself has children and counts for nothing";
}

TEST_F(DrawingSummaryTest, SavingTheGroupWritesThePathsAndAFailureSaysSo) {
    const CString group = makeGroup();
    const CString copy = winPathFromNative((installCopy / "copy.prj").string()).c_str();
    // The folder doesn't exist, so the second save can't create its file.
    const CString blocked = winPathFromNative((installCopy / "no_such_folder" / "x.prj").string()).c_str();
    currentInputQueue().push(Action(L"click", L"309"));
    currentInputQueue().push(InputEntry::makeText(copy.GetString()));
    currentInputQueue().push(Action(L"click", L"309"));
    currentInputQueue().push(InputEntry::makeText(blocked.GetString()));
    currentInputQueue().push(Action(L"answer", L"", L"IDOK"));
    // The settings dialog opens on top of the summary and takes the IDOK queued next. The final
    // IDCANCEL is left for the summary itself.
    currentInputQueue().push(Action(L"click", L"310"));
    currentInputQueue().push(Action(L"click", L"IDOK"));
    // SUITE_BINARY_DIR must be set in the environment, as the picture's path is built from it.
    currentInputQueue().push(Action(L"picture", L"", winUtf8ToWide(std::string(std::getenv("SUITE_BINARY_DIR")) +
                                                                    "/drawing_summary_dialog.png").c_str()));
    currentInputQueue().push(Action(L"click", L"IDCANCEL"));
    setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
    PartlistResourceScope resources;  // the buttons' and the tree's icons
    // For the picture: the tree open, one drawing and one border ticked, their rows listed.
    ScriptedSummary dialog([](ScriptedSummary& d) {
        for (const wchar_t* item : {L"汇总", L"gears", L"frames", L"A", L"B"}) d.Tree().Expand(d.Find(item), TVE_EXPAND);
        // Ticking gears takes in A and B, while 右 is only one of the two borders of frames, so the
        // grid lists 轮毂, 齿圈 and 右件.
        d.Tick(L"gears");
        d.Tick(L"右");
        d.Refresh();
    });
    dialog.DoModal();
    // The first save makes the copy the default group, and the failed second save must leave both
    // this member and the stored setting as they were.
    EXPECT_EQ(dialog.DefaultPrj, copy);
    CString kept;
    ReadProfileString(userSettingsFile(), L"TableStatis", L"DefaultPrj", kept);
    EXPECT_EQ(kept, copy);
    // The missing drawing was dropped on loading, so saving writes only the drawings still in the
    // list.
    EXPECT_EQ(winAnsiToWide(readFile(installCopy / "copy.prj")).find(L"gone.dwg"), std::wstring::npos);
    EXPECT_NE(winAnsiToWide(readFile(installCopy / "copy.prj")).find(L"frames.dwg"), std::wstring::npos);
    EXPECT_TRUE(Printed(L"无法保存文件" + blocked + L"。"));
    EXPECT_TRUE(Printed(L"[Dialog] 明细表汇总设置"));
}

}  // namespace
