// The paper a drawing is printed on when it becomes a page (PDF, SVG): its limits at 1:1,
// so that an A4 drawing in millimetres prints on an A4 page at true size. Limits in other
// units are converted by the length of the unit (an inch drawing of 11 x 8.5 prints on a
// letter page); a drawing without units counts as millimetres. Limits with no width or
// height, or a page outside what PDF readers take (1 mm to 5080 mm a side), give none,
// and the page is fitted to the drawing's extents instead.
#pragma once

#include <optional>
#include <utility>

#include "db/db_enums.h"
#include "ge/point2d.h"

namespace gi {

struct DrawingPaper {
    std::pair<AcGePoint2d, AcGePoint2d> window;  // the limits, in drawing units
    double widthMm = 0.0;
    double heightMm = 0.0;
};

// Millimetres in one drawing unit; a drawing without units counts as millimetres.
HOST_API double millimetresPerUnit(AcDb::UnitsValue units);

HOST_API std::optional<DrawingPaper> drawingPaper(const AcGePoint2d& limmin, const AcGePoint2d& limmax,
                                                  AcDb::UnitsValue units);

}  // namespace gi
