// Attributes of new block references, key points of block geometry, pixel sizes.
#include "draftlib/block_key_points.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/attribute.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

bool isClass(const AcDbEntity* entity, const wchar_t* name) { return winEqualNoCase(entity->isA()->name(), name); }

AcGePoint3d mapped(AcGePoint3d p, const AcGeMatrix3d& m) { return p.transformBy(m); }

AcGePoint3d onCircle(const AcGePoint3d& centre, double radius, double angle) {
    return AcGePoint3d(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z);
}

}  // namespace

int AppendBlockAttributes(const ads_name reference, int keepDefaultText) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, reference) != Acad::eOk) return 0;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return 0;
    if (!isClass(entity, L"AcDbBlockReference")) {
        entity->close();
        return 0;
    }
    auto* insert = static_cast<AcDbBlockReference*>(entity);
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, insert->blockTableRecord(), AcDb::kForRead) != Acad::eOk) {
        insert->close();
        return 0;
    }
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) != Acad::eOk || !it) {
        block->close();
        insert->close();
        return 0;
    }
    AcGeMatrix3d transform = insert->blockTransform();
    AcGeScale3d scale = insert->scaleFactors();
    double rotation = insert->rotation();
    for (; !it->done(); it->step()) {
        AcDbEntity* member = nullptr;
        if (it->getEntity(member, AcDb::kForRead) != Acad::eOk) continue;
        auto* definition = AcDbAttributeDefinition::cast(member);
        if (definition && !definition->isConstant()) {
            auto* attribute = new AcDbAttribute();
            attribute->setPropertiesFrom(definition);
            attribute->setInvisible(definition->isInvisible());
            attribute->setHorizontalMode(definition->horizontalMode());
            attribute->setVerticalMode(definition->verticalMode());
            attribute->setOblique(definition->oblique());
            attribute->setTextStyle(definition->textStyle());
            attribute->setRotation(definition->rotation() + rotation);
            attribute->setPosition(mapped(definition->position(), transform));
            attribute->setAlignmentPoint(mapped(definition->alignmentPoint(), transform));
            attribute->setHeight(definition->height() * std::fabs(scale.sy));
            attribute->setWidthFactor(definition->widthFactor() * std::fabs(scale.sx) / std::fabs(scale.sy));
            attribute->setFieldLength(definition->fieldLength());
            ACHAR* tag = definition->tag();
            attribute->setTag(tag);
            acutDelString(tag);
            attribute->setTextString(keepDefaultText ? definition->textStringConst() : L" ");
            if (insert->appendAttribute(attribute) == Acad::eOk)
                attribute->close();
            else
                delete attribute;
        }
        member->close();
    }
    delete it;
    block->close();
    insert->close();
    return 1;
}

void CollectBlockKeyPoints(AcDbObjectId blockId, AcGeMatrix3d matrix, AcGePoint3dArray& points) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) != Acad::eOk || !it) {
        block->close();
        return;
    }
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (isClass(entity, L"AcDbLine")) {
            auto* line = static_cast<AcDbLine*>(entity);
            points.append(mapped(line->startPoint(), matrix));
            points.append(mapped(line->endPoint(), matrix));
        } else if (isClass(entity, L"AcDbArc")) {
            auto* arc = static_cast<AcDbArc*>(entity);
            double start = arc->startAngle(), end = arc->endAngle();
            double sweep = end > start ? end - start : 2 * std::numbers::pi - (start - end);
            points.append(mapped(onCircle(arc->center(), arc->radius(), start), matrix));
            points.append(mapped(onCircle(arc->center(), arc->radius(), end), matrix));
            points.append(mapped(onCircle(arc->center(), arc->radius(), start + sweep / 2), matrix));
        } else if (isClass(entity, L"AcDbCircle")) {
            auto* circle = static_cast<AcDbCircle*>(entity);
            AcGePoint3d c = circle->center();
            double r = circle->radius();
            points.append(mapped(AcGePoint3d(c.x + r, c.y, c.z), matrix));
            points.append(mapped(AcGePoint3d(c.x - r, c.y, c.z), matrix));
            points.append(mapped(AcGePoint3d(c.x, c.y - r, c.z), matrix));
            points.append(mapped(AcGePoint3d(c.x, c.y + r, c.z), matrix));
        } else if (isClass(entity, L"AcDbBlockReference")) {
            auto* nested = static_cast<AcDbBlockReference*>(entity);
            AcDbObjectId nestedBlock = nested->blockTableRecord();
            AcGeMatrix3d nestedTransform = nested->blockTransform();
            entity->close();
            CollectBlockKeyPoints(nestedBlock, matrix * nestedTransform, points);
            continue;
        }
        entity->close();
    }
    delete it;
    block->close();
}

int GetBlockReferenceKeyPoints(const ads_name reference, AcGePoint3dArray& points) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, reference) != Acad::eOk) return 0;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) return 0;
    if (!isClass(entity, L"AcDbBlockReference")) {
        entity->close();
        return 0;
    }
    auto* insert = static_cast<AcDbBlockReference*>(entity);
    AcDbObjectId block = insert->blockTableRecord();
    AcGeMatrix3d transform = insert->blockTransform();
    entity->close();
    CollectBlockKeyPoints(block, transform, points);
    return 1;
}

double PixelsToDrawingUnits(int pixels) {
    HWND view = acedGetAcadDwgView();
    if (!view) return 0.0001;
    double viewSize = 0;
    GetSysVarReal(L"viewsize", viewSize);
    RECT client = {};
    if (!GetClientRect(view, &client) || client.bottom == client.top) return 0.0001;
    return pixels * viewSize / (client.bottom - client.top);
}
