// Declarative description of an entity's own DXF groups: for each subclass its marker
// ("AcDbLine") and its fixed groups, each bound to one member of the entity. One table
// drives writing and reading through the DXF filer (entity lists and DXF files) and the
// typed DWG filer stream (copies, undo, the stand-in's drawing files), so the three can
// never drift apart. Repeated data (vertices, loops, knots) is written by the entity's
// own code between or after the table's groups.
// Angle groups (50-58) hold radians in the entity and go out in radians to entity lists
// and in degrees to DXF files.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "db/entities/entity_filing.h"

namespace dxftable {

// When a group is written. Always: every time. NonZero: only when the value is not 0
// (thickness and the like, as the host leaves them out of lists at their default).
enum class Emit { Always, NonZero };

// An id group stands for a symbol table record and is written as the record's name.
enum class Symbol { None, TextStyle, Block };

template <class E>
struct Group {
    using Member = std::variant<AcGePoint3d E::*, AcGeVector3d E::*, double E::*,
                                Adesk::Int16 E::*, Adesk::Int32 E::*, std::wstring E::*,
                                AcDbObjectId E::*>;
    short code;
    Member member;
    Emit emit = Emit::Always;
    Symbol symbol = Symbol::None;
};

template <class E>
struct Subclass {
    const ACHAR* marker;
    std::vector<Group<E>> groups;
};

template <class E>
using Layout = std::vector<Subclass<E>>;

// Writes one group of the entity through the DXF filer.
template <class E>
Acad::ErrorStatus writeGroup(AcDbDxfFiler* filer, const E& entity, const Group<E>& g) {
    return std::visit(
        [&](auto member) -> Acad::ErrorStatus {
            const auto& value = entity.*member;
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, AcGePoint3d>) {
                return filer->writePoint3d(static_cast<AcDb::DxfCode>(g.code), value);
            } else if constexpr (std::is_same_v<V, AcGeVector3d>) {
                return filer->writeVector3d(static_cast<AcDb::DxfCode>(g.code), value);
            } else if constexpr (std::is_same_v<V, double>) {
                if (g.emit == Emit::NonZero && value == 0.0) return Acad::eOk;
                if (g.code >= 50 && g.code <= 58) return writeAngleGroup(filer, g.code, value);
                return filer->writeDouble(static_cast<AcDb::DxfCode>(g.code), value);
            } else if constexpr (std::is_same_v<V, Adesk::Int16>) {
                if (g.emit == Emit::NonZero && value == 0) return Acad::eOk;
                return filer->writeInt16(static_cast<AcDb::DxfCode>(g.code), value);
            } else if constexpr (std::is_same_v<V, Adesk::Int32>) {
                if (g.emit == Emit::NonZero && value == 0) return Acad::eOk;
                return filer->writeInt32(static_cast<AcDb::DxfCode>(g.code), value);
            } else if constexpr (std::is_same_v<V, AcDbObjectId>) {
                return filer->hostWriteRecordName(static_cast<AcDb::DxfCode>(g.code), value, symbolFallback(g.symbol));
            } else {
                if (g.emit == Emit::NonZero && value.empty()) return Acad::eOk;
                return filer->writeString(static_cast<AcDb::DxfCode>(g.code), value.c_str());
            }
        },
        g.member);
}

// Stores a read item into the member the group is bound to.
template <class E>
void assignGroup(AcDbDxfFiler* filer, E& entity, const Group<E>& g, const resbuf& item) {
    std::visit(
        [&](auto member) {
            auto& value = entity.*member;
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, AcGePoint3d>) {
                value.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
            } else if constexpr (std::is_same_v<V, AcGeVector3d>) {
                value.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
            } else if constexpr (std::is_same_v<V, double>) {
                value = g.code >= 50 && g.code <= 58 ? readAngleGroup(filer, item.resval.rreal) : item.resval.rreal;
            } else if constexpr (std::is_same_v<V, Adesk::Int16>) {
                value = item.resval.rint;
            } else if constexpr (std::is_same_v<V, Adesk::Int32>) {
                value = item.resval.rlong;
            } else if constexpr (std::is_same_v<V, AcDbObjectId>) {
                const AcDbObjectId id = symbolId(filer, g.symbol, item.resval.rstring);
                if (!id.isNull()) value = id;
            } else {
                value = item.resval.rstring ? item.resval.rstring : L"";
            }
        },
        g.member);
}

template <class E>
Acad::ErrorStatus writeSubclass(AcDbDxfFiler* filer, const E& entity, const Subclass<E>& sc) {
    Acad::ErrorStatus es = filer->writeString(AcDb::kDxfSubclass, sc.marker);
    for (const Group<E>& g : sc.groups) {
        if (es != Acad::eOk) break;
        es = writeGroup(filer, entity, g);
    }
    return es;
}

// Writes every subclass of the layout in order.
template <class E>
Acad::ErrorStatus writeLayout(AcDbDxfFiler* filer, const E& entity, const Layout<E>& layout) {
    for (const Subclass<E>& sc : layout) {
        const Acad::ErrorStatus es = writeSubclass(filer, entity, sc);
        if (es != Acad::eOk) return es;
    }
    return filer->filerStatus();
}

// Finds the group bound to a code, looking in the current subclass first, then in all.
template <class E>
const Group<E>* findGroup(const Layout<E>& layout, size_t current, short code) {
    if (current < layout.size())
        for (const Group<E>& g : layout[current].groups)
            if (g.code == code) return &g;
    for (const Subclass<E>& sc : layout)
        for (const Group<E>& g : sc.groups)
            if (g.code == code) return &g;
    return nullptr;
}

// Reads the groups of the layout's subclasses until the filer has no more items. Subclass
// markers move the reader along; lists made by hand often carry none, so groups are also
// found outside their subclass. Codes the table does not know go to `other` (when given)
// for the entity's own repeated data, else are skipped. A marker that belongs to no
// subclass of the layout ends the read with eBadDxfSequence.
template <class E>
Acad::ErrorStatus readLayout(AcDbDxfFiler* filer, E& entity, const Layout<E>& layout,
                             const std::function<void(const resbuf&)>& other = {}) {
    size_t current = 0;
    bool sawMarker = false;
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
        if (item.restype == AcDb::kDxfSubclass) {
            const std::wstring marker = item.resval.rstring ? item.resval.rstring : L"";
            // The next subclass of that name after the current one (TEXT has two
            // AcDbText), else any of that name.
            size_t found = layout.size();
            for (size_t i = sawMarker ? current + 1 : 0; i < layout.size() && found == layout.size(); ++i)
                if (marker == layout[i].marker) found = i;
            for (size_t i = 0; i < layout.size() && found == layout.size(); ++i)
                if (marker == layout[i].marker) found = i;
            if (found == layout.size()) return Acad::eBadDxfSequence;
            current = found;
            sawMarker = true;
            continue;
        }
        if (const Group<E>* g = findGroup(layout, current, item.restype)) {
            assignGroup(filer, entity, *g, item);
        } else if (other) {
            other(item);
        }
    }
    return filer->filerStatus();  // a value the filer refused makes the record bad
}

// The DWG stream of the table's members, in table order.
template <class E>
Acad::ErrorStatus dwgOutLayout(AcDbDwgFiler* filer, const E& entity, const Layout<E>& layout) {
    for (const Subclass<E>& sc : layout)
        for (const Group<E>& g : sc.groups)
            std::visit(
                [&](auto member) {
                    const auto& value = entity.*member;
                    using V = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<V, AcGePoint3d>) filer->writePoint3d(value);
                    else if constexpr (std::is_same_v<V, AcGeVector3d>) filer->writeVector3d(value);
                    else if constexpr (std::is_same_v<V, double>) filer->writeDouble(value);
                    else if constexpr (std::is_same_v<V, Adesk::Int16>) filer->writeInt16(value);
                    else if constexpr (std::is_same_v<V, Adesk::Int32>) filer->writeInt32(value);
                    else if constexpr (std::is_same_v<V, AcDbObjectId>) filer->writeHardPointerId(value);
                    else filer->writeString(value.c_str());
                },
                g.member);
    return filer->filerStatus();
}

template <class E>
Acad::ErrorStatus dwgInLayout(AcDbDwgFiler* filer, E& entity, const Layout<E>& layout) {
    for (const Subclass<E>& sc : layout)
        for (const Group<E>& g : sc.groups) {
            std::visit(
                [&](auto member) {
                    auto& value = entity.*member;
                    using V = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<V, AcGePoint3d>) filer->readPoint3d(&value);
                    else if constexpr (std::is_same_v<V, AcGeVector3d>) filer->readVector3d(&value);
                    else if constexpr (std::is_same_v<V, double>) filer->readDouble(&value);
                    else if constexpr (std::is_same_v<V, Adesk::Int16>) filer->readInt16(&value);
                    else if constexpr (std::is_same_v<V, Adesk::Int32>) filer->readInt32(&value);
                    else if constexpr (std::is_same_v<V, AcDbObjectId>) {
                        AcDbHardPointerId id;
                        filer->readHardPointerId(&id);
                        value = id;
                        if (!symbolIdFits(value, g.symbol)) filer->setFilerStatus(Acad::eWrongObjectType);
                    } else value = readDwgString(filer);
                },
                g.member);
            if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
        }
    return Acad::eOk;
}

}  // namespace dxftable

// The filing members of an entity whose own data is its layout: the base class's fields
// first, then the layout's. DXFTABLE_DEFINE_FILING defines all four.
#define DXFTABLE_DEFINE_DWG_OUT(CLASS, BASE)                                              \
    Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                    \
        Acad::ErrorStatus es = BASE::dwgOutFields(filer);                                 \
        return es == Acad::eOk ? dxftable::dwgOutLayout(filer, *this, dxfLayout()) : es;  \
    }
#define DXFTABLE_DEFINE_DWG_FILING(CLASS, BASE)                                           \
    DXFTABLE_DEFINE_DWG_OUT(CLASS, BASE)                                                  \
    Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                           \
        assertWriteEnabled();                                                             \
        Acad::ErrorStatus es = BASE::dwgInFields(filer);                                  \
        return es == Acad::eOk ? dxftable::dwgInLayout(filer, *this, dxfLayout()) : es;   \
    }
#define DXFTABLE_DEFINE_DXF_OUT(CLASS, BASE)                                              \
    Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                    \
        Acad::ErrorStatus es = BASE::dxfOutFields(filer);                                 \
        return es == Acad::eOk ? dxftable::writeLayout(filer, *this, dxfLayout()) : es;   \
    }
#define DXFTABLE_DEFINE_DXF_IN(CLASS, BASE)                                               \
    Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                           \
        assertWriteEnabled();                                                             \
        Acad::ErrorStatus es = BASE::dxfInFields(filer);                                  \
        return es == Acad::eOk ? dxftable::readLayout(filer, *this, dxfLayout()) : es;    \
    }
#define DXFTABLE_DEFINE_FILING(CLASS, BASE) \
    DXFTABLE_DEFINE_DWG_FILING(CLASS, BASE) \
    DXFTABLE_DEFINE_DXF_OUT(CLASS, BASE)    \
    DXFTABLE_DEFINE_DXF_IN(CLASS, BASE)
