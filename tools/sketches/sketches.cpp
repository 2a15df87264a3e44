// Writes the sketch pictures of the gear-table module's dialogs: labelled line drawings
// made with cairo and written as JPEG files with libjpeg.
//   sketches <Jkxcl folder> <chain folder> <worm folder>
// writes Jkxcl1.jpg and SetParam.jpg into the first, ChainTable.jpg and
// ChainTable_big.jpg into the second and Worm1.jpg into the third.
#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr double kPi = 3.141592653589793;

// Compresses the surface row by row, turning cairo's 32-bit pixels into the three-byte RGB that
// libjpeg is told to expect. Returns false when the file cannot be opened or closed properly.
bool WriteJpeg(cairo_surface_t* surface, const std::string& path) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The handler is set before the compressor is created, because creation can already report
    // errors. The standard one ends the process on a fatal error, so such failures do not come
    // back as false.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that must be set first; the quality comes
    // after, or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
    while (info.next_scanline < info.image_height) {
        // Rows are found by the stride in bytes, which cairo may make larger than width x 4.
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(info.next_scanline) * stride);
        for (int x = 0; x < width; ++x) {
            // A pixel is a native 32-bit word with red in bits 16 to 23, green in 8 to 15 and blue
            // in 0 to 7, so shifts work in either byte order: 0x00CC0000 gives 204, 0, 0.
            row[3 * x] = static_cast<unsigned char>(pixels[x] >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(pixels[x] >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(pixels[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what the compressor still buffers, so it must precede both the destroy and the
    // close.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes the last bytes, so a full disk can show up only here.
    return std::fclose(out) == 0;
}

// A white page with a thin frame, black lines of width 1.5 and labels of the given size.
struct Sketch {
    // The surface and its context are owned here and released by the destructor, so a Sketch must
    // not be copied.
    cairo_surface_t* surface;
    cairo_t* cr;
    Sketch(int width, int height) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cr = cairo_create(surface);
        // The page is painted white first, as a new RGB24 surface is black; black then becomes the
        // pen colour that the drawing methods rely on.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1.5);
        cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 13);
    }
    ~Sketch() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void Line(double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    }
    void Box(double x, double y, double w, double h) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_stroke(cr);
    }
    // (x, y) is the left end of the text's baseline. The size is set on every call, so a large
    // label does not affect the next one.
    void Label(double x, double y, const char* text, double size = 13) {
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, text);
    }
    // A dimension between two points with arrows and its label in the middle.
    void Dimension(double x0, double y0, double x1, double y1, const char* label) {
        cairo_set_source_rgb(cr, 0.8, 0, 0);
        Line(x0, y0, x1, y1);
        const double angle = std::atan2(y1 - y0, x1 - x0);
        for (int end = 0; end < 2; ++end) {
            // The second end turns the direction by half a circle, so both heads have their tip on
            // the end point and open inwards. From (140, 235) to (300, 235) the first head's base
            // is at x = 147.6 and the second's at 292.4.
            const double x = end ? x1 : x0, y = end ? y1 : y0, a = end ? angle + kPi : angle;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 8 * std::cos(a + 0.3), y + 8 * std::sin(a + 0.3));
            cairo_line_to(cr, x + 8 * std::cos(a - 0.3), y + 8 * std::sin(a - 0.3));
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        Label((x0 + x1) / 2 + 4, (y0 + y1) / 2 - 4, label);
        // Back to black, since the other methods draw in whatever colour is current.
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    // An involute-like gear outline of z teeth.
    void Gear(double cx, double cy, double radius, int teeth) {
        // Each tooth takes eight steps, four at 1.08 x radius and four at 0.92 x radius. With 18
        // teeth and radius 80 that is 144 steps of 2.5 degrees, between 86.4 and 73.6. The extra
        // last step falls on the starting point again.
        for (int step = 0; step <= teeth * 8; ++step) {
            const double a = 2 * kPi * step / (teeth * 8);
            const double r = (step % 8) < 4 ? radius + radius * 0.08 : radius - radius * 0.08;
            if (step == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_stroke(cr);
    }
    bool Save(const std::string& path) { return WriteJpeg(surface, path); }
};

bool GearPair(const std::string& path) {
    Sketch s(420, 260);
    // The centres are 160 apart, twice the radius, so the mean circles touch at x = 220.
    s.Gear(140, 130, 80, 18);
    s.Gear(300, 130, 80, 18);
    s.Dimension(140, 235, 300, 235, "a 中心距");
    s.Label(110, 30, "齿轮1 (小齿轮)");
    s.Label(270, 30, "配对齿轮 (大齿轮)");
    s.Line(140, 40, 140, 220);
    s.Line(300, 40, 300, 220);
    return s.Save(path);
}

bool TableLayoutSketch(const std::string& path) {
    Sketch s(420, 220);
    // The three widths add up to 350, so the table spans x = 40 to 390, and four rows of 30 take
    // it from y = 60 to 180.
    const double left = 40, top = 60, w1 = 170, w2 = 70, w3 = 110, d = 30;
    for (int row = 0; row <= 4; ++row) s.Line(left, top + row * d, left + w1 + w2 + w3, top + row * d);
    for (double x : {left, left + w1, left + w1 + w2, left + w1 + w2 + w3}) s.Line(x, top, x, top + 4 * d);
    s.Label(left + 10, top + 20, "参数名称 H1");
    s.Label(left + w1 + 10, top + 20, "代号 H2");
    s.Label(left + w1 + w2 + 10, top + 20, "数值 H3");
    s.Dimension(left, top - 20, left + w1, top - 20, "W1");
    s.Dimension(left + w1, top - 20, left + w1 + w2, top - 20, "W2");
    s.Dimension(left + w1 + w2, top - 20, left + w1 + w2 + w3, top - 20, "W3");
    // Marks the height of the last row, from y = 150 to 180.
    s.Dimension(left - 15, top + 3 * d, left - 15, top + 4 * d, "D");
    return s.Save(path);
}

bool Sprocket(const std::string& path, int width, int height) {
    Sketch s(width, height);
    // Positions scale by the width alone, so the height must keep the 420 : 260 ratio: 840 x 520
    // gives a scale of 2. Line width, arrowheads and the dimension's text keep their size.
    const double scale = width / 420.0;
    s.Gear(210 * scale, 130 * scale, 95 * scale, 21);
    s.Dimension(210 * scale - 95 * scale, 250 * scale, 210 * scale + 95 * scale, 250 * scale, "Mr 量柱测量距");
    s.Label(20 * scale, 30 * scale, "滚子链链轮 p d1", 13 * scale);
    return s.Save(path);
}

bool WormPair(const std::string& path) {
    Sketch s(420, 260);
    s.Box(60, 40, 300, 50);
    // Slanted strokes stand for the thread; the last runs from x = 322 to 334, inside the box that
    // ends at 360.
    for (int i = 0; i < 12; ++i) s.Line(80 + i * 22, 40, 92 + i * 22, 90);
    s.Gear(210, 185, 70, 30);
    // Runs from the worm's axis, the middle of the box at y = 65, to the wheel's centre at y =
    // 185.
    s.Dimension(380, 65, 380, 185, "a");
    s.Label(70, 30, "蜗杆 z1 m q");
    s.Label(300, 250, "蜗轮 z2");
    return s.Save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: sketches <Jkxcl folder> <chain folder> <worm folder>\n");
        return 2;
    }
    const std::string gear = argv[1], chain = argv[2], worm = argv[3];
    // The && chain stops at the first picture that fails, and those after it are not written.
    const bool written = GearPair(gear + "/Jkxcl1.jpg") && TableLayoutSketch(gear + "/SetParam.jpg") &&
                         Sprocket(chain + "/ChainTable.jpg", 420, 260) && Sprocket(chain + "/ChainTable_big.jpg", 840, 520) &&
                         WormPair(worm + "/Worm1.jpg");
    return written ? 0 : 1;
}
