// Item edits on entity lists.
#include "draftlib/entity_list_edits.h"

#include <cstdlib>

#include "draftlib/resbuf_chain.h"

void SetItemText(resbuf* item, const CString& text) {
    free(item->resval.rstring);
    item->resval.rstring = acutNewString(text.GetString());
}

void SetItemPoint(resbuf* item, const AcGePoint3d& point) {
    item->resval.rpoint[0] = point.x;
    item->resval.rpoint[1] = point.y;
    item->resval.rpoint[2] = point.z;
}

void ReplaceOrAppend(resbuf* list, resbuf* item) {
    resbuf* displaced = list ? FindResbuf(list->rbnext, item->restype) : nullptr;
    ReplaceResbufByCode(list, item, 1);
    if (displaced) acutRelRb(displaced);
}

resbuf* MakeTextItem(int code, const CString& text) {
    resbuf* rb = acutNewRb(code);
    rb->resval.rstring = acutNewString(text.GetString());
    return rb;
}

resbuf* MakeRealItem(int code, double value) {
    resbuf* rb = acutNewRb(code);
    rb->resval.rreal = value;
    return rb;
}

resbuf* MakeShortItem(int code, int value) {
    resbuf* rb = acutNewRb(code);
    rb->resval.rint = static_cast<short>(value);
    return rb;
}

resbuf* MakePointItem(int code, const AcGePoint3d& point) {
    resbuf* rb = acutNewRb(code);
    SetItemPoint(rb, point);
    return rb;
}
