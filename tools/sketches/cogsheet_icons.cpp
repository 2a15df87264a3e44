// Writes the gear-table module's icons as 16 x 16 PNG files with transparency:
//   cogsheet_icons <folder>
// 211 OK: a green tick; 212 Cancel: a red cross; 213 the dialogs' own icon: a small gear;
// 216 report: a page with lines of text; 217 calculate: a calculator; 220 settings: a
// three-column table with a pencil.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;

// Takes channels of 0 to 255 and scales them to cairo's 0 to 1; dividing by 255.0 avoids integer
// division.
void Rgb(cairo_t* cr, int r, int g, int b) { cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0); }

void Tick(cairo_t* cr) {
    Rgb(cr, 0, 150, 0);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 2.5, 8.5);
    cairo_line_to(cr, 6.5, 12.5);
    cairo_line_to(cr, 13.5, 3.5);
    cairo_stroke(cr);
}

void Cross(cairo_t* cr) {
    Rgb(cr, 210, 0, 0);
    cairo_set_line_width(cr, 2.5);
    // The second move starts a new subpath, so one stroke draws both bars without joining them.
    cairo_move_to(cr, 3.5, 3.5);
    cairo_line_to(cr, 12.5, 12.5);
    cairo_move_to(cr, 12.5, 3.5);
    cairo_line_to(cr, 3.5, 12.5);
    cairo_stroke(cr);
}

void Gear(cairo_t* cr) {
    const int teeth = 8;
    for (int i = 0; i < 2 * teeth; ++i) {
        const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        const double r = i % 2 == 0 ? 7.5 : 5.5;
        if (i == 0) cairo_move_to(cr, 8 + r * std::cos(a0), 8 + r * std::sin(a0));
        else cairo_line_to(cr, 8 + r * std::cos(a0), 8 + r * std::sin(a0));
        cairo_line_to(cr, 8 + r * std::cos(a1), 8 + r * std::sin(a1));
    }
    cairo_close_path(cr);
    Rgb(cr, 70, 110, 180);
    // The path is kept for the outline below; a plain fill would clear it.
    cairo_fill_preserve(cr);
    Rgb(cr, 20, 40, 90);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The stroke has cleared the path, so the arc starts without a line from the rim. It comes
    // last to lie over the blue body.
    cairo_arc(cr, 8, 8, 2, 0, 2 * kPi);
    Rgb(cr, 255, 255, 255);
    cairo_fill(cr);
}

void Page(cairo_t* cr) {
    // Half-pixel coordinates make a line of width 1 cover whole pixels: the left edge at 3.5 fills
    // column 3 to 4 and stays sharp.
    cairo_rectangle(cr, 3.5, 1.5, 10, 13);
    Rgb(cr, 255, 255, 255);
    cairo_fill_preserve(cr);
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Rgb(cr, 0, 0, 200);
    for (double y : {4.5, 7.5, 10.5}) {
        cairo_move_to(cr, 5, y);
        cairo_line_to(cr, 12, y);
    }
    cairo_stroke(cr);
}

void Calculator(cairo_t* cr) {
    cairo_rectangle(cr, 2.5, 1.5, 11, 13);
    Rgb(cr, 200, 200, 200);
    cairo_fill_preserve(cr);
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 4, 3, 8, 3);
    Rgb(cr, 150, 220, 150);
    cairo_fill(cr);
    Rgb(cr, 0, 0, 0);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) cairo_rectangle(cr, 4 + 3 * column, 7.5 + 2.3 * row, 2, 1.5);
    cairo_fill(cr);
}

void Table(cairo_t* cr) {
    cairo_rectangle(cr, 1.5, 2.5, 13, 11);
    Rgb(cr, 255, 255, 255);
    cairo_fill_preserve(cr);
    Rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x : {6.5, 10.5}) {
        cairo_move_to(cr, x, 2.5);
        cairo_line_to(cr, x, 13.5);
    }
    for (double y : {6.5, 10.5}) {
        cairo_move_to(cr, 1.5, y);
        cairo_line_to(cr, 14.5, y);
    }
    // The grid must be stroked before the colour changes, since cairo paints a path with the
    // source set at stroke time.
    cairo_stroke(cr);
    Rgb(cr, 220, 140, 0);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 8, 13);
    cairo_line_to(cr, 15, 6);
    cairo_stroke(cr);
}

bool WriteIcon(const std::string& path, const std::function<void(cairo_t*)>& paint) {
    // A new ARGB32 surface is fully transparent, so whatever the paint function leaves alone stays
    // see-through in the PNG.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    // A surface that could not be created carries its error status to this call, so that failure
    // also ends up as false.
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) std::fprintf(stderr, "cogsheet_icons: cannot write %s\n", path.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cogsheet_icons <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    // Unlike &&, the &= form still runs the later calls after a failure, so one bad file does not
    // keep the other icons from being written.
    ok &= WriteIcon(folder + "/211.png", Tick);
    ok &= WriteIcon(folder + "/212.png", Cross);
    ok &= WriteIcon(folder + "/213.png", Gear);
    ok &= WriteIcon(folder + "/216.png", Page);
    ok &= WriteIcon(folder + "/217.png", Calculator);
    ok &= WriteIcon(folder + "/220.png", Table);
    return ok ? 0 : 1;
}
