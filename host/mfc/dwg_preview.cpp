// Painting a drawing file's model space into a window through the drawing renderer.
#include "mfc/dwg_preview.h"

#include <cairo.h>

#include "db/db_database.h"
#include "gi/render_database.h"
#include "gi/renderer.h"
#include "mfc/cwnd.h"
#include "mfc/gdi_api.h"

bool acdbDisplayPreviewFromDwg(const ACHAR* fileName, void* previewWindow, const Adesk::UInt32* backgroundColor) {
    HWND window = static_cast<HWND>(previewWindow);
    if (fileName == nullptr || !IsWindow(window)) return false;
    AcDbDatabase side(false, true);
    if (side.readDwgFile(fileName) != Acad::eOk) return false;
    const std::vector<gi::RecordedPrimitive> record = gi::recordModelSpace(&side);

    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left, height = client.bottom - client.top;
    HDC dc = GetDC(window);
    const DcState* state = CDC::FromHandle(dc) ? CDC::FromHandle(dc)->state() : nullptr;
    if (state == nullptr || state->target == nullptr || width <= 0 || height <= 0) {
        ReleaseDC(window, dc);
        return true;
    }
    cairo_t* cr = cairo_create(state->target);
    cairo_translate(cr, state->deviceOrigin.x, state->deviceOrigin.y);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    if (backgroundColor) {
        const Adesk::UInt32 c = *backgroundColor;
        cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
        cairo_paint(cr);
    }
    if (!record.empty()) {
        gi::RenderOptions options;
        options.width = width;
        options.height = height;
        options.unitsPerMm = 96.0 / 25.4;
        options.resolveStyle = [&side](const gi::PrimitiveTraits& traits) {
            return gi::resolveDrawingStyle(&side, traits);
        };
        const auto [windowMin, windowMax] = gi::renderWindow(record, options);
        gi::paintPrimitives(cr, record, gi::ViewMapping::fit(windowMin, windowMax, width, height), options);
    }
    cairo_destroy(cr);
    ReleaseDC(window, dc);
    return true;
}
