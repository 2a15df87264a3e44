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
    const double cx = (windowMin.x + windowMax.x) / 2.0;
    const double cy = (windowMin.y + windowMax.y) / 2.0;
    m.offsetX = width / 2.0 - cx * m.scale;
    m.offsetY = height / 2.0 + cy * m.scale;
    return m;
}

}  // namespace gi
