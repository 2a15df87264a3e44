// Temporary outlines of entities and blocks, and hiding entities for previews.
#include "draftlib/entity_outlines.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ads/conversions.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entities/object_iterator.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/matrix4.h"
#include "draftlib/point_chains.h"
#include "draftlib/resbuf_chain.h"
#include "ed/temp_graphics.h"
#include "ge/ads_conversions.h"
#include "lispkit/matrix_kit.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

constexpr double kStep20 = std::numbers::pi / 9;
constexpr double kStep10 = std::numbers::pi / 18;

bool isClass(const AcDbEntity* entity, const wchar_t* name) { return winEqualNoCase(entity->isA()->name(), name); }

using Chain = std::vector<AcGePoint3d>;

AcGePoint3d onCircle(const AcGePoint3d& c, double r, double a) {
    return AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z);
}

// Draws the runs of points as vectors in one list through the matrix.
void drawRuns(const std::vector<Chain>& runs, int colour, const ads_matrix matrix) {
    resbuf* list = AppendShortItem(nullptr, colour);
    bool any = false;
    for (const Chain& run : runs)
        for (size_t i = 0; i + 1 < run.size(); ++i) {
            list = AppendPointPair(list, asDblArray(run[i]), asDblArray(run[i + 1]));
            any = true;
        }
    ads_matrix m;
    CopyMatrix(matrix, m);
    if (any) acedGrVecs(list, m);
    acutRelRb(list);
}

Chain circlePoints(const AcGePoint3d& c, double r) {
    Chain chain;
    for (int i = 0; i <= 18; ++i) chain.push_back(onCircle(c, r, i * kStep20));
    return chain;
}

Chain arcPoints(const AcGePoint3d& c, double r, double start, double end, double step) {
    if (end < start) end += 2 * std::numbers::pi;
    Chain chain;
    int n = static_cast<int>((end - start) / step + 1);
    for (int i = 0; i < n; ++i) chain.push_back(onCircle(c, r, start + i * step));
    chain.push_back(onCircle(c, r, end));
    return chain;
}

// The outline of a lightweight polyline: straight segments, arcs every 10 degrees.
std::vector<Chain> polylineRuns(const AcDbPolyline* pline) {
    std::vector<Chain> runs;
    unsigned n = pline->numVerts();
    unsigned count = pline->isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned i = 0; i < count; ++i) {
        AcGePoint3d a, b;
        double bulge = 0;
        pline->getPointAt(i, a);
        pline->getPointAt((i + 1) % n, b);
        pline->getBulgeAt(i, bulge);
        if (std::fabs(bulge) < 1e-9) {
            runs.push_back({a, b});
            continue;
        }
        double included = 4 * std::atan(std::fabs(bulge));
        double r = a.distanceTo(b) / (2 * std::sin(included / 2));
        double towards = acutAngle(asDblArray(a), asDblArray(b));
        double offset = (std::numbers::pi - included) / 2;
        ads_point centre;
        acutPolar(asDblArray(a), bulge > 0 ? towards + offset : towards - offset, r, centre);
        AcGePoint3d c = asPnt3d(centre);
        double sa = acutAngle(centre, asDblArray(a)), ea = acutAngle(centre, asDblArray(b));
        Chain chain = bulge > 0 ? arcPoints(c, r, sa, ea, kStep10) : arcPoints(c, r, ea, sa, kStep10);
        chain.front() = bulge > 0 ? a : b;
        chain.back() = bulge > 0 ? b : a;
        runs.push_back(chain);
    }
    return runs;
}

std::vector<Chain> polyline2dRuns(const AcDb2dPolyline* pline) {
    std::vector<std::pair<AcGePoint3d, double>> vertices;
    std::unique_ptr<AcDbObjectIterator> it(pline->vertexIterator());
    for (it->start(); !it->done(); it->step()) {
        AcDb2dVertex* vertex = nullptr;
        AcDbEntity* pending = it->entity();
        bool opened = false;
        if (pending && pending->objectId().isNull())
            vertex = AcDb2dVertex::cast(pending);
        else if (acdbOpenObject(vertex, it->objectId(), AcDb::kForRead) == Acad::eOk)
            opened = true;
        if (!vertex) continue;
        vertices.emplace_back(vertex->position(), vertex->bulge());
        if (opened) vertex->close();
    }
    std::vector<Chain> runs;
    size_t n = vertices.size();
    size_t count = pline->isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < count; ++i) {
        const auto& [a, bulge] = vertices[i];
        const AcGePoint3d& b = vertices[(i + 1) % n].first;
        if (std::fabs(bulge) < 1e-5) {
            runs.push_back({a, b});
            continue;
        }
        resbuf* points = AppendBulgeArcPoints(nullptr, bulge, asDblArray(a), asDblArray(b));
        Chain chain;
        for (resbuf* rb = points; rb; rb = rb->rbnext) chain.push_back(asPnt3d(rb->resval.rpoint));
        acutRelRb(points);
        runs.push_back(chain);
    }
    return runs;
}

int drawOutline(AcDbObjectId id, const ads_matrix matrix, int colour) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    int drawColour = entity->colorIndex() != 0 ? entity->colorIndex() : (colour < 0 ? 7 : colour);
    std::vector<Chain> runs;
    int result = 1;
    if (isClass(entity, L"AcDbLine")) {
        auto* line = static_cast<AcDbLine*>(entity);
        ads_point a, b;
        TransformPoint(matrix, asDblArray(line->startPoint()), a);
        TransformPoint(matrix, asDblArray(line->endPoint()), b);
        acedGrDraw(a, b, drawColour, 0);
    } else if (isClass(entity, L"AcDbCircle")) {
        auto* circle = static_cast<AcDbCircle*>(entity);
        runs.push_back(circlePoints(circle->center(), circle->radius()));
    } else if (isClass(entity, L"AcDbEllipse")) {
        auto* ellipse = static_cast<AcDbEllipse*>(entity);
        if (std::fabs(ellipse->startAngle()) < 1e-6 && std::fabs(ellipse->endAngle() - 2 * std::numbers::pi) < 1e-6)
            runs.push_back(circlePoints(ellipse->center(), ellipse->minorRadius()));
    } else if (isClass(entity, L"AcDbArc")) {
        auto* arc = static_cast<AcDbArc*>(entity);
        runs.push_back(arcPoints(arc->center(), arc->radius(), arc->startAngle(), arc->endAngle(), kStep20));
    } else if (isClass(entity, L"AcDbBlockReference")) {
        auto* reference = static_cast<AcDbBlockReference*>(entity);
        ads_matrix inner, block;
        copyToAdsMatrix(reference->blockTransform(), block);
        MultiplyMatrix(matrix, block, inner);
        AcDbObjectId blockId = reference->blockTableRecord();
        entity->close();
        AcDbBlockTableRecord* record = nullptr;
        if (acdbOpenObject(record, blockId, AcDb::kForRead) != Acad::eOk) return 0;
        std::vector<AcDbObjectId> members = record->hostEntityIds();
        record->close();
        for (const AcDbObjectId& member : members)
            if (!drawOutline(member, inner, drawColour)) result = 0;
        return result;
    } else if (isClass(entity, L"AcDbSolid")) {
        auto* solid = static_cast<AcDbSolid*>(entity);
        Chain chain;
        for (Adesk::UInt16 i = 0; i < 5; ++i) {
            AcGePoint3d p;
            solid->getPointAt(i % 4, p);
            chain.push_back(p);
        }
        runs.push_back(chain);
    } else if (isClass(entity, L"AcDbPolyline")) {
        runs = polylineRuns(static_cast<AcDbPolyline*>(entity));
    } else if (isClass(entity, L"AcDb2dPolyline")) {
        runs = polyline2dRuns(static_cast<AcDb2dPolyline*>(entity));
    }
    entity->close();
    if (!runs.empty()) drawRuns(runs, drawColour, matrix);
    return result;
}

int32_t lengthOf(const ads_name selection) {
    int32_t n = 0;
    return acedSSLength(selection, &n) == RTNORM ? n : 0;
}

void setVisible(const ads_name name, bool visible) {
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, name) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible, Adesk::kTrue);
    entity->close();
}

void clearTemporaryGraphics() { acedRedraw(nullptr, 0); }

}  // namespace

int DrawEntityOutline(AcDbObjectId id, const ads_matrix matrix, int colour) { return drawOutline(id, matrix, colour); }

void DrawSelectionOutlines(const ads_name selection, const ads_matrix matrix) {
    int32_t n = lengthOf(selection);
    if (n == 0) return;
    clearTemporaryGraphics();
    for (int32_t i = 0; i < n; ++i) {
        ads_name member;
        AcDbObjectId id;
        if (acedSSName(selection, i, member) == RTNORM && acdbGetObjectId(id, member) == Acad::eOk)
            DrawEntityOutline(id, matrix, -1);
    }
}

void DrawBlockPreview(const ads_name reference, const ads_matrix matrix, int keep, int toOrigin) {
    AcDbObjectId id;
    AcDbBlockReference* insert = nullptr;
    if (acdbGetObjectId(id, reference) != Acad::eOk || acdbOpenObject(insert, id, AcDb::kForRead) != Acad::eOk)
        return;
    AcGePoint3d at = insert->position();
    int colour = insert->colorIndex();
    AcGeMatrix3d block = insert->blockTransform();
    AcDbObjectId blockId = insert->blockTableRecord();
    insert->close();
    if (toOrigin && (std::fabs(at.x) >= 1e-5 || std::fabs(at.y) >= 1e-5))
        block = AcGeMatrix3d::translation(AcGeVector3d(-at.x, -at.y, 0)) * block;
    ads_matrix blockMatrix, drawing;
    copyToAdsMatrix(block, blockMatrix);
    MultiplyMatrix(matrix, blockMatrix, drawing);
    if (!keep) clearTemporaryGraphics();
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, blockId, AcDb::kForRead) != Acad::eOk) return;
    std::vector<AcDbObjectId> members = record->hostEntityIds();
    record->close();
    for (const AcDbObjectId& member : members) DrawEntityOutline(member, drawing, colour);
}

void HideBlockReference(const ads_name reference) {
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, reference) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    if (isClass(entity, L"AcDbBlockReference")) entity->setVisibility(AcDb::kInvisible, Adesk::kTrue);
    entity->close();
}

void ShowBlockReference(const ads_name reference) {
    clearTemporaryGraphics();
    setVisible(reference, true);
}

void HideSelection(const ads_name selection) {
    for (int32_t i = 0, n = lengthOf(selection); i < n; ++i) {
        ads_name member;
        if (acedSSName(selection, i, member) == RTNORM) setVisible(member, false);
    }
}

void ShowSelection(const ads_name selection) {
    clearTemporaryGraphics();
    for (int32_t i = 0, n = lengthOf(selection); i < n; ++i) {
        ads_name member;
        if (acedSSName(selection, i, member) == RTNORM) setVisible(member, true);
    }
}
