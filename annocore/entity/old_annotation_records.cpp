// The carrier-level steps of the old annotation records: finding a record's run in an
// entity's extended data or DXF groups, replacing the run of a current annotation, and the
// added-points tail.
#include "annocore/entity/old_annotation_records.h"

#include "db/entlist/entity_lists.h"
#include "draftlib/entity_access.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/resbuf_chain.h"
#include "mfc/cstring.h"

namespace {

constexpr const wchar_t* kCurrentAnnotationType = L"CZRVDimEntity";
constexpr int kTailCountCode = 70;
constexpr int kTailPointCode = 11;

bool TextEqualsNoCase(const resbuf* item, const wchar_t* text) {
    return item && item->resval.rstring && CString(item->resval.rstring).CompareNoCase(text) == 0;
}

resbuf* NewPointItem(int code, const AcGePoint3d& point) {
    resbuf* item = acutNewRb(code);
    if (!item) return nullptr;
    item->resval.rpoint[0] = point.x;
    item->resval.rpoint[1] = point.y;
    item->resval.rpoint[2] = point.z;
    return item;
}

}  // namespace

resbuf* GetCurrentAnnotationData(const ads_name entity, const wchar_t* kindName, resbuf*& kindItem) {
    kindItem = nullptr;
    resbuf* data = acdbEntGet(entity);
    if (!data) return nullptr;
    resbuf* type = FindResbuf(data, 0);
    resbuf* kind = FindResbuf(data, 1);
    if (!TextEqualsNoCase(type, kCurrentAnnotationType) || !TextEqualsNoCase(kind, kindName)) {
        acutRelRb(data);
        return nullptr;
    }
    kindItem = kind;
    return data;
}

resbuf* GetRecordRun(const ads_name entity, const wchar_t* kindName, resbuf*& first) {
    first = nullptr;
    if (resbuf* xdata = GetXData(entity, kindName)) {
        resbuf* application = FindResbuf(xdata, 1001);
        if (application) {
            first = application->rbnext;
            return xdata;
        }
        acutRelRb(xdata);
    }
    resbuf* kindItem = nullptr;
    resbuf* data = GetCurrentAnnotationData(entity, kindName, kindItem);
    if (data) first = kindItem->rbnext;
    return data;
}

int ModifyRecordRun(resbuf* data, resbuf* kindItem, resbuf* items) {
    acutRelRb(kindItem->rbnext);
    kindItem->rbnext = items;
    const int status = acdbEntMod(data);
    acutRelRb(data);
    return status;
}

void ReadAddedPointsTail(const resbuf* item, int& count, AcGePoint3dArray& points) {
    if (!IsResbufType(item, kTailCountCode)) return;
    // The count group only announces the points; the points present decide.
    for (item = item->rbnext; IsResbufType(item, kTailPointCode); item = item->rbnext)
        points.append(AcGePoint3d(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]));
    count = points.length();
}

resbuf* BuildAddedPointsTail(const AcGePoint3dArray& points, const AcGePoint3d& base0, const AcGePoint3d& base1) {
    resbuf* head = acutNewRb(kTailCountCode);
    if (!head) return nullptr;
    AcGePoint3dArray sent = points;
    if (sent.isEmpty()) {
        AcGePoint3d middle;
        sent.append(GetMidPoint(middle, base0, base1));
    }
    head->resval.rint = static_cast<short>(sent.length());
    resbuf* last = head;
    for (int i = 0; i < sent.length(); ++i) {
        last->rbnext = NewPointItem(kTailPointCode, sent[i]);
        if (!last->rbnext) {
            acutRelRb(head);
            return nullptr;
        }
        last = last->rbnext;
    }
    return head;
}
