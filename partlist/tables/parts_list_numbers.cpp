// Numbers in the parts-list editors: renumbering from a start number, a stable sort of
// the numbered lines by the integer part of their numbers and changing the number of a
// line without balloon change only the grid (generation carries them into the drawing);
// creating a balloon for a line without one places it in the drawing at once.
#include <utility>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "ed/host_windows.h"
#include "partlist/balloons/balloon_placement_core.h"
#include "partlist/dialogs/renumber_dialog.h"
#include "partlist/dialogs/single_balloon_dialog.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/player_layers.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"
#include "partlist/tables/parts_list_editor.h"
#include "widgets/input_dialog.h"

namespace {

// Gives the whole part of the number in column 0, cut toward zero, so "3.7" gives 3. Empty or
// non-numeric text returns false and leaves the caller's number as it was; callers must test the
// result before using it.
bool LineNumber(CGridCtrl* grid, int row, int& number) {
    double value = 0;
    const CString text = grid->GetItemText(row, 0);
    if (text.IsEmpty() || !TextToDouble(text, value)) return false;
    number = static_cast<int>(value);
    return true;
}

}  // namespace

void CDLGXHTableDetail::OnRenumber() {
    CDLGXHTableSort options(this);
    if (options.DoModal() != IDOK) return;
    std::vector<EditorRowMark> marks;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        marks.push_back({m_pGrid->GetItemText(r, 0), LineColour(r, 0), IsChecked(r)});
    RenumberEditorRows(marks, options, clrNormal);
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) m_pGrid->SetItemText(r, 0, marks[static_cast<size_t>(r - 1)].number);
    m_pGrid->Invalidate();
    iModified = 1;
}

void CDLGXHTableDetail::OnSortByNumber() { SortByNumber(); }

// Compares a numbered line with the next numbered line below it and exchanges the two when they
// stand in the wrong order, then starts again from the top until a full pass exchanges nothing.
// Lines without a number are stepped over and stay where they are: with 3, blank, 1 the first and
// third lines change places and the blank one remains second.
void CDLGXHTableDetail::SortByNumber() {
    const int rows = m_pGrid->GetRowCount();
    bool moved = false, exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int r = 1; r < rows - 1 && !exchanged; ++r) {
            int a = 0, b = 0;
            if (!LineNumber(m_pGrid, r, a)) continue;
            int s = r + 1;
            while (s < rows && !LineNumber(m_pGrid, s, b)) ++s;
            // Equal numbers are not exchanged. This keeps the sort stable and also lets the outer
            // loop end, since two equal lines would otherwise change places for ever.
            if (s >= rows || a <= b) continue;
            // With false the entry indices travel with the contents, so a line stays tied to its
            // own drawing object. SwapRowContents leaves column 0 alone, which is why the number
            // and its colour are exchanged by hand below.
            SwapRowContents(r, s, false);
            const CString text = m_pGrid->GetItemText(r, 0);
            const COLORREF colour = LineColour(r, 0);
            m_pGrid->SetItemText(r, 0, m_pGrid->GetItemText(s, 0));
            m_pGrid->SetItemFgColour(r, 0, LineColour(s, 0));
            m_pGrid->SetItemText(s, 0, text);
            m_pGrid->SetItemFgColour(s, 0, colour);
            // Each line place keeps its position while the contents change places.
            if (r <= rowEntry.GetSize() && s <= rowEntry.GetSize()) {
                const int er = static_cast<int>(rowEntry[r - 1]), es = static_cast<int>(rowEntry[s - 1]);
                if (er < entryPos.length() && es < entryPos.length()) std::swap(entryPos[er], entryPos[es]);
            }
            moved = exchanged = true;
        }
    }
    if (!moved) return;
    m_pGrid->Invalidate();
    iModified = 1;
    MessageBox(L"明细表已经重排，请点取[生成明细表]按钮更新图纸。", L"明细表排序", MB_OK | MB_ICONINFORMATION);
}

// Works on a line without a balloon; a line of another colour is left without a message. The new
// number goes into the grid and waits there for the next generation.
void CDLGXHTableDetail::OnChangeNumber() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r < 1 || r >= m_pGrid->GetRowCount()) {
        MessageBox(L"请指定要修改的序号。", L"修改序号 ", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (LineColour(r, 0) != clrNoBalloon) return;
    CDLGInput input(this);
    input.m_strTitle = L"请输入序号";
    input.m_strText = m_pGrid->GetItemText(r, 0);
    if (input.DoModal() != IDOK) return;
    CString number = input.m_strText;
    number.Trim();
    // An empty number is allowed and skips the duplicate test. The test compares text without
    // regard to case and passes over lines without balloon, among them the line being changed, so
    // keeping its present number is accepted.
    if (!number.IsEmpty()) {
        for (int i = 1; i < m_pGrid->GetRowCount(); ++i) {
            if (m_pGrid->GetItemText(i, 0).CompareNoCase(number) != 0 || LineColour(i, 0) == clrNoBalloon) continue;
            MessageBox(L"序号" + number + L"已经存在,请将修改为其它的序号。", L"修改序号", MB_YESNO | MB_ICONWARNING);
            return;
        }
    }
    m_pGrid->SetItemText(r, 0, number);
    m_pGrid->Invalidate();
    iModified = 1;
    MessageBox(L"修改序号仅更改当前选中的序号，其余序号请通过[序号重排]或[排序]等明细表功能更新\n请点取[生成明细表]按钮更新图纸。",
               L"更改序号", MB_OK | MB_ICONINFORMATION);
}

// Takes the number from the line or asks for one, writes the item to the settings file, runs the
// placement function and, when that reports success, ties the new balloon to the line through
// LinkNewBalloon.
void CDLGXHTableDetail::OnCreateBalloon() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r < 1 || r >= m_pGrid->GetRowCount()) return;
    if (LineColour(r, 0) != clrNoBalloon) {
        MessageBox(L"序号已经存在。", L"标注序号", MB_OK | MB_ICONINFORMATION);
        return;
    }
    int number = 0;
    if (!LineNumber(m_pGrid, r, number)) {
        CDLGInput input(this);
        input.m_strTitle = L"请输入序号";
        input.m_bNumberOnly = 1;
        if (input.DoModal() != IDOK) return;
        double value = 0;
        // The value starts at 0 and its fraction is cut off, so 2.5 becomes 2 while 0.5 becomes 0
        // and is turned down by the test below.
        TextToDouble(input.m_strText, value);
        number = static_cast<int>(value);
        if (number <= 0) {
            MessageBox(L"序号必须为大于0的整数。", L"创建序号标注", MB_OK | MB_ICONWARNING);
            return;
        }
        for (int i = 1; i < m_pGrid->GetRowCount(); ++i) {
            if (m_pGrid->GetItemText(i, 0).CompareNoCase(input.m_strText) != 0) continue;
            MessageBox(L"序号已经存在。", L"创建序号标注", MB_OK | MB_ICONWARNING);
            return;
        }
    }
    {
        // Both scope objects last until the closing brace of this block. Their destructors have
        // therefore run before the tool tips and the grid are refreshed at the end.
        DrawingPickScope aside(this);
        PartlistResourceScope resources;
        CDLGDimXHSingle single(CWnd::FromHandle(adsw_acadMainWnd()));
        single.m_sClassName = sClassName;
        if (single.DoModal() == IDOK) {
            CString detail;
            for (int i = 0; i < columnFields.GetSize(); ++i) {
                // The field at index i is shown in grid column i + 1, because column 0 holds the
                // number. The number fields are skipped here since the number has its own place at
                // the front of the item.
                const CString& key = columnFields[i];
                if (key.CompareNoCase(L"序号") == 0 || key.CompareNoCase(L"[序号]") == 0) continue;
                const CString text = i + 1 < m_pGrid->GetColumnCount() ? m_pGrid->GetItemText(r, i + 1) : CString();
                if (text.IsEmpty()) continue;
                if (!detail.IsEmpty()) detail += L"@@";
                detail += key + L"=" + text;
            }
            CString item;
            // Number 5 without a head and with the detail 名称=轴@@数量=2 gives {5|0|||名称=轴@@数量=2|}.
            // The head and last parts stay empty but keep their bars, so the detail remains the
            // fifth part.
            item.Format(L"{%d|%d|%s|%s|%s|}", number, 0, single.m_bCreateHead ? single.m_sDimHead.GetString() : L"",
                        single.m_bCreateHead ? single.m_sDimLast.GetString() : L"", detail.GetString());
            const CString settings = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
            WriteProfileString(settings, L"DimDoRev", L"sDoRevDetail", item);
            if (!sTableName.IsEmpty()) WriteProfileString(settings, L"DimDoRev", L"TableName", sTableName);
            CString layer;
            // The current layer is read before the balloon layer is created and put back right
            // after the call, whether or not the call succeeded.
            GetSysVarString(L"CLayer", layer);
            CreateLayerFromPlayerDat(L"序号层");
            // Must be read before the call: NewLastEntity needs the earlier last entity to tell a
            // new balloon from one that was there already.
            const AcDbObjectId before = LastEntityId();
            // The list passes just the function's name; the item itself has gone to the settings
            // file. Both this list and the result list belong to the caller and are released with
            // acutRelRb.
            resbuf* call = acutBuildList(RTSTR, L"dragXHBZ", 0);
            resbuf* result = nullptr;
            const bool invoked = acedInvoke(call, &result) == RTNORM;
            acutRelRb(call);
            SetSysVarString(L"CLayer", layer);
            // The status may come back as a short or a long. It is copied out before the result
            // list is released, and a missing or differently typed result counts as RTNONE, so
            // nothing is linked.
            const int status = invoked && result && result->restype == RTSHORT ? result->resval.rint
                               : invoked && result && result->restype == RTLONG ? static_cast<int>(result->resval.rlong)
                                                                                : static_cast<int>(RTNONE);
            acutRelRb(result);
            if (!invoked) {
                acutPrintf(L"%s", kPlacementLoadError);
            } else if (status == RTNORM) {
                // Only a new balloon as the drawing's last entity is taken.
                const AcDbObjectId balloonId = NewLastEntity(before, IsBalloonEntity);
                if (!balloonId.isNull()) LinkNewBalloon(r, number, balloonId);
                // Makes the last entity of the drawing the previous selection set, so a following
                // command can pick it up with the Previous option.
                acedCommandS(RTSTR, L"_Select", RTSTR, L"L", RTSTR, L"", RTNONE);
            }
        }
    }
    SetupToolTips();
    m_pGrid->Invalidate();
}

// Ties a balloon to line r in one of two ways. If the line has no table row in the drawing, the
// balloon takes over its entry; otherwise row and balloon are linked to one another and the row is
// rewritten with the number and the grid's contents.
void CDLGXHTableDetail::LinkNewBalloon(int r, int number, AcDbObjectId balloonId) {
    CString text;
    text.Format(L"%d", number);
    m_pGrid->SetItemText(r, 0, text);
    if (r - 1 >= rowEntry.GetSize()) return;
    const int e = static_cast<int>(rowEntry[r - 1]);
    if (e >= entryIds.length()) return;
    const AcDbObjectId rowId = entryIds[e];
    if (IsTableRowEntity(rowId) != RTNORM) {
        // A line typed in the editor: it becomes the balloon's item until generation makes its row.
        entryInfo[e] = AcGePoint3d(0, 1, 0);
        // From here the id names a balloon, which fits the y of 1 set above: CreateFirstListRows
        // reads that 1 as a balloon line and makes the row from this id, whereas 0 would make a
        // typed row.
        entryIds[e] = balloonId;
        SetLineColour(r, clrBalloonOnly);
        return;
    }
    AcDbObjectIdArray only;
    CZRVDimEntity* entity = nullptr;
    // The link is stored on both sides, first the row's id in the balloon and then the balloon's
    // id in the row. The id list is emptied in between, so either side ends with a single partner.
    if (acdbOpenObject(entity, balloonId, AcDb::kForWrite) == Acad::eOk) {
        only.append(rowId);
        entity->SetDoRevLinkIds(only);
        entity->close();
    }
    if (acdbOpenObject(entity, rowId, AcDb::kForWrite) == Acad::eOk) {
        only.setLogicalLength(0);
        only.append(balloonId);
        entity->SetTableRowLinkIds(only);
        entity->close();
    }
    SetLineColour(r, clrNormal);
    CKVDoRevTableRow record;
    ads_name name;
    if (record.LoadFromId(rowId) != RTNORM || acdbGetAdsName(name, rowId) != Acad::eOk) return;
    record.iDoRev = number;
    // InitTypedRow gives typed rows the type 1; with a balloon attached the row changes to 0. The
    // cells are read from the grid after the number was written there, so they see the new number.
    record.iRowType = 0;
    FillRowCellsFromGrid(record, r);
    record.UpdateEntity(name, false);
}
