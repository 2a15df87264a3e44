// Reading a frame's layout record and base-point record; the chains are copied out of
// the frame and the frame is closed before they are walked.
#include "annocore/frame/table_layout_readers.h"

#include "ads/resbuf.h"
#include "db/db.h"
#include "db/db_object.h"

namespace {

// Decodes a frame's layout from two chains of extended data, found by application name. Both
// chains are fetched in one short opening of the frame and then walked item by item, mostly by
// position. A layout record decides the mode alone; the base-point record decides it only when
// there is no layout record. The segment reader is a flattened view of the full reader, while the
// default-position query looks at the chains itself and can answer differently.
constexpr const wchar_t* kLayoutApp = L"_ZRV_TABLE_LAYOUT";
constexpr const wchar_t* kBaseApp = L"QDN_MXB_BASE";

// Owns both chains and releases them on every way out of a reader. Pass it by reference: a copy
// would release the same chains twice. Items found in a chain are valid only while this object
// lives.
struct FrameRecords {
    resbuf* layout = nullptr;
    resbuf* base = nullptr;
    bool opened = false;
    ~FrameRecords() {
        if (layout) acutRelRb(layout);
        if (base) acutRelRb(base);
    }
};

// A null id or a failed open leaves both chains null, which the readers treat like a frame without
// records.
void ReadRecords(AcDbObjectId frame, FrameRecords& records) {
    AcDbObject* object = nullptr;
    if (frame.isNull() || acdbOpenObject(object, frame, AcDb::kForRead) != Acad::eOk) return;
    records.opened = true;
    records.layout = object->xData(kLayoutApp);
    records.base = object->xData(kBaseApp);
    object->close();
}

// Order matters because codes repeat: 1070 marks the mode and also each segment's header flag, so
// the first one is the mode. A null chain gives null.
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
    // A mode value other than 1 counts as segments.
    return mode->resval.rint == 1 ? 1 : 0;
}

}  // namespace

int HasDefaultTableLayout(AcDbObjectId frame) {
    FrameRecords records;
    ReadRecords(frame, records);
    // The base points are not checked here, so a mode 1 record without them gives 1, whereas
    // ReadTableLayout returns -1 for the same frame.
    if (records.layout) return LayoutMode(records.layout) == 1 ? 1 : 0;
    AcGePoint3d base, second;
    return ReadBasePoints(records.base, base, second) ? 1 : 0;
}

int ReadTableLayout(AcDbObjectId frame, TableLayoutRecord& layout) {
    // Clears what an earlier read left behind. After a result of -1 the header paths and direction
    // may still be filled, so go by the mode first.
    layout = TableLayoutRecord();
    FrameRecords records;
    ReadRecords(frame, records);
    int mode = records.layout ? LayoutMode(records.layout) : (records.base ? 1 : -1);
    if (records.layout) {
        // The two header paths follow the mode, each only when it is a text.
        const resbuf* item = FirstOfCode(records.layout, 1070);
        item = item ? item->rbnext : nullptr;
        if (item && item->restype == 1000) {
            layout.firstHeader = item->resval.rstring;
            item = item->rbnext;
            if (item && item->restype == 1000) layout.otherHeader = item->resval.rstring;
        }
        if (const resbuf* direction = FirstOfCode(records.layout, 1071))
            layout.direction = static_cast<short>(direction->resval.rlong) == 1 ? 1 : 0;
    }
    if (mode == 1) {
        // Overrides a 1071 item that was read just above.
        layout.direction = 0;
        if (!ReadBasePoints(records.base, layout.base, layout.second)) mode = -1;
    } else if (mode == 0) {
        // Consecutive triples from the first 1011 item; an incomplete last one is dropped.
        for (const resbuf* item = FirstOfCode(records.layout, 1011); item && item->rbnext && item->rbnext->rbnext;
             item = item->rbnext->rbnext->rbnext) {
            // The three arrays grow together, so one index names one segment. With start, end,
            // flag, start the second round finds no further items and stops; a closing 1071 item
            // ends the loop in the same way.
            layout.starts.append(PointOf(item));
            layout.ends.append(PointOf(item->rbnext));
            layout.headerFlags.Add(static_cast<unsigned>(item->rbnext->rbnext->resval.rint));
        }
        if (layout.starts.isEmpty()) mode = -1;
    }
    layout.mode = mode;
    return mode;
}

int ReadTableLayoutSegments(AcDbObjectId frame, AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                            CUIntArray& headerFlags) {
    TableLayoutRecord layout;
    const int mode = ReadTableLayout(frame, layout);
    starts.setLogicalLength(0);
    ends.setLogicalLength(0);
    headerFlags.RemoveAll();
    // The flags stay empty here although there is one start and one end, so do not index them by
    // segment in this mode.
    if (mode == 1) {
        starts.append(layout.base);
        ends.append(layout.second);
    } else if (mode == 0) {
        starts = layout.starts;
        ends = layout.ends;
        headerFlags.Copy(layout.headerFlags);
    }
    return mode;
}
