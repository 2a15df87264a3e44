// The chamfer callout's geometry, shared by its placement and its drawing: the label text
// and its size, the line the label stands on (a shelf from the face's line in the leader
// layout, a dimension line across the face's extent in the dimension layout) and where on
// that line the label goes.
#pragma once

#include "annocore/kinds/callout_params.h"
#include "db/db_object_id.h"

struct DaoJiaoLabel {
    CString text;  // sHead, then "C" + length or length "X" angle "%%D"
    AcDbObjectId style;
    double width = 0.0;
    double height = 0.0;
};

struct DaoJiaoLine {
    AcGePoint3d start;
    AcGePoint3d end;
    bool crossesFace = false;  // leader layout: the face's line meets the shelf's line
    AcGePoint3d crossing;      // where it does
};

// The axis the label reads along: +X for iAxis 0, else +Y.
AcGeVector3d DaoJiaoAxis(const DaoJiaoParam& p);
// The label's text only (no style or size).
CString DaoJiaoLabelText(const DaoJiaoParam& p);
// The label in the callout's style ("standard" when that style does not exist) at its height.
DaoJiaoLabel MeasureDaoJiaoLabel(const DaoJiaoParam& p);
// The line through `labelPoint` for a label of width w.
DaoJiaoLine DaoJiaoLabelLine(const DaoJiaoParam& p, const AcGePoint3d& labelPoint, double w);
// Where on the line the label goes for the wanted point.
AcGePoint3d DaoJiaoLabelPoint(const DaoJiaoParam& p, const DaoJiaoLine& line, const AcGePoint3d& wanted, double w);
