// Helpers over the host's resbuf chains: find an item by group code and read its value
// as a given type, walk and count, splice chains together, cut a run out, replace an
// item by code and copy chains. None of them releases anything except where stated.
// Beside them: widening a text of the ANSI code page.
#pragma once

#include "ads/resbuf.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// The first item from the head on whose type code equals `code`; null when none.
resbuf* FindResbuf(resbuf* chain, int code);

// Typed readers: each finds the item with FindResbuf and reads its value field as the
// reader's own type, whatever the item's type says. They return the item or null.
// Absent item: the text becomes "", the 3D point (0,0,0), the numbers 0; the 2D point is
// left as it was.
resbuf* GetResbufString(resbuf* chain, int code, CString& text);
resbuf* GetResbufPoint(resbuf* chain, int code, ads_point point);
resbuf* GetResbufPoint(resbuf* chain, int code, AcGePoint3d& point);
resbuf* GetResbufPoint2d(resbuf* chain, int code, AcGePoint2d& point);
resbuf* GetResbufLong(resbuf* chain, int code, int& value);
resbuf* GetResbufReal(resbuf* chain, int code, double& value);
resbuf* GetResbufShort(resbuf* chain, int code, int& value);
// 1 when the item (only that item) is not null and has the code, else 0.
int IsResbufType(const resbuf* item, int code);

// The last item; the chain must not be empty.
resbuf* GetLastResbuf(resbuf* chain);
// Item n counted from 0; null for n < 0, n at or past the count, or an empty chain.
resbuf* GetNthResbuf(resbuf* chain, int n);
int CountResbufs(const resbuf* chain);

// Splices `inserted` into `chain` and returns the head of the result: an empty chain
// gives `inserted`; position < 0 appends; 0 puts it first; n > 0 puts it after item n
// counted from 1 (after the last item when the chain is shorter).
resbuf* InsertResbufs(resbuf* chain, resbuf* inserted, int position);
// Unlinks items first..last (counted from 0) and returns the head of what remains. The
// cut run is not released; its last item is unlinked from the rest, so the caller that
// took its first item holds a chain of its own.
resbuf* CutResbufRange(resbuf* chain, int first, int last);
// Puts `item` in place of the first item after the head with the item's type code (the
// displaced item is unlinked, not released). When nothing matches, a nonzero `append`
// links the item after the last item; otherwise the chain is unchanged. Returns the head.
resbuf* ReplaceResbufByCode(resbuf* chain, resbuf* item, int append);
// A copy of the whole chain, texts included; null when an allocation fails (nothing of
// the partial copy is left behind).
resbuf* DuplicateResbufs(const resbuf* chain);
// A copy of the chain in reverse order, texts included; null for an empty chain.
resbuf* ReverseCopyResbufs(const resbuf* chain);

// Converts a NUL-terminated text of the ANSI code page, its NUL included, into `wide`,
// which must hold as many characters as the conversion yields (strlen + 1 at most).
void AnsiToWide(const char* ansi, wchar_t* wide);
