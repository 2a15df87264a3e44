// Measuring a text by making, reading and deleting a TEXT entity.
#include "draftlib/text_measure.h"

#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/sysvar_access.h"

int MeasureTextByEntMake(CString text, CString style, double height, double size[2]) {
    // The caller's size stays untouched here, and also when the entity cannot be made or found.
    if (text.IsEmpty()) return RTNONE;
    if (style.IsEmpty()) GetSysVarString(L"TEXTSTYLE", style);
    ads_point origin = {0, 0, 0};
    // Groups 72 = 2 and 73 = 3 align the text right and top, so the point in group 11 holds it and
    // the host works out the insertion point of group 10 itself.
    resbuf* list = acutBuildList(RTDXF0, L"TEXT", 1, text.GetString(), 7, style.GetString(), 40, height, 50, 0.0,
                                 41, 1.0, 51, 0.0, 10, origin, 11, origin, 71, 0, 72, 2, 73, 3, 0);
    int status = acdbEntMake(list);
    acutRelRb(list);
    if (status != RTNORM) return status;
    ads_name made;
    status = acdbEntLast(made);
    if (status != RTNORM) return status;
    resbuf* data = acdbEntGet(made);
    CString kind;
    GetResbufString(data, 0, kind);
    if (kind.CompareNoCase(L"Text") == 0) {
        ads_point position;
        GetResbufPoint(data, 10, position);
        // The top right corner lies at the origin, so the insertion point is the size with its
        // sign turned: a text 12 wide and 3.5 high sits at (-12, -3.5).
        size[0] = -position[0];
        size[1] = -position[1];
    }
    acutRelRb(data);
    acdbEntDel(made);
    return status;
}
