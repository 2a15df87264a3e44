// The parts-list editor's weights and standard parts: unit weights looked up in the
// material library, totals multiplied out and summed into the total box, the total's
// dialog, a column summed above a cell, steel sections chosen from the library, and the
// standard parts of the drawing taken into rows.
#include <cmath>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "ed/temp_graphics.h"
#include "partlist/balloons/standard_part_data.h"
#include "partlist/dialogs/total_weight_dialog.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/material/material_weight.h"
#include "partlist/material/select_material_dialog.h"
#include "partlist/tables/parts_list_editor.h"

namespace {

// The format must hold exactly one conversion, and that one must take a double.
CString Formatted(const CString& format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

// The standard-part filter: entities that carry either application's data.
resbuf* StandardPartFilter() {
    // The -4 entries bracket the two alternatives, so data of one application is enough. The
    // caller owns the list and releases it with acutRelRb.
    return acutBuildList(-4, L"<OR", -3, 1001, L"NUTGB", -3, 1001, L"_ZRV_REG_DRVDATAENT", -4, L"OR>", 0);
}

}  // namespace

// A stored setting of 3 turns "%%.%df" into "%.3f". A setting that cannot be read, or a negative
// one, leaves eight decimals.
CString CDLGXHTableDetail::WeightFormat() const {
    int decimals = -1;
    CString format = L"%.8f";
    if (ReadProfileInt(sIniFile, L"DimDoRev", L"CalWeightBit", decimals) == 0 && decimals >= 0)
        format.Format(L"%%.%df", decimals);
    return format;
}

// Column indices of 0 or less, or past the grid, read as empty, so callers can pass the index of a
// column the table does not have.
CString CDLGXHTableDetail::ColumnText(int row, int column) const {
    return column > 0 && column < m_pGrid->GetColumnCount() ? m_pGrid->GetItemText(row, column) : CString();
}

void CDLGXHTableDetail::SetColumnText(int row, int column, const CString& text) {
    if (column > 0 && column < m_pGrid->GetColumnCount()) m_pGrid->SetItemText(row, column, text);
}

// UpdateTotalWeight and LookUpUnitWeights index the grid with these three columns directly,
// without ColumnText's range check, so they ask this first.
bool CDLGXHTableDetail::HasWeightColumns() const { return iColShuLiang > 0 && iColDanZhong > 0 && iColZongZhong > 0; }

// ---- totals

void CDLGXHTableDetail::UpdateTotalWeight() {
    sTotalWeight.Empty();
    if (!HasWeightColumns()) {
        UpdateData(FALSE);
        return;
    }
    const CString format = WeightFormat();
    double sum = 0;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        double total = 0, unit = 0, quantity = 0;
        // A total that already reads as a number is kept and summed; the product only fills cells
        // where none does. Unit 2.5 and quantity 4 put 10 into an empty total, but a total of 12
        // stays 12.
        if (TextToDouble(m_pGrid->GetItemText(r, iColZongZhong), total)) {
            sum += total;
        } else if (iAutoWeight && TextToDouble(m_pGrid->GetItemText(r, iColDanZhong), unit) &&
                   TextToDouble(m_pGrid->GetItemText(r, iColShuLiang), quantity)) {
            const CString text = Formatted(format, unit * quantity);
            m_pGrid->SetItemText(r, iColZongZhong, TrimNumberText(text));
            // Sums the rounded text instead of the raw product, so the total box agrees with the
            // rows as shown. With two decimals, two rows of 0.333 add up as 0.33 + 0.33 = 0.66,
            // not 0.67.
            double formatted = 0;
            TextToDouble(text, formatted);
            sum += formatted;
        }
    }
    iModified = 1;
    m_pGrid->Invalidate();
    // A sum closer to zero than 1e-6 leaves the box empty, as it was cleared at the start.
    if (std::abs(sum) >= 1e-6) sTotalWeight = Formatted(format, sum);
    UpdateData(FALSE);
}

void CDLGXHTableDetail::OnAutoWeight() {
    // Brings the check box into iAutoWeight before it is stored and tested. Switching it off
    // recalculates nothing, and totals already filled in stay in the grid.
    UpdateData(TRUE);
    WriteProfileInt(sIniFile, L"DoRevTableSet", L"AutoWeight", iAutoWeight ? 1 : 0);
    if (iAutoWeight) UpdateTotalWeight();
}

void CDLGXHTableDetail::OnWriteBorderWeight() {
    UpdateData(TRUE);
    WriteProfileInt(sIniFile, L"DoRevTableSet", L"WriteBorderWeight", iWriteBorderWeight ? 1 : 0);
}

void CDLGXHTableDetail::LookUpUnitWeights() {
    if (!HasWeightColumns()) return;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        CString name = ColumnText(r, iColMingCheng), code = ColumnText(r, iColDaiHao), remark = ColumnText(r, iColBeiZhu);
        name.Trim();
        code.Trim();
        remark.Trim();
        double perUnit = 0, weight = 0;
        // A row whose material is not found keeps the weights it has.
        if (CalcMaterialWeight(name, code, remark, L"", perUnit, weight) != kMaterialWeightFound) continue;
        m_pGrid->SetItemText(r, iColDanZhong, TrimNumberText(Formatted(L"%.3f", weight)));
        double quantity = 0;
        // The total has to be rewritten along with the unit weight: UpdateTotalWeight keeps any
        // total that reads as a number, so an old one would outlive the new unit weight. The
        // product uses the unrounded weight: 1.2346 times 10 gives 12.346, although the unit cell
        // shows 1.235.
        if (TextToDouble(m_pGrid->GetItemText(r, iColShuLiang), quantity))
            m_pGrid->SetItemText(r, iColZongZhong, TrimNumberText(Formatted(L"%.3f", weight * quantity)));
    }
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnComputeUnitWeight() {
    UpdateData(TRUE);
    // The look-up comes first so that the sum sees the new totals. UpdateTotalWeight then also
    // fills totals from unit weights typed by hand, if iAutoWeight is on.
    LookUpUnitWeights();
    UpdateTotalWeight();
}

// Neither checks the weight columns nor sets the modified flag: a missing column reads
// as empty and is not written.
void CDLGXHTableDetail::OnSumTotalWeight() {
    const CString format = WeightFormat();
    double sum = 0;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        double unit = 0, quantity = 0, total = 0;
        // The order of preference is the reverse of UpdateTotalWeight's: with iAutoWeight on, unit
        // 2.5 and quantity 4 replace an old total of 12 by 10. The old total counts only when the
        // product cannot be formed or iAutoWeight is off.
        if (iAutoWeight && TextToDouble(ColumnText(r, iColDanZhong), unit) &&
            TextToDouble(ColumnText(r, iColShuLiang), quantity)) {
            const CString text = Formatted(format, unit * quantity);
            SetColumnText(r, iColZongZhong, TrimNumberText(text));
            double formatted = 0;
            TextToDouble(text, formatted);
            sum += formatted;
        } else if (TextToDouble(ColumnText(r, iColZongZhong), total)) {
            sum += total;
        }
    }
    // A sum of zero is shown as a number here, such as 0.000 with three decimals, where
    // UpdateTotalWeight leaves the box empty.
    sTotalWeight = Formatted(format, sum);
    UpdateData(FALSE);
    m_pGrid->Invalidate();
    CDLGCal dialog(this);
    dialog.m_frameName[0] = frameName[0];
    dialog.m_frameName[1] = frameName[1];
    dialog.m_strWeight = sTotalWeight;
    dialog.DoModal();
}

void CDLGXHTableDetail::OnSumColumn() {
    if (!HasCurrentDataRow()) return;
    const CCellID focus = m_pGrid->GetFocusCell();
    double sum = 0;
    // Takes the rows above the focused cell only, so its old value never enters the sum. In row 3,
    // with 1.5 and 2 above, it becomes 3.5; in row 1 there is nothing to add and the sum is 0.
    // Cells that do not read as numbers are skipped.
    for (int r = 1; r < focus.row; ++r) {
        double value = 0;
        if (TextToDouble(m_pGrid->GetItemText(r, focus.col), value)) sum += value;
    }
    m_pGrid->SetItemText(focus.row, focus.col, TrimNumberText(Formatted(L"%.3f", sum)));
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnSelectSection() {
    if (!HasCurrentDataRow()) return;
    const int row = m_pGrid->GetFocusCell().row;
    CDLGSelectMat dialog(this);
    if (dialog.DoModal() != IDOK) return;
    const CString format = WeightFormat();
    SetColumnText(row, iColDaiHao, dialog.m_strStandardCode);
    SetColumnText(row, iColMingCheng, dialog.m_strName);
    SetColumnText(row, iColDanZhong, dialog.m_strWeight);
    // The remark is written only for a section with a length and no width: length 1200 gives
    // "L=1200". Otherwise the row keeps its remark.
    if (!dialog.m_strLength.IsEmpty() && dialog.m_strWidth.IsEmpty()) SetColumnText(row, iColBeiZhu, L"L=" + dialog.m_strLength);
    double quantity = 0, unit = 0;
    // Without a readable quantity the total cell is left as it was.
    if (TextToDouble(ColumnText(row, iColShuLiang), quantity) && TextToDouble(dialog.m_strWeight, unit))
        SetColumnText(row, iColZongZhong, Formatted(format, unit * quantity));
    m_pGrid->Invalidate();
    iModified = 1;
}

// ---- standard parts

void CDLGXHTableDetail::FillRowFromStandardPart(int row, const StandardPartValues& part, const CStringArray& keys,
                                                const CStringArray& values) {
    SetColumnText(row, iColMingCheng, part.name);
    SetColumnText(row, iColDaiHao, part.code);
    // An empty weight or quantity leaves the cell's text standing, whereas name and code are
    // written even when empty.
    if (!part.unitWeight.IsEmpty()) SetColumnText(row, iColDanZhong, part.unitWeight);
    if (!part.quantity.IsEmpty()) SetColumnText(row, iColShuLiang, part.quantity);
    // Runs after the fixed columns, so a key that equals one of their titles overwrites the value
    // just set. Titles are compared without regard to case, the first matching column takes the
    // value, and a key with no column is passed over.
    for (INT_PTR k = 0; k < keys.GetSize() && k < values.GetSize(); ++k)
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c)
            if (m_pGrid->GetItemText(0, c).CompareNoCase(keys[k]) == 0) {
                m_pGrid->SetItemText(row, c, values[k]);
                break;
            }
}

void CDLGXHTableDetail::OnPickStandardParts() {
    {
        DrawingPickScope aside(this);
        resbuf* result = nullptr;
        resbuf* call = acutBuildList(RTSTR, L"Zrv_Upd_Steel_Weight", 0);
        // The reply is not used, but the result list belongs to the caller and is released with
        // the call's own list.
        acedInvoke(call, &result);
        acutRelRb(call);
        acutRelRb(result);
        acutPrintf(L"\n请选择标准件<回车全部,ESC退出>:");
        resbuf* filter = StandardPartFilter();
        ads_name set = {0, 0};
        int status = acedSSGet(nullptr, nullptr, nullptr, filter, set);
        // Enter at the prompt comes back as RTERROR and leads to the wider search; Esc gives
        // RTCAN, which skips both the search and the filling.
        if (status == RTERROR) {
            // Corners further apart than 1e-6 count as a frame, and "C" takes what lies in or
            // crosses it. Coinciding corners mean no frame, and "X" then searches the whole
            // drawing.
            if (ptFrameCorner1.distanceTo(ptFrameCorner2) > 1e-6) {
                const ads_point low = {ptFrameCorner1.x, ptFrameCorner1.y, ptFrameCorner1.z};
                const ads_point high = {ptFrameCorner2.x, ptFrameCorner2.y, ptFrameCorner2.z};
                status = acedSSGet(L"C", low, high, filter, set);
            } else {
                status = acedSSGet(L"X", nullptr, nullptr, filter, set);
            }
        }
        acutRelRb(filter);
        if (status == RTNORM) {
            // One string serves the whole loop, so what a read leaves in it is passed on to the
            // next entity's read. OnExtractStandardPart empties its own before each new try.
            CString taken;
            int32_t count = 0;
            acedSSLength(set, &count);
            for (int32_t i = 0; i < count; ++i) {
                ads_name entity;
                if (acedSSName(set, i, entity) != RTNORM) continue;
                StandardPartValues part;
                CStringArray keys, values;
                if (ReadStandardPartDataWithLib(entity, part, taken, keys, values) != RTNORM) continue;
                iModified = 1;
                // The line is added only once the entity has been read as a part, so a failed read
                // leaves no empty row behind.
                FillRowFromStandardPart(AddNewLine(-1, AcGePoint3d::kOrigin), part, keys, values);
            }
            // A selection set holds one of a limited number of slots in the session until it is
            // freed.
            acedSSFree(set);
        }
    }
    SetupToolTips();
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnExtractStandardPart() {
    if (!HasCurrentDataRow()) return;
    // The target row is fixed before the user turns to the drawing.
    const int row = m_pGrid->GetFocusCell().row;
    {
        DrawingPickScope aside(this);
        ads_name entity;
        ads_point at;
        if (acedEntSel(L"\n请选择标准件<回车退出>:", entity, at) == RTNORM) {
            acedRedraw(entity, 3);
            StandardPartValues part;
            CStringArray keys, values;
            CString taken;
            bool found = ReadStandardPartDataWithLib(entity, part, taken, keys, values) == RTNORM;
            ads_name next;
            // The new pick goes into its own variable, so entity still names the highlighted one
            // and its highlight can be taken off before the switch. The loop ends when a part is
            // read or a pick returns anything but RTNORM.
            while (!found && acedEntSel(L"\n选择的实体没有标准件内容,请重新选择<回车退出>:", next, at) == RTNORM) {
                acedRedraw(entity, 4);
                entity[0] = next[0];
                entity[1] = next[1];
                acedRedraw(entity, 3);
                taken.Empty();
                found = ReadStandardPartDataWithLib(entity, part, taken, keys, values) == RTNORM;
            }
            if (found) {
                iModified = 1;
                FillRowFromStandardPart(row, part, keys, values);
            }
            // Mode 3 highlights and mode 4 removes it. Here entity is the last one highlighted,
            // found or not.
            acedRedraw(entity, 4);
        }
    }
    SetupToolTips();
    m_pGrid->Invalidate();
}
