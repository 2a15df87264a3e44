// The settings the border and table commands read: keys of kavel.cfg (read again at every
// lookup; a missing key takes its default, a key without a value reads 0) and the
// section "绘制图框" of the profile file trev.cfg in the user-data folder.
#pragma once

#include <string>

// The leading decimal integer / number of a settings word; 0 when it begins with none.
int LeadingInteger(const std::wstring& word);
double LeadingNumber(const std::wstring& word);

// Negative: the title block is the border's cell layout; 0 or more: an attribute block.
bool TitleBlockIsAttributeBlock();
// The texts of a border table are gathered into a block inside the border.
bool BorderTablesInBlock();
bool RotateMarkColumnTexts();
// The mark column is filled again after a completed title fill.
bool RefillMarkColumnAfterTitle();
// "qdn_kvdata3_new" or "qdn_kvdata3": the record editor of the border tables (the new one
// when the key is 1 or missing) and of typed tables (the old one only for 0).
std::wstring BorderTableEditorName();
std::wstring TypedTableEditorName();
// Line-pitch factor of a split cell; 0 (within 1e-4) or negative counts as 1.5.
double SplitCellPitchFactor();
// Cell texts take the text style and colour set in trev.cfg.
bool CellTextsUseProfileStyle();
// Name of the title field that takes a weight.
std::wstring WeightFieldName();

// A value of the section "绘制图框" of trev.cfg; empty when the file or key is missing.
std::wstring BorderProfileValue(const std::wstring& key);
// The profile keys of one field: its text colour and its alignment.
std::wstring FieldColorKey(const std::wstring& field);
std::wstring FieldAlignKey(const std::wstring& field);
constexpr const wchar_t* kProfileTextStyleKey = L"文字字型";
constexpr const wchar_t* kProfileTextColorKey = L"文字颜色";
constexpr const wchar_t* kProfileMarkFieldsKey = L"代号栏数据项";
