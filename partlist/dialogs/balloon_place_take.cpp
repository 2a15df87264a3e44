// The hidden buttons of the placement dialogs: 235 picks balloons to restyle and takes
// the first one's settings, 246 takes the settings of one picked balloon, 237 applies the
// style settings and the dialog's choices to the picked balloons through balloon records
// (their rows refreshed) and ends the dialog.
#include <cmath>

#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/selection/entity_picks.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_style_values.h"
#include "partlist/dialogs/balloon_place_dialog.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloon_record.h"
#include "win/message_box.h"

namespace {

constexpr const wchar_t* kStandard = L"<标准>";

// Carries the sizes, scale, text style, colours, arrow and flag that WriteBalloonStyleValues is
// given. Class, table, layout and items are not copied, so the block is not fit for writing back
// to a balloon.
DoRevParam BlockOf(const CKVDoRev& record) {
    DoRevParam p;
    p.dValueD = record.dValueD;
    p.dValueH = record.dValueH;
    p.dValuem = record.dValuem;
    p.dValuen = record.dValuen;
    p.dValues = record.dValues;
    p.dDistd = record.dDistd;
    p.dTextHeight = record.dTextHeight;
    p.dDrawingScale = record.dDrawingScale;
    p.sTextStyle = record.sTextStyle;
    p.iLineColor = record.iLineColor;
    p.iLineHColor = record.iLineHColor;
    p.iTextColor = record.iTextColor;
    p.iArrow = record.iArrow;
    p.sFlag = record.sFlag;
    return p;
}

}  // namespace

// The class radios and list by a balloon's class: the standard class chooses the first
// radio and entry 0, another class the second radio and every entry of its name (a class
// not in the list changes nothing). The next free number of the class follows, and the
// start number with it when asked.
void CDLGDimXH::TakeBalloonClass(const CString& className, bool alsoNumber) {
    // The two radio members are set opposite to each other, 0 for the chosen one and -1 for the
    // other. The list selection changes at once, but the radios are members, so callers have to
    // run ShowMembers afterwards.
    auto choose = [&](int entry, const CString& counted) {
        const bool standard = entry == 0;
        m_iNoClass = standard ? 0 : -1;
        m_iClass = standard ? -1 : 0;
        m_comboClasses.SetCurSel(entry);
        Enable(IDC_XH_CLASSES, !standard);
        // Only numbers inside the frame count: with 3 and 7 inside and 9 outside, the next number
        // is 8.
        const int next = GetMaxBalloonNumberInBox(m_ptFrameMin, m_ptFrameMax, counted) + 1;
        m_iNextNumber = next;
        if (alsoNumber) m_iNumber = next;
    };
    if (className.CompareNoCase(kStandard) == 0) {
        choose(0, kStandard);
        return;
    }
    for (int i = 0; i < m_comboClasses.GetCount(); ++i) {
        CString text;
        m_comboClasses.GetLBText(i, text);
        // The loop does not stop at a match, so for a class listed twice the last entry stays
        // selected.
        if (text.CompareNoCase(className) == 0) choose(i, text);
    }
}

// Each pair of radio members gets one 0 and one -1. Only a line value of exactly 1 ticks the
// leader.
void CDLGDimXH::TakeBalloonLayout(int order, int arrangement, int line) {
    m_iOrder = order == 0 ? 0 : -1;
    m_iOrderDown = order == 0 ? -1 : 0;
    m_iArray = arrangement == 0 ? 0 : -1;
    m_iArrayV = arrangement == 0 ? -1 : 0;
    m_bLine = line == 1 ? 1 : 0;
}

void CDLGDimXH::OnSelectBalloons() {
    StepOut();
    acutPrintf(L"\n请选择要修改的序号标注:");
    resbuf* filter = acutBuildList(1, L"_ZRV_REG_DOREV", 0);
    AcDbObjectIdArray selected;
    const int status = SelectIds(nullptr, filter, selected);
    // The filter list belongs to this method and is released whatever the selection returned.
    acutRelRb(filter);
    if (status == RTNORM) {
        // The earlier picks are replaced only by a completed selection; after a cancelled one they
        // remain and the first of them is loaded again below. The selection can also hold other
        // entities, such as a line, so each id is checked before it is kept.
        m_balloonIds.setLogicalLength(0);
        for (int i = 0; i < selected.length(); ++i)
            if (IsBalloonEntity(selected[i]) == RTNORM) m_balloonIds.append(selected[i]);
    }
    StepIn();
    bool taken = false;
    int balloonStyle = 0, balloonLine = 0;
    CKVDoRev record;
    if (!m_balloonIds.isEmpty()) {
        Caption(IDC_XH_GENERATE, L"更新序号");
        if (record.LoadFromId(m_balloonIds[0]) == RTNORM) {
            taken = true;
            // The balloon's own style and leader are kept apart because the members are adjusted
            // below, before the leader is decided.
            balloonStyle = record.iDoRevStyle;
            balloonLine = record.iLine;
            m_iStyle = record.iDoRevStyle;
            CString number, upper, lower, detail, extra;
            int flag = 0;
            const bool item = record.GetItem(0, number, flag, upper, lower, detail, extra) == RTNORM;
            if (m_iStyle == 5) {
                m_sDimHead.Empty();
                m_sDimLast.Empty();
                const bool standard = record.sClassName.CompareNoCase(L"标准件") == 0;
                m_iNoClass = standard ? 0 : -1;
                m_iClass = standard ? -1 : 0;
                // Takes the separator between the first two bracketed fields. In =[数量]-[名称] the
                // first ] is at 4 and the next [ at 6, so Mid(5, 1) gives "-". If either bracket
                // is missing, open is -1 and m_sType5T keeps its value.
                const int close = upper.Find(L']');
                const int open = close >= 1 ? upper.Find(L'[', close + 1) : -1;
                if (item && open > close) m_sType5T = upper.Mid(close + 1, open - close - 1);
            } else {
                TakeBalloonClass(record.sClassName, true);
                if (item) {
                    m_sDimHead = upper;
                    m_sDimLast = lower;
                }
            }
            TakeBalloonLayout(record.iOrder, record.iArray, record.iLine);
            // Ticked only for a single balloon. With several picked, both start off, so
            // RestylePicked leaves each balloon its class and table unless the user ticks them.
            m_bCreateHead = m_bCreateTable = m_balloonIds.length() == 1 ? 1 : 0;
            ShowMembers();
            // The balloon's sizes become the current settings, which RestylePicked and
            // OnChangeBalloons read back, so an unchanged setting returns to the balloon as it
            // was.
            WriteBalloonStyleValues(m_sIniFile, BlockOf(record));
            WriteProfileString(m_sIniFile, L"DimDoRev", L"TableName", record.sTableName);
        }
    }
    ShowMembers();
    // Styles outside 2 to 5 are shown as 1, for example 7 or 8 from the RB dialog's fixed classes.
    if (m_iStyle < 2 || m_iStyle > 5) m_iStyle = 1;
    MarkStylePicture();
    RefreshControls();
    if (taken) {
        // Set again after RefreshControls: the leader is off only for a balloon of style 2 or 3
        // stored without one. ShowMembers has to follow to bring it to the control.
        m_bLine = (balloonStyle == 2 || balloonStyle == 3) && balloonLine == 0 ? 0 : 1;
        ShowMembers();
    }
    ShowLeaderPictures();
}

// Copies one balloon's style, class and layout as a pattern for new ones. m_balloonIds is not
// touched, so with nothing picked before, OK still places balloons.
void CDLGDimXH::OnTakeSettings() {
    StepOut();
    ads_name picked;
    ads_point at;
    const bool pick = acedEntSel(L"\n请选择现有的序号标注:", picked, at) == RTNORM;
    StepIn();
    CKVDoRev record;
    // StepIn has already run, so a cancelled pick or an entity that is no balloon returns to an
    // unchanged dialog. The picked name is used only when the pick succeeded.
    if (!pick || record.LoadFromName(picked) != RTNORM) return;
    m_iStyle = record.iDoRevStyle;
    TakeBalloonClass(record.sClassName, false);
    TakeBalloonLayout(record.iOrder, record.iArray, record.iLine);
    // Saved across RefreshControls and put back below for styles 2 and 3 only.
    const int line = m_bLine;
    ShowMembers();
    WriteBalloonStyleValues(m_sIniFile, BlockOf(record));
    if (m_iStyle < 2 || m_iStyle > 5) m_iStyle = 1;
    MarkStylePicture();
    RefreshControls();
    if (m_iStyle == 2 || m_iStyle == 3) m_bLine = line;
    ShowMembers();
    ShowLeaderPictures();
}

void CDLGDimXH::OnChangeBalloons() {
    TakeControls();
    if (m_balloonIds.isEmpty()) {
        ::MessageBoxW(m_hWnd, L"请先选择要修改的序号。", L"更改序号", MB_OK | MB_ICONINFORMATION);
        return;
    }
    CString className = kStandard;
    // m_iClass is 0 while the class list's radio is chosen; otherwise the standard class is used.
    if (m_iClass == 0) m_comboClasses.GetWindowText(className);
    StepOut();
    const BalloonStyleValues style = ReadBalloonStyleValues(m_sIniFile);
    const bool one = m_balloonIds.length() == 1;
    for (int b = 0; b < m_balloonIds.length(); ++b) {
        ads_name name;
        CKVDoRev record;
        // A balloon that cannot be loaded is skipped and the rest are still changed.
        if (acdbGetAdsName(name, m_balloonIds[b]) != Acad::eOk || record.LoadFromName(name) != RTNORM) continue;
        record.sClassName = className;
        // A balloon without a drawing scale is sized as at scale 1.
        const double scale = std::abs(record.dDrawingScale) < 1e-6 ? 1.0 : record.dDrawingScale;
        // A separate block receives the style values, so only the fields copied below reach the
        // record. The substitute scale is used for sizing and is not stored in the record.
        DoRevParam sized;
        ApplyBalloonStyleValues(style, scale, sized);
        record.dDistd = sized.dDistd;
        record.dValueD = sized.dValueD;
        record.dValueH = sized.dValueH;
        record.dValuem = sized.dValuem;
        record.dValuen = sized.dValuen;
        record.dValues = sized.dValues;
        record.dTextHeight = sized.dTextHeight;
        record.sTextStyle = sized.sTextStyle;
        record.iLineColor = sized.iLineColor;
        record.iLineHColor = sized.iLineHColor;
        record.iTextColor = sized.iTextColor;
        record.iArrow = sized.iArrow;
        record.iOrder = m_iOrder == 0 ? 0 : 1;
        record.iArray = m_iArray == 0 ? 0 : 1;
        record.iLine = m_bLine ? 1 : 0;
        record.sFlag = sized.sFlag;
        // Read before iDoRevStyle is replaced after the loop, because the items are treated by the
        // style the balloon came with.
        const int loadedStyle = record.iDoRevStyle;
        const int items = record.iItemCount;
        for (int i = 0; i < items; ++i) {
            CString number, upper, lower, detail, extra;
            int flag = 0;
            if (record.GetItem(i, number, flag, upper, lower, detail, extra) != RTNORM) continue;
            // For style 5 a lone balloon with one item takes the dialog's upper and lower texts.
            // Otherwise, items coming from another style get empty texts and flag 1, and items
            // already in style 5 are left alone.
            if (m_iStyle == 5) {
                if (one && items == 1) {
                    upper = m_sDimUp;
                    lower = m_sDimDown;
                    flag = 1;
                } else if (loadedStyle != 5) {
                    upper.Empty();
                    lower.Empty();
                    flag = 1;
                } else {
                    continue;
                }
            } else {
                // Without the prefix tick the old texts are cleared, not kept. With P and S,
                // {5|0||||}{6|0||||} becomes {5|0|P|S||}{6|0|P|S||}.
                upper = m_bCreateHead ? m_sDimHead : CString();
                lower = m_bCreateHead ? m_sDimLast : CString();
                flag = 0;
            }
            // SetItem is given only the index, so the item members must be filled first. Number,
            // detail and extra go back as GetItem returned them.
            record.sItemNumber = number;
            record.iItemFlag = flag;
            record.sItemUpper = upper;
            record.sItemLower = lower;
            record.sItemDetail = detail;
            record.sItemExtra = extra;
            record.SetItem(i);
        }
        record.iDoRevStyle = m_iStyle;
        record.SaveToEntity(name, true);
    }
    // Ends with IDCANCEL as after RestylePicked, since IDOK makes the command place new balloons.
    EndDialog(IDCANCEL);
}
