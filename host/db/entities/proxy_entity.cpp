// AcDbProxyEntity: original names, recorded graphics, drawing, extents, explode and
// filing (the graphics go into the DWG stream by class name and fields).
#include "db/entities/proxy_entity.h"

#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"

#include <algorithm>
#include <cstring>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/files/dxf_text_split.h"
#include "db/files/proxy_graphics.h"
#include "rx/rx_class.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, ACAD_PROXY_ENTITY, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbProxyEntity)

AcDbProxyEntity::~AcDbProxyEntity() = default;

ACHAR* AcDbProxyEntity::originalClassName() const { assertReadEnabled(); return acdbNewText(m_className.c_str()); }
ACHAR* AcDbProxyEntity::originalDxfName() const { assertReadEnabled(); return acdbNewText(m_dxfName.c_str()); }
ACHAR* AcDbProxyEntity::applicationDescription() const { assertReadEnabled(); return acdbNewText(m_application.c_str()); }

AcDbProxyEntity::GraphicsMetafileType AcDbProxyEntity::graphicsMetafileType() const {
    assertReadEnabled();
    return m_graphics.empty() ? kNoMetafile : kFullGraphics;
}

void AcDbProxyEntity::hostSetOriginal(const std::wstring& className, const std::wstring& dxfName,
                                      const std::wstring& application, int proxyFlags) {
    m_className = className;
    m_dxfName = dxfName;
    m_application = application;
    m_proxyFlags = proxyFlags;
}

void AcDbProxyEntity::hostSetGraphics(const AcDbVoidPtrArray& entities) {
    m_graphics.clear();
    for (int i = 0; i < entities.length(); ++i)
        if (auto* e = static_cast<AcDbEntity*>(entities[i])) m_graphics.emplace_back(e);
}

Adesk::Boolean AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* mode) {
    for (const auto& e : m_graphics) mode->geometry().draw(e.get());
    return Adesk::kTrue;
}

void AcDbProxyEntity::subList() const {
    AcDbEntity::subList();
    entitylist::text(L"Proxy class: ", m_className);
    entitylist::text(L"Application: ", m_application);
}

Acad::ErrorStatus AcDbProxyEntity::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    AcDbExtents box;
    for (const auto& e : m_graphics) {
        AcDbExtents part;
        if (e->getGeomExtents(part) == Acad::eOk) box.addExt(part);
    }
    if (!box.isValid()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyEntity::subTransformBy(const AcGeMatrix3d& xform) {
    // A proxy may be moved only as its original class allows (flag 32: transform).
    if (!(m_proxyFlags & 32)) return Acad::eNotApplicable;
    assertWriteEnabled();
    for (const auto& e : m_graphics) e->transformBy(xform);
    return Acad::eOk;
}

namespace {

// A polyline of the graphics explodes as the graphics metafile holds it: an old-style 2D
// polyline (POLYLINE, VERTEX..., SEQEND in entity lists) with the same vertices, bulges
// and elevation.
AcDbEntity* ExplodedPolyline(const AcDbPolyline& polyline) {
    AcGePoint3dArray vertices;
    AcGeDoubleArray bulges;
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d p;
        double bulge = 0;
        polyline.getPointAt(i, p);
        polyline.getBulgeAt(i, bulge);
        vertices.append(AcGePoint3d(p.x, p.y, 0));
        bulges.append(bulge);
    }
    auto* exploded = new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices, polyline.elevation(), polyline.isClosed(), 0.0,
                                        0.0, &bulges);
    exploded->setPropertiesFrom(&polyline);
    return exploded;
}

}  // namespace

Acad::ErrorStatus AcDbProxyEntity::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    if (m_graphics.empty()) return Acad::eNotApplicable;
    for (const auto& e : m_graphics) {
        if (const auto* polyline = AcDbPolyline::cast(e.get())) {
            entitySet.append(ExplodedPolyline(*polyline));
            continue;
        }
        auto* copy = AcDbEntity::cast(e->clone());
        if (!copy) continue;
        copy->setPropertiesFrom(e.get());
        entitySet.append(copy);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyEntity::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                   AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
    assertReadEnabled();
    return entitysupport::intersectPieces(entitysupport::piecesOf(this), true, entity, intType, points);
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbProxyEntity");
    filer->writeInt32(static_cast<AcDb::DxfCode>(90), 498);
    // The class id is the place of the class in the file's CLASSES section, which the
    // file writer sets; proxy graphics follow it there.
    filer->writeInt32(static_cast<AcDb::DxfCode>(91), 500);
    const std::string data = hostEntityData();
    if (!data.empty()) {
        filer->writeInt64(static_cast<AcDb::DxfCode>(161), static_cast<Adesk::Int64>(data.size()) * 8);
        for (size_t at = 0; at < data.size(); at += 127) {
            ads_binary chunk;
            chunk.clen = static_cast<short>(std::min<size_t>(127, data.size() - at));
            chunk.buf = const_cast<char*>(data.data() + at);
            filer->writeBChunk(AcDb::kDxfBinaryChunk, chunk);
        }
    }
    filer->writeInt32(static_cast<AcDb::DxfCode>(94), 0);
    filer->writeInt32(static_cast<AcDb::DxfCode>(95), 0);
    filer->writeInt16(static_cast<AcDb::DxfCode>(70), 0);
    return filer->filerStatus();
}

namespace {
const char kTapeMark[] = "GBDRAFT-TAPE 1";
}

std::string AcDbProxyEntity::hostEntityData() const {
    if (m_originalValueCount == 0) return {};
    std::string data(kTapeMark, sizeof kTapeMark);
    const uint64_t count = m_originalValueCount;
    data.append(reinterpret_cast<const char*>(&count), sizeof count);
    return data + m_originalValues;
}

bool hostTapeOfEntityData(const std::string& data, std::string& values, size_t& count) {
    if (data.size() < sizeof kTapeMark + 8 || data.compare(0, sizeof kTapeMark, std::string(kTapeMark, sizeof kTapeMark)) != 0)
        return false;
    uint64_t n = 0;
    memcpy(&n, data.data() + sizeof kTapeMark, sizeof n);
    values = data.substr(sizeof kTapeMark + 8);
    count = static_cast<size_t>(n);
    return true;
}

bool hostProxyValuesReadBack(AcDbDatabase* db, const std::wstring& className, const std::string& values,
                             size_t count, bool idsByHandle) {
    DwgTapeFiler tape(AcDb::kFileFiler, db);
    size_t pos = 0;
    if (!tape.deserialize(values, pos, count)) return false;
    // Their ids are handles, as a drawing file written with them resolves them: a handle
    // with no object behind it (a reference the file made to nothing) is no id there, as
    // the drawing file holds no object under it.
    if (idsByHandle) tape.setIdTranslator([db](const TapeValue& v) {
        AcDbStub* stub = db && v.integer ? db->hostStubAt(static_cast<uint64_t>(v.integer)) : nullptr;
        return stub && stub->object() ? AcDbObjectId(stub) : AcDbObjectId();
    });
    tape.rewind();
    AcDbProxyEntity probe;
    return probe.hostReadOriginal(className, tape) == Acad::eOk;
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // The binary data of a proxy read from a file is not interpreted.
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {}
    return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(m_className.c_str());
    filer->writeString(m_dxfName.c_str());
    filer->writeString(m_application.c_str());
    filer->writeInt32(m_proxyFlags);
    filer->writeInt32(static_cast<Adesk::Int32>(m_graphics.size()));
    for (const auto& e : m_graphics) {
        filer->writeString(e->isA() ? e->isA()->name() : L"");
        e->dwgOutFields(filer);
    }
    filer->writeUInt64(m_originalValueCount);
    dxftable::writeDwgBytes(filer, m_originalValues);
    return dxftable::writeDwgBytes(filer, m_originalDxf);
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    m_className = dxftable::readDwgString(filer);
    m_dxfName = dxftable::readDwgString(filer);
    m_application = dxftable::readDwgString(filer);
    Adesk::Int32 flags = 0;
    filer->readInt32(&flags);
    m_proxyFlags = flags;
    es = readGraphics(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt64 count = 0;
    filer->readUInt64(&count);
    std::string values, dxf;
    if ((es = dxftable::readDwgBytes(filer, values)) != Acad::eOk) return es;
    if ((es = dxftable::readDwgBytes(filer, dxf)) != Acad::eOk) return es;
    if (!dxftext::keptGroupsReadBack(dxf)) return Acad::eFilerError;  // not a record the DXF reader takes
    m_originalValues = std::move(values);
    m_originalValueCount = static_cast<size_t>(count);
    m_originalDxf = std::move(dxf);
    return Acad::eOk;
}

// The graphics: a count, then per entity its class name and its fields.
Acad::ErrorStatus AcDbProxyEntity::readGraphics(AcDbDwgFiler* filer) {
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    if (filer->filerStatus() != Acad::eOk || !hostCountFits(filer, count, 1)) return Acad::eFilerError;
    m_graphics.clear();
    for (Adesk::Int32 i = 0; i < count; ++i) {
        const std::wstring name = dxftable::readDwgString(filer);
        AcRxClass* cls = acrxFindClass(name.c_str());
        // A class that makes no entity (a table, a dictionary) marks the graphics damaged;
        // what it made goes again.
        std::unique_ptr<AcRxObject> made(cls ? cls->create() : nullptr);
        auto* e = AcDbEntity::cast(made.get());
        if (!e) return Acad::eFilerError;
        made.release();
        std::unique_ptr<AcDbEntity> owned(e);
        Acad::ErrorStatus es = e->dwgInFields(filer);
        if (es != Acad::eOk) return es;
        m_graphics.push_back(std::move(owned));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbProxyEntity::hostReadOriginal(const std::wstring& className, DwgTapeFiler& tape) {
    std::optional<ProxyTrailer> trailer = hostFindProxyTrailer(tape);
    if (!trailer) return Acad::eFilerError;
    assertWriteEnabled();
    tape.rewind();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(&tape);
    if (es != Acad::eOk) return es;
    tape.setPosition(trailer->graphicsAt);
    es = readGraphics(&tape);
    if (es != Acad::eOk) return es;
    m_className = className;
    m_dxfName = trailer->dxfName;
    m_application = trailer->appName;
    m_proxyFlags = trailer->proxyFlags;
    // A reference to no object is kept as none: as a handle it would name whatever object
    // takes that handle later (one a reader makes for what the file lacks), of any kind.
    tape.clearIdsNamingNothing();
    m_originalValues.clear();
    tape.serialize(m_originalValues);
    m_originalValueCount = tape.values().size();
    return Acad::eOk;
}
