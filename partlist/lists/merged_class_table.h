// One parts list out of the lists of several balloon classes: each class's rows in turn
// (made from its balloons when it has none yet), empty separator rows of the class
// "<分割行>" between two classes, laid out as one table in the frame, in segments or on
// pages outside the drawing.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"

inline constexpr const wchar_t* kSeparatorClass = L"<分割行>";
inline constexpr const wchar_t* kSeparatorTable = L"分割行";

// `classes` in table order, `separatorRows` between two classes that both give rows, the
// frame window's corners (lower-left first), the frame (null without one), the layout
// (0 in the frame or placed by hand, 1 through the in-frame layout dialog, 2 on pages;
// anything else lays nothing out) and the parts list's table definition, whose copy
// "分割行" the separators use. The merged list's rows, in table order.
AcDbObjectIdArray BuildMergedClassTable(const CStringArray& classes, int separatorRows, const AcGePoint3d& lowerLeft,
                                        const AcGePoint3d& upperRight, AcDbObjectId frame, int layoutMode,
                                        const CString& tableName);
