// Texts fitted in boxes.
#include "lispkit/text_box_kit.h"

#include <optional>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/view_queries_kit.h"

namespace {

// Fits a single-line text into a rectangle by running host commands and then editing the entity
// lists of what they made. The corners are computed first, the rectangle may be drawn, and the
// view is zoomed to the middle. The text is then created right-justified at the middle, so that
// its groups 10 and 11 span the string and their distance is its width. That width has to be read
// before group 72 is switched to 4. A text that does not stay below the room is narrowed about the
// middle. FitText serves two of the entry points, while the LISP function runs the same steps
// itself.
constexpr double kBoxPi = 3.1415926;

// For a positive width and height the corners run counterclockwise from p: a at the end of the
// width, b diagonally opposite p, d above p.
struct Box {
    ads_point p, a, b, d, middle;
};

Box BoxCorners(const ads_point corner, double width, double height) {
    Box box;
    ads_point_set(corner, box.p);
    acutPolar(box.p, 0, width, box.a);
    acutPolar(box.a, kBoxPi / 2, height, box.b);
    acutPolar(box.p, kBoxPi / 2, height, box.d);
    // Halfway along the diagonal p-b: corner (0,0) with width 100 and height 10 gives (50,5).
    box.middle[0] = (box.p[0] + box.b[0]) / 2;
    box.middle[1] = (box.p[1] + box.b[1]) / 2;
    box.middle[2] = box.p[2];
    return box;
}

void DrawRectangle(const Box& box) {
    // The option "c" joins d back to p, so the rectangle consists of four LINE entities.
    acedCommandS(RTSTR, L"line", RTPOINT, box.p, RTPOINT, box.a, RTPOINT, box.b, RTPOINT, box.d, RTSTR, L"c", RTNONE);
}

void ZoomTo(const ads_point middle) {
    resbuf* item = acutBuildList(RTPOINT, middle, 0);
    ZoomOutToPoint(item);
    acutRelRb(item);
}

// Sets every item of the code in the entity's list and writes it back.
void SetGroupAndModify(const ads_name entity, int code, short value) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return;
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype != code) continue;
        rb->resval.rint = value;
        // The write sits inside the loop, so an entity that lacks the code is not modified at all.
        acdbEntMod(list);
    }
    acutRelRb(list);
}

// Returns 0 when the entity cannot be read or lacks either point; the drawing functions take a
// width of 0 as a reason not to narrow.
double SpanOf(const ads_name text) {
    resbuf* list = acdbEntGet(text);
    if (!list) return 0.0;
    const resbuf* start = FindResbufByCode(list, 10);
    const resbuf* alignment = FindResbufByCode(list, 11);
    double width = start && alignment ? acutDistance(start->resval.rpoint, alignment->resval.rpoint) : 0.0;
    acutRelRb(list);
    return width;
}

// Scales the text about the middle by k and gives it back its height, so that it ends
// narrowed by its width factor.
void NarrowText(const ads_name text, const ads_point middle, double k, double height) {
    acedCommandS(RTSTR, L"scale", RTENAME, text, RTSTR, L"", RTPOINT, middle, RTREAL, k, RTNONE);
    resbuf* list = acdbEntGet(text);
    if (!list) return;
    resbuf* scaledHeight = FindResbufByCode(list, 40);
    resbuf* factor = FindResbufByCode(list, 41);
    if (scaledHeight && factor) {
        // The scaling has multiplied the height by k, so scaled height / height gives k again.
        // With k = 0.5 and height 2.5, the height comes back as 1.25, a factor of 1 becomes 0.5,
        // and the height is then reset to 2.5.
        factor->resval.rreal = factor->resval.rreal * scaledHeight->resval.rreal / height;
        scaledHeight->resval.rreal = height;
        acdbEntMod(list);
    }
    acutRelRb(list);
}

// Places the text right-justified at the middle, centres it; its width through `width`.
bool PlaceText(const ACHAR* command, const ads_point middle, double height, const ACHAR* text, ads_name made,
               double& width) {
    acedCommandS(RTSTR, command, RTSTR, L"r", RTPOINT, middle, RTREAL, height, RTREAL, 0.0, RTSTR, text, RTNONE);
    if (acdbEntLast(made) != RTNORM) return false;
    width = SpanOf(made);
    SetGroupAndModify(made, 72, 4);
    return true;
}

// Reads OSMODE when constructed and puts it back on every way out of the scope, so it must be
// declared before the snap mode is changed. If the variable could not be read, nothing is written
// back.
struct OsmodeKeeper {
    std::optional<short> saved = lispkit::SysVarShort(L"OSMODE");
    ~OsmodeKeeper() {
        if (saved) lispkit::SetSysVarShort(L"OSMODE", *saved);
    }
};

int FitText(const ads_point corner, double boxWidth, double boxHeight, double room, double textHeight,
            const ACHAR* text, bool drawBox, int flag) {
    OsmodeKeeper osmode;
    if (drawBox) lispkit::SetSysVarShort(L"OSMODE", 0);
    else acedCommandS(RTSTR, L"osnap", RTSTR, L"", RTNONE);
    Box box = BoxCorners(corner, boxWidth, boxHeight);
    SetBaseLayerColor(L"细实线层");
    if (drawBox) DrawRectangle(box);
    ZoomTo(box.middle);
    // A null or empty text ends here with the box and the zoom already done, which still counts as
    // success.
    if (!text || !*text) return 1;
    CmdColorFromVar(L"DIMCLRT");
    ads_name made;
    acedCommandS(RTSTR, L"_text", RTSTR, L"r", RTPOINT, box.middle, RTREAL, textHeight, RTREAL, 0.0, RTSTR, text,
                 RTNONE);
    acedCommandS(RTSTR, L"_color", RTSTR, L"bylayer", RTNONE);
    if (acdbEntLast(made) != RTNORM) return 1;
    double width = SpanOf(made);
    SetGroupAndModify(made, 72, 4);
    // Equality also narrows, with a factor of 1 that changes nothing. The test on width keeps the
    // division away from 0.
    if (!(room > width) && width > 0) NarrowText(made, box.middle, room / width, textHeight);
    if (!drawBox && flag == 0) {
        resbuf* list = acdbEntGet(made);
        const resbuf* start = list ? FindResbufByCode(list, 10) : nullptr;
        if (start) {
            // Only x is shifted to the margin; y stays that of the fitted text. With boxWidth 60
            // and room 52 the text starts 4 right of the corner.
            const ads_point to = {corner[0] + (boxWidth - room) / 2, start->resval.rpoint[1], corner[2]};
            // "non" switches object snap off for the one point that follows, so neither point is
            // pulled onto nearby geometry.
            acedCommandS(RTSTR, L"_MOVE", RTENAME, made, RTSTR, L"", RTSTR, L"non", RT3DPOINT, start->resval.rpoint,
                         RTSTR, L"non", RT3DPOINT, to, RTNONE);
        }
        // `start` points into this list, so the release has to wait until the move is done.
        if (list) acutRelRb(list);
    }
    return 1;
}

}  // namespace

int MeasureTextByJustify(const ads_name text, double& width) {
    resbuf* list = acdbEntGet(text);
    if (!list) return 0;
    const resbuf* start = FindResbufByCode(list, 10);
    if (!start || !FindResbufByCode(list, 11)) {
        acutRelRb(list);
        return 0;
    }
    ads_point startPoint;
    // The start point is copied out because `start` points into the list released next.
    ads_point_set(start->resval.rpoint, startPoint);
    acutRelRb(list);
    SetGroupAndModify(text, 72, 2);
    width = SpanOf(text);
    // The justification change has altered the entity, so its list is read afresh before groups 72
    // and 10 are set back together in one write.
    list = acdbEntGet(text);
    if (!list) return 1;
    if (resbuf* alignment = FindResbufByCode(list, 72)) alignment->resval.rint = 0;
    if (resbuf* point = FindResbufByCode(list, 10)) ads_point_set(startPoint, point->resval.rpoint);
    acdbEntMod(list);
    acutRelRb(list);
    return 1;
}

int DrawTextBoxLisp() {
    const resbuf* p = acedGetArgs();
    const resbuf* w = p ? p->rbnext : nullptr;
    const resbuf* h = w ? w->rbnext : nullptr;
    const resbuf* t = h ? h->rbnext : nullptr;
    // The types must match exactly: a width or height passed as an integer is not RTREAL, and the
    // function then draws nothing.
    if (!p || p->restype != RT3DPOINT || !w || w->restype != RTREAL || !h || h->restype != RTREAL || !t ||
        t->restype != RTSTR)
        return RTNORM;
    double scale = lispkit::SymbolNumber(L"drawing_scale").value_or(1.0);
    double textHeight = h->resval.rreal;
    // With scale 2, width 60 and text height 3 the room is 60 - 8 = 52 and the box is 3 + 8 = 11
    // high.
    double room = w->resval.rreal - 4 * scale;
    OsmodeKeeper osmode;
    acedCommandS(RTSTR, L"osnap", RTSTR, L"", RTNONE);
    Box box = BoxCorners(p->resval.rpoint, w->resval.rreal, textHeight + 4 * scale);
    DrawRectangle(box);
    ZoomTo(box.middle);
    const ACHAR* text = t->resval.rstring;
    if (!text || !*text) return RTNORM;
    ads_name made;
    double width = 0.0;
    if (!PlaceText(L"text", box.middle, textHeight, text, made, width)) return RTNORM;
    if (room > width || width <= 0) return RTNORM;
    NarrowText(made, box.middle, room / width, textHeight);
    return RTNORM;
}

int DrawTextBox(const ads_point corner, double boxWidth, double boxHeight, double room, double textHeight,
                const ACHAR* text) {
    // The flag has no effect here, since the move to the margin happens only when no rectangle is
    // drawn.
    return FitText(corner, boxWidth, boxHeight, room, textHeight, text, true, 1);
}

int FitTextInBox(const ads_point corner, double boxWidth, double boxHeight, double room, double textHeight,
                 const ACHAR* text, int flag) {
    return FitText(corner, boxWidth, boxHeight, room, textHeight, text, false, flag);
}
