// Fixture texts into drawings and drawings back into fixture texts (see fixture_drawing.h).
#include "fixture_drawing.h"

#include <memory>

#include "ads/resbuf.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/dictionary.h"
#include "db/entities/entities.h"
#include "db/entities/proxy_entity.h"
#include "db/files/proxy_graphics.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/symbol_tables.h"
#include "gi/recording_world_draw.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"

namespace {

void writeValue(AcDbDwgFiler* filer, const TapeValue& value) {
    switch (value.type) {
    case TapeValueType::Int16: filer->writeInt16(static_cast<Adesk::Int16>(value.integer)); break;
    case TapeValueType::Int32: filer->writeInt32(static_cast<Adesk::Int32>(value.integer)); break;
    case TapeValueType::Double: filer->writeDouble(value.reals[0]); break;
    case TapeValueType::String: filer->writeString(value.text.c_str()); break;
    case TapeValueType::Point3d:
        filer->writePoint3d(AcGePoint3d(value.reals[0], value.reals[1], value.reals[2]));
        break;
    case TapeValueType::Vector3d:
        filer->writeVector3d(AcGeVector3d(value.reals[0], value.reals[1], value.reals[2]));
        break;
    default: break;
    }
}

// An entity that stands for an object of a fixture's class: it answers as that class,
// files the common entity fields followed by the fixture's values, and draws the
// fixture's graphics (which the drawing file keeps as its proxy graphics).
class FixtureTapeEntity : public AcDbEntity {
public:
    FixtureTapeEntity(AcRxClass* cls, std::vector<TapeValue> values, std::vector<FixtureGraphic> graphics)
        : m_class(cls), m_values(std::move(values)), m_graphics(std::move(graphics)) {}
    AcRxClass* isA() const override { return m_class; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
        if (es != Acad::eOk) return es;
        for (const TapeValue& value : m_values) writeValue(filer, value);
        return filer->filerStatus();
    }
    // Reads back values of the same types (undo and copies of the host).
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
        if (es != Acad::eOk) return es;
        auto* tape = dynamic_cast<DwgTapeFiler*>(filer);
        if (!tape) return Acad::eOk;
        for (TapeValue& value : m_values) {
            if (tape->atEnd() || tape->values()[tape->position()].type != value.type)
                return Acad::eDwgObjectImproperlyRead;
            value = tape->values()[tape->position()];
            tape->setPosition(tape->position() + 1);
        }
        return Acad::eOk;
    }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
        const AcGeVector3d normal = AcGeVector3d::kZAxis;
        for (const FixtureGraphic& g : m_graphics) {
            mode->subEntityTraits().setColor(static_cast<Adesk::UInt16>(g.colour));
            const std::vector<double>& n = g.numbers;
            switch (g.kind) {
            case FixtureGraphic::Kind::Polyline: {
                std::vector<AcGePoint3d> points;
                for (size_t i = 0; i + 1 < n.size(); i += 2) points.emplace_back(n[i], n[i + 1], 0.0);
                mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
                break;
            }
            case FixtureGraphic::Kind::Circle:
                mode->geometry().circle(AcGePoint3d(n[0], n[1], 0.0), n[2], normal);
                break;
            case FixtureGraphic::Kind::Text:
                mode->geometry().text(AcGePoint3d(n[0], n[1], 0.0), normal, AcGeVector3d::kXAxis, n[2], 1.0, 0.0,
                                      g.text.c_str());
                break;
            }
        }
        return Adesk::kTrue;
    }

private:
    AcRxClass* m_class;
    std::vector<TapeValue> m_values;
    std::vector<FixtureGraphic> m_graphics;
};

// The class of that name: the registered one, or one registered here as an entity class
// of a module (so that a saved drawing carries proxy graphics for it, as a module's would).
AcRxClass* fixtureClass(const FixtureEntity& entity) {
    if (AcRxClass* cls = acrxFindClass(entity.className.c_str())) return cls;
    const std::wstring dxf = entity.dxfName.empty() ? entity.className : entity.dxfName;
    AcRxClass* cls = newAcRxClass(entity.className.c_str(), L"AcDbEntity", 31, 8, 3071, nullptr, dxf.c_str(),
                                  L"fixture", nullptr);
    acrxBuildClassHierarchy();
    return cls;
}

// The id of the layer of that name, made when the drawing has none.
AcDbObjectId layerId(AcDbDatabase* db, const std::wstring& name) {
    AcDbLayerTable* layers = nullptr;
    if (db->getLayerTable(layers, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    if (layers->getAt(name.c_str(), id) != Acad::eOk) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name.c_str());
        if (layers->add(id, layer) == Acad::eOk) layer->close();
        else delete layer;
    }
    layers->close();
    return id;
}

resbuf* itemChain(const std::vector<FixtureItem>& items) {
    resbuf* head = nullptr;
    resbuf** next = &head;
    for (const FixtureItem& item : items) {
        resbuf* rb = acutNewRb(item.code);
        const TapeValue& v = item.value;
        switch (v.type) {
        case TapeValueType::Double: rb->resval.rreal = v.reals[0]; break;
        case TapeValueType::Int16: rb->resval.rint = static_cast<short>(v.integer); break;
        case TapeValueType::Int32: rb->resval.rlong = static_cast<int32_t>(v.integer); break;
        case TapeValueType::String: rb->resval.rstring = acutNewString(v.text.c_str()); break;
        default:
            for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = v.reals[i];
            break;
        }
        *next = rb;
        next = &rb->rbnext;
    }
    return head;
}

bool addDictionary(AcDbDatabase* db, const FixtureDictionary& fixture, std::string& problem) {
    AcDbDictionary* nod = nullptr;
    if (db->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) {
        problem = "the named-objects dictionary cannot be opened";
        return false;
    }
    AcDbDictionary* dictionary = nullptr;
    if (nod->getAt(fixture.name.c_str(), dictionary, AcDb::kForWrite) != Acad::eOk) {
        dictionary = new AcDbDictionary();
        AcDbObjectId id;
        nod->setAt(fixture.name.c_str(), dictionary, id);
    }
    nod->close();
    for (const FixtureXrecord& x : fixture.xrecords) {
        auto* xrecord = new AcDbXrecord();
        resbuf* chain = itemChain(x.items);
        xrecord->setFromRbChain(chain);
        acutRelRb(chain);
        AcDbObjectId id;
        dictionary->setAt(x.name.c_str(), xrecord, id);
        xrecord->close();
    }
    dictionary->close();
    return true;
}

// The values of a tape after the common entity fields and before a proxy trailer.
std::vector<TapeValue> ownValues(DwgTapeFiler& tape) {
    struct CommonFields : AcDbEntity {};
    CommonFields common;
    tape.setFilerType(AcDb::kCopyFiler);
    tape.setIdTranslator([](const TapeValue&) { return AcDbObjectId(); });
    tape.rewind();
    if (common.AcDbEntity::dwgInFields(&tape) != Acad::eOk) return {};
    size_t end = tape.values().size();
    if (auto trailer = hostFindProxyTrailer(tape)) end = trailer->graphicsAt;
    if (tape.position() > end) return {};
    return {tape.values().begin() + static_cast<std::ptrdiff_t>(tape.position()),
            tape.values().begin() + static_cast<std::ptrdiff_t>(end)};
}

// A fixture graphic of one plain entity: a polyline (its points at its whole parameters),
// circle or text; false for other entities.
bool graphicOf(const AcDbEntity* entity, FixtureGraphic& g) {
    g = FixtureGraphic();
    g.colour = entity->colorIndex();
    if (const auto* circle = AcDbCircle::cast(entity)) {
        g.kind = FixtureGraphic::Kind::Circle;
        g.numbers = {circle->center().x, circle->center().y, circle->radius()};
        return true;
    }
    if (const auto* text = AcDbText::cast(entity)) {
        g.kind = FixtureGraphic::Kind::Text;
        g.numbers = {text->position().x, text->position().y, text->height()};
        g.text = text->textStringConst();
        return true;
    }
    const auto* curve = AcDbCurve::cast(entity);
    double end = 0;
    if (!curve || (!AcDb2dPolyline::cast(entity) && !AcDbPolyline::cast(entity)) || curve->getEndParam(end) != Acad::eOk)
        return false;
    g.kind = FixtureGraphic::Kind::Polyline;
    for (int i = 0; i <= static_cast<int>(end + 0.5); ++i) {
        AcGePoint3d point;
        if (curve->getPointAtParam(i, point) != Acad::eOk) return false;
        g.numbers.insert(g.numbers.end(), {point.x, point.y});
    }
    return true;
}

// What an entity draws as fixture graphics: the polylines, circles and texts its explode
// gives (a proxy's graphics), or that it draws (a fixture's own entity before the save).
std::vector<FixtureGraphic> dumpGraphics(const AcDbEntity* entity) {
    std::vector<FixtureGraphic> graphics;
    AcDbVoidPtrArray pieces;
    if (AcDbProxyEntity::cast(entity) && entity->explode(pieces) == Acad::eOk) {
        for (int i = 0; i < pieces.length(); ++i) {
            auto* piece = static_cast<AcDbEntity*>(pieces[i]);
            FixtureGraphic g;
            if (graphicOf(piece, g)) graphics.push_back(std::move(g));
            delete piece;
        }
        return graphics;
    }
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(const_cast<AcDbEntity*>(entity));
    for (const gi::RecordedPrimitive& p : draw.takePrimitives()) {
        FixtureGraphic g;
        g.colour = p.traits.color;
        if (p.kind == gi::PrimitiveKind::Polyline) {
            g.kind = FixtureGraphic::Kind::Polyline;
            for (const AcGePoint3d& point : p.points) g.numbers.insert(g.numbers.end(), {point.x, point.y});
        } else if (p.isCircle()) {
            g.kind = FixtureGraphic::Kind::Circle;
            g.numbers = {p.origin.x, p.origin.y, p.xAxis.length()};
        } else if (p.kind == gi::PrimitiveKind::Text) {
            g.kind = FixtureGraphic::Kind::Text;
            g.numbers = {p.origin.x, p.origin.y, p.height};
            g.text = p.text;
        } else {
            continue;
        }
        graphics.push_back(std::move(g));
    }
    return graphics;
}

FixtureEntity dumpEntity(const AcDbEntity* entity) {
    FixtureEntity out;
    DwgTapeFiler tape;
    auto* proxy = AcDbProxyEntity::cast(entity);
    if (proxy && proxy->hostHasOriginalValues()) {
        ACHAR* name = proxy->originalClassName();
        out.className = name ? name : L"";
        acutDelString(name);
        size_t pos = 0;
        tape.deserialize(proxy->hostOriginalValues(), pos, proxy->hostOriginalValueCount());
        out.graphics = dumpGraphics(proxy);
    } else {
        out.className = entity->isA()->name();
        entity->dwgOutFields(&tape);
        // A module's entity (or a fixture's) draws what its proxy would show.
        if (hostIsCustomClass(entity->isA())) out.graphics = dumpGraphics(entity);
    }
    ACHAR* layer = entity->layer();
    out.layer = layer ? layer : L"0";
    acutDelString(layer);
    out.colour = entity->colorIndex();
    out.values = ownValues(tape);
    return out;
}

FixtureDictionary dumpDictionary(const std::wstring& name, const AcDbDictionary* dictionary) {
    FixtureDictionary out{name, {}};
    for (const auto& [entryName, id] : dictionary->hostEntries()) {
        AcDbXrecord* xrecord = nullptr;
        if (acdbOpenObject(xrecord, id, AcDb::kForRead) != Acad::eOk) continue;
        FixtureXrecord x{entryName, {}};
        resbuf* chain = xrecord->rbChain();
        xrecord->close();
        for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
            FixtureItem item;
            item.code = rb->restype;
            TapeValue& v = item.value;
            switch (acutValueKind(rb->restype)) {
            case ResbufValueKind::Real: v.type = TapeValueType::Double; v.reals[0] = rb->resval.rreal; break;
            case ResbufValueKind::Short: v.type = TapeValueType::Int16; v.integer = rb->resval.rint; break;
            case ResbufValueKind::Long: v.type = TapeValueType::Int32; v.integer = rb->resval.rlong; break;
            case ResbufValueKind::String:
                v.type = TapeValueType::String;
                v.text = rb->resval.rstring ? rb->resval.rstring : L"";
                break;
            case ResbufValueKind::Point:
                v.type = TapeValueType::Point3d;
                for (int i = 0; i < 3; ++i) v.reals[i] = rb->resval.rpoint[i];
                break;
            default: continue;
            }
            x.items.push_back(std::move(item));
        }
        acutRelRb(chain);
        out.xrecords.push_back(std::move(x));
    }
    return out;
}

}  // namespace

void writeFixtureTape(const FixtureEntity& entity, DwgTapeFiler& tape) {
    hostWriteDefaultEntityFields(&tape);
    for (const TapeValue& value : entity.values) writeValue(&tape, value);
}

bool addFixtureToDatabase(const FixtureDrawing& fixture, AcDbDatabase* db, std::string& problem) {
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        problem = "model space cannot be opened";
        return false;
    }
    for (const FixtureEntity& fixtureEntity : fixture.entities) {
        AcRxClass* cls = fixtureClass(fixtureEntity);
        const AcDbObjectId layer = layerId(db, fixtureEntity.layer);
        auto* entity = new FixtureTapeEntity(cls, fixtureEntity.values, fixtureEntity.graphics);
        if (!cls || layer.isNull() || modelSpace->appendAcDbEntity(entity) != Acad::eOk) {
            delete entity;
            modelSpace->close();
            problem = "the entity of class " + std::string(winWideToUtf8(fixtureEntity.className)) +
                      " cannot be added";
            return false;
        }
        entity->setLayer(layer);
        entity->setColorIndex(static_cast<Adesk::UInt16>(fixtureEntity.colour));
        entity->close();
    }
    modelSpace->close();
    for (const FixtureDictionary& dictionary : fixture.dictionaries)
        if (!addDictionary(db, dictionary, problem)) return false;
    return true;
}

FixtureDrawing dumpFixtureDatabase(AcDbDatabase* db) {
    FixtureDrawing out;
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
        AcDbBlockTableRecordIterator it(modelSpace, true, true);
        for (; !it.done(); it.step()) {
            AcDbEntity* entity = nullptr;
            if (it.getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            out.entities.push_back(dumpEntity(entity));
            entity->close();
        }
        modelSpace->close();
    }
    AcDbDictionary* nod = nullptr;
    if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return out;
    for (const auto& [name, id] : nod->hostEntries()) {
        AcDbDictionary* dictionary = nullptr;
        if (acdbOpenObject(dictionary, id, AcDb::kForRead) != Acad::eOk) continue;
        FixtureDictionary d = dumpDictionary(name, dictionary);
        dictionary->close();
        if (!d.xrecords.empty()) out.dictionaries.push_back(std::move(d));
    }
    nod->close();
    return out;
}
