// Text content commands.
#include "draftcmd/tools/text_edits.h"

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/selection_members.h"
#include "draftlib/entity_list_edits.h"
#include "draftlib/resbuf_chain.h"

namespace {

enum class Pick { Text, Other, Nothing, Cancelled };

bool IsText(resbuf* list) {
    const resbuf* type = FindResbuf(list, 0);
    if (!type || !type->resval.rstring) return false;
    const std::wstring name = type->resval.rstring;
    return name == L"TEXT" || name == L"MTEXT";
}

// One pick; for a text its entity.
Pick PickText(const ACHAR* prompt, ads_name entity) {
    ads_point at;
    const int status = acedEntSel(prompt, entity, at);
    if (status == RTCAN) return Pick::Cancelled;
    if (status != RTNORM) return Pick::Nothing;
    resbuf* list = acdbEntGet(entity);
    const bool text = list && IsText(list);
    acutRelRb(list);
    return text ? Pick::Text : Pick::Other;
}

std::wstring ContentOf(const ads_name text) {
    std::wstring content;
    if (resbuf* list = acdbEntGet(text)) {
        if (const resbuf* item = FindResbuf(list, 1); item && item->resval.rstring) content = item->resval.rstring;
        acutRelRb(list);
    }
    return content;
}

// Writes the content of a text; false for an entity that is no text.
bool SetContent(const ads_name entity, const std::wstring& content) {
    resbuf* list = acdbEntGet(entity);
    const bool text = list && IsText(list);
    if (text) {
        ReplaceOrAppend(list, MakeTextItem(1, content.c_str()));
        acdbEntMod(list);
    }
    acutRelRb(list);
    return text;
}

}  // namespace

int CT() {
    ads_name source;
    Pick pick = PickText(L"选择文字标准", source);
    while (pick == Pick::Nothing) pick = PickText(L"请重新选择文字标准", source);
    if (pick == Pick::Cancelled) return RTNORM;
    if (pick == Pick::Other) {
        acutPrintf(L"选择的不是单行文字或者多行文字");
        return RTNORM;
    }
    const std::wstring content = ContentOf(source);
    acutPrintf(L"\n选择要进行修改的对象");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    ForEachMember(set, [&](const ads_name member) {
        if (SetContent(member, content)) acedCommandS(RTSTR, L"REGEN", RTNONE);
    });
    acedSSFree(set);
    return RTNORM;
}

int YM() {
    int number = 0;
    const int status = acedGetInt(L"\n请输入整数,默认（0）", &number);
    if (status != RTNORM && status != RTNONE) return RTNORM;
    if (status == RTNONE) number = 0;
    for (;;) {
        ads_name picked;
        const Pick pick = PickText(L"\n选择需要更改的文字", picked);
        if (pick == Pick::Cancelled) break;
        if (pick == Pick::Other) acutPrintf(L"\n选择不是单行文字或者多行文字，请重新选择");
        if (pick == Pick::Text) SetContent(picked, std::to_wstring(number++));
    }
    return RTNORM;
}

int CY() {
    std::vector<std::wstring> contents;
    for (;;) {
        ads_name picked;
        const Pick pick = PickText(L"\n选择文字", picked);
        if (pick == Pick::Cancelled) return RTNORM;
        if (pick == Pick::Nothing) break;
        if (pick == Pick::Other) acutPrintf(L"\n选择的不是单行文字或者多行文字");
        else contents.push_back(ContentOf(picked));
    }
    for (size_t next = 0; next < contents.size();) {
        ads_name picked;
        const Pick pick = PickText(L"\n选择需要更改的文字", picked);
        if (pick == Pick::Cancelled) break;
        if (pick == Pick::Other) acutPrintf(L"选择不是单行文字或者多行文字");
        if (pick == Pick::Text) SetContent(picked, contents[next++]);
    }
    return RTNORM;
}
