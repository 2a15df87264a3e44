// AcCmColor: a colour as entities and layers carry it. The stand-in keeps the colour
// index (0 ByBlock, 1..255, 256 ByLayer) and, for true colours, the RGB value.
#pragma once

#include "base/error_status.h"
#include "base/platform_types.h"

class HOST_API AcCmColor {
public:
    AcCmColor() = default;
    Adesk::UInt16 colorIndex() const { return m_index; }
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index) {
        if (index > 257) return Acad::eOutOfRange;
        m_index = index;
        m_hasRgb = false;
        return Acad::eOk;
    }
    bool isByLayer() const { return m_index == 256 && !m_hasRgb; }
    bool isByBlock() const { return m_index == 0 && !m_hasRgb; }
    bool isByACI() const { return !m_hasRgb && m_index >= 1 && m_index <= 255; }
    bool isByColor() const { return m_hasRgb; }
    Acad::ErrorStatus setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
        m_rgb = (static_cast<Adesk::UInt32>(r) << 16) | (static_cast<Adesk::UInt32>(g) << 8) | b;
        m_hasRgb = true;
        return Acad::eOk;
    }
    Adesk::UInt8 red() const { return static_cast<Adesk::UInt8>(m_rgb >> 16); }
    Adesk::UInt8 green() const { return static_cast<Adesk::UInt8>(m_rgb >> 8); }
    Adesk::UInt8 blue() const { return static_cast<Adesk::UInt8>(m_rgb); }
    bool operator==(const AcCmColor& o) const { return m_index == o.m_index && m_hasRgb == o.m_hasRgb && m_rgb == o.m_rgb; }
    bool operator!=(const AcCmColor& o) const { return !(*this == o); }

private:
    Adesk::UInt16 m_index = 256;
    bool m_hasRgb = false;
    Adesk::UInt32 m_rgb = 0;
};
