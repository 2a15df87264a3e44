// The LISP symbols through which the parts-list module and the suite's LISP programs
// switch the balloon and row upkeep off while they erase balloons or rows themselves,
// and the one that notes the time of the last balloon erase.
#pragma once

// Integer 1 switches the balloon erase upkeep and the copy rule of balloons off.
inline constexpr const wchar_t* kNoUpdateDoRevSymbol = L"ZRV_NO_UPDATE_DOREV";
// Integer 1 switches the upkeep of the next parts-list row erase off; that erase sets it
// back to 0. A row's explode sets it before the host erases the row.
inline constexpr const wchar_t* kNoUpdateTableRowSymbol = L"ZRV_NO_UPDATE_TABLEROW";
// The host's "DATE" as a real, set after every balloon erase upkeep.
inline constexpr const wchar_t* kLastDelDoRevSymbol = L"ZRV_LAST_DEL_DOREV";

// True when the symbol holds a value whose first 16-bit integer is 1.
bool UpkeepSymbolHoldsOne(const wchar_t* name);
void SetUpkeepSymbolInteger(const wchar_t* name, int value);
void SetUpkeepSymbolReal(const wchar_t* name, double value);
