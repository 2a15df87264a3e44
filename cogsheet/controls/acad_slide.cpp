// Loading and rendering of slides. Files are read whole (at most 64 MB) and decoded by
// the bounds-checked record reader.
#include "cogsheet/controls/acad_slide.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "draftlib/aci_colors.h"
#include "win/file_system.h"
#include "win/system_metrics.h"

namespace {

// Turns a slide file, or one slide inside a library, into drawing primitives and paints them
// scaled into a bitmap. A load clears the old primitives, reads the file whole, checks the header
// and only then keeps path and offset, from which ReadRecords can decode again. DrawToBitmap fills
// the background, derives one scale and two offsets from the bounds of the primitives, and Map
// applies them to each vertex. Device context, pen and brush are members that serve one drawing:
// SetColor swaps pen and brush, and EndDraw releases all three so that the next drawing starts
// afresh.
constexpr std::streamsize kLargestFile = 64 << 20;
constexpr int kLongestPath = 1025;
constexpr int kLongestSlideName = 500;

// The bytes of the file; false when it cannot be opened.
bool ReadFileBytes(const CString& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (path.IsEmpty() || path.GetLength() > kLongestPath) return false;
    std::ifstream in(winNativePath(path.GetString()), std::ios::binary | std::ios::ate);
    if (!in) return false;
    // As many bytes as the file holds (at most the largest slide file read), not the
    // largest size zero-filled for every slide shown.
    const std::streamsize size = std::min<std::streamsize>(in.tellg(), kLargestFile);
    in.seekg(0);
    // tellg gives -1 on failure; the max turns that into an empty buffer instead of a huge size.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was really read. An empty file still returns true, so judging the content is
    // left to the caller.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

}  // namespace

CAcadSlide::CAcadSlide() : m_background(GetSysColor(COLOR_WINDOW)) {}

CAcadSlide::~CAcadSlide() { EndDraw(); }

int CAcadSlide::LoadSlide(const CString& path) {
    // Cleared before anything can fail: a failed load leaves no primitives, while m_path and
    // m_offset still name the last slide that loaded.
    FreePoints();
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) return 0;
    if (!HasSlideHeader(bytes, 0)) return -1;
    m_path = path;
    m_offset = 0;
    DecodeSlideRecords(bytes, 0, m_primitives);
    return 1;
}

int CAcadSlide::LoadFromLibrary(const CString& library, const CString& name) {
    FreePoints();
    if (library.IsEmpty() || name.IsEmpty() || name.GetLength() > kLongestSlideName) return 0;
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(library, bytes)) return 0;
    const long long offset = FindLibrarySlide(bytes, name.GetString());
    // The sign is tested first, because a negative offset cast to size_t would become a huge
    // position.
    if (offset < 0 || !HasSlideHeader(bytes, static_cast<std::size_t>(offset))) return -1;
    m_path = library;
    m_offset = static_cast<std::uint32_t>(offset);
    DecodeSlideRecords(bytes, m_offset, m_primitives);
    return 1;
}

void CAcadSlide::ReadRecords() {
    std::vector<std::uint8_t> bytes;
    FreePoints();
    if (ReadFileBytes(m_path, bytes)) DecodeSlideRecords(bytes, m_offset, m_primitives);
}

// The leading :: picks the free function; without it the member would call itself endlessly.
COLORREF CAcadSlide::AciToRgb(int colour) { return ::AciToRgb(colour); }

CPoint CAcadSlide::Map(const SlidePoint& point) const {
    const float x = static_cast<float>(point.x - m_primitives.minX) * m_scale + static_cast<float>(m_target.left) + m_xOffset;
    // Slide y grows upwards and bitmap y downwards, hence the subtraction: with bottom 120, scale
    // 1 and offset 10, a point 75 above minY lands on row 35.
    const float y = static_cast<float>(m_target.bottom) - static_cast<float>(point.y - m_primitives.minY) * m_scale - m_yOffset;
    return CPoint(static_cast<int>(x), static_cast<int>(y));
}

void CAcadSlide::DrawToBitmap(CBitmap& bitmap, const CRect& target) {
    const int width = target.Width(), height = target.Height();
    // The old picture goes even when the rectangle is empty, so the caller then holds a bitmap
    // without an object.
    bitmap.DeleteObject();
    if (width <= 0 || height <= 0) return;
    m_dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&m_dc, width, height);
    CBitmap* previousBitmap = m_dc.SelectObject(&bitmap);
    m_target = CRect(0, 0, width, height);

    const COLORREF fill = m_fillBackground == 1 ? m_background : GetSysColor(COLOR_WINDOW);
    CPen framePen(PS_INSIDEFRAME, 1, fill);
    CBrush frameBrush(fill);
    m_savedPen = m_dc.SelectObject(&framePen);
    m_savedBrush = m_dc.SelectObject(&frameBrush);
    m_dc.Rectangle(&m_target);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SetMapMode(MM_TEXT);

    const double dx = m_primitives.maxX - m_primitives.minX, dy = m_primitives.maxY - m_primitives.minY;
    const double infinite = std::numeric_limits<double>::infinity();
    // A flat extent gives an infinite scale, which avoids dividing by zero and lets the other axis
    // decide.
    const double sx = dx > 0 ? (width - 2.0 * m_margin) / dx : infinite;
    const double sy = dy > 0 ? (height - 2.0 * m_margin) / dy : infinite;
    if (dx <= 0 && dy <= 0) {
        // A single point (or nothing): in the middle.
        m_scale = 1.0f;
        m_xOffset = static_cast<float>(width / 2);
        m_yOffset = static_cast<float>(height / 2);
    } else if (sx > sy) {
        // Height is the tighter limit: a 100 by 100 slide in 320 by 120 pixels with margin 10 has
        // sx 3 and sy 1, so the scale is 1 and m_xOffset (320 - 100) / 2 = 110.
        m_scale = static_cast<float>(sy);
        m_xOffset = static_cast<float>((width - sy * dx) / 2);
        m_yOffset = static_cast<float>(m_margin / 2.0);
    } else {
        m_scale = static_cast<float>(sx);
        m_xOffset = static_cast<float>(m_margin / 2.0);
        m_yOffset = static_cast<float>((height - sx * dy) / 2);
    }

    const std::vector<SlidePoint>& points = m_primitives.points;
    std::size_t next = 0;
    std::vector<SlidePoint> vertices;
    // The sizes cut the flat point list into primitives: sizes 4 and 2 take points 0 to 3, then 4
    // and 5.
    for (unsigned size : m_primitives.sizes) {
        if (size == 0) continue;
        vertices.clear();
        for (unsigned i = 0; i < size; ++i) {
            // When the points run out early, the last vertex is repeated, so vertices still has
            // the promised size.
            if (next < points.size()) vertices.push_back(points[next++]);
            else vertices.push_back(vertices.empty() ? SlidePoint{} : vertices.back());
        }
        if (vertices.front().colour != m_currentColor) SetColor(vertices.front().colour);
        if (size == 2)
            DrawLine(vertices[0], vertices[1]);
        else
            DrawPolygon(vertices.data(), size);
    }
    // The old pen, brush and bitmap go back before the context is deleted, which frees the
    // caller's bitmap for selection elsewhere. The null pointers keep EndDraw from restoring
    // twice.
    m_dc.SelectObject(m_savedPen);
    m_dc.SelectObject(m_savedBrush);
    m_savedPen = nullptr;
    m_savedBrush = nullptr;
    m_dc.SelectObject(previousBitmap);
    EndDraw();
}

void CAcadSlide::SetColor(int colour) {
    // GDI objects must not be deleted while selected, so the saved ones go back in first.
    m_dc.SelectObject(m_savedPen);
    m_dc.SelectObject(m_savedBrush);
    m_pen.DeleteObject();
    m_brush.DeleteObject();
    const bool blackBackground = (m_background & 0xFFFFFF) == 0;
    COLORREF rgb;
    if (m_colorMode == 1) {
        rgb = AciToRgb(colour);
        // A colour equal to the background would vanish: index 0 is black and is drawn white on a
        // black background.
        if (rgb == m_background) rgb = blackBackground ? RGB(255, 255, 255) : RGB(0, 0, 0);
    } else {
        rgb = blackBackground ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    m_pen.CreatePen(PS_SOLID, 1, rgb);
    m_brush.CreateSolidBrush(rgb);
    m_dc.SelectObject(&m_pen);
    m_dc.SelectObject(&m_brush);
    m_currentColor = colour;
}

void CAcadSlide::DrawLine(const SlidePoint& from, const SlidePoint& to) {
    const CPoint a = Map(from), b = Map(to);
    if (a == b) return;
    m_dc.MoveTo(a);
    m_dc.LineTo(b);
}

void CAcadSlide::DrawPolygon(const SlidePoint* vertices, unsigned count) {
    std::vector<POINT> mapped;
    for (unsigned i = 0; i < count; ++i) {
        const CPoint p = Map(vertices[i]);
        mapped.push_back({p.x, p.y});
    }
    m_dc.Polygon(mapped.data(), static_cast<int>(mapped.size()));
}

// Also run by the destructor, so each step must tolerate a context that was never created.
// Resetting m_currentColor makes the next drawing build its pen and brush anew.
void CAcadSlide::EndDraw() {
    if (m_dc.GetSafeHdc() && m_savedPen) m_dc.SelectObject(m_savedPen);
    if (m_dc.GetSafeHdc() && m_savedBrush) m_dc.SelectObject(m_savedBrush);
    m_savedPen = nullptr;
    m_savedBrush = nullptr;
    m_pen.DeleteObject();
    m_brush.DeleteObject();
    m_currentColor = -1;
    if (m_dc.GetSafeHdc()) m_dc.DeleteDC();
}
