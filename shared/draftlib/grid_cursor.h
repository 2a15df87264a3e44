// The grid cursor: while the user picks a point from a base point, a hidden block of
// lines ("zrv_wqxgridpoint", defined once per drawing from the install's grid drawing)
// is laid out as a rubber grid between the base point and the cursor, with the spacing,
// colours and mode of the grid settings, so the user sees the cells the point covers.
// One invisible reference of it lives in model space; its name is kept in the LISP
// symbol "zrv_wqxgridsym".
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "win/hooks.h"

// 1 when a point was picked (with the grid following the cursor).
int GetPointWithGrid(const AcGePoint3d& base, const ACHAR* prompt, AcGePoint3d& point);
// Shows the grid from the base point to the point; 1 when shown.
int StartGridAt(const AcGePoint3d& base, const AcGePoint3d& point);
void StopGrid();
// The grid switch: the grid cursor works only while it is 1.
void SetGridEnabled(int enabled);
// 0 hidden (on "Qdn_base"), 1 shown, 2 placed but invisible (both on "0").
void SetGridState(int state);
// Lays the grid's lines out for the point; 1 when laid out.
int UpdateGridDisplay(const AcGePoint3d& point);
// Finds, defines or adds the grid reference; 1 when one is remembered.
int GetGridBlock();
int CreateGridBlock();
int IsGridBlockValid();
// The layer "Qdn_base" (made when missing) for flag 1, else "0".
AcDbObjectId GetGridLayer(AcDbObjectId& layer, int flag);
LRESULT CALLBACK GridMouseHook(int code, WPARAM message, LPARAM data);
