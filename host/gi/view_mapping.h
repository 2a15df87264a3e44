// The mapping from a world window (plan view, X right, Y up) to a picture of given size
// (x right, y down): one uniform scale, the window centred in the picture. Points are
// mapped relative to the window's centre, so that a small window far from the origin
// maps without overflow or lost precision.
#pragma once

#include <utility>

#include "ge/point2d.h"
#include "ge/point3d.h"

namespace gi {

struct ViewMapping {
    double scale = 1.0;  // picture units per drawing unit
    double worldCenterX = 0.0;
    double worldCenterY = 0.0;
    double pictureCenterX = 0.0;
    double pictureCenterY = 0.0;

    // Fits the window into a picture of the given size.
    static ViewMapping fit(const AcGePoint2d& windowMin, const AcGePoint2d& windowMax, double width,
                           double height);

    AcGePoint2d toPicture(const AcGePoint3d& p) const {
        return {pictureCenterX + (p.x - worldCenterX) * scale, pictureCenterY - (p.y - worldCenterY) * scale};
    }
    AcGePoint3d toWorld(const AcGePoint2d& q) const {
        return {worldCenterX + (q.x - pictureCenterX) / scale, worldCenterY + (pictureCenterY - q.y) / scale, 0.0};
    }
};

}  // namespace gi
