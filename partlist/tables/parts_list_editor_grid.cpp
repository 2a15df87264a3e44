// The parts-list editor's grid: columns from the class's table definition, lines from the
// entry list (rows of the class, balloon items without a row, linking an unlinked row to
// the balloon item of its number), switching the class and re-reading the drawing.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>
#include <unordered_map>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"
#include "partlist/model/table_rows_generation.h"
#include "partlist/tables/parts_list_editor.h"

namespace {

// SetupColumns stores a key as the bracketed field name, or as the bare title when the column has
// no field, so both spellings have to match.
bool IsNumberKey(const CString& key) {
    return key.CompareNoCase(L"序号") == 0 || key.CompareNoCase(L"[序号]") == 0;
}

// Only the last decimal digit of the alignment chooses the horizontal placing: 12 gives 2 and so
// right, 21 gives 1 and so centre, and a digit other than 1 or 2 gives left. The vertical placing
// is the same for every value.
UINT CellFormat(int alignment) {
    const int horizontal = alignment % 10;
    const UINT h = horizontal == 1 ? DT_CENTER : horizontal == 2 ? DT_RIGHT : DT_LEFT;
    return h | DT_VCENTER | DT_SINGLELINE;
}

// The kind travels as a coordinate of a point, so it is cut back to a whole number before it is
// compared.
int Kind(const AcGePoint3d& info) { return static_cast<int>(info.y); }

// Links a row and a balloon item both ways (the row's balloon set, the balloon's row at
// the item's index, padded with null ids).
void LinkRowAndBalloon(AcDbObjectId rowId, AcDbObjectId balloonId, int item) {
    // Each side is opened, changed and closed by itself, so a row that cannot be opened does not
    // keep the balloon from getting its link.
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForWrite) == Acad::eOk) {
        AcDbObjectIdArray links = row->GetTableRowLinkIds();
        // FillGrid links again on each fill; the test keeps the balloon from being listed twice in
        // the row.
        if (!links.contains(balloonId)) {
            links.append(balloonId);
            row->SetTableRowLinkIds(links);
        }
        row->close();
    }
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, balloonId, AcDb::kForWrite) == Acad::eOk) {
        // The position in this array is the item index. With one link present and item 2, two null
        // ids are appended first and slot 2 then takes the row, so the links of items 0 and 1 keep
        // their places.
        AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
        while (links.length() <= item) links.append(AcDbObjectId::kNull);
        links[item] = rowId;
        balloon->SetDoRevLinkIds(links);
        balloon->close();
    }
}

}  // namespace

// Rebuilds the columns from the structure named by sTableName, which has to be set before the
// call. The indexes and columnFields are reset ahead of the load, so a structure that fails to
// load leaves no fields behind while the grid keeps its old columns.
void CDLGXHTableDetail::SetupColumns() {
    for (int* column : {&iColDoRev, &iColDaiHao, &iColMingCheng, &iColShuLiang, &iColCaiLiao, &iColDanZhong,
                        &iColZongZhong, &iColBeiZhu, &iColShangBiao, &iColXiaBiao})
        *column = -9;
    columnFields.RemoveAll();
    if (tableDef.Load(sTableName) != RTNORM) return;
    m_pGrid->SetRowCount(1);
    // Dropping the old columns lets the insertions below count from 0 again.
    m_pGrid->SetColumnCount(0);
    m_pGrid->SetRowHeight(0, iCaptionHeight);
    struct Field {
        const wchar_t* name;
        int* column;
    };
    const Field fields[] = {{L"序号", &iColDoRev},     {L"代号", &iColDaiHao},     {L"名称", &iColMingCheng},
                            {L"数量", &iColShuLiang},  {L"材料", &iColCaiLiao},    {L"单重", &iColDanZhong},
                            {L"总重", &iColZongZhong}, {L"备注", &iColBeiZhu},     {L"上标", &iColShangBiao},
                            {L"下标", &iColXiaBiao}};
    const bool common = IsCommon();
    for (int i = 0; i < tableDef.asColumns.GetSize(); ++i) {
        if (tableDef.GetColumn(i) != RTNORM) continue;
        columnFields.Add(tableDef.sColField.IsEmpty() ? tableDef.sColTitle : L"[" + tableDef.sColField + L"]");
        // The general dialog records the number column alone; its other indexes stay negative,
        // which marks those fields as absent.
        for (const Field& f : fields)
            if (tableDef.sColField.CompareNoCase(f.name) == 0 && (!common || f.column == &iColDoRev)) *f.column = i;
        const int column = m_pGrid->InsertColumn(tableDef.sColTitle, CellFormat(tableDef.iColAlign));
        // A width that is missing or 0 is left alone here, and FillGrid fits such a column to its
        // contents.
        if (i < colWidths.GetSize() && colWidths[i] != 0) m_pGrid->SetColumnWidth(column, static_cast<int>(colWidths[i]));
    }
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    // The check column goes in behind the number column once the definition's columns stand, which
    // moves all later ones one place to the right.
    const int check = m_pGrid->InsertColumn(L"", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1);
    m_pGrid->SetColumnWidth(check, iCaptionHeight * 3 / 2);
    // Follows that shift: a field at definition column 4 is now grid column 5, while an absent one
    // goes from -9 to -8 and still counts as absent. The number column stands in front of the
    // check column and is not moved.
    for (int* column : {&iColDaiHao, &iColMingCheng, &iColShuLiang, &iColCaiLiao, &iColDanZhong, &iColZongZhong,
                        &iColBeiZhu, &iColShangBiao, &iColXiaBiao})
        *column += 1;
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFormat(0, c, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    HasColumns();
}

// A structure without columns (its file empty, damaged or cut short) gives rows without
// cells: the user is told, as the structure dialog tells, and nothing is generated.
bool CDLGXHTableDetail::HasColumns() {
    if (!columnFields.IsEmpty()) return true;
    MessageBox(L"未定义标题栏列。", sCaption, MB_OK | MB_ICONWARNING);
    return false;
}

// Walks the entry list once and adds a line for each row of the class and each balloon item whose
// number has no line yet. rowEntry and rowShared get one element per line, so line n is found at
// index n - 1. A balloon is matched only against lines already filled, so rows have to come ahead
// of their balloons in the entry list.
void CDLGXHTableDetail::FillGrid() {
    rowEntry.RemoveAll();
    rowShared.RemoveAll();
    if (tableDef.Load(sTableName) != RTNORM) {
        m_pGrid->Invalidate();
        return;
    }
    readRows.StartFill();
    int next = 1, rowsSeen = 0;
    AcGePoint3d firstRowAt;
    const int columns = m_pGrid->GetColumnCount();
    // Each line's cells are written once, those without a value emptied.
    std::vector<CString> texts(static_cast<size_t>(std::max(columns, 0)));
    // Lines left from an earlier fill are reused and a new one is inserted only past the last, so
    // the text buffer must be emptied for each line.
    auto addLine = [&]() {
        if (next >= m_pGrid->GetRowCount()) m_pGrid->InsertRow(L"");
        m_pGrid->SetRowHeight(next, iCaptionHeight);
        for (CString& text : texts) text.Empty();
    };
    auto writeLine = [&]() {
        for (int c = 0; c < columns; ++c) m_pGrid->SetItemText(next, c, texts[static_cast<size_t>(c)]);
    };
    // Definition column 0 stays 0, column 1 becomes 2 and column 4 becomes 5; grid column 1
    // belongs to the checks.
    auto gridColumn = [](int l) { return l == 0 ? 0 : l + 1; };
    // The first line of each text of the number column, noted as each line is filled: a
    // balloon item finds the line of its number without a search of the lines above.
    std::unordered_map<std::wstring, int> lineOfNumber;
    // emplace keeps the first line when a number comes twice. Numbers are compared as text, so "1"
    // and "01" are different.
    auto noteNumber = [&](int line) {
        if (iColDoRev >= 0) lineOfNumber.emplace(m_pGrid->GetItemText(line, iColDoRev).GetString(), line);
    };
    for (int k = 0; k < entryIds.length() && k < entryInfo.length(); ++k) {
        if (Kind(entryInfo[k]) == 0) {
            const RowAsRead* row = nullptr;
            // Skipped entries get no line, which is why a line reaches its entry through rowEntry
            // and not by its own number.
            if (!readRows.Read(entryIds[k], columnFields, row) || row->className.CompareNoCase(sClassName) != 0) continue;
            const AcGePoint3d at = k < entryPos.length() ? entryPos[k] : AcGePoint3d::kOrigin;
            // The first two rows of the class give the stacking direction: up when the second lies
            // higher, otherwise down. With fewer than two rows the direction stays as it was.
            if (rowsSeen == 0) firstRowAt = at;
            else if (rowsSeen == 1) vStackDir = at.y > firstRowAt.y ? AcGeVector3d(0, 1, 0) : AcGeVector3d(0, -1, 0);
            ++rowsSeen;
            addLine();
            rowEntry.Add(static_cast<UINT>(k));
            rowShared.Add(0);
            for (int l = 0; l < columnFields.GetSize() && l < columns; ++l)
                if (gridColumn(l) < columns) texts[static_cast<size_t>(gridColumn(l))] = row->values[static_cast<size_t>(l)];
            writeLine();
            SetLineColour(next, row->rowType != 0 ? clrNoBalloon : clrNormal);
            noteNumber(next);
            ++next;
        } else if (Kind(entryInfo[k]) == 1) {
            CKVDoRev balloon;
            const int item = static_cast<int>(entryInfo[k].z);
            CString number;
            if (balloon.LoadFromId(entryIds[k]) != RTNORM || balloon.sClassName.CompareNoCase(sClassName) != 0 ||
                balloon.GetItemText(item, number) != RTNORM)
                continue;
            const auto numbered = lineOfNumber.find(number.GetString());
            const int found = numbered == lineOfNumber.end() ? 0 : numbered->second;
            // A second balloon with the same number and still no row: the line is marked as shared
            // instead of being repeated. Two balloons numbered 5 thus give one line with rowShared
            // set.
            if (found > 0 && LineColour(found) == clrBalloonOnly) {
                rowShared[found - 1] = 1;
                continue;
            }
            // The number already has a row, so the balloon is linked to it and the line loses the
            // colour of a row without a balloon.
            if (found > 0) {
                const UINT e = rowEntry[found - 1];
                if (static_cast<int>(e) < entryInfo.length() && Kind(entryInfo[static_cast<int>(e)]) == 0 &&
                    IsTableRowEntity(entryIds[static_cast<int>(e)]) == RTNORM)
                    LinkRowAndBalloon(entryIds[static_cast<int>(e)], entryIds[k], item);
                SetLineColour(found, clrNormal);
                continue;
            }
            addLine();
            rowEntry.Add(static_cast<UINT>(k));
            rowShared.Add(0);
            for (int l = 0; l < columnFields.GetSize() && l < columns; ++l) {
                // The number goes in first; a detail value the balloon holds under the same key
                // then replaces it.
                if (IsNumberKey(columnFields[l]) && gridColumn(l) < columns) texts[static_cast<size_t>(gridColumn(l))] = number;
                CString value;
                if (balloon.GetDetailValue(item, columnFields[l], value) == RTNORM && gridColumn(l) < columns) {
                    // The text NULL stands for an empty cell and is not shown.
                    if (value.CompareNoCase(L"NULL") == 0) value.Empty();
                    texts[static_cast<size_t>(gridColumn(l))] = value;
                }
            }
            writeLine();
            SetLineColour(next, clrBalloonOnly);
            noteNumber(next);
            ++next;
        }
    }
    // Cuts off lines left over from a longer earlier list; after three lines next is 4, the
    // caption included.
    m_pGrid->SetRowCount(next);
    for (int c = 0; c < columns; ++c) {
        if (c == 1) continue;
        // The reverse of gridColumn, since the widths are kept by definition column: grid column 5
        // uses width 4.
        const int definition = c == 0 ? 0 : c - 1;
        if (definition >= colWidths.GetSize() || colWidths[definition] == 0) m_pGrid->AutoSizeColumn(c);
    }
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        if (columns < 2) break;
        // The check cell is made read-only so that it cannot be typed into; this runs after the
        // cut, when the lines are final.
        m_pGrid->SetItemState(r, 1, m_pGrid->GetItemState(r, 1) | GVIS_READONLY);
        SetCheck(r, false);
    }
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}

// The first entry of the class decides. A blank name in that entry becomes the standard name, so
// an empty result means that no entry belongs to the class.
CString CDLGXHTableDetail::FindTableName() const {
    for (int k = 0; k < entryIds.length() && k < entryInfo.length(); ++k) {
        CString name;
        bool belongs = false;
        if (Kind(entryInfo[k]) == 1) {
            CKVDoRev balloon;
            belongs = balloon.LoadFromId(entryIds[k]) == RTNORM && balloon.sClassName.CompareNoCase(sClassName) == 0;
            name = balloon.sTableName;
        } else if (Kind(entryInfo[k]) == 0) {
            CKVDoRevTableRow row;
            belongs = row.LoadFromId(entryIds[k]) == RTNORM && row.sClassName.CompareNoCase(sClassName) == 0;
            name = row.sTableName;
        }
        if (belongs) return name.IsEmpty() ? CString(kStandardName) : name;
    }
    return CString();
}

// The combo tells the selection change before it confirms the choice, so the question
// about unsaved edits comes with the change, before the new class is loaded; false when
// the user keeps the class shown (the combo then shows it again).
bool CDLGXHTableDetail::ConfirmClassSwitch() {
    const int selected = m_classCombo.GetCurSel();
    // There is nothing to lose without edits, when the same class is chosen again, or when no
    // valid class is current yet.
    if (!iModified || selected == iCurClass || iCurClass < 0 || iCurClass >= m_classCombo.GetCount()) return true;
    const int answer = MessageBox(L"明细表内容已经修改,切换另一个分类会使修改的内容丢失，是否继续?", sCaption,
                                  MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
    if (answer == IDYES) {
        // Clearing the flag keeps the second combo notification from asking the same question
        // again.
        iModified = 0;
        return true;
    }
    // Putting the old selection back also makes OnSelchangeClass stop, as it then finds the
    // current class selected.
    m_classCombo.SetCurSel(iCurClass);
    MessageBox(L"请点取[生成明细表]按钮更新修改的内容。", sCaption, MB_OK);
    return false;
}

void CDLGXHTableDetail::OnSelendokClass() { ConfirmClassSwitch(); }

void CDLGXHTableDetail::OnSelchangeClass() {
    if (!ConfirmClassSwitch()) return;
    const int selected = m_classCombo.GetCurSel();
    if (selected == iCurClass || selected < 0) return;
    iCurClass = selected;
    m_classCombo.GetLBText(selected, sClassName);
    LoadCurrentClass();
}

// The order matters: the table name chooses the columns, and the columns decide which values
// FillGrid reads.
void CDLGXHTableDetail::LoadCurrentClass() {
    sTableName = FindTableName();
    SetupColumns();
    FillGrid();
    // Fewer than two grid rows means only the caption, so the detail dialog reads the balloons
    // from the drawing.
    if (m_pGrid->GetRowCount() < 2 && !IsCommon()) ExtractBalloons();
    // A name that starts with this prefix and goes on after it keeps the order of its entries; the
    // prefix alone, ten characters long, does not count.
    const bool unsortedTable = sTableName.GetLength() > 10 && sTableName.Left(10).CompareNoCase(L"ZRV_TABLE_") == 0;
    if (HasBalloonNumbers() && !unsortedTable) SortByNumber();
}

void CDLGXHTableDetail::ExtractBalloons() {
    if (iModified) {
        const int answer = MessageBox(L"明细表内容已经被修改，重新提取序号会使修改的内容丢失，是否继续?", L"提取序号",
                                      MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
        if (answer != IDYES) {
            MessageBox(L"请点取[生成明细表]按钮更新修改的内容。", sCaption, MB_OK);
            return;
        }
    }
    const int rowsBefore = m_pGrid->GetRowCount();
    int found = 0;
    {
        // The new entries are collected in local arrays and taken over only when something was
        // found, so an extraction without result leaves the present list intact. The braces end
        // the scope object before the grid is touched again.
        DrawingPickScope aside(this);
        CStringArray classes;
        AcDbObjectIdArray ids;
        AcGePoint3dArray info, positions;
        found = GenerateTableRows(ptFrameCorner1, ptFrameCorner2, ids, info, positions, classes, 1);
        if (found > 0) {
            entryIds = ids;
            entryInfo = info;
            entryPos = positions;
        }
    }
    SetupToolTips();
    if (found < 1) return;
    // Only a grid that had no lines takes its table name from the new entries; a filled one keeps
    // its structure.
    if (rowsBefore < 2) sTableName = FindTableName();
    SetupColumns();
    FillGrid();
    const int rows = m_pGrid->GetRowCount();
    // Lines are put in number order only when the re-reading changed how many there are.
    if (rows != rowsBefore) {
        auto numberOf = [&](int r, int& value) {
            const CString text = m_pGrid->GetItemText(r, 0);
            if (text.IsEmpty()) return false;
            // Takes the leading whole number, so "12a" counts as 12 and a text without leading
            // digits as 0. An empty number gives false, and its line is not exchanged.
            value = static_cast<int>(wcstol(text.GetString(), nullptr, 10));
            return true;
        };
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            // Exchanges the first neighbouring pair out of order and starts again from the top: 3,
            // 1, 2 becomes 1, 3, 2 and then 1, 2, 3. Equal numbers stay put, which lets the loop
            // end.
            for (int r = 1; r < rows - 1 && !exchanged; ++r) {
                int a = 0, b = 0;
                if (!numberOf(r, a) || !numberOf(r + 1, b) || a <= b) continue;
                SwapRowContents(r, r + 1, false);  // the entries go with their contents
                // The number cell's text and colour are exchanged here separately, saved first
                // because line r is overwritten before line r + 1.
                const CString text = m_pGrid->GetItemText(r, 0);
                const COLORREF colour = LineColour(r, 0);
                m_pGrid->SetItemText(r, 0, m_pGrid->GetItemText(r + 1, 0));
                m_pGrid->SetItemFgColour(r, 0, LineColour(r + 1, 0));
                m_pGrid->SetItemText(r + 1, 0, text);
                m_pGrid->SetItemFgColour(r + 1, 0, colour);
                exchanged = true;
            }
        }
        m_pGrid->Invalidate();
    }
    // Reached only after new entries were loaded, when the grid shows the drawing again; the early
    // returns keep the flag and the edits.
    iModified = 0;
}
