// Reading a frame's layout record and base-point record; the chains are copied out of
// the frame and the frame is closed before they are walked.
#include "partlist/model/table_layout_readers.h"

#include "ads/resbuf.h"
#include "db/db.h"
#include "db/db_object.h"

namespace {

constexpr const wchar_t* kLayoutApp = L"_ZRV_TABLE_LAYOUT";
constexpr const wchar_t* kBaseApp = L"QDN_MXB_BASE";

struct FrameRecords {
    resbuf* layout = nullptr;
    resbuf* base = nullptr;
    bool opened = false;
    ~FrameRecords() {
        if (layout) acutRelRb(layout);
        if (base) acutRelRb(base);
    }
};

void ReadRecords(AcDbObjectId frame, FrameRecords& records) {
    AcDbObject* object = nullptr;
    if (frame.isNull() || acdbOpenObject(object, frame, AcDb::kForRead) != Acad::eOk) return;
    records.opened = true;
    records.layout = object->xData(kLayoutApp);
    records.base = object->xData(kBaseApp);
    object->close();
}

resbuf* FirstOfCode(resbuf* chain, int code) {
    for (resbuf* item = chain; item; item = item->rbnext)
        if (item->restype == code) return item;
    return nullptr;
}

AcGePoint3d PointOf(const resbuf* item) {
    return AcGePoint3d(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]);
}

// The base point and the item after it, when both are there.
bool ReadBasePoints(resbuf* chain, AcGePoint3d& base, AcGePoint3d& second) {
    const resbuf* first = FirstOfCode(chain, 1011);
    if (!first || !first->rbnext) return false;
    base = PointOf(first);
    second = PointOf(first->rbnext);
    return true;
}

// The layout mode: the first 1070 item; -1 without one.
int LayoutMode(resbuf* chain) {
    const resbuf* mode = FirstOfCode(chain, 1070);
    if (!mode) return -1;
    return mode->resval.rint == 1 ? 1 : 0;
}

}  // namespace

int HasDefaultTableLayout(AcDbObjectId frame) {
    FrameRecords records;
    ReadRecords(frame, records);
    if (records.layout) return LayoutMode(records.layout) == 1 ? 1 : 0;
    AcGePoint3d base, second;
    return ReadBasePoints(records.base, base, second) ? 1 : 0;
}

int ReadTableLayoutSegments(AcDbObjectId frame, AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                            CUIntArray& headerFlags) {
    starts.setLogicalLength(0);
    ends.setLogicalLength(0);
    headerFlags.RemoveAll();
    FrameRecords records;
    ReadRecords(frame, records);
    const int mode = records.layout ? LayoutMode(records.layout) : (records.base ? 1 : -1);
    if (mode == 1) {
        AcGePoint3d base, second;
        if (!ReadBasePoints(records.base, base, second)) return -1;
        starts.append(base);
        ends.append(second);
        return 1;
    }
    if (mode != 0) return -1;
    // Consecutive triples from the first 1011 item; an incomplete last one is dropped.
    for (const resbuf* item = FirstOfCode(records.layout, 1011); item && item->rbnext && item->rbnext->rbnext;
         item = item->rbnext->rbnext->rbnext) {
        starts.append(PointOf(item));
        ends.append(PointOf(item->rbnext));
        headerFlags.Add(static_cast<unsigned>(item->rbnext->rbnext->resval.rint));
    }
    return starts.isEmpty() ? -1 : 0;
}
