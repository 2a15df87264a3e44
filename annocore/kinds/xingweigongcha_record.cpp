// Reading and writing the tolerance frame's old record: the carriers of the generic record
// walk, with the frame's joined groups and the bend a short record lacks.
#include "annocore/kinds/xingweigongcha_record.h"

#include <cmath>

#include "annocore/entity/old_annotation_records.h"
#include "annocore/kinds/xingweigongcha_groups.h"
#include "draftlib/fixed_line.h"
#include "draftlib/plane_vectors.h"

namespace {

using P = XingWeiGongChaParam;

constexpr std::size_t kRequiredGroups = 27;
// The position (from 1) of ptBase3, whose absence makes the bend to be worked out.
constexpr std::size_t kBase3Item = 28;
constexpr double kParallel = 1e-10;

bool TakeGroup(const resbuf* item, const ToleranceGroup& g, P& p) {
    if (!g.cells) return TakeRecordItem(item, g.field, p);
    if (!item || (item->restype != g.Code() && item->restype != g.XDataCode())) return false;
    SplitToleranceCells(item->resval.rstring ? item->resval.rstring : L"", p, g);
    return true;
}

resbuf* NewGroupItem(const ToleranceGroup& g, const P& p, bool asXData) {
    if (!g.cells) return NewRecordItem(g.field, p, asXData);
    resbuf* item = acutNewRb(asXData ? g.XDataCode() : g.Code());
    if (item && !(item->resval.rstring = acutNewString(JoinToleranceCells(p, g)))) {
        acutRelRb(item);
        return nullptr;
    }
    return item;
}

// The 39 groups as one chain; null when an item cannot be made.
resbuf* BuildGroupItems(const P& p, bool asXData) {
    resbuf* head = nullptr;
    resbuf* last = nullptr;
    for (const ToleranceGroup& g : ToleranceGroups()) {
        resbuf* item = NewGroupItem(g, p, asXData);
        if (!item) {
            acutRelRb(head);
            return nullptr;
        }
        (last ? last->rbnext : head) = item;
        last = item;
    }
    return head;
}

// Empties every row and cell and gives the optional fields their defaults.
void PresetRecordFields(P& p) {
    for (int r = 0; r < P::kRows; ++r) {
        p.*P::kXingWei[r] = p.*P::kValueC[r] = p.*P::kValueF[r] = 0;
        (p.*P::kValue[r]).Empty();
        for (int c = 0; c < P::kDatumCells; ++c) {
            (p.*P::kBase[r][c]).Empty();
            p.*P::kBaseFH[r][c] = 0;
        }
    }
    p.sTextStyle = L"Standard";
    p.iFaceType = -1;
    p.ptFaceStart = p.ptFaceEnd = p.ptFaceCenter = AcGePoint3d::kOrigin;
    p.sTextTop.Empty();
    p.sTextDown.Empty();
    p.iYinXian = 1;
    p.iTextTopAlign = p.iTextDownAlign = 0;
}

}  // namespace

AcGePoint3d WorkedOutToleranceBend(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, double w) {
    AcGeVector3d u;
    GetUnitVector3d(u, p0, p1);
    AcGePoint3d middle;
    GetMidPoint(middle, p0, p2);
    if (std::fabs(u.y) > kParallel) {
        // The first leg meets the level through the frame point.
        const AcGePoint3d x = p0 + u * ((p2.y - p0.y) / u.y);
        double lo = std::min(p0.x, x.x), hi = std::max(p0.x, x.x);
        if (hi - lo < 1e-6) {
            lo -= w / 2;
            hi += w / 2;
        }
        if (p2.x >= hi || p2.x <= lo) return x;
        if (std::fabs(u.x) > kParallel) return p0 + u * ((p2.x - p0.x) / u.x);
        return middle;
    }
    // A level (or no) first leg: the frame point near it bends halfway, else at its foot.
    AcGeFixedLine leg;
    leg.InitLine(p0, p0 + u);
    if (leg.DistanceTo(p2) <= w / 2) return middle;
    AcGePoint3d foot;
    return leg.GetClosestPoint(foot, p2);
}

int ReadXingWeiGongChaEntData(const ads_name entity, P& p) {
    PresetRecordFields(p);
    resbuf* first = nullptr;
    resbuf* run = GetRecordRun(entity, kXingWeiGongChaKind, first);
    int status = RTERROR;
    std::size_t read = 0;
    const resbuf* item = first;
    for (const ToleranceGroup& g : ToleranceGroups()) {
        if (!TakeGroup(item, g, p)) break;
        // dHeight also gives the mark's diameter until a dMarkDia group says otherwise.
        if (g.field.real == &P::dHeight) p.dMarkDia = p.dHeight;
        item = item->rbnext;
        if (++read == kRequiredGroups) status = RTNORM;
    }
    acutRelRb(run);
    if (status == RTNORM && read < kBase3Item) {
        p.ptBase1 = WorkedOutToleranceBend(p.ptBase0, p.ptBase1, p.ptBase2, p.dHeight);
        GetMidPoint(p.ptBase3, p.ptBase0, p.ptBase1);
    }
    return status;
}

int WriteXingWeiGongChaEntData(const ads_name entity, const P& p) {
    resbuf* kindItem = nullptr;
    resbuf* data = GetCurrentAnnotationData(entity, kXingWeiGongChaKind, kindItem);
    if (!data) return RTERROR;
    resbuf* items = BuildGroupItems(p, false);
    if (!items) {
        acutRelRb(data);
        return RTERROR;
    }
    return ModifyRecordRun(data, kindItem, items);
}

resbuf* BuildXingWeiGongChaRecordXData(const P& p) {
    resbuf* head = acutNewRb(1001);
    if (!head || !(head->resval.rstring = acutNewString(kXingWeiGongChaKind))) {
        acutRelRb(head);
        return nullptr;
    }
    if (!(head->rbnext = BuildGroupItems(p, true))) {
        acutRelRb(head);
        return nullptr;
    }
    return head;
}
