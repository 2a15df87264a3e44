// The balloon-class and parts-list table definitions a drawing carries with it: XData on
// a POINT at the origin on the hidden layer QDN_BASE, under "_ZRV_REG_XUHAOCLASS" or
// "_ZRV_REG_TABLEDEFINE". Each writer replaces the point of the class or table it writes
// (found by its first text, without case) and leaves other classes' and tables' points.
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

inline constexpr const wchar_t* kDoRevClassApp = L"_ZRV_REG_XUHAOCLASS";
inline constexpr const wchar_t* kTableDefineApp = L"_ZRV_REG_TABLEDEFINE";

// The class with the table it uses, an integer 0 and six empty expression texts.
void SaveDoRevClassPoint(CString className, CString tableName);
// The row block's table name, scale, sizes at scale 1, colours and text style, then the
// columns "title|width|alignment|field|1" between "{BeginColumn}" and "{EndColumn}",
// then the other line colour, the flag cell and sFlag. Only the columns that all four
// arrays hold are written.
void SaveTableDefinePoint(const TableRowParam& row, const CStringArray& titles, const AcGeDoubleArray& widths,
                          const CUIntArray& alignments, const CStringArray& fields);
