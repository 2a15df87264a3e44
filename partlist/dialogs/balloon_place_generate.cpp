// Button 240 of the placement dialogs: the class list goes to [DoRevClassDefine]; with no
// picked balloons the choices go to [DimDoRev] and the dialog ends with IDOK for the
// command to place the balloons; with picked balloons the style settings and the choices
// are applied to each of them in place and the dialog ends with IDCANCEL.
#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/array_texts.h"
#include "db/db.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/balloon_place_dialog.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "partlist/balloons/balloon_style_values.h"
#include "partlist/model/balloon_renumbering.h"
#include "partlist/model/table_define.h"
#include "win/message_box.h"

namespace {

constexpr const wchar_t* kStandard = L"<标准>";
constexpr const wchar_t* kSection = L"DimDoRev";

// Empty text is answered first because it has no last character to index. WritePlacement uses the
// result for the number format: a prefix "A-" ends in a separator, "A" does not.
bool EndsInSeparator(const CString& text) {
    if (text.IsEmpty()) return false;
    const wchar_t last = text[text.GetLength() - 1];
    return last == L'/' || last == L'\\' || last == L'-';
}

bool IsFixedPartClass(const CString& className) {
    return className == L"标准件" || className == L"外购件" || className == L"借用件";
}

// A whole number of the edit's text, or false.
bool WholeNumber(const CString& text, long& value) {
    const CString trimmed = CString(text).Trim();
    if (trimmed.IsEmpty()) return false;
    wchar_t* end = nullptr;
    // wcstol stops at the first character it cannot use, so only text read up to its terminator
    // counts as a number: "12" passes, while "12a" and "3.5" are refused. The end pointer points
    // into trimmed, which therefore has to outlive the test.
    value = wcstol(trimmed.GetString(), &end, 10);
    return end != nullptr && *end == L'\0';
}

}  // namespace

void CDLGDimXH::OnGenerateBalloons() {
    // A start number of 0 or below gets its own refusal (not the range message) while
    // its edit is shown; with the edit hidden the next free number stands in for it.
    CWnd* number = GetDlgItem(IDC_XH_NUMBER);
    CString typed;
    long value = 0;
    if (number != nullptr) number->GetWindowText(typed);
    // Only a placement needs a start number, so the check is skipped when balloons are picked.
    // With no edit, typed stays empty and WholeNumber fails, which is why number can be used below
    // without another null test.
    if (m_balloonIds.isEmpty() && WholeNumber(typed, value) && value < 1) {
        if (number->IsWindowVisible()) {
            ::MessageBoxW(m_hWnd, L"序号不能小于或等于0！", m_sCaption, MB_OK | MB_ICONWARNING);
            return;
        }
        CString next;
        next.Format(L"%d", m_iNextNumber);
        // The replacement goes into the edit itself and has to be there before TakeControls runs,
        // so that the hidden 0 is not what gets taken.
        number->SetWindowText(next);
    }
    // Nothing has been written yet at this point, so a refusal leaves the settings as they were
    // and the dialog open.
    if (!TakeControls()) return;
    CStringArray defines;
    for (INT_PTR i = 0; i < m_classNames.GetSize() && i < m_tableNames.GetSize(); ++i)
        defines.Add(m_classNames[i] + L"|" + m_tableNames[i]);
    WriteProfileList(m_sIniFile, L"DoRevClassDefine", L"Class", defines, 20);
    // One index serves the combo and both arrays, so the three must keep the same order. GetCurSel
    // gives -1 with no selection, and that or an index past either array falls back to the
    // standard class and table.
    const int chosen = m_comboClasses.GetCurSel();
    if (chosen < 0 || chosen >= m_classNames.GetSize() || chosen >= m_tableNames.GetSize()) {
        m_sClassName = m_sTableName = kStandard;
    } else {
        m_sClassName = m_classNames[chosen];
        m_sTableName = m_tableNames[chosen];
    }
    if (m_balloonIds.isEmpty()) {
        WritePlacement();
        EndDialog(IDOK);
    } else {
        RestylePicked();
        EndDialog(IDCANCEL);
    }
}

// Stores the choices under [DimDoRev] and also updates the members that are read after DoModal
// returns. The RB dialog adds two more keys at the end.
void CDLGDimXH::WritePlacement() {
    m_iCountIndex = m_comboCount.GetCurSel();
    CString shown;
    m_comboClasses.GetWindowText(shown);
    // Style 5 turns the prefix off whatever the tick says, so this has to come before CreateHead
    // is written below.
    if (m_iStyle == 5) {
        m_bGetGB = 1;
        m_bCreateHead = 0;
    } else {
        m_bGetGB = 0;
    }
    // In the plain dialog style 5 takes its class from the radios and not from the list:
    // m_iNoClass 0 gives 标准件, otherwise 外购件. The RB dialog keeps the text shown in the list.
    const CString className = m_iStyle == 5 && !IsRB() ? CString(m_iNoClass == 0 ? L"标准件" : L"外购件") : shown;
    const CString& file = m_sIniFile;
    WriteProfileString(file, kSection, L"ClassName", className);
    // Replaces the array entry chosen in OnGenerateBalloons, so the member and the stored
    // ClassName agree.
    m_sClassName = className;
    WriteProfileInt(file, kSection, L"iDoRevStyle", m_iStyle);
    WriteProfileInt(file, kSection, L"ShowXH", m_bShowXH ? 1 : 0);
    // The list index starts at 0 and the stored value is a count: entry 2 is stored as 3.
    if (m_iCountIndex >= 0) {
        WriteProfileInt(file, kSection, L"XHNums", m_iCountIndex + 1);
    } else {
        CString text;
        m_comboCount.GetWindowText(text);
        wchar_t* end = nullptr;
        const double value = wcstod(text.GetString(), &end);
        // The range is tested before the cast, since converting a NaN or an oversized double to
        // int is undefined. "12" gives 12 and "2.7" gives 2; "abc", "0" and "20000" all give 1.
        const int count = end != text.GetString() && std::isfinite(value) && value >= 1 && value <= 10000
                              ? static_cast<int>(value)
                              : 1;
        WriteProfileInt(file, kSection, L"XHNums", count);
        m_iCountIndex = count - 1;
    }
    // m_iOrder, m_iArray and m_iNoClass are stored as radio values, so the second choice appears
    // as -1 in the settings, while RestylePicked turns the same members into 0 or 1 for a balloon.
    WriteProfileInt(file, kSection, L"iOrder", m_iOrder);
    WriteProfileInt(file, kSection, L"iArray", m_iArray);
    WriteProfileInt(file, kSection, L"iLine", m_bLine ? 1 : 0);
    WriteProfileInt(file, kSection, L"CreateHead", m_bCreateHead ? 1 : 0);
    WriteProfileInt(file, kSection, L"CreateDetail", m_bCreateDetail ? 1 : 0);
    WriteProfileInt(file, kSection, L"CreateTable", m_bCreateTable ? 1 : 0);
    WriteProfileString(file, kSection, L"DimHead", m_sDimHead);
    WriteProfileString(file, kSection, L"DimLast", m_sDimLast);
    WriteProfileString(file, kSection, L"DimUp", m_sDimUp);
    WriteProfileString(file, kSection, L"DimDown", m_sDimDown);
    WriteProfileInt(file, kSection, L"NOCLASS", m_iNoClass);
    WriteProfileInt(file, kSection, L"GetGB", m_bGetGB);
    WriteProfileString(file, kSection, L"Type5_T", m_sType5T);
    if (!IsRB()) return;
    // The format is "00" unless a shown prefix or class ends in a separator: prefix "A-" gives
    // "0", prefix "A" keeps "00". Each text counts only while its own switch is on.
    CString format = L"00";
    if (m_bCreateHead && EndsInSeparator(m_sDimHead)) format = L"0";
    if (m_bShowClass && EndsInSeparator(className)) format = L"0";
    WriteProfileString(file, kSection, L"sDoRevFormat", format);
    WriteProfileString(file, kSection, L"sFlag", m_bShowClass && !IsFixedPartClass(className) ? L"1" : L"0");
}

// Settles class, texts and style once, then applies them to each picked balloon through its
// parameter block. The ticks m_bCreateTable and m_bCreateHead decide whether class, table and
// texts are replaced.
void CDLGDimXH::RestylePicked() {
    const BalloonStyleValues style = ReadBalloonStyleValues(m_sIniFile);
    CString table = m_sTableName, className = m_sClassName, prefix = m_sDimHead, suffix = m_sDimLast;
    int newStyle = m_iStyle;
    if (!IsRB()) {
        if (m_iStyle == 5) {
            className = m_iNoClass == 0 ? L"标准件" : L"外购件";
        } else {
            m_comboClasses.GetWindowText(className);
        }
        // In the RB dialog the three fixed classes below bring their own texts and style instead
        // of those chosen; its other classes keep the dialog's.
        m_sClassName = className;
    } else if (className.CompareNoCase(L"标准件") == 0) {
        prefix = L"=[名称] ([数量])";
        suffix = L"=[代号]";
        newStyle = 5;
    } else if (className.CompareNoCase(L"借用件") == 0) {
        prefix = L"=[编号]";
        suffix = L"=[借用产品代号]";
        newStyle = 7;
    } else if (className.CompareNoCase(L"外购件") == 0) {
        prefix = L"=[规格]";
        suffix = L"=[型号]";
        newStyle = 8;
    }
    // A definition that does not load would empty the rows' cells: the rows stay then.
    CKVDoRevTableDefine define;
    const bool rebuildRows = m_bCreateTable && !table.IsEmpty() && define.Load(table) == RTNORM;
    for (int i = 0; i < m_balloonIds.length(); ++i) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, m_balloonIds[i], AcDb::kForWrite) != Acad::eOk) continue;
        // The balloon is already open for write here, so it must be closed before moving on.
        if (!IsAnnotationKind(balloon, L"_ZRV_REG_DOREV")) {
            balloon->close();
            continue;
        }
        DoRevParam p;
        balloon->GetDoRevParam(p);
        // Kept because p.iDoRevStyle is overwritten further down, and the texts depend on the
        // style the balloon came with.
        const int oldStyle = p.iDoRevStyle;
        // Leaving style 5 drops its label texts and clears the item flag: in the plain dialog
        // {3|1|=[数量]-[名称]|=[代号]|x|} becomes {3|0|||x|}. The number and the last two fields are
        // kept.
        if (oldStyle == 5 && newStyle != 5) {
            RewriteItemGroups(p.sDoRevDetail, [&](CStringArray& f) {
                f[1] = L"0";
                f[2] = IsRB() ? prefix : CString();
                f[3] = IsRB() ? suffix : CString();
            });
        }
        if (m_bCreateTable) {
            p.sClassName = className;
            if (newStyle == 5) {
                RewriteItemGroups(p.sDoRevDetail, [&](CStringArray& f) {
                    // With m_sType5T "-" the upper text becomes =[数量]-[名称]; OnSelectBalloons reads
                    // the separator back out of this form.
                    f[2] = IsRB() ? prefix : L"=[数量]" + m_sType5T + L"[名称]";
                    f[3] = IsRB() ? suffix : CString(L"=[代号]");
                });
            }
            if (!table.IsEmpty()) {
                if (rebuildRows) {
                    const AcDbObjectIdArray rows = balloon->GetDoRevLinkIds();
                    for (int r = 0; r < rows.length(); ++r)
                        if (!rows[r].isNull()) ApplyTableDefineToRow(rows[r], define, p.sClassName);
                }
                p.sTableName = table;
            }
        }
        // Balloons that came with style 5 are left out, so the texts given to them above stand.
        if (m_bCreateHead && oldStyle != 5) {
            RewriteItemGroups(p.sDoRevDetail, [&](CStringArray& f) {
                f[2] = prefix;
                f[3] = suffix;
            });
        }
        p.iDoRevStyle = newStyle;
        // Has to precede the style values, which are applied with this scale.
        if (std::abs(p.dDrawingScale) < 1e-6) p.dDrawingScale = 1.0;
        ApplyBalloonStyleValues(style, p.dDrawingScale, p);
        p.iOrder = m_iOrder == 0 ? 0 : 1;
        p.iArray = m_iArray == 0 ? 0 : 1;
        // Only these styles follow the leader tick; for the others iLine is set to 1.
        const bool leaderChosen = newStyle == 2 || newStyle == 3 || (IsRB() && newStyle == 7);
        p.iLine = leaderChosen ? (m_bLine ? 1 : 0) : 1;
        // The class tested is the balloon's own, which is the new one only if m_bCreateTable
        // allowed the change.
        if (IsRB() && m_bShowClass && !IsFixedPartClass(p.sClassName)) p.sFlag = L"1";
        balloon->SetDoRevParam(p);
        balloon->close();
    }
}
