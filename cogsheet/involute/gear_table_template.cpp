// The template of the involute gear table dialog (214): basic data, buttons, the result
// tabs and the frame of the annotation grid.
#include "cogsheet/involute/gear_table_template.h"

#include "cogsheet/involute/gear_table_dialog.h"
#include "mfc/win_styles.h"

namespace {

using K = DialogControlKind;
// Style of the angle and hand lists, which let the user pick an entry but not type one. That fits
// the settings, which keep the angles as list positions. The module box uses CBS_DROPDOWN instead,
// because its value is kept as text and may be typed freely. The 120 or 60 given as a combo box's
// height covers the opened list, not just the closed field, so lowering it to the height of an
// edit would leave no room for the entries.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL;

}  // namespace

// The template is built on the first call and kept until the program ends, so the reference stays
// valid and callers need no copy. It is const and shared by all callers: text or positions that
// depend on the dialog's state have to be set on the created window, not here.
const DialogTemplate& GearTableDialogTemplate() {
    // A control row gives id, kind, text, left, top, width, height and, where needed, extra
    // styles. Plain labels share the id -1 and cannot be fetched singly. Some places depend on
    // each other: IDC_JK_REPORT_VIEW covers exactly the rectangle of IDC_JK_RESULTS, and both lie
    // inside IDC_JK_TABS, so the three must be moved together. InitParamGrid lays the grid into
    // IDC_JK_GRID_FRAME, so resizing that frame resizes the grid. The angle lists repeat every 48
    // units: a list at 60, 34 wide, has its unit label at 96, and the next list starts at 108.
    static const DialogTemplate kGearTableDialog = {
        L"渐开线圆柱齿轮参数表", 520, 330, L"宋体", 9, 0,
        {
            {-1, K::GroupBox, L"基本参数", 7, 4, 250, 150},
            {-1, K::LText, L"模数:", 14, 18, 40, 10},
            {IDC_JK_MODULE, K::ComboBox, L"", 60, 16, 50, 120, CBS_DROPDOWN | WS_VSCROLL},
            {IDC_JK_SERIES1, K::RadioButton, L"第一系列", 118, 17, 56, 10, WS_GROUP},
            {IDC_JK_SERIES2, K::RadioButton, L"第二系列", 178, 17, 56, 10},
            {-1, K::LText, L"齿数(小):", 14, 36, 44, 10},
            {IDC_JK_Z1, K::Edit, L"", 60, 34, 40, 13, ES_AUTOHSCROLL},
            {IDC_JK_Z1_SPIN, K::Spin, L"", 100, 34, 10, 13},
            {-1, K::LText, L"配对轮齿数:", 130, 36, 50, 10},
            {IDC_JK_Z2, K::Edit, L"", 184, 34, 40, 13, ES_AUTOHSCROLL},
            {IDC_JK_Z2_SPIN, K::Spin, L"", 224, 34, 10, 13},
            {-1, K::LText, L"变位系数:", 14, 54, 44, 10},
            {IDC_JK_SHIFT, K::Edit, L"", 60, 52, 50, 13, ES_AUTOHSCROLL},
            {-1, K::LText, L"总变位系数:", 130, 54, 50, 10},
            {IDC_JK_TOTAL_SHIFT, K::Edit, L"", 184, 52, 50, 13, ES_AUTOHSCROLL},
            {-1, K::LText, L"齿顶高系数:", 14, 72, 46, 10},
            {IDC_JK_ADDENDUM, K::Edit, L"", 60, 70, 50, 13, ES_AUTOHSCROLL},
            {-1, K::LText, L"顶隙系数:", 130, 72, 50, 10},
            {IDC_JK_CLEARANCE, K::Edit, L"", 184, 70, 50, 13, ES_AUTOHSCROLL},
            {-1, K::LText, L"压力角:", 14, 90, 40, 10},
            {IDC_JK_PRESSURE_DEG, K::ComboBox, L"", 60, 88, 34, 120, kDropList},
            {-1, K::LText, L"度", 96, 90, 10, 10},
            {IDC_JK_PRESSURE_MIN, K::ComboBox, L"", 108, 88, 34, 120, kDropList},
            {-1, K::LText, L"分", 144, 90, 10, 10},
            {IDC_JK_PRESSURE_SEC, K::ComboBox, L"", 156, 88, 34, 120, kDropList},
            {-1, K::LText, L"秒", 192, 90, 10, 10},
            {-1, K::LText, L"螺旋角:", 14, 108, 40, 10},
            {IDC_JK_HELIX_DEG, K::ComboBox, L"", 60, 106, 34, 120, kDropList},
            {-1, K::LText, L"度", 96, 108, 10, 10},
            {IDC_JK_HELIX_MIN, K::ComboBox, L"", 108, 106, 34, 120, kDropList},
            {-1, K::LText, L"分", 144, 108, 10, 10},
            {IDC_JK_HELIX_SEC, K::ComboBox, L"", 156, 106, 34, 120, kDropList},
            {-1, K::LText, L"秒", 192, 108, 10, 10},
            {-1, K::LText, L"旋向:", 14, 126, 40, 10},
            {IDC_JK_HAND, K::ComboBox, L"", 60, 124, 60, 60, kDropList},
            {-1, K::LText, L"小数位:", 130, 126, 40, 10},
            {IDC_JK_DECIMALS, K::Edit, L"", 184, 124, 30, 13, ES_AUTOHSCROLL},
            {IDC_JK_DECIMALS_SPIN, K::Spin, L"", 214, 124, 10, 13},
            {IDC_JK_ACCURACY, K::PushButton, L"精度等级参数选择", 7, 160, 120, 16},
            {IDC_JK_MEASURING, K::PushButton, L"齿厚测量参数选择", 137, 160, 120, 16},
            {IDC_JK_GRADES, K::ComboBox, L"", 7, 182, 250, 120, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL},
            {IDC_JK_CALC, K::PushButton, L"计算", 7, 202, 60, 16, BS_OWNERDRAW},
            {IDC_JK_REPORT, K::PushButton, L"计算报告", 72, 202, 60, 16, BS_OWNERDRAW},
            {IDC_JK_SETTINGS, K::PushButton, L"参数设置", 137, 202, 60, 16, BS_OWNERDRAW},
            {IDC_JK_PICTURE, K::Picture, L"", 7, 224, 120, 80, SS_BLACKFRAME | SS_NOTIFY},
            {IDC_JK_EXTRACT, K::PushButton, L"提取数据", 137, 224, 120, 16},
            {IDC_JK_SMALL_TABLE, K::PushButton, L"小轮缺省表格", 137, 246, 120, 16},
            {IDC_JK_LARGE_TABLE, K::PushButton, L"大轮缺省表格", 137, 268, 120, 16},
            {IDC_JK_TABS, K::Tab, L"", 264, 4, 250, 150},
            {IDC_JK_RESULTS, K::ListView, L"", 268, 22, 242, 128, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL},
            {IDC_JK_GRID_FRAME, K::GroupBox, L"标注参数", 264, 158, 250, 146},
            {IDC_JK_ROW_SPIN, K::Spin, L"", 500, 158, 10, 14},
            // Fields and a button no user reaches: they stay hidden and disabled.
            {IDC_JK_WIDTH1, K::Edit, L"", 14, 142, 40, 12, ES_AUTOHSCROLL | WS_DISABLED},
            {IDC_JK_WIDTH2, K::Edit, L"", 60, 142, 40, 12, ES_AUTOHSCROLL | WS_DISABLED},
            {IDC_JK_CLEAR_GRID, K::PushButton, L"清空参数", 440, 158, 50, 14, WS_DISABLED},
            {IDC_JK_REPORT_VIEW, K::Edit, L"", 268, 22, 242, 128,
             ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL},
            {IDOK, K::PushButton, L"确定", 380, 310, 50, 16, BS_OWNERDRAW},
            {IDCANCEL, K::PushButton, L"取消", 450, 310, 50, 16, BS_OWNERDRAW},
        }};
    return kGearTableDialog;
}
