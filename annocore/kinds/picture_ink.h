// Ink in a cadhost picture: the PNG of a drawing whose extents are known (cadhost fits
// them with a margin of 5 % of each side, centred at one scale), read back so that tests
// count the drawn pixels inside a box given in world coordinates.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "ge/point3d.h"

class Picture {
public:
    Picture(const std::string& path, AcGePoint3d extMin, AcGePoint3d extMax)
        : m_surface(cairo_image_surface_create_from_png(path.c_str())) {
        // The extents with a margin of 5 % of each side, centred at one scale.
        const double w = extMax.x - extMin.x, h = extMax.y - extMin.y;
        m_min = AcGePoint3d(extMin.x - 0.05 * w, extMin.y - 0.05 * h, 0);
        const double ww = 1.1 * w, wh = 1.1 * h;
        m_scale = std::min(Width() / ww, Height() / wh);
        m_offsetX = (Width() - ww * m_scale) / 2;
        m_offsetY = (Height() - wh * m_scale) / 2;
    }
    ~Picture() { cairo_surface_destroy(m_surface); }
    bool Ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(m_surface); }
    int Height() const { return cairo_image_surface_get_height(m_surface); }
    int InkIn(AcGePoint3d a, AcGePoint3d b) const {
        const int x0 = PixelX(std::min(a.x, b.x)), x1 = PixelX(std::max(a.x, b.x));
        const int y0 = PixelY(std::max(a.y, b.y)), y1 = PixelY(std::min(a.y, b.y));
        return InkInPixels(x0, y0, x1, y1);
    }
    // Every drawn pixel of the picture.
    int Ink() const { return InkInPixels(0, 0, Width() - 1, Height() - 1); }

private:
    int InkInPixels(int x0, int y0, int x1, int y1) const {
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        int ink = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, Height() - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, Width() - 1); ++x)
                if ((*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF) != 0xFFFFFF) ++ink;
        return ink;
    }
    int PixelX(double x) const { return static_cast<int>(m_offsetX + (x - m_min.x) * m_scale); }
    int PixelY(double y) const { return static_cast<int>(Height() - m_offsetY - (y - m_min.y) * m_scale); }
    cairo_surface_t* m_surface;
    AcGePoint3d m_min;
    double m_scale = 1, m_offsetX = 0, m_offsetY = 0;
};
