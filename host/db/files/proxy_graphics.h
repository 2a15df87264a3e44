// Proxy graphics at save time: before a drawing is written, each entity of a class
// that a module registered (not one of the host's own) draws itself into a world draw
// of the proxy-save kind, as the platform asks when it stores proxy graphics; entities
// may update their own data from that draw (extended data of their application).
//
// In the stand-in's drawing file such an entity's values are followed by a proxy
// trailer, which the entity's own dwgInFields never reaches:
//   Int32 graphics count, then per graphic entity its class name and its values
//   String DXF name, String application name, Int32 proxy flags of the class
//   Int32 number of values of the graphics, String "*ProxyTrailer"
// so that a drawing opened without the module keeps the entity as a proxy that shows
// those graphics, and writes its values back unchanged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "db/db_arrays.h"
#include "gi/recorded_primitive.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbObject;
class AcRxClass;
class DwgTapeFiler;

// True for classes registered by modules rather than by the host.
bool hostIsCustomClass(const AcRxClass* cls);
// Draws every entity of a module class for the save; returns what each drew. ids: every
// object of db (getAllObjectIds), which the caller walks again for the save.
std::map<const AcDbObject*, std::vector<gi::RecordedPrimitive>> hostSaveProxyGraphics(AcDbDatabase* db,
                                                                                      const AcDbObjectIdArray& ids);

// Appends the proxy trailer of entity (its class's names and flags, record as plain
// entities) to its tape.
void hostAppendProxyTrailer(const AcDbEntity* entity, const std::vector<gi::RecordedPrimitive>& record,
                            DwgTapeFiler& tape);

struct ProxyTrailer {
    std::wstring dxfName;
    std::wstring appName;
    int proxyFlags = 0;
    size_t graphicsAt = 0;  // position of the graphics count on the tape
};
// The trailer at the end of a tape, when it has one.
std::optional<ProxyTrailer> hostFindProxyTrailer(const DwgTapeFiler& tape);
