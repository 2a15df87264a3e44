// Section "Worm" of trev.cfg.
#include "cogsheet/tables/worm_table_state.h"

#include "draftlib/profile_settings.h"

TableLayout g_wormLayout;
std::vector<CString> g_arrWormRows;

namespace {

const wchar_t* const kSection = L"Worm";

// The layout keys in this table's order, without alignments.
constexpr TableLayoutKeys kLayoutKeys = {false, true};

void ReadTextOr(const CString& file, const wchar_t* key, CString& value, const wchar_t* fallback) {
    // The fallback covers both a failed read and a key that is present but empty, so the module
    // and d1 are not left blank.
    if (ReadProfileString(file, kSection, key, value) != 0 || value.IsEmpty()) value = fallback;
}

}  // namespace

void LoadWormSettings(const CString& file, WormInputs& in) {
    ReadTextOr(file, L"Ms", in.m, L"1");
    ReadTextOr(file, L"d1", in.d1, L"4");
    // The numbers are zeroed first so that a key the file lacks gives 0 and not the caller's
    // earlier value.
    in.driveType = in.z1 = in.z2 = in.decimals = 0;
    in.x2 = in.haStar = in.cStar = in.b = 0;
    ReadProfileInt(file, kSection, L"DriveType", in.driveType);
    ReadProfileInt(file, kSection, L"Z1", in.z1);
    ReadProfileInt(file, kSection, L"Z2", in.z2);
    ReadProfileDouble(file, kSection, L"Bwxs", in.x2);
    ReadProfileDouble(file, kSection, L"Cdgxs", in.haStar);
    ReadProfileDouble(file, kSection, L"Dxxs", in.cStar);
    ReadProfileDouble(file, kSection, L"B", in.b);
    ReadProfileInt(file, kSection, L"Xsw", in.decimals);
    ReadTableLayout(file, kSection, g_wormLayout, kLayoutKeys);
    int rows = 0;
    ReadProfileInt(file, kSection, L"GridRowCount", rows);
    g_arrWormRows.clear();
    // Keys count from 1 and the vector from 0: a count of 2 reads Param1 and Param2 into elements
    // 0 and 1. The read's result is not checked, so each counted key adds an element; a count of 0
    // or less adds none.
    for (int i = 1; i <= rows; ++i) {
        CString key, row;
        key.Format(L"Param%d", i);
        ReadProfileString(file, kSection, key, row);
        g_arrWormRows.push_back(row);
    }
}

// The rows are a parameter so that a caller can save rows that are not in g_arrWormRows; the
// layout is taken from the global in either case.
void SaveWormSettings(const CString& file, const WormInputs& in, const std::vector<CString>& rows) {
    WriteProfileInt(file, kSection, L"DriveType", in.driveType);
    WriteProfileString(file, kSection, L"Ms", in.m);
    WriteProfileString(file, kSection, L"d1", in.d1);
    WriteProfileInt(file, kSection, L"Z1", in.z1);
    WriteProfileInt(file, kSection, L"Z2", in.z2);
    WriteProfileDouble(file, kSection, L"Bwxs", in.x2);
    WriteProfileDouble(file, kSection, L"Cdgxs", in.haStar);
    WriteProfileDouble(file, kSection, L"Dxxs", in.cStar);
    WriteProfileDouble(file, kSection, L"B", in.b);
    WriteProfileInt(file, kSection, L"Xsw", in.decimals);
    WriteTableLayout(file, kSection, g_wormLayout, kLayoutKeys);
    // The count limits what loading reads. After saving five rows and then two, Param3 to Param5
    // remain in the file but are ignored.
    WriteProfileInt(file, kSection, L"GridRowCount", static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        CString key;
        key.Format(L"Param%d", static_cast<int>(i) + 1);
        WriteProfileString(file, kSection, key, rows[i]);
    }
}
