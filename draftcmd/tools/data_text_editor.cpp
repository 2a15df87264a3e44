// The dialog's state lives in this file while the dialog runs (one dialog at a time).
#include "draftcmd/tools/data_text_editor.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "dcl/tile_functions.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/lisp_symbols_kit.h"

namespace {

constexpr int kTileText = 131;  // texts read from the tiles: at most 130 characters

struct EditorState {
    std::vector<std::wstring> lines;
    size_t longest = 0;
    int pendingExchange = 0;  // the 1-based line chosen first, 0 for none
};

EditorState& State() {
    static EditorState state;
    return state;
}

double CharacterWidth(wchar_t c) { return c == L' ' ? 0.5 : 1.0; }

bool WordStart(const std::wstring& text, size_t i) { return text[i] != L' ' && (i == 0 || text[i - 1] == L' '); }

std::vector<double> HeaderTargets(const std::wstring& header) {
    std::vector<double> targets;
    double width = 0.0;
    for (size_t i = 0; i < header.size(); ++i) {
        if (WordStart(header, i)) {
            if (width != 0.0) targets.push_back(width);
            width = 0.0;
        }
        width += CharacterWidth(header[i]);
    }
    return targets;
}

std::wstring Tile(ads_hdlg dialog, const wchar_t* key) {
    ACHAR text[kTileText] = L"";
    ads_get_tile(dialog, key, text, kTileText);
    return text;
}

void FillList(ads_hdlg dialog, size_t offset = 0) {
    ads_start_list(dialog, L"prog", LIST_NEW, 0);
    for (const std::wstring& line : State().lines) ads_add_list(offset < line.size() ? line.substr(offset).c_str() : L"");
    ads_end_list();
}

void Select(ads_hdlg dialog, size_t index) { ads_set_tile(dialog, L"prog", std::to_wstring(index).c_str()); }

void Aligned(std::wstring& text) {
    if (!State().lines.empty()) text = AlignToHeaderColumns(State().lines.front(), text);
}

void OnInput(ads_callback_packet* packet) {
    if (packet->reason != CBR_SELECT) return;
    std::wstring text = Tile(packet->dialog, L"input");
    Aligned(text);
    State().longest = std::max(State().longest, text.size());
    State().lines.push_back(text);
    FillList(packet->dialog);
    Select(packet->dialog, State().lines.size() - 1);
}

void OnList(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    EditorState& state = State();
    const int index = static_cast<int>(std::wcstol(Tile(dialog, L"prog").c_str(), nullptr, 10));
    if (index < 0 || static_cast<size_t>(index) >= state.lines.size()) return;
    std::wstring text = Tile(dialog, L"input");
    if (index >= 1) Aligned(text);
    const auto on = [&](const wchar_t* key) { return Tile(dialog, key) == L"1"; };
    const size_t at = static_cast<size_t>(index);
    if (on(L"add")) {
        ads_set_tile(dialog, L"input", state.lines[at].c_str());
        ads_mode_tile(dialog, L"input", MODE_SETFOCUS);
    } else if (on(L"del")) {
        state.lines.erase(state.lines.begin() + index);
        ads_set_tile(dialog, L"add", L"1");
    } else if (on(L"rep")) {
        state.lines[at] = text;
        ads_set_tile(dialog, L"add", L"1");
    } else if (on(L"ins")) {
        state.lines.insert(state.lines.begin() + index, text);
        ads_set_tile(dialog, L"add", L"1");
    } else if (on(L"exc")) {
        if (state.pendingExchange == 0) {
            state.pendingExchange = index + 1;
            return;
        }
        std::swap(state.lines[state.pendingExchange - 1], state.lines[at]);
        state.pendingExchange = 0;
    }
    FillList(dialog);
    Select(dialog, at);
}

void OnSlider(ads_callback_packet* packet) {
    const int value = static_cast<int>(std::wcstol(Tile(packet->dialog, L"list_box_slider").c_str(), nullptr, 10));
    const long offset = static_cast<long>(value) * static_cast<long>(State().longest) / 100;
    const std::wstring selected = Tile(packet->dialog, L"prog");
    FillList(packet->dialog, offset < 0 ? 0 : static_cast<size_t>(offset));
    ads_set_tile(packet->dialog, L"prog", selected.c_str());
}

void OnAccept(ads_callback_packet* packet) {
    resbuf* data = nullptr;
    resbuf* last = nullptr;
    for (int i = 1; i <= 7; ++i) {
        const std::wstring key = L"data" + std::to_wstring(i);
        resbuf* item = acutBuildList(RTSTR, Tile(packet->dialog, key.c_str()).c_str(), 0);
        (last ? last->rbnext : data) = item;
        last = item;
    }
    resbuf* list = acutBuildList(RTLB, 0);
    list->rbnext = data;
    last->rbnext = acutBuildList(RTLE, 0);
    lispkit::PutSymbolChain(L"data_prg", list);
    acutRelRb(list);
    ads_done_dialog(packet->dialog, 1);
}

void OnHelp(ads_callback_packet*) { ShowHelpTopic(L"kavel.hlp", L"c:wj"); }

}  // namespace

std::wstring AlignToHeaderColumns(const std::wstring& header, std::wstring text) {
    const std::vector<double> targets = HeaderTargets(header);
    size_t next = 0;
    double width = 0.0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (WordStart(text, i) && width != 0.0) {
            if (next < targets.size()) {
                const double target = targets[next++];
                if (target > width) {
                    const size_t blanks = static_cast<size_t>(std::lround((target - width) / 0.5));
                    text.insert(i, blanks, L' ');
                    i += blanks;
                } else if (target < width) {
                    // The blank right before the word always stays.
                    for (long remove = std::lround((width - target) / 0.5); remove > 0 && i >= 2 && text[i - 2] == L' ';
                         --remove) {
                        text.erase(i - 1, 1);
                        --i;
                    }
                }
            }
            width = 0.0;
        }
        width += CharacterWidth(text[i]);
    }
    return text;
}

int qdn_text_edit() {
    const resbuf* args = acedGetArgs();
    const std::wstring title = args && args->restype == RTSTR && args->resval.rstring
                                   ? std::wstring(L"数据编辑 ") + args->resval.rstring
                                   : std::wstring(L"数据编辑");
    EditorState& state = State();
    state = EditorState{};
    if (resbuf* value = lispkit::SymbolValue(L"trs_prg")) {
        for (const resbuf* item = value; item; item = item->rbnext)
            if (item->restype == RTSTR && item->resval.rstring) state.lines.push_back(item->resval.rstring);
        acutRelRb(value);
    }
    int dcl = -1;
    LoadDialogCached(L"kvdata.dcl", L"kvdata", dcl);
    ads_hdlg dialog = nullptr;
    if (dcl < 0 || ads_new_dialog(L"text_edit", dcl, NULLCB, &dialog) != RTNORM || !dialog) {
        acutPrintf(L"\n没有载入对话框: %ls.", L"text_edit");
        acedRetNil();
        return RTNORM;
    }
    ads_set_tile(dialog, L"text_edit", title.c_str());
    FillList(dialog);
    for (const std::wstring& line : state.lines) state.longest = std::max(state.longest, line.size());
    ads_action_tile(dialog, L"input", OnInput);
    ads_action_tile(dialog, L"prog", OnList);
    ads_action_tile(dialog, L"list_box_slider", OnSlider);
    ads_action_tile(dialog, L"accept", OnAccept);
    ads_action_tile(dialog, L"help", OnHelp);
    ads_mode_tile(dialog, L"input", MODE_SETFOCUS);
    int status = 0;
    ads_start_dialog(dialog, &status);
    if (status != 1) {
        acedRetNil();
        return RTNORM;
    }
    resbuf* list = acutBuildList(RTLB, 0);
    resbuf* last = list;
    for (const std::wstring& line : state.lines) {
        last->rbnext = acutBuildList(RTSTR, line.c_str(), 0);
        last = last->rbnext;
    }
    last->rbnext = acutBuildList(RTLE, 0);
    lispkit::PutSymbolChain(L"trs_prg", list);
    acutRelRb(list);
    acedRetT();
    return RTNORM;
}
