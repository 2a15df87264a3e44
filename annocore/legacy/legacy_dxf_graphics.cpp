// Reading, moving and drawing again the proxy graphics an older entity's DXF record held.
#include "annocore/legacy/legacy_dxf_graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "db/files/proxy_graphics_codec.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "ge/matrix3d.h"
#include "gi/world_draw.h"

namespace {

// The proxy graphics bytes of the record's AcDbEntity subclass (a count group, 92 or
// 160, then 310 groups); empty when it has none.
std::string GraphicsBytes(AcDbDxfFiler* filer) {
    // The common entity read has already gone past these groups, so the scan starts over from the
    // top of the record.
    filer->rewindFiler();
    bool inEntity = true;  // common groups may come before the subclass marker
    long long count = -1;
    std::string bytes;
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData() && filer->readItem(&item) == Acad::eOk) {
        if (item.restype == AcDb::kDxfSubclass) {
            const bool entity = item.resval.rstring && std::wstring_view(item.resval.rstring) == L"AcDbEntity";
            // A new subclass after the count ends the scan: a 310 group further on belongs to that
            // subclass and would spoil the graphics. Before a count is seen, other subclasses are
            // merely passed over.
            if (!entity && count >= 0) break;
            inEntity = entity;
        } else if (inEntity && item.restype == 92) {
            count = item.resval.rlong;
        } else if (inEntity && item.restype == 160) {
            count = item.resval.mnInt64;
        } else if (inEntity && count >= 0 && item.restype == 310 && item.resval.rbinary.buf) {
            bytes.append(item.resval.rbinary.buf, static_cast<size_t>(item.resval.rbinary.clen));
        }
    }
    // The count has the last word on the length: with a count of 200 and two groups of 127 bytes,
    // the 254 bytes are cut to 200. Fewer bytes than counted are kept as they came.
    if (count >= 0 && bytes.size() > static_cast<size_t>(count)) bytes.resize(static_cast<size_t>(count));
    return bytes;
}

// A chunk of filed bytes holds at most this many.
constexpr size_t kChunkBytes = 32000;

// The primitive drawn again as it was recorded: its traits, then its geometry.
void Redraw(const gi::RecordedPrimitive& p, AcGiWorldDraw* mode) {
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    traits.setColor(p.traits.color);
    traits.setLayer(p.traits.layerId);
    traits.setLineType(p.traits.lineTypeId);
    traits.setLineTypeScale(p.traits.lineTypeScale);
    traits.setLineWeight(static_cast<AcDb::LineWeight>(p.traits.lineWeight));
    traits.setFillType(p.traits.fillType);
    traits.setThickness(p.traits.thickness);
    const AcGiWorldGeometry& geometry = mode->geometry();
    const auto count = static_cast<Adesk::UInt32>(p.points.size());
    // The normal comes from the two axes, which TransformBy moves, so no separate normal has to be
    // kept in step. A mirror that turns the axes over turns the normal over too.
    const AcGeVector3d normal = p.xAxis.crossProduct(p.yAxis).normal();
    switch (p.kind) {
    case gi::PrimitiveKind::Polyline: geometry.polyline(count, p.points.data()); break;
    case gi::PrimitiveKind::Polygon: geometry.polygon(count, p.points.data()); break;
    case gi::PrimitiveKind::Arc:
        // The length of the x axis is the radius. A sweep within 1e-12 of a full turn is drawn as
        // a circle, since an arc that closes on itself has no distinct ends.
        if (p.sweep >= 2.0 * std::numbers::pi - 1e-12) geometry.circle(p.origin, p.xAxis.length(), normal);
        else geometry.circularArc(p.origin, p.xAxis.length(), normal, p.xAxis, p.sweep, p.arcType);
        break;
    case gi::PrimitiveKind::Shell:
        geometry.shell(count, p.points.data(), static_cast<Adesk::UInt32>(p.faceList.size()), p.faceList.data());
        break;
    case gi::PrimitiveKind::Text:
        geometry.text(p.origin, normal, p.xAxis, p.height, p.widthFactor, p.oblique, p.text.c_str());
        break;
    case gi::PrimitiveKind::Xline:
        if (count >= 2) geometry.xline(p.points[0], p.points[1]);
        break;
    case gi::PrimitiveKind::Ray:
        if (count >= 2) geometry.ray(p.points[0], p.points[1]);
        break;
    }
}

}  // namespace

Acad::ErrorStatus LegacyDxfGraphics::ReadEntity(AcDbEntity& entity, AcDbDxfFiler* filer) {
    // The qualified call runs the base class's reading directly, without virtual dispatch, so an
    // override that calls ReadEntity is not entered again.
    const Acad::ErrorStatus es = entity.AcDbEntity::dxfInFields(filer);
    // An entity list (entmod) changes common data only: the entity stays as it was.
    if (es != Acad::eOk || filer->isEntityList()) return es;
    m_readFromDxf = true;
    // Graphics of an earlier read go first, so a record without graphics leaves the list empty.
    m_graphics.clear();
    const std::string bytes = GraphicsBytes(filer);
    if (!bytes.empty()) {
        // The filer's database comes first; the entity's own is the fallback for a filer that has
        // none.
        AcDbDatabase* db = filer->database() ? filer->database() : entity.database();
        m_graphics = hostDecodeProxyGraphics(bytes, hostProxyGraphicsTables(db));
    }
    return filer->filerStatus();
}

Adesk::Boolean LegacyDxfGraphics::Draw(AcGiWorldDraw* mode) const {
    // Returning true tells the host that no per-viewport draw is needed, here as well as after the
    // replay.
    if (mode->regenType() != kAcGiSaveWorldDrawForProxy) return Adesk::kTrue;
    for (const gi::RecordedPrimitive& primitive : m_graphics) Redraw(primitive, mode);
    return Adesk::kTrue;
}

void LegacyDxfGraphics::TransformBy(const AcGeMatrix3d& transform) {
    const double scale = transform.scale();
    for (gi::RecordedPrimitive& p : m_graphics) {
        for (AcGePoint3d& point : p.points) point.transformBy(transform);
        p.origin.transformBy(transform);
        p.xAxis.transformBy(transform);
        p.yAxis.transformBy(transform);
        // The height is a plain number that the matrix cannot reach, unlike a radius, which grows
        // with the x axis. At scale 2 an arc of radius 5 gets an x axis of length 10, and a text
        // of height 2.5 becomes 5. Sweeps are angles and stay.
        p.height *= scale;
    }
}

void LegacyDxfGraphics::DwgOut(AcDbDwgFiler* filer) const {
    if (filer->filerType() == AcDb::kFileFiler) return;
    // DwgIn reads in this same order: the flag, then the byte count, then the chunks. A change
    // here needs the same change there.
    filer->writeBoolean(m_readFromDxf ? Adesk::kTrue : Adesk::kFalse);
    if (!m_readFromDxf) return;
    const std::string bytes = hostEncodeProxyGraphics(m_graphics, hostProxyGraphicsTables(filer->database()));
    filer->writeInt32(static_cast<Adesk::Int32>(bytes.size()));
    // The chunk length is a short, which ends at 32767, hence the pieces: 70000 bytes go out as
    // 32000, 32000 and 6000. No bytes give a count of 0 and no chunk.
    for (size_t at = 0; at < bytes.size(); at += kChunkBytes) {
        ads_binary chunk;
        chunk.clen = static_cast<short>(std::min(kChunkBytes, bytes.size() - at));
        chunk.buf = const_cast<char*>(bytes.data() + at);
        filer->writeBChunk(chunk);
    }
}

Acad::ErrorStatus LegacyDxfGraphics::DwgIn(AcDbDwgFiler* filer) {
    if (filer->filerType() == AcDb::kFileFiler) return filer->filerStatus();
    Adesk::Boolean fromDxf = Adesk::kFalse;
    filer->readBoolean(&fromDxf);
    m_readFromDxf = fromDxf != Adesk::kFalse;
    // Cleared before the flag is tested, so undoing back to a state not read from DXF also drops
    // the graphics.
    m_graphics.clear();
    if (!m_readFromDxf) return filer->filerStatus();
    Adesk::Int32 size = 0;
    filer->readInt32(&size);
    std::string bytes;
    // The chunks are joined until the filed count is reached; a negative count is taken as 0 and
    // reads none.
    while (filer->filerStatus() == Acad::eOk && bytes.size() < static_cast<size_t>(std::max(size, 0))) {
        ads_binary chunk{0, nullptr};
        const bool read = filer->readBChunk(&chunk) == Acad::eOk && chunk.clen > 0;
        if (read) bytes.append(chunk.buf, static_cast<size_t>(chunk.clen));
        std::free(chunk.buf);  // the filer's copy
        // An empty or failed chunk adds nothing to the bytes, so going on could loop without end.
        if (!read) break;
    }
    if (filer->filerStatus() == Acad::eOk) m_graphics = hostDecodeProxyGraphics(bytes, hostProxyGraphicsTables(filer->database()));
    return filer->filerStatus();
}
