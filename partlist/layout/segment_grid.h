// The segment grid of the layout dialogs: one row per segment (number, header flag as
// an image, segment text), the flag flipped by a click, segments added one table width
// further left and removed down to the first; and the layout record the grid gives.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CDialog;
class CGridCtrl;
class CImageList;
class CWnd;

// The grid made over the placeholder (then destroyed) with the dialog's font, columns
// "段", "表头" and an untitled one of the widths, one fixed row and column, no editing,
// no range selection or row resizing; the images are the empty (272) and ticked (271)
// check boxes. The caller deletes the grid.
CGridCtrl* CreateSegmentGrid(CDialog* dialog, unsigned placeholderId, unsigned gridId, CImageList& images,
                             const int widths[3]);
// Appends the row of a segment: its number, the flag image (-1 none) and the text,
// both read-only.
void AddSegmentGridRow(CGridCtrl* grid, int segment, const CString& text, int flag);
// Flips the header flag of the focus cell when it is a flag of a segment row.
void FlipHeaderFlagAtFocus(CGridCtrl* grid);
// A new last segment: with none yet, from the point 20 row heights up; else the last
// one moved one table width to the left.
void AppendDefaultSegment(AcGePoint3dArray& starts, AcGePoint3dArray& ends, const AcGePoint3d& firstPoint,
                          double rowHeight, double tableWidth);
// Removes the last segment row and points; with one segment left, the warning
// "第一段布局不能删除。" instead.
void DeleteLastSegment(CWnd* dialog, CGridCtrl* grid, AcGePoint3dArray& starts, AcGePoint3dArray& ends);
// The frame's layout record: the default position (mode 1, a header path only when its
// check is on) or the segments of the grid rows that have both points, with each row's
// flag, which also goes to `flags`. Released by the caller.
resbuf* SegmentLayoutRecord(bool automatic, const CString& firstHeader, const CString& otherHeader, bool firstOn,
                            bool otherOn, CGridCtrl* grid, const AcGePoint3dArray& starts,
                            const AcGePoint3dArray& ends, CUIntArray& flags);
// Replaces the frame's "_ZRV_TABLE_LAYOUT" data with the record; nothing when the frame
// is null or does not open.
void WriteFrameLayoutRecord(AcDbObjectId frame, const resbuf* record);
// Shows the segments in the drawing until the user answers "\n按任意键返回...", the rows
// hidden meanwhile (none given: left alone), then selects everything as the dialog
// comes back.
void ViewSegmentsInDrawing(CDialog* dialog, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends,
                           double tableWidth, const AcDbObjectIdArray& rows, AcDbObjectIdArray& markers);
