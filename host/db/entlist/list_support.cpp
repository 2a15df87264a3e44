// Entity names, DXF class names and the arrangement of lists into subclass sections.
#include "db/entlist/list_support.h"
#include "db/entlist/entity_lists.h"

#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "rx/rx_class.h"
#include "rx/rx_dictionary.h"
#include "win/case_fold.h"

AcDbObjectId idFromName(const ads_name name) {
    AcDbObjectId id;
    if (!name) return id;
    return id.setFromOldId(name[0]);
}

void nameFromId(AcDbObjectId id, ads_name name) {
    name[0] = id.asOldId();
    name[1] = 0;
}

const ACHAR* dxfNameTextOf(const AcDbObject* object) {
    AcRxClass* cls = object ? object->isA() : nullptr;
    if (!cls) return L"";
    if (cls->dxfName() && *cls->dxfName()) return cls->dxfName();
    return cls->name();
}

std::wstring dxfNameOf(const AcDbObject* object) { return dxfNameTextOf(object); }

// The classes by case-folded DXF name, built again whenever the class dictionary has
// changed; where classes share a DXF name, the first in class-name order wins.
AcRxClass* classForDxfName(const std::wstring& name) {
    AcRxDictionary* classes = acrxClassDictionary;
    if (!classes || name.empty()) return nullptr;
    static std::unordered_map<std::wstring, AcRxClass*> byDxfName;
    static uint64_t builtAtChange = static_cast<uint64_t>(-1);
    auto folded = [](std::wstring text) {
        for (wchar_t& c : text) c = winFoldCase(c);
        return text;
    };
    if (builtAtChange != classes->hostChangeCount()) {
        byDxfName.clear();
        std::unique_ptr<AcRxDictionaryIterator> it(classes->newIterator());
        for (; !it->done(); it->next()) {
            auto* cls = AcRxClass::cast(it->object());
            if (cls && cls->dxfName() && *cls->dxfName()) byDxfName.emplace(folded(cls->dxfName()), cls);
        }
        builtAtChange = classes->hostChangeCount();
    }
    auto found = byDxfName.find(folded(name));
    return found == byDxfName.end() ? nullptr : found->second;
}

bool isHostRecordDxfName(const std::wstring& name) {
    return classForDxfName(name) || winEqualNoCase(name, L"VERTEX") || winEqualNoCase(name, L"ATTRIB") ||
           winEqualNoCase(name, L"SEQEND");
}

AcRxClass* dimensionClassForFlags(int flags) {
    // The kind in the low bits of group 70.
    static const wchar_t* const kinds[] = {L"AcDbRotatedDimension", L"AcDbAlignedDimension",
                                           L"AcDb2LineAngularDimension", L"AcDbDiametricDimension",
                                           L"AcDbRadialDimension", L"AcDb3PointAngularDimension",
                                           L"AcDbOrdinateDimension"};
    const int kind = flags & 7;
    return kind < 7 ? acrxFindClass(kinds[kind]) : nullptr;
}

AcRxClass* oldPolylineClassFor(bool vertex, int flags) {
    if (vertex) {
        if (flags & 128) return acrxFindClass((flags & 64) ? L"AcDbPolyFaceMeshVertex" : L"AcDbFaceRecord");
        if (flags & 64) return acrxFindClass(L"AcDbPolygonMeshVertex");
        return acrxFindClass((flags & 32) ? L"AcDb3dPolylineVertex" : L"AcDb2dVertex");
    }
    if (flags & 64) return acrxFindClass(L"AcDbPolyFaceMesh");
    if (flags & 16) return acrxFindClass(L"AcDbPolygonMesh");
    return acrxFindClass((flags & 8) ? L"AcDb3dPolyline" : L"AcDb2dPolyline");
}

AcRxClass* insertClassFor(bool gridMarker, int columns, int rows) {
    const bool grid = gridMarker || columns > 1 || rows > 1;
    return acrxFindClass(grid ? L"AcDbMInsertBlock" : L"AcDbBlockReference");
}

void writeObjectList(const AcDbObject* object, DxfGroupFiler& filer) {
    filer.writeObjectId(AcDb::kDxfEnd, object->objectId());
    filer.writeString(AcDb::kDxfStart, dxfNameOf(object).c_str());
    object->dxfOutFields(&filer);
}

const resbuf* loadListGroups(const resbuf* list, const AcDbObject* object, DxfGroupFiler& filer) {
    const resbuf* xdata = nullptr;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == -3) {
            xdata = rb->rbnext;
            break;
        }
        if (rb->restype == -1 || rb->restype == 0 || rb->restype == RTDXF0) continue;
        filer.groups().push_back(DxfGroupFiler::groupFromResbuf(*rb));
    }
    arrangeBySubclass(object, filer.groups());
    return xdata;
}

void arrangeBySubclass(const AcDbObject* object, std::vector<DxfGroup>& groups) {
    // The sections of the object's own output: groups before the first marker, then
    // one section per marker with the codes written under it. The common entity groups
    // belong to "AcDbEntity" even when the object leaves them out as defaults.
    DxfGroupFiler templ(object->database(), true);
    object->dxfOutFields(&templ);
    struct Section {
        std::wstring marker;
        std::set<short> codes;
        std::vector<DxfGroup> groups;
    };
    std::vector<Section> sections(1);
    for (const DxfGroup& g : templ.groups()) {
        if (g.code == 100) {
            sections.push_back({g.text, {}, {}});
            if (g.text == L"AcDbEntity")
                sections.back().codes = {6, 8, 48, 60, 62, 67, 92, 284, 310, 347, 370, 390, 410, 420, 430, 440};
        } else {
            sections.back().codes.insert(g.code);
        }
    }
    if (sections.size() == 1) return;  // an object without subclass markers
    // The object's own groups (handle, owner, reactors and extension dictionary) come
    // before the first marker even where a new object writes none, so that a list taken
    // from an existing object (with them) keeps its common entity groups in their section.
    sections[0].codes.insert({5, 102, 105, 330, 360});
    size_t current = 1;
    for (DxfGroup& g : groups) {
        if (g.code == 100) {
            // A marker of the list moves on to its section (the next one of that name,
            // as a class may write its marker twice).
            bool moved = false;
            for (size_t i = current + 1; i < sections.size() && !moved; ++i) {
                if (sections[i].marker == g.text) {
                    current = i;
                    moved = true;
                }
            }
            continue;
        }
        size_t chosen = current;
        if (!sections[current].codes.count(g.code)) {
            bool found = false;
            for (size_t i = current + 1; i < sections.size() && !found; ++i)
                if (sections[i].codes.count(g.code)) { chosen = i; found = true; }
            // 92 is the proxy graphics' byte count of the common groups, but a hatch's
            // boundary loops begin with it too: after a later marker it stays there.
            for (size_t i = 0; i < current && !found && g.code != 92; ++i)
                if (sections[i].codes.count(g.code)) { chosen = i; found = true; }
        }
        sections[chosen].groups.push_back(std::move(g));
        if (chosen > current) current = chosen;
    }
    std::vector<DxfGroup> arranged = std::move(sections[0].groups);
    for (size_t i = 1; i < sections.size(); ++i) {
        DxfGroup marker;
        marker.code = 100;
        marker.kind = ResbufValueKind::String;
        marker.text = sections[i].marker;
        arranged.push_back(std::move(marker));
        for (DxfGroup& g : sections[i].groups) arranged.push_back(std::move(g));
    }
    groups = std::move(arranged);
}

AcDbDatabase* listDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id) {
    name[0] = 0;
    name[1] = 0;
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.isValid()) return Acad::eInvalidInput;
    nameFromId(id, name);
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
    id = idFromName(name);
    if (id.isNull()) return ads_name_nil(name) ? Acad::eNullObjectId : Acad::eInvalidAdsName;
    return Acad::eOk;
}
