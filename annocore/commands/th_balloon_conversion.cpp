// Balloons from another add-on's balloon proxies: graphics, classification, the new
// balloon and the merging of number boxes.
#include "annocore/commands/th_balloon_conversion.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/block_walk.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entities/proxy_entity.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/fixed_line.h"
#include "draftlib/number_text.h"
#include "draftlib/plane_vectors.h"
#include "win/case_fold.h"

namespace {

constexpr double kNear = 1.0;

bool Near(const AcGePoint3d& p, const AcGePoint3d& q) {
    return std::fabs(p.x - q.x) < kNear && std::fabs(p.y - q.y) < kNear && std::fabs(p.z - q.z) < kNear;
}

const resbuf* Group(const resbuf* list, int code) {
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == code) return rb;
    return nullptr;
}

int ColourOf(const resbuf* list) {
    const resbuf* colour = Group(list, 62);
    return colour ? colour->resval.rint : 256;
}

// Reads the entities after the mark (null: from the first) in creation order, and
// collects their names.
THBalloonGraphics ReadGraphicsAfter(const ads_name mark, bool fromFirst, std::vector<AcDbObjectId>& added) {
    THBalloonGraphics g;
    ads_name at;
    int found = fromFirst ? acdbEntNext(nullptr, at) : acdbEntNext(mark, at);
    while (found == RTNORM) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, at) == Acad::eOk) added.push_back(id);
        resbuf* list = acdbEntGet(at);
        const resbuf* type = Group(list, 0);
        const CString kind = type && type->resval.rstring ? type->resval.rstring : L"";
        if (kind.CompareNoCase(L"POLYLINE") == 0) {
            g.lineColor = ColourOf(list);
        } else if (kind.CompareNoCase(L"VERTEX") == 0) {
            if (const resbuf* p = Group(list, 10)) g.vertices.emplace_back(p->resval.rpoint[0], p->resval.rpoint[1], 0);
        } else if (kind.CompareNoCase(L"SEQEND") == 0) {
        } else if (kind.CompareNoCase(L"CIRCLE") == 0) {
            g.head = true;
            if (const resbuf* r = Group(list, 40)) g.headRadius = r->resval.rreal;
        } else if (kind.CompareNoCase(L"TEXT") == 0) {
            g.hasText = true;
            if (const resbuf* p = Group(list, 10)) g.textPoint.set(p->resval.rpoint[0], p->resval.rpoint[1], 0);
            if (const resbuf* t = Group(list, 1)) g.text = t->resval.rstring;
            if (const resbuf* s = Group(list, 7)) g.textStyle = s->resval.rstring;
            g.textColor = ColourOf(list);
        } else {
            acutPrintf(L"\nUnknow Type [%s]", static_cast<const wchar_t*>(kind));
        }
        acutRelRb(list);
        found = acdbEntNext(at, at);
    }
    return g;
}

void SetErased(AcDbObjectId id, bool erased) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite, true) != Acad::eOk) return;
    entity->erase(erased);
    entity->close();
}

CString LayerOf(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    CString layer;
    if (acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
        ACHAR* name = entity->layer();
        layer = name;
        acutDelString(name);
        entity->close();
    }
    return layer;
}

CString ItemOf(int number) {
    CString item;
    item.Format(L"{%d|0||||}", number);
    return item;
}

AcDbObjectId MakeBalloon(const THBalloonGraphics& g, int number, const CString& layer) {
    const AcGePoint3d& p1 = g.vertices[0];
    const AcGePoint3d& p2 = g.vertices[1];
    const AcGePoint3d& p3 = g.vertices[2];
    AcGeFixedLine chord;
    chord.InitLine(p2, p3);
    const double d = chord.DistanceTo(g.textPoint);
    DoRevParam p;
    p.dDrawingScale = 1.0;
    p.sClassName = kStandardClass;
    p.iDoRevNums = 1;
    p.iDoRevStyle = 1;
    p.iLine = 1;
    p.iOrder = 0;
    p.iArray = 0;
    p.iArrow = 1;
    p.dValueD = p2.distanceTo(p3);
    p.dDistd = d;
    p.dTextHeight = 2 * d;
    p.dValueH = 4 * d;
    p.dValuem = p.dValuen = 0.727 * d;
    p.dValues = g.headRadius;
    p.iLineColor = p.iLineHColor = g.lineColor;
    p.iTextColor = g.textColor;
    p.sTextStyle = g.textStyle;
    p.sDoRevDetail = ItemOf(number);
    p.ptBase0 = p1;
    p.ptBase1 = p2;
    GetMidPoint(p.ptBase2, p2, p3);
    GetMidPoint(p.ptBase3, p1, p2);
    auto* balloon = new CZRVDimEntity();
    balloon->SetPosition(p.ptBase0);
    balloon->SetDoRevParam(p);
    if (!layer.IsEmpty()) balloon->setLayer(static_cast<const wchar_t*>(layer));
    if (!AppendToCurrentSpace(balloon)) return AcDbObjectId::kNull;
    const AcDbObjectId id = balloon->objectId();
    balloon->close();
    return id;
}

}  // namespace

int THPartNumber(const CString& text) {
    double value = 0;
    if (!TextToDouble(text, value)) return 0;
    return static_cast<int>(value);
}

THBalloonShape ClassifyTHBalloon(const THBalloonGraphics& g) {
    THBalloonShape shape;
    const std::vector<AcGePoint3d>& v = g.vertices;
    if (!g.hasText || g.text.IsEmpty()) return shape;
    if (v.size() == 3 && g.head) {
        shape = {0, v[1], v[2]};
    } else if (v.size() == 3 && std::fabs(v[0].x - v[1].x) < kNear) {
        shape = {v[0].y > v[1].y ? 1 : 2, v[0], v[1]};
    } else if (v.size() == 3) {
        shape = {v[1].x > v[0].x ? 3 : 4, v[0], v[2]};
    } else if (v.size() == 4) {
        shape = {v[1].x > v[0].x ? 3 : 4, v[0], v[3]};
    }
    return shape;
}

int ConvertTHDoRev(AcDbObjectId proxy, THBalloonPiece& piece) {
    ads_name mark, proxyName;
    const bool fromFirst = acdbEntLast(mark) != RTNORM;
    if (acdbGetAdsName(proxyName, proxy) != Acad::eOk) return -1;
    const CString layer = LayerOf(proxy);
    acedCommandS(RTSTR, L"Explode", RTENAME, proxyName, RTNONE);
    std::vector<AcDbObjectId> added;
    const THBalloonGraphics g = ReadGraphicsAfter(mark, fromFirst, added);
    // The explode is taken back by hand: an undo would take back earlier work when
    // nothing exploded. Nothing added: nothing to take back.
    if (!added.empty()) {
        for (const AcDbObjectId& id : added) SetErased(id, true);
        SetErased(proxy, false);
    }
    const THBalloonShape shape = ClassifyTHBalloon(g);
    piece.number = THPartNumber(g.text);
    if (shape.kind < 0) {
        for (size_t i = 0; i < g.vertices.size(); ++i)
            acutPrintf(L"\nLine[%d]=(%.0f %.0f)", static_cast<int>(i), g.vertices[i].x, g.vertices[i].y);
        if (!g.vertices.empty() && g.hasText) acutPrintf(L"\nDoRev=%d", piece.number);
        return -1;
    }
    piece.kind = shape.kind;
    piece.proxy = proxy;
    piece.a = shape.a;
    piece.b = shape.b;
    if (shape.kind == 0) {
        piece.balloon = MakeBalloon(g, piece.number, layer);
        if (piece.balloon.isNull()) return -1;
        SetErased(proxy, true);
    }
    return shape.kind;
}

void AppendNumberToDoRev(AcDbObjectId balloon, int number, int arrangement) {
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, balloon, AcDb::kForWrite) != Acad::eOk) return;
    DoRevParam p;
    entity->GetDoRevParam(p);
    p.sDoRevDetail += ItemOf(number);
    p.iDoRevNums += 1;
    p.iArray = arrangement;
    entity->SetDoRevParam(p);
    entity->close();
}

void MergeTHNumberBoxes(std::vector<THBalloonPiece>& balloons, std::vector<THBalloonPiece>& boxes) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < boxes.size() && !changed; ++i) {
            const THBalloonPiece& box = boxes[i];
            const bool stacked = box.kind == 1 || box.kind == 2;
            for (THBalloonPiece& balloon : balloons) {
                const bool touches = stacked ? Near(balloon.a, box.a) || Near(balloon.b, box.a) : Near(balloon.b, box.a);
                if (!touches) continue;
                AppendNumberToDoRev(balloon.balloon, box.number, stacked ? 1 : 0);
                SetErased(box.proxy, true);
                balloon.b = box.b;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
}

std::vector<AcDbObjectId> ModelSpaceProxies(const wchar_t* className) {
    std::vector<AcDbObjectId> proxies;
    AcDbObjectId modelSpace;
    AcDbObjectIdArray ids;
    if (GetModelSpaceId(modelSpace) != Acad::eOk || GetBlockEntityIds(modelSpace, ids) != Acad::eOk) return proxies;
    for (const AcDbObjectId& id : ids) {
        AcDbProxyEntity* proxy = nullptr;
        if (acdbOpenObject(proxy, id, AcDb::kForRead) != Acad::eOk) continue;
        ACHAR* name = proxy->originalClassName();
        if (!className || (name && winEqualNoCase(name, className))) proxies.push_back(id);
        acutDelString(name);
        proxy->close();
    }
    return proxies;
}

std::vector<AcDbObjectId> CollectTHDoRev() { return ModelSpaceProxies(L"TH_XHEntity"); }
