// VertexOwner: what an entity that owns VERTEX sub-entities and their SEQEND (the
// polyface and polygon meshes) does with them: it lists their ids for the entity walk,
// gives them the properties set on it, takes them along when it is erased, copied or
// moved, adds the pending ones to its database when it closes, and has their points'
// extents.
#pragma once

#include <vector>

#include "db/entities/entity_base.h"
#include "db/entities/owned_subentities.h"

template <class Base>
class VertexOwner : public Base {
public:
    bool hostTakesSubentities() const override { return true; }
    void hostGetSubentityIds(AcDbObjectIdArray& ids) const override { m_vertices.ids(ids); }
    void subSetPropertiesOnSubents(const AcDbEntity* from) override { m_vertices.takeOwnerProperties(from); }
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override {
        const Acad::ErrorStatus es = Base::copyFrom(other);
        if (es != Acad::eOk) return es;
        // The copy gets vertices of its own, not the source's.
        static_cast<const VertexOwner*>(other)->m_vertices.copyInto(m_vertices);
        return Acad::eOk;
    }
    AcDbObjectIterator* vertexIterator() const {
        this->assertReadEnabled();
        return m_vertices.newIterator();
    }
    // The vertices' points in order.
    virtual std::vector<AcGePoint3d> points() const = 0;

protected:
    Acad::ErrorStatus subClose() override {
        m_vertices.attachOnOwnerClose(this);
        return Base::subClose();
    }
    // The sub-entities go and come back with their owner (not while undoing, which puts
    // each object back by itself).
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override {
        m_vertices.followOwnerErase(this, erasing);
        return Base::subErase(erasing);
    }
    // Each vertex moves itself.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override {
        this->assertWriteEnabled();
        Acad::ErrorStatus result = Acad::eOk;
        forEachForWrite(m_vertices, [&](AcDbEntity* e) {
            const Acad::ErrorStatus es = e->transformBy(xform);
            if (es != Acad::eOk) result = es;
        });
        return result;
    }
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
        this->assertReadEnabled();
        const std::vector<AcGePoint3d> p = points();
        if (p.empty()) return Acad::eInvalidExtents;
        extents.set(p.front(), p.front());
        for (const AcGePoint3d& q : p) extents.addPoint(q);
        return Acad::eOk;
    }
    // Appends a vertex of this entity with the entity's properties.
    Acad::ErrorStatus appendOwned(AcDbEntity* vertex, AcDbObjectId* id) {
        if (!vertex) return Acad::eNullEntityPointer;
        this->assertWriteEnabled();
        vertex->setPropertiesFrom(this);
        return m_vertices.append(this, vertex, id);
    }

    OwnedSubentities m_vertices;
};
