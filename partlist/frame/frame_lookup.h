// The drawing frame a command works in: block references of a border and title block
// marked with extended data "qdn_tk_data", as CollectFrames lists them (none when
// IgnoreBorder of section DimDoRev in ZRVKavel.ini is 1). The only frame, the one the
// user points into, the one that holds a balloon or row, a frame's own scale and its
// title strings.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"

// Corners at the origin and a null name first. No frame: RTNORM as set. One frame: its
// extents and entity name, RTNORM. Several: asks for a point with the prompt; a status
// other than RTNORM comes back unchanged (Enter RTNONE, Esc RTCAN); the first frame in
// list order whose extents hold the point's x and y (bounds included) gives RTNORM, none
// gives RTNONE with the outputs as set first.
int PickFrameAtPoint(const wchar_t* prompt, AcGePoint3d& minimum, AcGePoint3d& maximum, ads_name frame);
// The real five items after the first 1002 of the frame's "QDN_TK_DATA"; when there is
// none (no group, no such real, a frame that cannot be opened) or it is within 1e-6 of
// 0, the drawing scale (asked for once when the drawing has none).
double GetFrameScale(AcDbObjectId frameId);
// For each frame in list order, fills the lists with the balloons and rows of model
// space inside its extents and stops at the first whose lists hold the id, naming it in
// `frame`. RTNORM also when none holds it: the name is then null and the lists hold
// those of the last frame examined.
int FindFrameOfEntities(AcDbObjectId id, AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, ads_name frame);
// The 1000 strings of "qdn_title_table_data" of every block reference of the current
// space whose handle text is the given one, in order (the list emptied first); their
// number.
int GetFrameTitleStrings(const CString& frameHandle, CStringArray& strings);
