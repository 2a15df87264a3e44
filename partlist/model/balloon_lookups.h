// Searches of model space for balloons and parts-list rows: the largest item number of a
// class (in a box or everywhere), the items of a box sorted by number, every balloon and
// row, the rows of a class in a box sorted by display order, and the row classes of a
// box. A box is (lower-left, upper-right), ends included, z ignored; corners within 1e-6
// make an empty box, whose meaning each search gives.
#pragma once

#include <functional>

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"

class CZRVDimEntity;

// The largest item number above 0 of the class's balloons (every class when empty); 0
// when none. An empty box searches the whole model space.
int GetMaxBalloonNumberInModelSpace(const CString& className);
int GetMaxBalloonNumberInBox(const AcGePoint3d& first, const AcGePoint3d& second, const CString& className);
// One entry per item of the class's balloons in the box (all of model space for an empty
// box), sorted by number compared unsigned (stable); the count.
int CollectBalloonNumbersInBox(AcDbObjectIdArray& balloons, CUIntArray& items, const AcGePoint3d& first,
                               const AcGePoint3d& second, const CString& className);
// Every balloon and row of model space; the larger count.
int CollectAllBalloonsAndRows(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows);
// The rows of the class (empty or "NULL" stored: "<标准>") in the box (all for an empty
// box), with numbers and positions (and, given `orders`, the display orders), sorted by
// display order (0: the number); the count.
int CollectRowsInBox(AcDbObjectIdArray& rows, CUIntArray& numbers, AcGePoint3dArray& positions,
                     const AcGePoint3d& first, const AcGePoint3d& second, const CString& className,
                     CUIntArray* orders = nullptr);
// The distinct stored class names of the rows in the box (all for an empty box).
int CollectRowClassesInBox(CStringArray& classes, const AcGePoint3d& first, const AcGePoint3d& second);

// Visits the balloons of model space whose position passes `inScope`, in model-space order,
// passing over (without opening) each whose parameter block names, letter for letter, the
// class of one visited before it: for searches that keep the first balloon of each class.
void VisitFirstBalloonsOfClasses(const std::function<bool(const AcGePoint3d&)>& inScope,
                                 const std::function<void(CZRVDimEntity*)>& visit);
