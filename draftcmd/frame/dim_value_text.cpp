// get_dim_va_lsp and qdn_delete_lsp. The label's value is read from a copy of the
// dimension exploded by host commands; everything made after the mark is erased again.
#include "draftcmd/frame/dim_value_text.h"

#include "draftcmd/frame/dimtools/dimension_mtext.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ed/temp_graphics.h"
#include "ads/conversions.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/help_pages.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "win/file_system.h"

namespace {

constexpr const wchar_t* kNoNumber = L"选择的尺寸中没有数字";

// The text of the first item with the code in the entity's list ("" when none).
std::wstring GroupText(const resbuf* list, int code) {
    for (const resbuf* item = list; item; item = item->rbnext)
        if (item->restype == code && item->resval.rstring) return item->resval.rstring;
    return L"";
}

std::wstring EntityType(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    std::wstring type = GroupText(list, 0);
    acutRelRb(list);
    return type;
}

// The contents of the first MTEXT of the dimension's block.
bool BlockMTextContents(const resbuf* dimension, std::wstring& contents) {
    ads_name mtext;
    if (LookUpDimensionMText(dimension, mtext) != DimensionMTextLookup::Found) return false;
    resbuf* list = acdbEntGet(mtext);
    contents = GroupText(list, 1);
    acutRelRb(list);
    return true;
}

// Copies the entity in place and explodes the copy.
void ExplodeCopy(const ads_name entity) {
    const ads_point origin = {0, 0, 0};
    acedCommandS(RTSTR, L"._COPY", RTENAME, entity, RTSTR, L"", RT3DPOINT, origin, RT3DPOINT, origin, RTNONE);
    ads_name copy;
    acdbEntLast(copy);
    acedCommandS(RTSTR, L"._EXPLODE", RTENAME, copy, RTSTR, L"", RTNONE);
}

// The TEXT and MTEXT entities made after the mark, in drawing order.
std::vector<std::array<int64_t, 2>> LabelsAfter(const ads_name mark) {
    std::vector<std::array<int64_t, 2>> labels;
    ads_name made;
    SelectEntitiesAfter(mark, made);
    int32_t count = 0;
    acedSSLength(made, &count);
    for (int32_t k = 0; k < count; ++k) {
        ads_name entity;
        acedSSName(made, k, entity);
        const std::wstring type = EntityType(entity);
        if (type == L"TEXT" || type == L"MTEXT") labels.push_back({entity[0], entity[1]});
    }
    acedSSFree(made);
    return labels;
}

void EraseMadeAfter(const ads_name mark) {
    ads_name made;
    SelectEntitiesAfter(mark, made);
    int32_t count = 0;
    acedSSLength(made, &count);
    if (count > 0 && !ads_name_nil(mark)) {
        EraseSelSet(made);
        acedRedraw(nullptr, 1);
    } else {
        acedSSFree(made);
    }
}

std::wstring LabelText(const std::array<int64_t, 2>& entity) {
    ads_name name = {entity[0], entity[1]};
    resbuf* list = acdbEntGet(name);
    std::wstring text = GroupText(list, 1);
    acutRelRb(list);
    return text;
}

}  // namespace

DimLabelParts SplitDimLabel(const std::wstring& label) {
    DimLabelParts parts;
    size_t at = label.find_first_not_of(L' ');
    if (at == std::wstring::npos) return parts;
    if (label.compare(at, 2, L"%%") == 0) {
        parts.prefix = label.substr(at, 3);
        parts.value = at + 3 < label.size() ? label.substr(at + 3) : L"";
        return parts;
    }
    const size_t semicolon = label.find(L';');
    size_t start = semicolon == std::wstring::npos ? 0 : semicolon + 1;
    if (label.compare(start, 3, L"\\U+") == 0) {
        const size_t length = std::min<size_t>(7, label.size() - start);
        if (start + length < label.size()) {
            parts.prefix = label.substr(start, length);
            start += length;
        } else {
            start = 0;
        }
    }
    const size_t digit = label.find_first_of(L"0123456789", start);
    parts.prefix += label.substr(start, digit == std::wstring::npos ? std::wstring::npos : digit - start);
    if (digit != std::wstring::npos) parts.value = label.substr(digit);
    return parts;
}

std::wstring CleanDimValue(const std::wstring& value) {
    const std::wstring number = value.substr(0, value.find_first_not_of(L"0123456789."));
    int dimzin = 0;
    GetSysVarInt(L"DIMZIN", dimzin);
    SetSysVarInt(L"DIMZIN", 8);
    ACHAR text[64] = {};
    acdbRToS(std::wcstod(number.c_str(), nullptr), 2, 8, text, 64);
    SetSysVarInt(L"DIMZIN", dimzin);
    return text;
}

double LabelNumber(const std::wstring& text) {
    const size_t digit = text.find_first_of(L"0123456789");
    return digit == std::wstring::npos ? 0.0 : std::wcstod(text.c_str() + digit, nullptr);
}

int GetDimValueText(const ads_name entity, std::wstring& value, std::wstring& prefix) {
    resbuf* list = acdbEntGet(entity);
    const std::wstring type = GroupText(list, 0);
    if (type.empty()) {
        acutRelRb(list);
        return 0;
    }
    if (type == L"TEXT" || (type != L"MTEXT" && type != L"DIMENSION")) {
        if (type == L"TEXT") acedAlert(L"请选择尺寸或使用Mtext命令生成的文字.");
        else acutPrintf(L"\n选中的实体是%s, 不是DIMENSION MTEXE TEXT.", type.c_str());
        acutRelRb(list);
        return 0;
    }
    ads_name mark;
    MarkLastEntity(mark);
    if (type == L"DIMENSION" && GroupText(list, 1).empty()) {
        std::wstring contents;
        const bool found = BlockMTextContents(list, contents);
        if (found) {
            acutRelRb(list);
            value = contents;
            prefix.clear();
            return 1;
        }
    }
    acutRelRb(list);
    std::array<int64_t, 2> label = {entity[0], entity[1]};
    if (type == L"DIMENSION") {
        ExplodeCopy(entity);
        const auto labels = LabelsAfter(mark);
        if (labels.empty()) {
            EraseMadeAfter(mark);
            acedAlert(kNoNumber);
            return 0;
        }
        label = labels.front();
    }
    if (LabelText(label).find(L'%') == std::wstring::npos) {
        ads_name labelName = {label[0], label[1]};
        ExplodeCopy(labelName);
        const auto labels = LabelsAfter(mark);
        if (labels.empty()) {
            EraseMadeAfter(mark);
            acedAlert(kNoNumber);
            return 0;
        }
        label = labels.front();
        double largest = LabelNumber(LabelText(label));
        for (const auto& each : labels) {
            const double number = LabelNumber(LabelText(each));
            if (number > largest) {
                largest = number;
                label = each;
            }
        }
    }
    const DimLabelParts parts = SplitDimLabel(LabelText(label));
    prefix = parts.prefix;
    value = CleanDimValue(parts.value);
    EraseMadeAfter(mark);
    return 1;
}

int get_dim_va_lsp() {
    const resbuf* args = acedGetArgs();
    std::wstring value, prefix;
    if (!args || args->restype != RTENAME || !GetDimValueText(args->resval.rlname, value, prefix)) {
        acedRetNil();
        return RTERROR;
    }
    acedRetStr((prefix + value).c_str());
    return RTNORM;
}

int qdn_delete_lsp() {
    const resbuf* args = acedGetArgs();
    acedRetNil();
    if (!args || args->restype != RTSTR || !args->resval.rstring) return RTNORM;
    const wchar_t* name = args->resval.rstring;
    ACHAR found[2048];
    if (!IsPathInsideInstallRoot(name) || acedFindFile(name, found, 2048) != RTNORM) return RTNORM;
    if (IsPathInsideInstallRoot(found)) winDeleteFile(found);
    return RTNORM;
}
