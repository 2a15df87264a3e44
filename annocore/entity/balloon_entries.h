// Texts of the balloon and row link model: a balloon's detail is entries in braces, each
// entry fields split at "|" (field 0 its number, field 4 its detail pairs key=value
// joined by "@@"); a row's cells are {name|value|width|alignment|show}. These functions
// only handle the texts; the balloon and row routines use them.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// The fields of an entry split at every "|", empty ones included; an entry without "|"
// has none.
void SplitEntryFields(const CString& entry, CStringArray& fields);
CString JoinEntryFields(const CStringArray& fields);
// "{" entry "}" for every entry, nothing before, between or after.
CString JoinBraceFields(const CStringArray& entries);
// Field 4 of the entry replaced, when it has at least five fields; false otherwise.
bool ReplaceEntryDetail(CString& entry, const CString& detail);

// The leading decimal number of the text before an entry's first "|" (as the C library
// reads a number at the start of a text), cut toward zero into the int range; 0 when the
// entry holds no "|", starts with one or has no number there. `beginsWithDigit` tells
// whether that text starts with a digit.
int LeadingEntryNumber(const CString& entry, bool* beginsWithDigit = nullptr);

// Which cell of a row is its number cell, left out of the pairs made from the row.
enum class NumberCellRule {
    NamedNoCase,       // the cell named "[序号]" or "序号", without case
    FirstCell,         // the row's first cell, whatever its name
};
// The pairs name=value joined by "@@" of the cells that yield one: a name and a value of
// at least one character each (a cell without a second "|" yields none), the value not
// "NULL" (with case), the number cell left out.
CString MakeRowPairs(const CStringArray& cells, NumberCellRule rule);
// True for "[序号]" or "序号" compared without case.
bool IsNumberCellName(const CString& name);
