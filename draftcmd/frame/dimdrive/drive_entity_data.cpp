#include "draftcmd/frame/dimdrive/drive_entity_data.h"

#include "ads/selection/selection_sets.h"
#include "draftlib/entity_access.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

namespace {
constexpr double kTwoPi = 2 * 3.14159265358979323846;
}

AcGePoint3d ItemPoint(const resbuf* item) {
    return item ? AcGePoint3d(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]) : AcGePoint3d();
}

void StoreItemPoint(resbuf* item, const AcGePoint3d& point) {
    item->resval.rpoint[0] = point.x;
    item->resval.rpoint[1] = point.y;
    item->resval.rpoint[2] = point.z;
}

AcGePoint3d PolarPoint(const AcGePoint3d& from, double angle, double distance) {
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

double AngleFromTo(const AcGePoint3d& from, const AcGePoint3d& to) {
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    return angle < 0 ? angle + kTwoPi : angle;
}

double Distance2d(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

SelectedEntity SelectionMember(const ads_name selection, int32_t i) {
    SelectedEntity entity;
    acedSSName(selection, i, entity.value);
    return entity;
}

double MiddleAngle(double start, double end) {
    double sweep = end - start;
    while (sweep <= 0) sweep += kTwoPi;
    return start + sweep / 2;
}

resbuf* EntityData::item(int code) const { return FindResbufByCode(list_, code); }

bool EntityData::isType(const wchar_t* type) const {
    const resbuf* t = item(0);
    return t && t->resval.rstring && winEqualNoCase(t->resval.rstring, type);
}

bool EntityData::has(std::initializer_list<int> codes) const {
    for (int code : codes)
        if (!item(code)) return false;
    return true;
}

double EntityData::real(int code) const {
    const resbuf* r = item(code);
    return r ? r->resval.rreal : 0.0;
}

int EntityData::integer(int code) const {
    const resbuf* r = item(code);
    return r ? r->resval.rint : 0;
}

bool BlockFrameOf(const ads_name reference, BlockFrame& frame) {
    if (!GetBlockTransformLib(reference, frame.toWorld)) return false;
    frame.toBlock = frame.toWorld.inverse();
    frame.scale = frame.toWorld.scale();
    return true;
}
