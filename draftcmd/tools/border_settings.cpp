// kavel.cfg keys of the border tables with their defaults, and trev.cfg values.
#include "draftcmd/tools/border_settings.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>

#include "draftcmd/tools/settings_lines.h"
#include "draftlib/profile_settings.h"
#include "lispkit/install_folder_kit.h"

namespace {

constexpr const wchar_t* kNewEditor = L"qdn_kvdata3_new";
constexpr const wchar_t* kOldEditor = L"qdn_kvdata3";
constexpr const wchar_t* kProfileSection = L"绘制图框";

// The defaults of the keys, where the code reads them.
struct IntegerKey {
    const wchar_t* key;
    int fallback;
};
constexpr IntegerKey kBorderAttribute{L"if_border_att", -1};
constexpr IntegerKey kBorderBlock{L"if_border_blk", 0};
constexpr IntegerKey kRotateMarkText{L"if_rotate_mark_text", 1};
constexpr IntegerKey kFillMarkColumn{L"if_fill_mark_col", 1};
constexpr IntegerKey kUserTextStyle{L"user_select_text_style_and_color", 0};
constexpr const wchar_t* kDataEditKey = L"if_data_edit_new";
constexpr const wchar_t* kPitchKey = L"btl_txt_dis_sca";
constexpr double kDefaultPitch = 1.5;
constexpr const wchar_t* kWeightKey = L"Weight";
constexpr const wchar_t* kDefaultWeightField = L"重量";

int Integer(const IntegerKey& key) {
    const std::optional<std::wstring> word = ReadKavelSetting(key.key);
    return word ? LeadingInteger(*word) : key.fallback;
}

// True when the text from `at` on begins with a digit.
bool DigitAt(const std::wstring& text, size_t at) { return at < text.size() && std::iswdigit(text[at]); }

}  // namespace

int LeadingInteger(const std::wstring& word) {
    const size_t digits = word.size() && (word[0] == L'-' || word[0] == L'+') ? 1 : 0;
    if (!DigitAt(word, digits)) return 0;
    return static_cast<int>(std::wcstol(word.c_str(), nullptr, 10));
}

double LeadingNumber(const std::wstring& word) {
    size_t at = word.size() && (word[0] == L'-' || word[0] == L'+') ? 1 : 0;
    if (!DigitAt(word, at) && !(at < word.size() && word[at] == L'.' && DigitAt(word, at + 1))) return 0.0;
    while (DigitAt(word, at)) ++at;
    if (at < word.size() && word[at] == L'.') {
        ++at;
        while (DigitAt(word, at)) ++at;
    }
    return std::wcstod(word.substr(0, at).c_str(), nullptr);
}

bool TitleBlockIsAttributeBlock() { return Integer(kBorderAttribute) >= 0; }
bool BorderTablesInBlock() { return Integer(kBorderBlock) != 0; }
bool RotateMarkColumnTexts() { return Integer(kRotateMarkText) == 1; }
bool RefillMarkColumnAfterTitle() { return Integer(kFillMarkColumn) == 1; }
bool CellTextsUseProfileStyle() { return Integer(kUserTextStyle) == 1; }

std::wstring BorderTableEditorName() {
    const std::optional<std::wstring> word = ReadKavelSetting(kDataEditKey);
    return !word || LeadingInteger(*word) == 1 ? kNewEditor : kOldEditor;
}

std::wstring TypedTableEditorName() {
    const std::optional<std::wstring> word = ReadKavelSetting(kDataEditKey);
    return word && LeadingInteger(*word) == 0 ? kOldEditor : kNewEditor;
}

double SplitCellPitchFactor() {
    const std::optional<std::wstring> word = ReadKavelSetting(kPitchKey);
    const double factor = word ? LeadingNumber(*word) : kDefaultPitch;
    return factor < 1e-4 ? kDefaultPitch : factor;
}

std::wstring WeightFieldName() {
    const std::optional<std::wstring> word = ReadKavelSetting(kWeightKey);
    // An empty name would match no field: the key without a value keeps the default.
    return word && !word->empty() ? *word : kDefaultWeightField;
}

std::wstring BorderProfileValue(const std::wstring& key) {
    ACHAR root[kKitPathSize];
    if (!GetInstallRootKit(root)) return L"";
    const CString file = CString(root) + L"\\UserDef\\UserData\\trev.cfg";
    CString value;
    if (ReadProfileString(file, kProfileSection, key.c_str(), value) != 0) return L"";
    return value.GetString();
}

std::wstring FieldColorKey(const std::wstring& field) { return field + L"颜色"; }
std::wstring FieldAlignKey(const std::wstring& field) { return field + L"对齐"; }
