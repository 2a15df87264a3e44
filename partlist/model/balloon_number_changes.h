// Changing the numbers of part-number balloons in place while the linked parts-list rows
// follow: reading an item's number, rewriting the prefixes and suffixes of a balloon's
// items, giving items new numbers (renaming, shifting the class's other numbers, or
// joining a number another balloon carries) and exchanging the numbers of two balloons.
// Every search stays within the balloon's class and its renumbering domain (the frame
// that holds its position, else all of model space).
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"

// The number of an item text (without its braces): the text before its first "|" read as
// a plain number and cut toward zero; 0 (no number) when there is no "|", the text is
// empty or it is no number ("A3", "3a").
int ParseItemNumber(const CString& item);

// Item i of the balloon takes the i-th prefix and suffix (the fields 2 and 3), its other
// fields kept; the linked rows are refreshed. Nothing changes when the balloon cannot be
// read or a text holds "|", "{" or "}".
void ApplyBalloonPrefixSuffix(AcDbObjectId balloon, const CStringArray& prefixes, const CStringArray& suffixes);

// Entry i gives the balloon's item items[i] the number read from newNumbers[i]. With
// autoAdjust the class's numbers between the old and the new one close up behind it;
// without it a free number renames the item, and a taken one makes the item join it (the
// other balloon's item text and row; the own row is erased). Copies of the balloon (other
// balloons with the old number) change alike. `position` receives the balloon's position.
void ChangeBalloonNumbers(AcDbObjectId balloon, AcGePoint3d& position, const CStringArray& oldNumbers,
                          const CStringArray& newNumbers, const CUIntArray& items, int autoAdjust);

// Entry i exchanges the number oldNumbers[i] of the balloon's item items[i] with the
// balloons carrying newNumbers[i] in the domain of `position`; their rows exchange places.
// With swapDetails each balloon keeps its details, else the details travel with the
// numbers. Copies of the balloon follow it. RTNORM when a pair was exchanged; RTNONE when
// none was (no partner in the domain, bad numbers); RTERROR when the balloon is unreadable.
int SwapBalloonNumbers(AcDbObjectId balloon, const AcGePoint3d& position, const CStringArray& oldNumbers,
                       const CStringArray& newNumbers, const CUIntArray& items, int swapDetails);
