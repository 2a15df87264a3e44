// What the tests' stand-in of the outside shaft dialogs "answers": it leaves the settings
// files as the test wrote them, so each of these writes one dialog's values into the
// support folder before a run.
#pragma once

#include <filesystem>

#include "draftlib/profile_settings.h"

// One value of a settings file of the support folder.
inline void SetOutsideDialogValue(const std::filesystem::path& support, const wchar_t* file, const wchar_t* section,
                                  const wchar_t* key, const wchar_t* value) {
    WriteProfileString(CString((support / file).wstring().c_str()), section, key, value);
}

// An undercut groove of diameter 26, width 3 and radii 0.5.
inline void AnswerUndercutDialog(const std::filesystem::path& support) {
    for (const wchar_t* section : {L"TuiDaoCao_R1His", L"TuiDaoCao_R2His"})
        SetOutsideDialogValue(support, L"Harnet.ini", section, L"Val0", L"0.5");
    SetOutsideDialogValue(support, L"Harnet.ini", L"TuiDaoCao_DHis", L"Val0", L"26");
    SetOutsideDialogValue(support, L"Harnet.ini", L"TuiDaoCao_BHis", L"Val0", L"3");
}

// A circlip groove m 1.3, n 2, d2 18.5, without its dimension sizes.
inline void AnswerCirclipDialog(const std::filesystem::path& support) {
    SetOutsideDialogValue(support, L"Harnet.ini", L"CirClip", L"m", L"1.3");
    SetOutsideDialogValue(support, L"Harnet.ini", L"CirClip", L"n", L"2");
    SetOutsideDialogValue(support, L"Harnet.ini", L"CirClip", L"d2", L"18.5");
    SetOutsideDialogValue(support, L"Harnet.ini", L"CirClip", L"bDimSize", L"0");
}

// Gear teeth d1 36, da1 40, h1 4.5 without the small chamfer; worm teeth d1 40, da1 48,
// df1 30.4 with the chamfer.
inline void AnswerToothDialogs(const std::filesystem::path& support) {
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"Gear_Teeth", L"d1", L"36");
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"Gear_Teeth", L"da1", L"40");
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"Gear_Teeth", L"h1", L"4.5");
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"Gear_Teeth", L"Small_C1", L"0");
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"InvoluteColumnWorm_Cx", L"d1", L"40");
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"InvoluteColumnWorm_Cx", L"da1", L"48");
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"InvoluteColumnWorm_Cx", L"df1", L"30.4");
    SetOutsideDialogValue(support, L"VelmoraWin.dat", L"InvoluteColumnWorm_Cx", L"Worm_C1", L"1");
}

// A centre hole of the second kind and picture, data =2.5=8=3.
inline void AnswerCentreHoleDialog(const std::filesystem::path& support) {
    SetOutsideDialogValue(support, L"Harnet.ini", L"ZXK", L"cmbsel", L"1");
    SetOutsideDialogValue(support, L"Harnet.ini", L"ZXK", L"PicSel", L"2");
    SetOutsideDialogValue(support, L"Harnet.ini", L"ZXK", L"Data", L"=2.5=8=3");
}

// The shaft table with three rows (its row count counts the header row too).
inline void AnswerShaftTableDialog(const std::filesystem::path& support) {
    SetOutsideDialogValue(support, L"Harnet.ini", L"AxisDesign", L"RowCount", L"4");
    SetOutsideDialogValue(support, L"Harnet.ini", L"AxisDesign", L"RowData1", L"1|50|30|30|LD-2-45|RR-1");
    SetOutsideDialogValue(support, L"Harnet.ini", L"AxisDesign", L"RowData2", L"2|80|40|40|-|-");
    SetOutsideDialogValue(support, L"Harnet.ini", L"AxisDesign", L"RowData3", L"3|30|30|30|ld-1-45|RD-1.5-45");
}
