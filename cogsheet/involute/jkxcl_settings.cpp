// Section "Jkxcl" of trev.cfg.
#include "cogsheet/involute/jkxcl_settings.h"

#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/parameter_rows.h"
#include "cogsheet/involute/table_state.h"
#include "draftlib/profile_settings.h"

// Written by LoadJkxclSettings and normalized by SaveJkxclSettings. It starts at 0, which also
// stands when the file has no "TabSel".
int g_nTabSel = 0;

namespace {

const wchar_t* const kSection = L"Jkxcl";
// Indexed like JkxclInputs::helix and pressure: degrees, minutes, seconds. The key ending in "m"
// is therefore the seconds, the one ending in "f" the minutes.
const wchar_t* const kHelixKeys[3] = {L"Lxjd", L"Lxjf", L"Lxjm"};
const wchar_t* const kPressureKeys[3] = {L"Yljd", L"Yljf", L"Yljm"};

void ReadText(const CString& file, const wchar_t* key, CString& value) { ReadProfileString(file, kSection, key, value); }

// The measuring choice's texts by key, in the order they are written.
const struct {
    const wchar_t* key;
    // A reference to the module-wide text, so loading can write through it although the array
    // itself is const. One table serves both loading and saving, which keeps a text under the same
    // key in both directions.
    CString& value;
} kMeasuringTexts[] = {{L"Dp1", g_strDp1}, {L"Dp2", g_strDp2},   {L"Zj1", g_strZj1},
                       {L"Zj2", g_strZj2}, {L"kcs1", g_strKcs1}, {L"kcs2", g_strKcs2}};

}  // namespace

void LoadJkxclSettings(const CString& file, JkxclInputs& in) {
    ReadProfileInt(file, kSection, L"nRadio", in.nRadio);
    ReadText(file, L"Ms", in.ms);
    ReadProfileInt(file, kSection, L"Z1", in.z1);
    ReadProfileInt(file, kSection, L"Z2", in.z2);
    ReadProfileDouble(file, kSection, L"Bwxs", in.bwxs);
    ReadProfileDouble(file, kSection, L"Zbwxs", in.zbwxs);
    ReadProfileDouble(file, kSection, L"Cdgxs", in.cdgxs);
    ReadProfileDouble(file, kSection, L"Dxxs", in.dxxs);
    for (int i = 0; i < 3; ++i) {
        // Cleared first because a missing key leaves the number alone: an earlier 20 would
        // otherwise survive a file that lacks the key.
        in.helix[i] = 0;
        ReadProfileInt(file, kSection, kHelixKeys[i], in.helix[i]);
    }
    for (int i = 0; i < 3; ++i) {
        in.pressure[i] = 0;
        ReadProfileInt(file, kSection, kPressureKeys[i], in.pressure[i]);
    }
    ReadProfileInt(file, kSection, L"Xsw", in.xsw);
    ReadTableLayout(file, kSection, g_jkxclLayout);
    // Stays 0 when the key is missing; zero or a negative count gives no rows in the loop below.
    int rows = 0;
    ReadProfileInt(file, kSection, L"GridRowCount", rows);
    ReadProfileInt(file, kSection, L"TabSel", g_nTabSel);
    for (const auto& text : kMeasuringTexts) ReadText(file, text.key, text.value);
    ReadProfileInt(file, kSection, L"zj_num1", g_nZjNum1);
    ReadProfileInt(file, kSection, L"zj_num2", g_nZjNum2);
    ReadText(file, L"Spc_X", g_strSpcX);
    ReadText(file, L"Xpc_X", g_strXpcX);
    ReadText(file, L"Spc_D", g_strSpcD);
    ReadText(file, L"Xpc_D", g_strXpcD);
    ReadProfileInt(file, kSection, L"XuanXiang", in.xuanXiang);
    // The list outlives a single load, so without this a second load would append to the first
    // one's rows.
    g_arrParamRows.clear();
    for (int i = 1; i <= rows; ++i) {
        CString key, row;
        key.Format(L"Param%d", i);
        ReadText(file, key, row);
        // Added even when its key is missing: the row is then an empty text, and the list still
        // has as many entries as the count says.
        g_arrParamRows.push_back(row);
    }
}

void SaveJkxclSettings(const CString& file, const JkxclInputs& in, const std::vector<TableRow>& gridRows) {
    WriteProfileInt(file, kSection, L"nRadio", in.nRadio);
    WriteProfileString(file, kSection, L"Ms", in.ms);
    WriteProfileInt(file, kSection, L"Z1", in.z1);
    WriteProfileInt(file, kSection, L"Z2", in.z2);
    WriteProfileDouble(file, kSection, L"Bwxs", in.bwxs);
    WriteProfileDouble(file, kSection, L"Zbwxs", in.zbwxs);
    WriteProfileDouble(file, kSection, L"Cdgxs", in.cdgxs);
    WriteProfileDouble(file, kSection, L"Dxxs", in.dxxs);
    for (int i = 0; i < 3; ++i) WriteProfileInt(file, kSection, kHelixKeys[i], in.helix[i]);
    for (int i = 0; i < 3; ++i) WriteProfileInt(file, kSection, kPressureKeys[i], in.pressure[i]);
    WriteProfileInt(file, kSection, L"Xsw", in.xsw);
    WriteTableLayout(file, kSection, g_jkxclLayout);
    // The count decides how much is read back. After saving five rows and then two, nothing here
    // removes "Param3" to "Param5", but a load stops at "Param2".
    WriteProfileInt(file, kSection, L"GridRowCount", static_cast<int>(gridRows.size()));
    // Corrects the global itself and not just the written value, so the running program and the
    // file agree afterwards.
    if (g_nTabSel == -1) g_nTabSel = 0;
    WriteProfileInt(file, kSection, L"TabSel", g_nTabSel);
    for (const auto& text : kMeasuringTexts) WriteProfileString(file, kSection, text.key, text.value);
    WriteProfileInt(file, kSection, L"zj_num1", g_nZjNum1);
    WriteProfileInt(file, kSection, L"zj_num2", g_nZjNum2);
    WriteProfileString(file, kSection, L"Spc_X", g_strSpcX);
    WriteProfileString(file, kSection, L"Xpc_X", g_strXpcX);
    WriteProfileString(file, kSection, L"Spc_D", g_strSpcD);
    WriteProfileString(file, kSection, L"Xpc_D", g_strXpcD);
    WriteProfileInt(file, kSection, L"XuanXiang", in.xuanXiang);
    for (size_t i = 0; i < gridRows.size(); ++i) {
        CString key;
        // Keys count from 1 to match the loop in LoadJkxclSettings; gridRows[0] goes to "Param1".
        key.Format(L"Param%d", static_cast<int>(i) + 1);
        WriteProfileString(file, kSection, key, GridRowSetting(gridRows[i]));
    }
}
