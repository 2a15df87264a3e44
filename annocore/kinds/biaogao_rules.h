// The elevation mark's geometry and value rules, free of the entity: the frame a mark
// builds on its face line (direction, side normal, base line), the side tests that choose
// where its shelf runs, and the automatic value text of its placement.
#pragma once

#include "annocore/kinds/biaogao_param.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

struct BiaoGaoFrame {
    AcGeVector3d d;   // face direction, ptBase2 toward ptBase3
    AcGeVector3d n;   // side normal toward the side point
    AcGePoint3d M;    // base middle: the apex moved dLengthC along n
    AcGePoint3d L;    // base corners, dLengthA/2 either way along the face
    AcGePoint3d R;
    bool rightHanded = false;  // the side point lies right of the face line (or on it)
};

// The frame of the block's apex and face line for a side point q.
BiaoGaoFrame BiaoGaoFrameOf(const BiaoGaoParam& p, const AcGePoint3d& q);

// Whether q lies strictly on the same side of the line from apex through through as
// reference (the product of the two signed areas greater than 0).
bool SameSideOfAxis(const AcGePoint3d& apex, const AcGePoint3d& through, const AcGePoint3d& reference,
                    const AcGePoint3d& q);

// The distance from q to the infinite face line ptBase2 - ptBase3.
double DistanceToFaceLine(const BiaoGaoParam& p, const AcGePoint3d& q);

// The shelf handle the point rule derives for a second point c (the block's apex and face
// line); the block's own ptBase1 for the variants that keep it (0 and outside 1..6).
AcGePoint3d BiaoGaoShelfHandle(const BiaoGaoParam& p, const AcGePoint3d& c);

// The placement's automatic text: the value (a magnitude below 1e-6 counts as 0) with
// `decimals` decimals after the prefix; a value starting with "-" replaces a trailing "+"
// or "-" of the prefix.
CString BiaoGaoAutoText(const CString& prefix, double value, int decimals);
