// Proxy graphics in the platform's binary layout (see proxy_graphics_codec.h).
#include "db/files/proxy_graphics_codec.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/file_values.h"
#include "db/resident_records.h"
#include "db/tables/symbol_table.h"
#include "gi/primitive_queries.h"
#include "win/code_pages.h"

namespace {

// Turns recorded drawing primitives into a chunked byte string and back. Encoding runs each
// primitive through encode, which has one TraitsWriter emit the traits that changed and one Writer
// frame the geometry; what has no chunk of its own leaves as outlines. Decoding walks the chunks
// by their sizes, gives each a Reader limited to its data, and keeps running state (traits, a
// pending fill, a matrix stack) that it stamps on the primitives a chunk yields. Layers and
// linetypes travel as positions in ProxyGraphicsTables, so both directions must be given tables in
// the same order.
enum ChunkType : uint32_t {
    kCircle = 2,
    kCircle3p = 3,
    kArc = 4,
    kArc3p = 5,
    kPolyline = 6,
    kPolygon = 7,
    kShell = 9,
    kText = 10,
    kText2 = 11,
    kXline = 12,
    kRay = 13,
    kColor = 14,
    kLayer = 16,
    kLinetype = 18,
    kFill = 20,
    kTrueColor = 22,
    kLineweight = 23,
    kLtscale = 24,
    kPushMatrix = 29,
    kPushMatrix2 = 30,
    kPopMatrix = 31,
    kUnicodeText = 36,
    kUnicodeText2 = 38,
};

// Frames chunks: begin, then the fields, then end. Only one chunk can be open at a time, since a
// single m_chunkAt remembers where its size goes.
class Writer {
public:
    void begin(uint32_t type) {
        m_chunkAt = m_bytes.size();
        // Holds the place of the size, which end fills in once the data is known.
        u32(0);
        u32(type);
    }
    void end() {
        pad();
        // The size counts the 8 header bytes and the padding: a colour chunk with one UInt32 gives
        // 12.
        const uint32_t size = static_cast<uint32_t>(m_bytes.size() - m_chunkAt);
        std::memcpy(&m_bytes[m_chunkAt], &size, 4);
        ++m_chunks;
    }
    void u32(uint32_t v) { raw(&v, 4); }
    void i32(int32_t v) { raw(&v, 4); }
    void real(double v) { raw(&v, 8); }
    void point(const AcGePoint3d& p) {
        real(p.x);
        real(p.y);
        real(p.z);
    }
    void vector(const AcGeVector3d& v) { point(AcGePoint3d(v.x, v.y, v.z)); }
    void unicode(const std::wstring& text) {
        for (wchar_t c : text) {
            auto code = static_cast<uint32_t>(c);
            if (code > 0xFFFF) {
                // Reached only where wchar_t is wider than 16 bits. The character is split into a
                // surrogate pair: 0x1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
                code -= 0x10000;
                u16(static_cast<uint16_t>(0xD800 + (code >> 10)));
                u16(static_cast<uint16_t>(0xDC00 + (code & 0x3FF)));
            } else {
                u16(static_cast<uint16_t>(code));
            }
        }
        u16(0);
        // The text "AB" with its terminator takes 6 bytes and gets 2 more, so a field after it
        // starts on a multiple of 4, where Reader::align looks for it.
        pad();
    }
    std::string finish() {
        std::string out(8, '\0');
        // The total includes these 8 leading bytes, which m_bytes does not hold.
        const uint32_t total = static_cast<uint32_t>(m_bytes.size() + 8);
        std::memcpy(&out[0], &total, 4);
        std::memcpy(&out[4], &m_chunks, 4);
        return out + m_bytes;
    }
    bool empty() const { return m_chunks == 0; }

private:
    void u16(uint16_t v) { raw(&v, 2); }
    // Copies the value as it lies in memory, which yields the little-endian layout on a
    // little-endian machine.
    void raw(const void* data, size_t n) { m_bytes.append(static_cast<const char*>(data), n); }
    void pad() {
        while (m_bytes.size() % 4) m_bytes.push_back('\0');
    }
    std::string m_bytes;
    size_t m_chunkAt = 0;
    uint32_t m_chunks = 0;
};

// The position in the table is what the file stores; -1 for an id that is not there makes the
// caller write no chunk.
int indexOf(const std::vector<AcDbObjectId>& ids, const AcDbObjectId& id) {
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

// The traits chunks of a primitive whose traits differ from the last ones written.
class TraitsWriter {
public:
    TraitsWriter(Writer& out, const ProxyGraphicsTables& tables) : m_out(out), m_tables(tables) {}
    // Compares with the traits of the primitive before, as a reader keeps each trait until another
    // chunk changes it. The first call writes them all, because a reader's starting values are not
    // assumed.
    void write(const gi::PrimitiveTraits& t) {
        // The index first, then a true colour, which readers take over the index.
        if (m_first || t.color != m_last.color || t.trueColor != m_last.trueColor) {
            // Needed even when only the true colour changed: the decoder drops its true colour on
            // an index chunk, so going from 0xFF8000 back to none takes just this one.
            chunkU32(kColor, t.color);
            if (t.trueColor >= 0) chunkU32(kTrueColor, 0xC2000000u | static_cast<uint32_t>(t.trueColor));
        }
        if (m_first || t.layerId != m_last.layerId)
            if (int index = indexOf(m_tables.layers, t.layerId); index >= 0) chunkU32(kLayer, static_cast<uint32_t>(index));
        if (m_first || t.lineTypeId != m_last.lineTypeId)
            if (int index = indexOf(m_tables.linetypes, t.lineTypeId); index >= 0)
                chunkU32(kLinetype, static_cast<uint32_t>(index));
        if (m_first || t.lineWeight != m_last.lineWeight) chunkU32(kLineweight, static_cast<uint32_t>(t.lineWeight));
        if (m_first || t.lineTypeScale != m_last.lineTypeScale) {
            m_out.begin(kLtscale);
            m_out.real(t.lineTypeScale);
            m_out.end();
        }
        m_last = t;
        m_first = false;
    }
    // Not compared with earlier traits: the decoder spends a fill on the next primitive, so each
    // filled shape needs its own chunk.
    void fill(bool on) { chunkU32(kFill, on ? 1 : 0); }

private:
    void chunkU32(uint32_t type, uint32_t value) {
        m_out.begin(type);
        m_out.u32(value);
        m_out.end();
    }
    Writer& m_out;
    const ProxyGraphicsTables& m_tables;
    gi::PrimitiveTraits m_last;
    bool m_first = true;
};

// True when the axes are equally long and perpendicular within a tolerance that grows with the
// radius. An arc under an uneven scale fails this, and a circle or arc chunk, having one radius,
// could not hold it.
bool isRoundArc(const gi::RecordedPrimitive& p) {
    const double r = p.xAxis.length();
    return r > 1e-12 && std::fabs(p.yAxis.length() - r) <= 1e-9 * (1 + r) &&
           std::fabs(p.xAxis.dotProduct(p.yAxis)) <= 1e-9 * r * r;
}

void points(Writer& out, uint32_t type, const std::vector<AcGePoint3d>& pts) {
    out.begin(type);
    out.u32(static_cast<uint32_t>(pts.size()));
    for (const AcGePoint3d& q : pts) out.point(q);
    out.end();
}

void encode(Writer& out, TraitsWriter& traits, const gi::RecordedPrimitive& p) {
    const bool filled = p.traits.fillType == kAcGiFillAlways;
    switch (p.kind) {
    case gi::PrimitiveKind::Polyline:
        // Leaves before the traits are written, so a dropped primitive adds no chunks and
        // TraitsWriter still remembers what the file really holds.
        if (p.points.size() < 2) return;
        traits.write(p.traits);
        points(out, kPolyline, p.points);
        return;
    case gi::PrimitiveKind::Polygon:
        if (p.points.size() < 2) return;
        traits.write(p.traits);
        if (filled) traits.fill(true);
        points(out, kPolygon, p.points);
        return;
    case gi::PrimitiveKind::Arc: {
        traits.write(p.traits);
        // An ellipse, or a partial arc that is not simple, has no chunk here and goes out as its
        // outline, so it decodes as polygons or polylines. A full circle stays a circle whatever
        // its arcType.
        if (!isRoundArc(p) || (p.arcType != kAcGiArcSimple && !p.isCircle())) {
            for (const gi::OutlineChain& chain : gi::primitiveOutlines(p)) {
                if (chain.closed && filled) traits.fill(true);
                points(out, chain.closed ? kPolygon : kPolyline, chain.points);
            }
            return;
        }
        // The cross product carries the direction of turn: axes (3,0,0) and (0,3,0) give the
        // normal (0,0,1), from which the decoder rebuilds the second axis as normal x start.
        // Mirrored axes flip the normal and the sweep stays as it is.
        const AcGeVector3d normal = p.xAxis.crossProduct(p.yAxis).normal();
        if (filled) traits.fill(true);
        if (p.isCircle()) {
            out.begin(kCircle);
            out.point(p.origin);
            out.real(p.xAxis.length());
            out.vector(normal);
        } else {
            out.begin(kArc);
            out.point(p.origin);
            out.real(p.xAxis.length());
            out.vector(normal);
            out.vector(p.xAxis.normal());
            out.real(p.sweep);
            // The arc type; arcs that are not simple have left as outlines above.
            out.u32(0);
        }
        out.end();
        return;
    }
    case gi::PrimitiveKind::Shell: {
        traits.write(p.traits);
        out.begin(kShell);
        out.u32(static_cast<uint32_t>(p.points.size()));
        for (const AcGePoint3d& q : p.points) out.point(q);
        out.u32(static_cast<uint32_t>(p.faceList.size()));
        for (Adesk::Int32 v : p.faceList) out.i32(v);
        out.u32(0);  // no edge traits
        out.u32(0);  // no face traits
        out.end();
        return;
    }
    case gi::PrimitiveKind::Text: {
        traits.write(p.traits);
        // The chunk stores only unit directions, so the lengths of the axes move into the height
        // and width factor. With height 3.5, factor 0.7, xAxis length 2 and yAxis length 4, it
        // stores height 14 and factor 0.35, and the width 14 * 0.35 = 4.9 equals 3.5 * 0.7 * 2.
        const double scale = p.yAxis.length();
        const double along = p.xAxis.length();
        out.begin(kUnicodeText);
        out.point(p.origin);
        out.vector(p.xAxis.crossProduct(p.yAxis).normal());
        out.vector(p.xAxis.normal());
        out.real(p.height * (scale > 0 ? scale : 1.0));
        out.real(p.widthFactor * (scale > 0 ? along / scale : 1.0));
        out.real(p.oblique);
        out.unicode(p.text);
        out.end();
        return;
    }
    case gi::PrimitiveKind::Xline:
    case gi::PrimitiveKind::Ray:
        if (p.points.size() < 2) return;
        traits.write(p.traits);
        out.begin(p.kind == gi::PrimitiveKind::Xline ? kXline : kRay);
        out.point(p.points[0]);
        out.point(p.points[1]);
        out.end();
        return;
    }
}

// Reading a chunk's data; every read fails once the data runs out.
class Reader {
public:
    Reader(const char* data, size_t size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    uint32_t u32() {
        uint32_t v = 0;
        raw(&v, 4);
        return v;
    }
    int32_t i32() {
        int32_t v = 0;
        raw(&v, 4);
        return v;
    }
    double real() {
        double v = 0;
        raw(&v, 8);
        // An infinity or NaN counts as damage just as missing bytes do, so the chunk yields
        // nothing and decoding ends there.
        if (!std::isfinite(v)) m_ok = false;
        return v;
    }
    AcGePoint3d point() {
        const double x = real(), y = real(), z = real();
        return {x, y, z};
    }
    AcGeVector3d vector() {
        const AcGePoint3d p = point();
        return {p.x, p.y, p.z};
    }
    std::wstring unicode() {
        std::wstring text;
        while (m_ok) {
            uint16_t unit = 0;
            raw(&unit, 2);
            if (!m_ok || unit == 0) break;
            if (unit >= 0xD800 && unit < 0xDC00) {
                uint16_t low = 0;
                raw(&low, 2);
                text.push_back(static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
            } else {
                text.push_back(static_cast<wchar_t>(unit));
            }
        }
        align();
        return text;
    }
    std::wstring narrow() {
        std::string bytes;
        while (m_ok) {
            char c = 0;
            raw(&c, 1);
            if (!m_ok || c == 0) break;
            bytes.push_back(c);
        }
        align();
        return winUtf8ToWide(bytes);
    }

private:
    void raw(void* out, size_t n) {
        // Failure is sticky: later reads return zeros and do not move, so a caller may read all
        // its fields and check ok() once. Loops driven by a count from the file must test ok() on
        // each turn.
        if (!m_ok || m_at + n > m_size) {
            m_ok = false;
            return;
        }
        std::memcpy(out, m_data + m_at, n);
        m_at += n;
    }
    // Counts from the start of the chunk's data: 6 becomes 8, and 8 stays. It may step past the
    // end, after which the next read fails.
    void align() { m_at = (m_at + 3) & ~size_t(3); }
    const char* m_data;
    size_t m_size;
    size_t m_at = 0;
    bool m_ok = true;
};

// The circle through three points: its centre and radius; false when they are in a line.
bool circleThrough(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& centre,
                   AcGeVector3d& normal) {
    // Gives the centre and unit normal; the caller takes the radius as the distance from a. For
    // (1,0), (0,1), (-1,0): n = (0,0,2), the weighted sum is (-8,0,0), divided by 8 it is
    // (-1,0,0), and the centre is the origin. The normal is the one about which a, b, c run
    // counter-clockwise, which the arc's sweep relies on.
    const AcGeVector3d ab = b - a, ac = c - a;
    const AcGeVector3d n = ab.crossProduct(ac);
    const double n2 = n.dotProduct(n);
    if (n2 < 1e-24) return false;
    const AcGeVector3d toCentre =
        (n.crossProduct(ab) * ac.dotProduct(ac) + ac.crossProduct(n) * ab.dotProduct(ab)) / (2.0 * n2);
    centre = a + toCentre;
    normal = n.normal();
    return true;
}

// Expects a unit normal, as its callers pass, and builds two perpendicular axes of the radius's
// length, the form isRoundArc accepts.
gi::RecordedPrimitive arc(const AcGePoint3d& centre, double radius, const AcGeVector3d& normal,
                          const AcGeVector3d& start, double sweep) {
    gi::RecordedPrimitive p;
    p.kind = gi::PrimitiveKind::Arc;
    p.origin = centre;
    // Takes out the part of start along the normal, so a slightly tilted start still gives axes in
    // the arc's plane. If nothing is left, any direction in the plane serves.
    AcGeVector3d x = start - normal * start.dotProduct(normal);
    if (x.length() < 1e-12) x = normal.perpVector();
    p.xAxis = x.normal() * radius;
    p.yAxis = normal.crossProduct(p.xAxis.normal()) * radius;
    // More than a full turn draws the circle; a sweep that is not a number draws nothing.
    p.sweep = std::isnan(sweep) ? 0.0 : std::min(sweep, 2 * std::numbers::pi);
    return p;
}

gi::RecordedPrimitive text(const AcGePoint3d& start, const AcGeVector3d& normal, const AcGeVector3d& direction,
                           std::wstring string, double height, double widthFactor, double oblique) {
    gi::RecordedPrimitive p;
    p.kind = gi::PrimitiveKind::Text;
    p.origin = start;
    const AcGeVector3d n = normal.length() > 1e-12 ? normal.normal() : AcGeVector3d::kZAxis;
    p.xAxis = direction.length() > 1e-12 ? direction.normal() : n.perpVector().normal();
    p.yAxis = n.crossProduct(p.xAxis).normal();
    p.text = std::move(string);
    p.height = height;
    p.widthFactor = widthFactor;
    p.oblique = oblique;
    return p;
}

// Moves every geometric member whatever the kind, since unused ones do no harm. A move by
// (100,0,0) shifts the origin but not the axes, so a radius of 1 stays 1. A scale lengthens the
// axes and leaves a text's height alone; encode multiplies it in when the primitive is written
// again.
void transform(gi::RecordedPrimitive& p, const AcGeMatrix3d& m) {
    for (AcGePoint3d& q : p.points) q.transformBy(m);
    p.origin.transformBy(m);
    p.xAxis.transformBy(m);
    p.yAxis.transformBy(m);
}

}  // namespace

ProxyGraphicsTables hostProxyGraphicsTables(AcDbDatabase* db) {
    ProxyGraphicsTables tables;
    // With empty tables no layer or linetype chunk is written, and those read are ignored.
    if (!db) return tables;
    auto recordsOf = [](AcDbObjectId tableId) {
        std::vector<AcDbObjectId> ids;
        if (auto* table = hostResidentAs<AcDbSymbolTable>(tableId))
            for (const AcDbObjectId& id : table->hostRecordIds())
                if (!id.isErased()) ids.push_back(id);
        // Erased records are left out, so the indices count only live ones. Erasing or adding a
        // record between encoding and decoding can shift what an index means.
        return ids;
    };
    tables.layers = recordsOf(db->layerTableId());
    tables.linetypes = recordsOf(db->linetypeTableId());
    return tables;
}

std::string hostEncodeProxyGraphics(const std::vector<gi::RecordedPrimitive>& record, const ProxyGraphicsTables& tables) {
    Writer out;
    // One instance for the whole record, so traits are written only where neighbours differ.
    TraitsWriter traits(out, tables);
    for (const gi::RecordedPrimitive& p : record) encode(out, traits, p);
    // Nothing drawn gives an empty string rather than a bare header; the decoder takes it as no
    // primitives.
    return out.empty() ? std::string() : out.finish();
}

std::vector<gi::RecordedPrimitive> hostDecodeProxyGraphics(const std::string& bytes, const ProxyGraphicsTables& tables) {
    std::vector<gi::RecordedPrimitive> out;
    if (bytes.size() < 8) return out;
    gi::PrimitiveTraits traits;
    bool fill = false;
    std::vector<AcGeMatrix3d> matrices;
    // Skips the total and the chunk count without using them; the chunk sizes alone lead through
    // the data.
    size_t at = 8;
    while (at + 8 <= bytes.size()) {
        uint32_t size = 0, type = 0;
        std::memcpy(&size, bytes.data() + at, 4);
        std::memcpy(&type, bytes.data() + at + 4, 4);
        // A size under 8 could not cover its own header, and 0 would keep the loop in place for
        // ever. One beyond the remaining bytes, such as 1000 with 60 left, ends the decoding with
        // what was read so far.
        if (size < 8 || size > bytes.size() - at) break;
        Reader in(bytes.data() + at + 8, size - 8);
        // Moves on before the data is read, so unknown chunks and unread trailing fields are
        // skipped alike.
        at += size;
        std::vector<gi::RecordedPrimitive> made;
        switch (type) {
        case kColor: {
            const uint32_t color = in.u32();
            // A larger number keeps the index from before, but the true colour is cleared either
            // way.
            if (color <= 256) traits.color = static_cast<Adesk::UInt16>(color);
            traits.trueColor = -1;
            break;
        }
        case kTrueColor: {
            // An RGB colour (kind 0xC2), or a colour index (0xC3), ByLayer (0xC0), ByBlock (0xC1).
            const uint32_t raw = in.u32();
            // Cleared first, since the index kinds below would otherwise leave an older RGB colour
            // in force.
            traits.trueColor = -1;
            switch (raw >> 24) {
            case 0xC2: traits.trueColor = static_cast<Adesk::Int32>(raw & 0xFFFFFF); break;
            case 0xC3: traits.color = static_cast<Adesk::UInt16>(raw & 0xFF); break;
            case 0xC1: traits.color = 0; break;
            default: traits.color = 256; break;
            }
            break;
        }
        case kLayer: {
            const uint32_t index = in.u32();
            // An index outside the table keeps the layer set before.
            if (index < tables.layers.size()) traits.layerId = tables.layers[index];
            break;
        }
        case kLinetype: {
            const uint32_t index = in.u32();
            if (index < tables.linetypes.size()) traits.lineTypeId = tables.linetypes[index];
            break;
        }
        case kLineweight: {
            // A number that is no line weight (damaged graphics) draws ByLayer.
            const int32_t weight = in.i32();
            traits.lineWeight = hostIsLineWeight(weight) ? weight : AcDb::kLnWtByLayer;
            break;
        }
        case kLtscale: traits.lineTypeScale = in.real(); break;
        case kFill: fill = in.u32() != 0; break;
        case kPushMatrix:
        case kPushMatrix2: {
            AcGeMatrix3d m;
            for (auto& row : m.entry)
                for (double& value : row) value = in.real();
            if (!in.ok()) break;
            // Each entry holds the whole product, so only the top is applied and a pop restores
            // the outer transform. The inner matrix acts first: inside a move by (100,0,0), a
            // scale by 2 takes (1,0,0) to (2,0,0) and then to (102,0,0).
            matrices.push_back(matrices.empty() ? m : matrices.back() * m);
            break;
        }
        case kPopMatrix:
            if (!matrices.empty()) matrices.pop_back();
            break;
        case kCircle: {
            const AcGePoint3d centre = in.point();
            const double radius = in.real();
            const AcGeVector3d normal = in.vector();
            // A degenerate circle draws nothing, but the chunks after it are still read.
            if (normal.length() < 1e-12 || radius <= 0) break;
            made.push_back(arc(centre, radius, normal.normal(), normal.perpVector(), 2 * std::numbers::pi));
            break;
        }
        case kCircle3p:
        case kArc3p: {
            const AcGePoint3d a = in.point(), b = in.point(), c = in.point();
            AcGePoint3d centre;
            AcGeVector3d normal;
            if (!in.ok() || !circleThrough(a, b, c, centre, normal)) break;
            const double radius = (a - centre).length();
            double sweep = 2 * std::numbers::pi;
            if (type == kArc3p) {
                const AcGeVector3d x = (a - centre).normal(), y = normal.crossProduct(x);
                sweep = std::atan2((c - centre).dotProduct(y), (c - centre).dotProduct(x));
                // atan2 gives -pi to pi, while the arc must run forward from a through b to c. For
                // (1,0), (-1,0), (0,-1) it gives -pi/2, which becomes 3pi/2 and passes b.
                if (sweep <= 0) sweep += 2 * std::numbers::pi;
            }
            made.push_back(arc(centre, radius, normal, a - centre, sweep));
            break;
        }
        case kArc: {
            const AcGePoint3d centre = in.point();
            const double radius = in.real();
            const AcGeVector3d normal = in.vector();
            const AcGeVector3d start = in.vector();
            const double sweep = in.real();
            if (normal.length() < 1e-12 || radius <= 0) break;
            made.push_back(arc(centre, radius, normal.normal(), start, std::fabs(sweep)));
            break;
        }
        case kPolyline:
        case kPolygon: {
            const uint32_t count = in.u32();
            gi::RecordedPrimitive p;
            p.kind = type == kPolygon ? gi::PrimitiveKind::Polygon : gi::PrimitiveKind::Polyline;
            // Points are added as they are read, not reserved from count, so an enormous count
            // stops where the chunk's data ends.
            for (uint32_t i = 0; i < count && in.ok(); ++i) p.points.push_back(in.point());
            made.push_back(std::move(p));
            break;
        }
        case kShell: {
            gi::RecordedPrimitive p;
            p.kind = gi::PrimitiveKind::Shell;
            const uint32_t vertices = in.u32();
            for (uint32_t i = 0; i < vertices && in.ok(); ++i) p.points.push_back(in.point());
            const uint32_t entries = in.u32();
            for (uint32_t i = 0; i < entries && in.ok(); ++i) p.faceList.push_back(in.i32());
            // Every face must have vertices, end inside the list, and name vertices there
            // are; otherwise the shell has no faces (as the recorder refuses such a list).
            for (size_t i = 0; i < p.faceList.size();) {
                // 64 bits wide because negating INT32_MIN would overflow 32. A negative count is
                // sized by its absolute value.
                const int64_t count = p.faceList[i];
                const size_t n = static_cast<size_t>(count < 0 ? -count : count);
                // The face's last entry, i + n, must lie in the list. {5,0,1,2,3} fails as 5 < 5
                // is false; in {-3,0,1,2,3,0,2,3} the faces at 0 and 4 pass with 3 < 8 and 3 < 4.
                bool fits = n > 0 && n < p.faceList.size() - i;
                for (size_t k = 1; fits && k <= n; ++k)
                    fits = p.faceList[i + k] >= 0 && static_cast<size_t>(p.faceList[i + k]) < p.points.size();
                if (!fits) {
                    // One bad face empties the whole list; the shell itself is kept with its
                    // vertices.
                    p.faceList.clear();
                    break;
                }
                i += n + 1;
            }
            made.push_back(std::move(p));
            break;
        }
        case kText:
        case kUnicodeText: {
            const AcGePoint3d start = in.point();
            const AcGeVector3d normal = in.vector(), direction = in.vector();
            const double height = in.real(), widthFactor = in.real(), oblique = in.real();
            std::wstring string = type == kUnicodeText ? in.unicode() : in.narrow();
            made.push_back(text(start, normal, direction, std::move(string), height, widthFactor, oblique));
            break;
        }
        case kText2:
        case kUnicodeText2: {
            const AcGePoint3d start = in.point();
            const AcGeVector3d normal = in.vector(), direction = in.vector();
            std::wstring string = type == kUnicodeText2 ? in.unicode() : in.narrow();
            // Two integers of this layout that are not used; reading them brings the reader to the
            // height.
            in.i32();
            in.i32();
            const double height = in.real(), widthFactor = in.real(), oblique = in.real();
            made.push_back(text(start, normal, direction, std::move(string), height, widthFactor, oblique));
            break;
        }
        case kXline:
        case kRay: {
            gi::RecordedPrimitive p;
            p.kind = type == kXline ? gi::PrimitiveKind::Xline : gi::PrimitiveKind::Ray;
            // A braced list is evaluated from left to right, so the first point read is the first
            // stored.
            p.points = {in.point(), in.point()};
            made.push_back(std::move(p));
            break;
        }
        default: break;
        }
        // Leaves the loop, not just the switch: whatever a chunk made before its data ran out is
        // dropped, along with all that follows.
        if (!in.ok()) break;
        for (gi::RecordedPrimitive& p : made) {
            p.traits = traits;
            if (fill) p.traits.fillType = kAcGiFillAlways;
            if (!matrices.empty()) transform(p, matrices.back());
            out.push_back(std::move(p));
        }
        // The fill lasts for one yielding chunk. Trait and matrix chunks make nothing, so they may
        // stand between a fill and its shape.
        if (!made.empty()) fill = false;
    }
    return out;
}
