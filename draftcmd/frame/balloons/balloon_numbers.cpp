// Writing a balloon's number (and renumbering the others) and swapping two numbers.
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/balloons/balloon_commands.h"
#include "draftcmd/frame/balloons/balloon_links.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

// The number text of a balloon piece: through its shelf (first EP_DIM1) to the shelf's
// first EP_DIM2.
bool NumberTextOf(const ads_name piece, SelectedEntity& text) {
    SelectedEntity shelf;
    return FirstPartner(piece, L"EP_DIM1", shelf) && FirstPartner(shelf.value, L"EP_DIM2", text);
}

std::wstring TextValue(const ads_name text) {
    EntityData data(text);
    const resbuf* item = data ? data.item(1) : nullptr;
    return item && item->resval.rstring ? item->resval.rstring : L"";
}

void SetTextValue(const ads_name text, const std::wstring& value) {
    EntityData data(text);
    resbuf* item = data ? data.item(1) : nullptr;
    if (!item) return;
    free(item->resval.rstring);
    item->resval.rstring = acutNewString(value.c_str());
    data.write();
}

std::wstring HandleOf(const ads_name entity) {
    EntityData data(entity);
    const resbuf* item = data ? data.item(5) : nullptr;
    std::wstring handle = item && item->resval.rstring ? item->resval.rstring : L"";
    for (wchar_t& c : handle) c = static_cast<wchar_t>(std::towlower(c));
    return handle;
}

// The value (second blank-separated word) of a line of XHBZ.CFG, counted from 1.
bool SettingOfLine(const resbuf* lines, int number, double& value) {
    const resbuf* line = lines;
    for (int k = 1; line && k < number; ++k) line = line->rbnext;
    if (!line || !line->resval.rstring) return false;
    const wchar_t* text = line->resval.rstring;
    while (*text && !std::iswspace(*text)) ++text;
    wchar_t* end = nullptr;
    const double read = std::wcstod(text, &end);
    if (end == text) return false;
    value = read;
    return true;
}

// CECOLOR, TEXTSTYLE and CLAYER, put back on leaving.
class KeptTextSettings {
public:
    KeptTextSettings() {
        GetSysVarString(L"CECOLOR", color_);
        GetSysVarString(L"TEXTSTYLE", style_);
        GetSysVarString(L"CLAYER", layer_);
    }
    ~KeptTextSettings() {
        SetSysVarString(L"CECOLOR", color_);
        SetSysVarString(L"TEXTSTYLE", style_);
        SetSysVarString(L"CLAYER", layer_);
    }

private:
    CString color_, style_, layer_;
};

// The text colour and style of the parts-list module's balloon settings; false when its
// function cannot be called.
bool UseBalloonTextSettings() {
    resbuf* call = acutBuildList(RTSTR, L"zrvgetitem_lsp", 0);
    resbuf* result = nullptr;
    const int status = acedInvoke(call, &result);
    acutRelRb(call);
    if (status != RTNORM) {
        acutRelRb(result);
        return false;
    }
    std::vector<const resbuf*> items;
    for (const resbuf* item = result; item; item = item->rbnext)
        if (item->restype != RTLB && item->restype != RTLE) items.push_back(item);
    if (items.empty() || items[0]->restype == RTNIL) {
        CmdColorFromVar(L"DIMCLRT");
    } else {
        if (items.size() > 1 && (items[1]->restype == RTSHORT || items[1]->restype == RTLONG))
            SetCurrentColor(items[1]->restype == RTSHORT ? items[1]->resval.rint : static_cast<int>(items[1]->resval.rlong));
        if (items.size() > 2 && items[2]->restype == RTSTR && items[2]->resval.rstring && *items[2]->resval.rstring)
            SetCurrentTextStyle(items[2]->resval.rstring);
    }
    acutRelRb(result);
    return true;
}

}  // namespace

void CreateBalloonNumberText(const ads_name shelf, double height, double gap, const wchar_t* text) {
    KeptTextSettings kept;
    SetBaseLayer(L"序号层");
    if (!UseBalloonTextSettings()) return;
    EntityData data(shelf);
    if (!data || !data.has({10, 11})) return;
    const AcGePoint3d start = data.point(10), end = data.point(11);
    const ads_point at = {(start.x + end.x) / 2, (start.y + end.y) / 2 + gap, 0.0};
    acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"C", RTSTR, L"_non", RT3DPOINT, at, RTREAL, height, RTREAL, 0.0,
                 RTSTR, text, RTNONE);
    ads_name made;
    if (acdbEntLast(made) != RTNORM) return;
    LinkByHandle(shelf, made, L"EP_DIM2");
    LinkByHandle(made, shelf, L"EP_DIM1");
    acdbRegApp(L"qdn_xh_va");
    AppendXData(made, acutBuildList(-3, 1001, L"qdn_xh_va", 1000, L"1", 0));
}

namespace {

// The number texts to renumber: those of the user's selection, or every linked number
// text of the drawing when the user selects nothing; each once, the new one left out.
std::vector<SelectedEntity> TextsToRenumber(const std::wstring& newText, bool& found) {
    std::vector<SelectedEntity> texts;
    std::set<std::wstring> seen = {newText};
    acutPrintf(L"\n请选择需要更新的序号，回车选择全部序号:");
    ads_name selection;
    found = true;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM) {
        int32_t count = 0;
        acedSSLength(selection, &count);
        for (int32_t i = 0; i < count; ++i) {
            SelectedEntity text;
            if (NumberTextOf(SelectionMember(selection, i).value, text) && seen.insert(HandleOf(text.value)).second)
                texts.push_back(text);
        }
        acedSSFree(selection);
        return texts;
    }
    resbuf* filter = acutBuildList(RTDXF0, L"TEXT", -3, RTLB, 1001, L"EP_DIM1", RTLE, 0);
    const bool all = acedSSGet(L"X", nullptr, nullptr, filter, selection) == RTNORM;
    acutRelRb(filter);
    if (!all) {
        found = false;
        return texts;
    }
    int32_t count = 0;
    acedSSLength(selection, &count);
    for (int32_t i = 0; i < count; ++i) {
        const SelectedEntity text = SelectionMember(selection, i);
        if (seen.insert(HandleOf(text.value)).second) texts.push_back(text);
    }
    acedSSFree(selection);
    return texts;
}

void WriteNumberOn(const ads_name leader) {
    SelectedEntity shelf, existing;
    if (!FirstPartner(leader, L"EP_DIM1", shelf)) return (void)acutPrintf(L"\n序号指引线不完整, 重新画指引线.");
    if (FirstPartner(shelf.value, L"EP_DIM2", existing)) return (void)acutPrintf(L"\n已标注序号.");
    acedInitGet(7, nullptr);
    int number = 0;
    if (acedGetInt(L"\n输入序号值:", &number) != RTNORM) return;
    double height = 5.0, gap = 1.0;
    resbuf* lines = ReadLinesSupport(L"XHBZ.CFG");
    SettingOfLine(lines, 2, height);
    SettingOfLine(lines, 6, gap);
    acutRelRb(lines);
    const double scale = GetDrawingScaleAsk();
    ads_name before;
    acdbEntLast(before);
    CreateBalloonNumberText(shelf.value, height * scale, gap * scale, std::to_wstring(number).c_str());
    ads_name made;
    std::wstring newText;
    if (acdbEntLast(made) == RTNORM && !ads_name_equal(before, made)) newText = HandleOf(made);
    wchar_t answer[512] = L"";
    if (acedGetString(0, L"\n更新其他序号值吗?(Y/N)<Y>:", answer) != RTNORM) return;
    if (std::wcscmp(answer, L"Y") != 0 && std::wcscmp(answer, L"y") != 0) return;
    bool found = false;
    for (const SelectedEntity& text : TextsToRenumber(newText, found)) {
        const int value = static_cast<int>(std::wcstol(TextValue(text.value).c_str(), nullptr, 10));
        if (value >= number) SetTextValue(text.value, std::to_wstring(value + 1));
    }
}

// A picked piece's number text; asks again while the piece leads to none. RTCAN, RTNORM
// or another status of the pick.
int PickNumberText(const wchar_t* prompt, const wchar_t* incomplete, SelectedEntity& text) {
    for (;;) {
        SelectedEntity piece;
        ads_point at;
        const int rc = acedEntSel(prompt, piece.value, at);
        if (rc != RTNORM) return rc;
        if (NumberTextOf(piece.value, text)) return RTNORM;
        acutPrintf(incomplete);
    }
}

}  // namespace

int WriteBalloonNumber() {
    BeginLispCommand();
    SelectedEntity leader;
    ads_point at;
    if (acedEntSel(L"\n选择序号标注指引线:", leader.value, at) == RTNORM) WriteNumberOn(leader.value);
    EndLispCommand();
    acedRetVoid();
    return RTNORM;
}

int SwapBalloonNumbers() {
    SelectedEntity first, second;
    int rc = PickNumberText(L"\n选择第一个需要互换的序号:", L"\n序号上的数据不完整，请重新选择第一个序号.", first);
    if (rc == RTNORM)
        rc = PickNumberText(L"\n选择第二个需要互换的序号:", L"\n序号上的数据不完整，请重新选择第二个序号.", second);
    if (rc == RTCAN) acutPrintf(L"\n程序运行条件不足, 程序自动退出.");
    if (rc == RTNORM) {
        const std::wstring a = TextValue(first.value), b = TextValue(second.value);
        SetTextValue(first.value, b);
        SetTextValue(second.value, a);
    }
    acedRetVoid();
    return RTNORM;
}
