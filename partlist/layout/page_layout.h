// Parts lists on pages outside the drawing: the rows stacked page by page (a number of
// rows on the first page, another on each later one) under inserts of the page drawings,
// each page's rows hung from its insertion point kept inside the page, the pages side by
// side or one under the other, the last page filled with empty rows when asked, every
// page's contents shifted so that its lower-left corner is its insertion point, and each
// page's rows moved with it. The LISP symbols "ZrvMxbPage"
// (the page count) and "ZrvMxbPageBorder" (the pages' entity names) tell the result.
#pragma once

#include "db/db_arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// Asks for the first page's insertion point; a cancelled point ends it with RTCAN and
// nothing placed. `added` gets the empty rows made.
int LayoutRowsOnPagesInteractive(const CString& className, AcDbObjectIdArray rows, AcDbObjectIdArray& added);
// The same with the first page at the point, asking nothing.
void LayoutRowsOnPages(const CString& className, AcDbObjectIdArray rows, AcDbObjectIdArray& added,
                       const AcGePoint3d& firstPage);
// Moves the page block's contents by the translation; a page that is one title-block
// insert is exploded, the page id becomes the title block that came out of it, and its
// title data gets the scale text "1:%.0f" and the scale.
void NormalizePageBorder(AcDbObjectId blockId, AcGeMatrix3d translation, AcDbObjectId& pageId, double scale);
// The page drawing as the page layout finds it: ".dwg" appended unless the name ends so,
// the name as it stands, else in the support folder, else on the host's search path;
// "\n未找到文件 %s" and the name unchanged when none has it.
CString ResolvePageDrawing(CString name);
