// The spline command: the dialog "mspline2" of mspline.dcl offers the sizes of the light
// and medium series of straight-sided splines (mspline3.dat, mspline4.dat: d N D B per
// line), four pictures and the drawing options; the chosen view is drawn at a picked
// point and turned about it by the user.
#pragma once

#include <string>

#include "dcl/tile_functions.h"

// What the dialog hands to the drawing: the values read at OK, the picture chosen, the
// visible-line flag (the centre-line setting lives with the drawings).
struct SplineDialogState {
    std::wstring picture = L"image1";
    double d = 0, n = 0, D = 0, B = 0, length = 0, chamfer = 0;
    int visible = 1;
};
SplineDialogState& CurrentSplineDialog();

// LISP command c:ZRVhj; nil to LISP.
int ZRVhj();
void RunSplineDialog();

// Reads the table file (found by the host's file search) into the data rows, fills
// "list_box" with words 1 to 4 of each row joined by tabs, titles "pkvbolt" and shows
// row 0. A missing file keeps the rows as they were.
void LoadDataRowList(const ACHAR* file, const ACHAR* title, ads_hdlg dialog);

void OnSplineSeriesPick(ads_callback_packet* packet);
void OnDataRowPick(ads_callback_packet* packet);
void OnSplinePicture(ads_callback_packet* packet);
void OnSplineAccept(ads_callback_packet* packet);
