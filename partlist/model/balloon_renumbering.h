// Giving balloon items new numbers and keeping the rows in step: the numbers between two
// bounds move by a delta in the balloons and rows of a class in the drawing frame at a
// point (all of model space when no frame holds it), the rows of a table are put back in number order and laid out again, and a
// row's cells are rebuilt from a table definition keeping the values entered.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"

class CKVDoRevTableDefine;

// The domain of a renumbering: the frame window of the point, or all of model space
// (`windowed` false) with fewer than two frames or when no frame holds the point, so that
// a balloon outside every frame still changes together with its rows.
void RenumberingWindowOfPoint(const AcGePoint3d& point, bool& windowed, AcGePoint3d& minimum, AcGePoint3d& maximum);
// The (balloon, item index) pairs of the class whose item carries the number, in the
// renumbering domain of the point; their count.
int FindBalloonsCarrying(const AcGePoint3d& point, int number, const CString& className, AcDbObjectIdArray& ids,
                         CUIntArray& indices);
// The rows of the class (an empty or "NULL" class reads as "<标准>") in the renumbering
// domain of the point, in model-space order; the count.
int CollectRowsOfClassInFrame(AcDbObjectIdArray& rows, const AcGePoint3d& point, const CString& className);
// RTNORM with the row's number and display order (the number when the order is 0), RTNONE
// for anything but a row.
int GetRowNumberAndOrder(AcDbObjectId row, int& number, int& order);
int SetRowOrder(AcDbObjectId row, int order);
void RenumberRowOrder(const AcGePoint3d& point, const CString& className);
// Numbers strictly between the bounds (a bound counts when it is 0 or more) move by the
// delta; the k-th excluded balloon keeps its item of the k-th excluded index.
void RenumberBalloons(const AcGePoint3d& point, const CString& className, int lower, int upper, int delta,
                      const AcDbObjectIdArray& excludedBalloons, const CUIntArray& excludedItems);
void ApplyTableDefineToRow(AcDbObjectId row, CKVDoRevTableDefine& define, const CString& className);
