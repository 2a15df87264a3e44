// The panel label's values and the material-list parameter file (see panel_label_values.h).
#include "draftcmd/projects/panel_label_values.h"

#include <cwchar>
#include <cwctype>

#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"

namespace curtainwall {

// A panel label is moved between the Form1 section of the parameter file and an array of seven
// values. Reading joins a prefix key with a padded serial, for example A- and 7 to A-0007. Writing
// stores the joined number under the prefix key and its parts under separate keys, so the two
// directions are not inverse: the prefix must be reset before the next read, or the serial is
// appended twice.
CString FourDigitSerial(int serial) {
    CString text;
    if (serial >= 0 && serial <= 9)
        text.Format(L"000%d", serial);
    else if (serial >= 10 && serial <= 99)
        text.Format(L"00%d", serial);
    else if (serial >= 100 && serial <= 999)
        text.Format(L"0%d", serial);
    else
        text.Format(L"%d", serial);
    return text;
}

// Base ten keeps padded serials decimal, so 0010 is 10 and not octal 8. Text after the digits is
// ignored: 12-3 gives 12. When wcstol consumes nothing, end stays at start.
int LeadingInteger(const CString& text) {
    const wchar_t* start = text.GetString();
    wchar_t* end = nullptr;
    const long value = std::wcstol(start, &end, 10);
    return end == start ? 0 : static_cast<int>(value);
}

double LeadingNumber(const CString& text) {
    const wchar_t* start = text.GetString();
    wchar_t* end = nullptr;
    const double value = std::wcstod(start, &end);
    return end == start ? 0.0 : value;
}

namespace {

// The result of the read is ignored: value starts empty, and a missing key is meant to come back
// as empty text.
CString Read(const CString& file, const wchar_t* key) {
    CString value;
    ReadProfileString(file, kMaterialListSection, key, value);
    return value;
}

void Write(const CString& file, const wchar_t* key, const CString& value) {
    WriteProfileString(file, kMaterialListSection, key, value);
}

// The whole number to its key, then its "-"-separated parts to the four part keys, as
// far as there are parts.
void WriteNumberAndParts(const CString& file, const wchar_t* key, const CString& number,
                         const wchar_t* const (&partKeys)[4]) {
    Write(file, key, number);
    CStringArray parts;
    SplitString(number, L'-', parts);
    // A-01-0007 fills three keys and leaves the fourth with its old content. A number without a
    // dash must yield no parts here for its part keys to stay unchanged.
    for (INT_PTR i = 0; i < parts.GetSize() && i < 4; ++i) Write(file, partKeys[i], parts[i]);
}

}  // namespace

PanelLabelValues ReadPanelLabelValues(const CString& file) {
    PanelLabelValues label;
    label.values[0] = Read(file, L"DanBanBianHao") + FourDigitSerial(LeadingInteger(Read(file, L"LB_BianHao3")));
    label.values[1] = Read(file, L"LB_Width");
    label.values[2] = Read(file, L"LB_Hei");
    label.values[3] = Read(file, L"TuZhiBianHao") + FourDigitSerial(LeadingInteger(Read(file, L"LB_BianHao7")));
    label.values[4] = Read(file, L"LB_LeiXing");
    label.values[5] = Read(file, L"LB_YanSe");
    label.values[6] = Read(file, L"LB_BeiZhu");
    return label;
}

void WritePanelLabelValues(const CString& file, const PanelLabelValues& label, int count) {
    // The last key in each part list is also the serial key that ReadPanelLabelValues uses, so a
    // four-part number replaces the serial while a shorter one leaves it.
    static const wchar_t* const kPanelParts[4] = {L"LB_BianHao", L"LB_BianHao1", L"LB_BianHao2", L"LB_BianHao3"};
    static const wchar_t* const kDrawingParts[4] = {L"LB_BianHao4", L"LB_BianHao5", L"LB_BianHao6", L"LB_BianHao7"};
    static const wchar_t* const kKeys[kPanelLabelAttributes] = {L"DanBanBianHao", L"LB_Width", L"LB_Hei",
                                                                 L"TuZhiBianHao", L"LB_LeiXing", L"LB_YanSe",
                                                                 L"LB_BeiZhu"};
    // The second limit protects the arrays when a caller passes a count above seven.
    for (int i = 0; i < count && i < kPanelLabelAttributes; ++i) {
        if (i == 0)
            WriteNumberAndParts(file, kKeys[i], label.values[i], kPanelParts);
        else if (i == 3)
            WriteNumberAndParts(file, kKeys[i], label.values[i], kDrawingParts);
        else
            Write(file, kKeys[i], label.values[i]);
    }
}

}  // namespace curtainwall
