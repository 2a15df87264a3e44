// The kinds of entity whose draw keeps nothing, and those whose extents hold their
// drawing (see entity_draw_kinds.h).
#include "gi/entity_draw_kinds.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "db/db_entity.h"
#include "db/db_extents.h"
#include "db/db_stub.h"
#include "db/dims/dimension.h"
#include "db/dims/dimension_kinds.h"
#include "db/dims/fcf.h"
#include "db/dims/leader.h"
#include "db/entities/arc.h"
#include "db/entities/attribute.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"
#include "db/entities/face.h"
#include "db/entities/hatch.h"
#include "db/entities/infinite_lines.h"
#include "db/entities/line.h"
#include "db/entities/minsert_block.h"
#include "db/entities/mtext.h"
#include "db/entities/point.h"
#include "db/entities/polyface_mesh.h"
#include "db/entities/polygon_mesh.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/entities/polyline_3d.h"
#include "db/entities/proxy_entity.h"
#include "db/entities/region.h"
#include "db/entities/solid.h"
#include "db/entities/solid3d.h"
#include "db/entities/spline.h"
#include "db/entities/text.h"
#include "db/tables/block_table_record.h"
#include "gi/plan_boxes.h"

namespace gi {
namespace {

using Kinds = std::unordered_set<const AcRxClass*>;

// Kinds whose draw reads only the entity's own data (and sub-entities it owns) and
// writes nothing. The multileader is left out: its pieces may be block references.
const Kinds& drawingFromWhatTheyHold() {
    static const Kinds kinds = {
        AcDbLine::desc(),     AcDbCircle::desc(),         AcDbArc::desc(),
        AcDbEllipse::desc(),  AcDbPoint::desc(),          AcDbSolid::desc(),
        AcDbFace::desc(),     AcDbText::desc(),           AcDbAttribute::desc(),
        AcDbMText::desc(),    AcDbAttributeDefinition::desc(), AcDbPolyline::desc(),
        AcDb2dPolyline::desc(), AcDb3dPolyline::desc(),   AcDbPolyFaceMesh::desc(),
        AcDbPolygonMesh::desc(), AcDbSpline::desc(),      AcDbHatch::desc(),
        AcDbXline::desc(),    AcDbRay::desc(),            AcDb3dSolid::desc(),
        AcDbRegion::desc(),   AcDbProxyEntity::desc(),    AcDbFcf::desc(),
        AcDbLeader::desc(),
    };
    return kinds;
}

// Kinds that draw the entities of a block besides their own data.
const Kinds& drawingTheirBlocks() {
    static const Kinds kinds = {
        AcDbBlockReference::desc(),         AcDbMInsertBlock::desc(),          AcDbDimension::desc(),
        AcDbRotatedDimension::desc(),       AcDbAlignedDimension::desc(),      AcDbRadialDimension::desc(),
        AcDbDiametricDimension::desc(),     AcDb3PointAngularDimension::desc(), AcDb2LineAngularDimension::desc(),
    };
    return kinds;
}

// Kinds whose extents are worked out from their data and hold every primitive they draw
// (entity_draw_kinds_test.cpp holds each to it). Multiline text is left out: its
// extents fall short of the lines it draws.
const Kinds& extentsHoldingTheirDrawing() {
    static const Kinds kinds = {
        AcDbLine::desc(),    AcDbCircle::desc(),   AcDbArc::desc(),      AcDbEllipse::desc(),
        AcDbPoint::desc(),   AcDbSolid::desc(),    AcDbFace::desc(),     AcDbText::desc(),
        AcDbPolyline::desc(), AcDb2dPolyline::desc(), AcDb3dPolyline::desc(), AcDbSpline::desc(),
        AcDbAttribute::desc(), AcDbHatch::desc(),
    };
    return kinds;
}

// The modules' classes whose extents stand for their drawing, with their routines.
struct ModuleExtents {
    const AcRxClass* kind;
    ExtentsWithoutDrawing extents;
};

std::vector<ModuleExtents>& moduleExtents() {
    // Never destroyed: modules take their classes back when they unload, which may be from
    // an exit handler that runs after the statics made since.
    static auto* kinds = new std::vector<ModuleExtents>;
    return *kinds;
}

// Counts the changes of moduleExtents(), so that an answer kept for a kind is asked again.
unsigned moduleExtentsChanges = 0;

// The routine of the module class the object is of, or null.
ExtentsWithoutDrawing moduleExtentsOf(const AcDbObject* object) {
    for (const ModuleExtents& m : moduleExtents())
        if (object->isKindOf(m.kind)) return m.extents;
    return nullptr;
}

AcDbObjectId blockDrawnBy(const AcDbObject* object) {
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(object)) return reference->blockTableRecord();
    if (const AcDbDimension* dimension = AcDbDimension::cast(object)) return dimension->dimBlockId();
    return AcDbObjectId::kNull;
}

}  // namespace

// The answer for the last kind that draws no block is kept: the lists walked are mostly
// long runs of one kind.
bool DrawKeepsNothing::operator()(const AcDbObject* object) {
    if (object == nullptr) return false;
    const AcRxClass* kind = object->isA();
    if (kind != m_lastKind) {
        if (drawingTheirBlocks().count(kind) != 0) {
            const AcDbObjectId block = blockDrawnBy(object);
            return block.isNull() || blockKeepsNothing(block);
        }
        m_lastKind = kind;
        m_lastKeepsNothing = drawingFromWhatTheyHold().count(kind) != 0;
    }
    return m_lastKeepsNothing;
}

bool drawsFromItsOwnDataAlone(const AcDbObject* object) {
    // A class derived from the hatch (a module's) may draw from anything.
    return object != nullptr && object->isA() == AcDbHatch::desc();
}

// A block that draws itself again (through a reference of its own) is taken as keeping
// nothing while it is being looked at: what else it holds decides.
bool DrawKeepsNothing::blockKeepsNothing(AcDbObjectId blockId) {
    if (const auto known = m_blocks.find(blockId); known != m_blocks.end()) return known->second;
    m_blocks.emplace(blockId, true);
    bool keepsNothing = false;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) == Acad::eOk) {
        keepsNothing = true;
        for (const AcDbObjectId& id : block->hostEntityIds()) {
            const AcDbObject* entity = AcDbStub::isLive(id.stub()) ? id.stub()->object() : nullptr;
            if (entity == nullptr || !(*this)(entity)) {
                keepsNothing = false;
                break;
            }
        }
        block->close();
    }
    m_blocks[blockId] = keepsNothing;
    return keepsNothing;
}

bool planBoxWithoutDrawing(const AcDbObject* object, PlanBox& box) {
    if (object == nullptr) return false;
    // The answer for the last kind asked about is kept: picks walk long runs of one kind.
    thread_local const AcRxClass* lastKind = nullptr;
    thread_local bool lastHolds = false;
    thread_local ExtentsWithoutDrawing lastModuleExtents = nullptr;
    thread_local unsigned lastModuleChanges = 0;
    if (object->isA() != lastKind || moduleExtentsChanges != lastModuleChanges) {
        lastKind = object->isA();
        lastHolds = extentsHoldingTheirDrawing().count(lastKind) != 0;
        lastModuleExtents = lastHolds || !AcDbEntity::cast(object) ? nullptr : moduleExtentsOf(object);
        lastModuleChanges = moduleExtentsChanges;
    }
    AcDbExtents extents;
    if (lastModuleExtents) {
        if (!lastModuleExtents(static_cast<const AcDbEntity*>(object), extents)) return false;
    } else if (!lastHolds || static_cast<const AcDbEntity*>(object)->getGeomExtents(extents) != Acad::eOk) {
        return false;
    }
    const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
    if (low.x > high.x || low.y > high.y) return false;
    box = PlanBox{low.x, low.y, high.x, high.y, false, false};
    return true;
}

void extentsWithoutDrawing(const AcRxClass* entityClass, ExtentsWithoutDrawing extents) {
    std::vector<ModuleExtents>& kinds = moduleExtents();
    kinds.erase(std::remove_if(kinds.begin(), kinds.end(), [entityClass](const ModuleExtents& m) { return m.kind == entityClass; }),
                kinds.end());
    if (extents) kinds.push_back({entityClass, extents});
    ++moduleExtentsChanges;
}

}  // namespace gi
