// Header inserts of a laid-out parts list: made from a header drawing, tagged with the
// list's class ("_ZRV_TABLE_LAYOUT_TITLE": class name, 0 first segment or page, 1 later),
// measured, placed at a column's corner, copied for further columns and erased.
#pragma once

#include "db/db_object_id.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class AcDbBlockReference;

constexpr const wchar_t* kHeaderTagApp = L"_ZRV_TABLE_LAYOUT_TITLE";

// The tag's class name and order of a header insert; false when it carries no tag.
bool ReadHeaderTag(AcDbObjectId insert, CString& className, int& later);

// A header insert of the drawing at the point (the origin by default), scale s, tagged
// and given its attributes (null when the path is empty or the drawing cannot be
// inserted). With `findByTitle` a path that does not read is looked for by its file
// title (with ".dwg") on the host's search path, and "\n找不到表头文件%s" is printed with
// the path when that fails too.
AcDbObjectId InsertHeaderDrawing(const CString& path, const CString& className, int later, double scale,
                                 bool findByTitle, const AcGePoint3d& at = AcGePoint3d::kOrigin);
// A header path stored in a drawing, as far as it may be opened: a path inside the
// support folder as it stands, a bare name in the support folder; any other path
// (another folder, "..") gives an empty path, so that only its title is looked for.
CString HeaderPathFromDrawing(const CString& stored);

// What the layout keeps of a header insert: the y extent of its extents and, for copies,
// its block and its block transform as it stands. An id that does not open as a block
// reference gives zero height and no block.
struct HeaderMeasure {
    double height = 0.0;
    AcDbObjectId block;
    AcGeMatrix3d transform;
    bool present() const { return !block.isNull(); }
};
HeaderMeasure MeasureHeader(AcDbObjectId insert);

// Moves a header so that its extents' lower-right corner lands on the corner, or, when
// `hanging`, its upper-right corner; its attributes move with it (by the move itself, so
// that a header at a drawing scale other than 1 keeps attributes of its own size).
// False when the id does not open as a block reference.
bool PlaceHeaderAt(AcDbObjectId insert, const AcGePoint3d& corner, bool hanging);
// A tagged copy (class name, 1) of the measured header at its transform, placed at the
// corner as PlaceHeaderAt does and given its attributes; null when it is not appended.
AcDbObjectId CopyHeaderAt(const HeaderMeasure& measure, const CString& className, const AcGePoint3d& corner,
                          bool hanging);
// Erases the entity when it opens.
void EraseEntity(AcDbObjectId id);
