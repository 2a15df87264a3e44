// The panel label: seven attribute values filled from the material-list parameter file
// "SCLB.prj" (section "Form1"), and the four-digit serial of panel and drawing numbers.
#pragma once

#include "mfc/cstring.h"

namespace curtainwall {

// The relative path of the material-list parameter file below the install root.
inline constexpr const wchar_t* kMaterialListFile = L"\\base\\2017\\SCLB\\SCLB.prj";
inline constexpr const wchar_t* kMaterialListSection = L"Form1";
// The panel attribute block, inserted by its full path below the install root.
inline constexpr const wchar_t* kPanelLabelBlock = L"\\base\\2017\\DanBanJieMian\\Dlg\\shuju\\ShuXingKuai.dwg";
inline constexpr int kPanelLabelAttributes = 7;

// 0-9 as "000n", 10-99 as "00n", 100-999 as "0n"; 1000 and above, and negative
// serials, in plain decimal.
CString FourDigitSerial(int serial);
// The leading decimal integer of a text (blanks before it skipped); 0 when the text does
// not begin with one, so a missing or empty serial counts as 0.
int LeadingInteger(const CString& text);
// The leading decimal number of a text; 0 when there is none.
double LeadingNumber(const CString& text);

// The values of a label in attribute order: panel number, width, height, drawing number,
// type, colour, remark.
struct PanelLabelValues {
    CString values[kPanelLabelAttributes];
};

// The parameter file's keys as one label: the panel number is DanBanBianHao followed by
// the serial of LB_BianHao3, the drawing number TuZhiBianHao followed by that of
// LB_BianHao7; missing keys give empty values.
PanelLabelValues ReadPanelLabelValues(const CString& file);

// Writes a label's values back to the keys, splitting the panel and drawing numbers at
// "-" into their parts, in the order the dialog program expects: DanBanBianHao,
// LB_BianHao .. LB_BianHao3, LB_Width, LB_Hei, TuZhiBianHao, LB_BianHao4 ..
// LB_BianHao7, LB_LeiXing, LB_YanSe, LB_BeiZhu. A number without "-" writes its whole
// key only; parts after the fourth are not written. Only the first `count` values are
// written (a label with fewer attributes leaves the other keys alone).
void WritePanelLabelValues(const CString& file, const PanelLabelValues& label, int count = kPanelLabelAttributes);

}  // namespace curtainwall
