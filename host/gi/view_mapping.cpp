// Fitting a world window into a picture.
#include "gi/view_mapping.h"

#include <algorithm>

namespace gi {

ViewMapping ViewMapping::fit(const AcGePoint2d& windowMin, const AcGePoint2d& windowMax, double width,
                             double height) {
    const double ww = std::max(windowMax.x - windowMin.x, 1e-12);
    const double wh = std::max(windowMax.y - windowMin.y, 1e-12);
    ViewMapping m;
    m.scale = std::min(width / ww, height / wh);
    // Halves first: the sum of two large coordinates could overflow.
    m.worldCenterX = windowMin.x / 2.0 + windowMax.x / 2.0;
    m.worldCenterY = windowMin.y / 2.0 + windowMax.y / 2.0;
    m.pictureCenterX = width / 2.0;
    m.pictureCenterY = height / 2.0;
    return m;
}

}  // namespace gi
