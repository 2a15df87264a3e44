// The weld symbol's old annotation record over the shared record walk: the defaults of its
// optional items, the arrow size that follows the text height, the DXF-only items 46 on,
// and the base points worked out for a record without ptBase3.
#include "annocore/kinds/hanjie_record.h"

#include <span>

#include "annocore/kinds/hanjie_record_fields.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/resbuf_chain.h"

namespace {

using H = HanJieParam;

constexpr std::size_t kRequired = 33;
constexpr std::size_t kXDataItems = 45;
// 0-based places in the record.
constexpr std::size_t kTxtHeightItem = 22;
constexpr std::size_t kBase3Item = 33;

// The optional items' values when the record ends before them; dDistHz and dDistHw keep
// what the block had.
void PresetOptionalItems(H& p) {
    p.sTextStyle = L"Standard";
    p.iFaceType = -1;
    p.ptFaceStart = p.ptFaceEnd = p.ptFaceCenter = AcGePoint3d::kOrigin;
    p.dDiameter = 2.0;
    p.dTextX1 = 1.0;
    p.dDistJ = 0.5;
    for (CString* text : {&p.sMarkA0, &p.sMarkA1, &p.sMarkR0, &p.sMarkR1, &p.sMarkIM, &p.sMarkAdd10, &p.sMarkAdd11,
                          &p.sMarkAdd20, &p.sMarkAdd21, &p.sMarkAdd30, &p.sMarkAdd31})
        text->Empty();
    for (int* option : {&p.iMarkD0, &p.iMarkD1, &p.iMarkG0, &p.iMarkG1, &p.iMarkH0, &p.iMarkH1, &p.iMarkJ0, &p.iMarkJ1})
        *option = 0;
    p.ptAddPoints.removeAll();
    p.iAddPoints = 0;
}

// A record without ptBase3: the first bend halfway along the leader, the reference line two
// heights long, level when the junction lies more than a height right or left of the tip,
// else upright away from it.
void WorkOutBasePoints(H& p) {
    const double h = p.dHeight;
    GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
    AcGeVector3d offset(0, p.ptBase1.y > p.ptBase0.y ? 2 * h : -2 * h, 0);
    if (p.ptBase1.x - p.ptBase0.x > h) offset.set(2 * h, 0, 0);
    else if (p.ptBase0.x - p.ptBase1.x > h) offset.set(-2 * h, 0, 0);
    p.ptBase2 = p.ptBase1 + offset;
}

}  // namespace

int ReadHanJieRecordRun(const resbuf* item, HanJieParam& p) {
    PresetOptionalItems(p);
    std::size_t read = 0;
    for (const ListField<H>& f : kHanJieRecordFields) {
        // Items 46 on exist only as DXF groups.
        if (read >= kXDataItems && !IsResbufType(item, RecordDxfCode(f))) break;
        if (!TakeRecordItem(item, f, p)) break;
        item = item->rbnext;
        if (read == kTxtHeightItem) p.dArrowSize = p.dTxtHeight;
        ++read;
    }
    if (read < kRequired) return RTERROR;
    if (read == kHanJieRecordCount) ReadAddedPointsTail(item, p.iAddPoints, p.ptAddPoints);
    if (read <= kBase3Item) WorkOutBasePoints(p);
    return RTNORM;
}

const KindRecord<HanJieParam>& HanJieRecord() {
    static const KindRecord<H> record{kHanJieKind,  kHanJieRecordFields, kRequired,   &H::iAddPoints,
                                      &H::ptAddPoints, &H::ptBase0,     &H::ptBase1};
    return record;
}

const KindRecord<HanJieParam>& HanJieXDataRecord() {
    static const KindRecord<H> record{kHanJieKind, std::span<const ListField<H>>(kHanJieRecordFields, kXDataItems),
                                      kRequired};
    return record;
}

int ReadHanJieEntData(const ads_name entity, HanJieParam& block) {
    resbuf* first = nullptr;
    resbuf* run = GetRecordRun(entity, kHanJieKind, first);
    const int status = ReadHanJieRecordRun(first, block);
    acutRelRb(run);
    return status;
}

int WriteHanJieEntData(const ads_name entity, const HanJieParam& block) {
    return WriteKindRecord(entity, HanJieRecord(), block);
}
