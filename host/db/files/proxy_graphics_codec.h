// Proxy graphics in the platform's binary layout, as DXF files carry them in groups 92
// (the byte count) and 310 (the bytes): what other programs draw for an entity whose
// class they do not know. Little-endian throughout:
//   UInt32 total byte count, UInt32 number of chunks, then per chunk
//   UInt32 chunk byte count (with these 8 bytes), UInt32 chunk type, the chunk's data,
//   every field padded to 4 bytes.
// Chunk types written: 2 circle (centre, radius, normal), 4 circular arc (centre, radius,
// normal, start direction, sweep, arc type), 6 polyline and 7 polygon (count, points),
// 9 shell (vertices, face list, no edge or face traits), 12 xline and 13 ray (two
// points), 36 text (start, normal, direction, height, width factor, obliquing angle,
// UTF-16 text), and the traits 14 colour, 16 layer and 18 linetype (indices into the
// drawing's tables in their order), 20 fill, 23 lineweight, 24 linetype scale.
// Read as well: 3 and 5 (circle and arc through three points), 10, 11 and 38 (other
// texts), 22 true colour (its colour index when it has one), 29/30 and 31 (transforms
// pushed and popped); other chunks are skipped by their size.
#pragma once

#include <string>
#include <vector>

#include "db/db_object_id.h"
#include "gi/recorded_primitive.h"

class AcDbDatabase;

// The order of the layer and linetype tables that trait indices refer to.
struct ProxyGraphicsTables {
    std::vector<AcDbObjectId> layers;
    std::vector<AcDbObjectId> linetypes;
};
HOST_API ProxyGraphicsTables hostProxyGraphicsTables(AcDbDatabase* db);

HOST_API std::string hostEncodeProxyGraphics(const std::vector<gi::RecordedPrimitive>& record,
                                             const ProxyGraphicsTables& tables);
// The primitives of proxy graphics; what follows a damaged chunk is left out.
HOST_API std::vector<gi::RecordedPrimitive> hostDecodeProxyGraphics(const std::string& bytes,
                                                                    const ProxyGraphicsTables& tables);
