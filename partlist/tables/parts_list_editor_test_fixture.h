// The parts-list editor's tests' fixture: the data-model fixture with the module's
// resources current, balloons numbered 1 .. n and their rows, the editor run with queued
// actions over the whole drawing for the standard class, the grid noted when it has
// loaded and when it is left, a right click on a line.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/table_rows_generation.h"
#include "partlist/tables/parts_list_editor.h"
#include "widgets/test_resources.h"

inline std::string Picture(const char* name) { return std::string(std::getenv("SUITE_BINARY_DIR")) + "/" + name; }

struct GridState {
    std::vector<std::vector<std::wstring>> text;  // per line from 1: every column
    std::vector<COLORREF> numberColour, contentColour;
    std::vector<int> checks;
    std::vector<std::wstring> Column(size_t c) const {
        std::vector<std::wstring> cells;
        for (const auto& line : text) cells.push_back(c < line.size() ? line[c] : L"");
        return cells;
    }
};

inline GridState Capture(CGridCtrl* grid) {
    GridState state;
    for (int r = 1; r < grid->GetRowCount(); ++r) {
        std::vector<std::wstring> line;
        for (int c = 0; c < grid->GetColumnCount(); ++c) line.push_back(grid->GetItemText(r, c).GetString());
        state.text.push_back(line);
        state.numberColour.push_back(grid->GetItemFgColour(r, 0));
        state.contentColour.push_back(grid->GetColumnCount() > 2 ? grid->GetItemFgColour(r, 2) : 0);
        state.checks.push_back(grid->GetItemImage(r, 1));
    }
    return state;
}

// The editor that notes its grid when it has loaded and when it is left.
template <class Base>
class Watched : public Base {
public:
    GridState loaded, left;
    CCellID focusAtLeave;
    CString classAtLeave;
    bool wasLeft = false;

protected:
    BOOL OnInitDialog() override {
        const BOOL done = Base::OnInitDialog();
        loaded = Capture(this->m_pGrid);
        return done;
    }
    void OnCancel() override {
        if (!wasLeft) {
            left = Capture(this->m_pGrid);
            focusAtLeave = this->m_pGrid->GetFocusCell();
            classAtLeave = this->sClassName;
        }
        wasLeft = true;
        Base::OnCancel();
    }
};
using WatchedEditor = Watched<CDLGXHTableDetail>;

class PartsListEditorTest : public DialogCommandTest {
protected:
    void SetUp() override {
        DialogCommandTest::SetUp();
        // The dialogs make the module's own resources current: here the test program's.
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
        resources.emplace();
    }
    void TearDown() override {
        ResetSeams();
        resources.reset();
        DialogCommandTest::TearDown();
    }
    // Balloons numbered 1 .. n with the names 零件k, one above the other.
    std::vector<AcDbObjectId> Balloons(int n, int from = 1) {
        std::vector<AcDbObjectId> ids;
        for (int k = from; k < from + n; ++k)
            ids.push_back(makeBalloon(L"序号=" + std::to_wstring(k) + L"|名称=零件" + std::to_wstring(k),
                                      {20.0 * k, 20, 0}, {20.0 * k, 60, 0}));
        return ids;
    }
    // Their rows, one above the other from (300, 0).
    static void RowsFor(const std::vector<AcDbObjectId>& balloons, double scale = 1.0) {
        AcGePoint3d at(300, 0, 0);
        for (AcDbObjectId balloon : balloons) {
            CKVDoRevTableRow record;
            AcDbObjectIdArray made;
            CreateRowsForBalloon(record, balloon, scale, at, made);
        }
    }
    // The editor of the whole drawing (no frame) for the standard class, run with the
    // actions and left with the exit button when they have not ended it.
    template <class Dialog>
    INT_PTR Run(Dialog& dialog, const std::vector<InputEntry>& actions) {
        CStringArray classes;
        GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, dialog.entryIds, dialog.entryInfo,
                          dialog.entryPos, classes, 0);
        if (dialog.entryIds.isEmpty())
            GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, dialog.entryIds, dialog.entryInfo,
                              dialog.entryPos, classes, 1);
        CStringArray offered;
        offered.Add(L"<标准>");
        dialog.SetClassList(offered);
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        const INT_PTR result = dialog.DoModal();
        currentInputQueue().clear();
        return result;
    }
    static InputEntry Answer(const wchar_t* button) { return Action(L"answer", L"", button); }
    // A right click on line r (over its number cell, the focus moved there first).
    static std::vector<InputEntry> RightClick(int r) {
        const int y = 23 * r + 11;
        return {Action(L"click", L"101", (std::to_wstring(r) + L",2").c_str()),
                Action(L"rbutton", L"101", (L"5," + std::to_wstring(y)).c_str())};
    }
    static AcDbObjectIdArray Rows() { return selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)); }
    std::optional<PartlistResourceScope> resources;
};
