// The typed value tape: writing, strict reading, id translation and the byte form.
#include "db/filers/dwg_tape_filer.h"
#include "db/filers/dwg_tape_filer_bytes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ads/resbuf.h"
#include "db/db_entity.h"
#include "ge/geometry.h"
#include "rx/rx_class.h"

// Releases with free, so the text must come from the malloc family. free accepts null, and setting
// the caller's pointer to null makes a second call on it harmless.
void acutDelString(ACHAR*& text) {
    free(text);
    text = nullptr;
}

// The names are indexed by the enum's numeric value, so they must stay in the order of
// TapeValueType: Double is 9 and picks the tenth entry. A type added to the enum needs its name at
// the same place here.
const char* tapeValueTypeName(TapeValueType type) {
    static const char* const names[] = {
        "Bool", "Int8", "Int16", "Int32", "Int64", "UInt8", "UInt16", "UInt32", "UInt64", "Double", "String",
        "Point2d", "Point3d", "Vector2d", "Vector3d", "Scale3d", "Bytes", "BChunk", "Handle",
        "HardOwnershipId", "SoftOwnershipId", "HardPointerId", "SoftPointerId", "Address",
    };
    return names[static_cast<int>(type)];
}

// Appends at the end wherever the read cursor stands and whatever the status is, so the write
// methods still record their value after an error and then return that error. The reference holds
// only until the next push, which may move the vector's storage.
TapeValue& DwgTapeFiler::push(TapeValueType type) {
    m_values.emplace_back();
    m_values.back().type = type;
    return m_values.back();
}

// The single gate of the typed reads: it checks status, planned failure, end of tape and type in
// that order, and moves the cursor only on success. The result points into m_values or, when
// reading from bytes, to m_current, which the next decode overwrites, so callers copy what they
// need at once.
const TapeValue* DwgTapeFiler::take(TapeValueType type) {
    if (m_status != Acad::eOk) return nullptr;
    // Tested before the end of the tape, so a failure planned at index valueCount() answers with
    // its own status instead of eEndOfFile. The default index, the largest size_t, matches no real
    // position.
    if (m_cursor == m_failIndex) {
        m_status = m_failStatus;
        return nullptr;
    }
    if (m_cursor >= valueCount()) {
        m_status = Acad::eEndOfFile;
        return nullptr;
    }
    if (m_source) {
        // The type byte leads each value: a value of another type fails the read as a
        // damaged one does, without being decoded.
        size_t next = 0;
        // The order matters: the bounds test guards the byte access, and the type test spares
        // decoding a value that would be refused. decodeCurrent sets only next, so a failure
        // leaves m_sourceAt on the same value.
        if (m_sourceAt >= m_source->size() ||
            static_cast<uint8_t>((*m_source)[m_sourceAt]) != static_cast<uint8_t>(type) || !decodeCurrent(next)) {
            m_status = Acad::eDwgObjectImproperlyRead;
            return nullptr;
        }
        // The byte position and the value index must advance together; setPosition and rewind keep
        // the same pairing.
        m_sourceAt = next;
        ++m_cursor;
        return &m_current;
    }
    const TapeValue& v = m_values[m_cursor];
    if (v.type != type) {
        m_status = Acad::eDwgObjectImproperlyRead;
        return nullptr;
    }
    ++m_cursor;
    return &v;
}

// Looks ahead without consuming. When reading from bytes it decodes into m_current, so a pointer
// that take returned earlier then shows this value instead, and the later take decodes it a second
// time.
size_t DwgTapeFiler::hostBytesAhead() const {
    if (m_cursor >= valueCount()) return 0;
    if (!m_source) return m_values[m_cursor].bytes.size();
    size_t next = 0;
    return decodeCurrent(next) ? m_current.bytes.size() : 0;
}

// On an in-memory tape this is a plain index assignment that leaves the status alone. On bytes the
// values differ in length, so reaching index 5 means walking over five values from the start.
void DwgTapeFiler::setPosition(size_t position) {
    if (!m_source) {
        m_cursor = position;
        return;
    }
    // Values of the byte form are found from the first one on.
    rewind();
    size_t at = m_sourceStart;
    const size_t count = std::min(position, m_sourceCount);
    // The walk uses a local offset and commits it only on success; if a damaged value stops it,
    // the filer stays at the first value, where rewind put it. Positions past the count were cut
    // to the count above.
    if (skipSerialized(*m_source, at, count, m_sourceForm)) {
        m_sourceAt = at;
        m_cursor = count;
    }
}

// Keeps the address of data, not a copy, so the string must outlive the reading and stay
// unchanged. rewind comes last because it copies m_sourceStart into the read position.
void DwgTapeFiler::readFromBytes(const std::string& data, size_t pos, size_t count, TapeByteForm form) {
    m_values.clear();
    m_source = &data;
    m_sourceStart = pos;
    m_sourceCount = count;
    m_sourceForm = form;
    rewind();
}

// Stores the id twice: the entry for readers in memory, and the handle in integer, which is the
// part serialize writes. A null id is recorded as handle 0.
void DwgTapeFiler::writeId(TapeValueType type, const AcDbObjectId& id) {
    TapeValue& v = push(type);
    v.id = id;
    v.integer = static_cast<int64_t>(id.isNull() ? 0 : id.handle().value());
}

void DwgTapeFiler::clearIdsNamingNothing() {
    if (!m_translator) return;
    for (TapeValue& v : m_values) {
        // Ids already 0 are passed over, so the translator is not asked about them. The value
        // itself stays on the tape with its type, which keeps the field order that a later read
        // expects.
        if (v.isId() && v.integer != 0 && m_translator(v).isNull()) {
            v.integer = 0;
            v.id = AcDbObjectId();
        }
    }
}

// Shared by the four id readers, which differ only in the tag they demand. Without a translator
// the stored entry is handed out; values read back from bytes have a null entry and just a handle,
// so they need a translator to name an object. A null pointer consumes the value and drops it.
Acad::ErrorStatus DwgTapeFiler::readId(TapeValueType type, AcDbObjectId* id) {
    const TapeValue* v = take(type);
    if (!v) return m_status;
    AcDbObjectId result = m_translator ? m_translator(*v) : v->id;
    if (id) *id = result;
    return Acad::eOk;
}

Acad::ErrorStatus DwgTapeFiler::readHardOwnershipId(AcDbHardOwnershipId* id) {
    return readId(TapeValueType::HardOwnershipId, id);
}
Acad::ErrorStatus DwgTapeFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    writeId(TapeValueType::HardOwnershipId, id);
    return m_status;
}
Acad::ErrorStatus DwgTapeFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) {
    return readId(TapeValueType::SoftOwnershipId, id);
}
Acad::ErrorStatus DwgTapeFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    writeId(TapeValueType::SoftOwnershipId, id);
    return m_status;
}
Acad::ErrorStatus DwgTapeFiler::readHardPointerId(AcDbHardPointerId* id) {
    return readId(TapeValueType::HardPointerId, id);
}
Acad::ErrorStatus DwgTapeFiler::writeHardPointerId(const AcDbHardPointerId& id) {
    writeId(TapeValueType::HardPointerId, id);
    return m_status;
}
Acad::ErrorStatus DwgTapeFiler::readSoftPointerId(AcDbSoftPointerId* id) {
    return readId(TapeValueType::SoftPointerId, id);
}
Acad::ErrorStatus DwgTapeFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
    writeId(TapeValueType::SoftPointerId, id);
    return m_status;
}

Acad::ErrorStatus DwgTapeFiler::readString(ACHAR** text) {
    const TapeValue* v = take(TapeValueType::String);
    if (!v) return m_status;
    // The caller receives its own copy, to be released with acutDelString; the tape keeps its text
    // and can be read again after rewind.
    if (text) *text = acutNewString(v->text.c_str());
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::readString(std::wstring& text) {
    const TapeValue* v = take(TapeValueType::String);
    if (!v) return m_status;
    text = v->text;
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::writeString(const ACHAR* text) {
    // A null text is filed as an empty string, so a read cannot tell the two apart, but one write
    // still matches one read.
    push(TapeValueType::String).text = text ? text : L"";
    return m_status;
}
Acad::ErrorStatus DwgTapeFiler::readBChunk(ads_binary* chunk) {
    const TapeValue* v = take(TapeValueType::BChunk);
    if (!v) return m_status;
    if (chunk) {
        chunk->clen = static_cast<short>(v->bytes.size());
        // Asks for at least one byte, since malloc(0) may return null even when nothing is wrong.
        // The buffer passes to the caller, who releases it with free.
        chunk->buf = static_cast<char*>(malloc(v->bytes.size() ? v->bytes.size() : 1));
        if (!v->bytes.empty()) memcpy(chunk->buf, v->bytes.data(), v->bytes.size());
    }
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::writeBChunk(const ads_binary& chunk) {
    TapeValue& v = push(TapeValueType::BChunk);
    // A null buffer or a length of zero or less leaves an empty chunk on the tape rather than no
    // value, so that the reads after it stay in step.
    if (chunk.clen > 0 && chunk.buf) v.bytes.assign(chunk.buf, chunk.buf + chunk.clen);
    return m_status;
}
Acad::ErrorStatus DwgTapeFiler::readAcDbHandle(AcDbHandle* handle) {
    const TapeValue* v = take(TapeValueType::Handle);
    if (!v) return m_status;
    if (handle) *handle = AcDbHandle(static_cast<uint64_t>(v->integer));
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::writeAcDbHandle(const AcDbHandle& handle) {
    // The unsigned handle goes through a signed 64-bit integer and back by casts that keep its
    // bits, so handles with the top bit set survive.
    push(TapeValueType::Handle).integer = static_cast<int64_t>(handle.value());
    return m_status;
}

Acad::ErrorStatus DwgTapeFiler::readBoolean(Adesk::Boolean* value) {
    const TapeValue* v = take(TapeValueType::Bool);
    if (!v) return m_status;
    if (value) *value = v->integer != 0;
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::writeBoolean(Adesk::Boolean value) {
    push(TapeValueType::Bool).integer = value ? 1 : 0;
    return m_status;
}
Acad::ErrorStatus DwgTapeFiler::readDouble(double* value) {
    const TapeValue* v = take(TapeValueType::Double);
    if (!v) return m_status;
    if (value) *value = v->reals[0];
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::writeDouble(double value) {
    push(TapeValueType::Double).reals[0] = value;
    return m_status;
}

// Generates a read and write pair for each coordinate type. A, B and C name the members and N says
// how many count. The two-coordinate types pass y for C just so that the untaken N == 3 branch
// compiles; a Point2d of (3, 4) is filed as reals {3, 4, 0}.
#define TAPE_TRIPLE(NAME, GETYPE, TAG, A, B, C, N)                         \
    Acad::ErrorStatus DwgTapeFiler::read##NAME(GETYPE* value) {           \
        const TapeValue* v = take(TapeValueType::TAG);                    \
        if (!v) return m_status;                                          \
        if (value) {                                                      \
            value->A = v->reals[0];                                       \
            value->B = v->reals[1];                                       \
            if (N == 3) value->C = v->reals[2];                           \
        }                                                                 \
        return Acad::eOk;                                                 \
    }                                                                     \
    Acad::ErrorStatus DwgTapeFiler::write##NAME(const GETYPE& value) {    \
        TapeValue& v = push(TapeValueType::TAG);                          \
        v.reals[0] = value.A;                                             \
        v.reals[1] = value.B;                                             \
        if (N == 3) v.reals[2] = value.C;                                 \
        return m_status;                                                  \
    }

TAPE_TRIPLE(Point2d, AcGePoint2d, Point2d, x, y, y, 2)
TAPE_TRIPLE(Point3d, AcGePoint3d, Point3d, x, y, z, 3)
TAPE_TRIPLE(Vector2d, AcGeVector2d, Vector2d, x, y, y, 2)
TAPE_TRIPLE(Vector3d, AcGeVector3d, Vector3d, x, y, z, 3)
TAPE_TRIPLE(Scale3d, AcGeScale3d, Scale3d, sx, sy, sz, 3)
#undef TAPE_TRIPLE

Acad::ErrorStatus DwgTapeFiler::readBytes(void* buffer, Adesk::UIntPtr length) {
    // take compares types but not lengths, so a value held in m_values has its length compared
    // first. Asking for 8 bytes where 6 were written fails and leaves the cursor on that value.
    if (m_status == Acad::eOk && m_cursor < m_values.size() && m_values[m_cursor].type == TapeValueType::Bytes &&
        m_values[m_cursor].bytes.size() != length) {
        m_status = Acad::eDwgObjectImproperlyRead;
        return m_status;
    }
    const TapeValue* v = take(TapeValueType::Bytes);
    if (!v) return m_status;
    if (buffer && length) memcpy(buffer, v->bytes.data(), length);
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::writeBytes(const void* buffer, Adesk::UIntPtr length) {
    TapeValue& v = push(TapeValueType::Bytes);
    if (buffer && length) v.bytes.assign(static_cast<const uint8_t*>(buffer), static_cast<const uint8_t*>(buffer) + length);
    return m_status;
}
Acad::ErrorStatus DwgTapeFiler::readAddress(void** address) {
    const TapeValue* v = take(TapeValueType::Address);
    if (!v) return m_status;
    if (address) *address = reinterpret_cast<void*>(v->integer);
    return Acad::eOk;
}
Acad::ErrorStatus DwgTapeFiler::writeAddress(const void* address) {
    // The pointer is kept as a number; it means something only in the process that wrote it.
    push(TapeValueType::Address).integer = reinterpret_cast<int64_t>(address);
    return m_status;
}

// Byte form: per value a type byte, then the payload (little-endian as the machine has
// it; the file is read back by the same program). Wide: every real value as three doubles,
// counts as 32 bits, strings as UTF-32 code units, integers as 64 bits. Compact: as many
// doubles as the value has coordinates, counts, code units and integers as 7-bit groups.
namespace {
// Appends the raw memory of v, so the size of T becomes part of the format. Callers cast lengths
// and characters to uint32_t instead of letting size_t or wchar_t decide.
template <class T>
void put(std::string& out, const T& v) { out.append(reinterpret_cast<const char*>(&v), sizeof(T)); }
}  // namespace

namespace {
// The number of coordinates a real value carries.
int realCount(TapeValueType type) {
    // Types that hold no reals also fall into the default and give 3, so callers test isReal
    // first.
    switch (type) {
    case TapeValueType::Double: return 1;
    case TapeValueType::Point2d: case TapeValueType::Vector2d: return 2;
    default: return 3;
    }
}

// Used for writing the wide form and for the finiteness check. ByteFormReader::value has its own
// switch over the same types, and a new real type must be added to both.
bool isReal(TapeValueType type) {
    return type == TapeValueType::Double || type == TapeValueType::Point2d || type == TapeValueType::Point3d ||
           type == TapeValueType::Vector2d || type == TapeValueType::Vector3d || type == TapeValueType::Scale3d;
}

// Compact form: unsigned numbers in 7-bit groups, low first; signed ones zigzagged first
// (written by DwgTapeBytesOut).
int64_t unzigzag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

// Reads values of the byte form from a run of bytes; each read fails, consuming an unknown
// part, when the bytes end early or hold what no writer writes.
class ByteFormReader {
public:
    // A start beyond the data is cut to its end, so the first read fails there instead of reaching
    // outside the string.
    ByteFormReader(const std::string& data, size_t pos)
        : m_begin(data.data()), m_p(data.data() + std::min(pos, data.size())), m_end(data.data() + data.size()) {}
    size_t pos() const { return static_cast<size_t>(m_p - m_begin); }

    // Reads one value into v (Store), or only passes over it (v may then be null).
    template <bool Wide, bool Store>
    bool value(TapeValue* v) {
        // Address is the last enumerator and serves as the upper bound for a valid type byte. A
        // type added after it would be refused until this test moves too.
        if (m_p == m_end || static_cast<uint8_t>(*m_p) > static_cast<uint8_t>(TapeValueType::Address)) return false;
        const auto type = static_cast<TapeValueType>(*m_p++);
        if constexpr (Store) v->type = type;
        switch (type) {
        case TapeValueType::Double: return reals<Wide, Store>(1, v);
        case TapeValueType::Point2d: case TapeValueType::Vector2d: return reals<Wide, Store>(2, v);
        case TapeValueType::Point3d: case TapeValueType::Vector3d: case TapeValueType::Scale3d:
            return reals<Wide, Store>(3, v);
        case TapeValueType::String: return text<Wide>(Store ? &v->text : nullptr);
        case TapeValueType::Bytes: case TapeValueType::BChunk: return bytes<Wide>(Store ? &v->bytes : nullptr);
        default: {
            int64_t integer = 0;
            if constexpr (Wide) {
                if (!fixed(integer)) return false;
            } else {
                uint64_t packed = 0;
                if (!varint(packed)) return false;
                // The low bit carries the sign: packed 5 gives 2 ^ -1 = -3, and packed 4 gives 2.
                integer = unzigzag(packed);
            }
            if (!fitsItsType(type, integer)) return false;
            if constexpr (Store) v->integer = integer;
            return true;
        }
        }
    }

private:
    // Compares the size with the bytes left before moving, so the pointer never passes the end.
    // memcpy is needed because a value may start at any address, aligned or not.
    template <class T>
    bool fixed(T& v) {
        if (static_cast<size_t>(m_end - m_p) < sizeof(T)) return false;
        memcpy(&v, m_p, sizeof(T));
        m_p += sizeof(T);
        return true;
    }

    // The coordinates of a real value (the wide form always holds three); no object
    // holds a number that is not finite, so one is damage.
    template <bool Wide, bool Store>
    bool reals(int n, TapeValue* v) {
        // A Point2d takes 24 bytes after its type byte in the wide form and 16 in the compact one;
        // a Double takes 24 and 8.
        const size_t stored = Wide ? 3 : static_cast<size_t>(n);
        if (static_cast<size_t>(m_end - m_p) < stored * sizeof(double)) return false;
        // The zeros matter in the compact form: coordinates that are not stored pass the finite
        // test below, and copying all three clears what a reused value held before.
        double r[3] = {0, 0, 0};
        memcpy(r, m_p, stored * sizeof(double));
        m_p += stored * sizeof(double);
        if (!std::isfinite(r[0]) || !std::isfinite(r[1]) || !std::isfinite(r[2])) return false;
        if constexpr (Store) std::copy(r, r + 3, v->reals);
        return true;
    }

    template <bool Wide>
    [[gnu::noinline]] bool bytes(std::vector<uint8_t>* out) {
        size_t n = 0;
        if (!count<Wide>(n)) return false;
        // count has already established that n bytes are left, so the range is valid. With no
        // output vector the bytes are only passed over.
        if (out) out->assign(reinterpret_cast<const uint8_t*>(m_p), reinterpret_cast<const uint8_t*>(m_p + n));
        m_p += n;
        return true;
    }

    // Compact form: unsigned numbers in 7-bit groups, low first.
    bool varint(uint64_t& v) {
        if (m_p < m_end && !(static_cast<uint8_t>(*m_p) & 0x80)) {  // most numbers take one byte
            v = static_cast<uint8_t>(*m_p++);
            return true;
        }
        v = 0;
        // Each byte adds seven bits while its top bit is set: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        // Ten bytes are the limit for 64 bits; if the tenth still asks for more, the number is
        // refused.
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_p >= m_end) return false;
            const auto byte = static_cast<uint8_t>(*m_p++);
            v |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return true;
        }
        return false;
    }

    // A count, checked against what is left of the data (each item takes a byte at least).
    template <bool Wide>
    bool count(size_t& n) {
        if (Wide) {
            uint32_t wide = 0;
            if (!fixed(wide)) return false;
            n = wide;
        } else {
            uint64_t v = 0;
            if (!varint(v)) return false;
            n = static_cast<size_t>(v);
        }
        // Stops a damaged length before it can drive a huge assign or reserve, as n is then no
        // larger than the rest of the data.
        return n <= static_cast<size_t>(m_end - m_p);
    }

    template <bool Wide>
    [[gnu::noinline]] bool text(std::wstring* out) {
        size_t n = 0;
        // count assumes one byte per item, but a wide code unit takes four: a length of 10 with 30
        // bytes left passes count and is refused here.
        if (!count<Wide>(n) || (Wide && 4 * n > static_cast<size_t>(m_end - m_p))) return false;
        if (out) {
            out->clear();
            out->reserve(n);
        }
        for (size_t k = 0; k < n; ++k) {
            uint64_t c = 0;
            if (Wide) {
                uint32_t unit = 0;
                if (!fixed(unit)) return false;
                c = unit;
            } else if (!varint(c)) {
                return false;
            }
            // A code point beyond Unicode (or a surrogate) is read as U+FFFD.
            const bool scalar = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
            if (out) out->push_back(scalar ? static_cast<wchar_t>(c) : L'\xFFFD');
        }
        return true;
    }

    // An integer beyond the width of its type is damage.
    static bool fitsItsType(TapeValueType type, int64_t integer) {
        // readInteger narrows with a plain cast, so a value too wide for its type would change
        // silently there; an Int8 holding 200 is refused here instead. The default covers the
        // 64-bit integers, handles, ids and addresses, which may use every bit.
        switch (type) {
        case TapeValueType::Bool: return integer >= 0 && integer <= 1;
        case TapeValueType::Int8: return integer >= INT8_MIN && integer <= INT8_MAX;
        case TapeValueType::UInt8: return integer >= 0 && integer <= UINT8_MAX;
        case TapeValueType::Int16: return integer >= INT16_MIN && integer <= INT16_MAX;
        case TapeValueType::UInt16: return integer >= 0 && integer <= UINT16_MAX;
        case TapeValueType::Int32: return integer >= INT32_MIN && integer <= INT32_MAX;
        case TapeValueType::UInt32: return integer >= 0 && integer <= UINT32_MAX;
        default: return true;
        }
    }

    const char* m_begin;
    const char* m_p;
    const char* m_end;
};

// Reads count values at pos into (or, with no filer, only over) the values from first on,
// reusing what room they have; pos moves past what was read. False on a damaged value.
template <bool Wide>
bool readValues(const std::string& data, size_t& pos, size_t count, std::vector<TapeValue>* values, size_t first) {
    ByteFormReader reader(data, pos);
    bool ok = true;
    if (!values) {
        for (size_t i = 0; i < count && ok; ++i) ok = reader.value<Wide, false>(nullptr);
        pos = reader.pos();
        return ok;
    }
    for (size_t i = 0; i < count && ok; ++i) {
        // Grows the vector only when the index reaches its end; otherwise the existing element is
        // overwritten and its string and byte buffers can be reused.
        if (first + i == values->size()) values->emplace_back();
        TapeValue& v = (*values)[first + i];
        // The reader sets only the members belonging to the type it meets and never sets id, so an
        // entry left from an earlier tape would otherwise pass for the new value's.
        v.integer = 0;
        v.id = AcDbObjectId();
        ok = reader.value<Wide, true>(&v);
        // Drops the half-read value and everything after it but keeps those read before. With
        // first 2 and damage in the third value read, the vector ends with 4 elements.
        if (!ok) values->resize(first + i);
    }
    // Also updated on failure, when it points somewhere inside or just after the damaged value and
    // is no place to resume from.
    pos = reader.pos();
    return ok;
}

bool readValue(const std::string& data, size_t& pos, TapeByteForm form, TapeValue* v) {
    ByteFormReader reader(data, pos);
    const bool ok = form == TapeByteForm::Wide ? reader.value<true, true>(v) : reader.value<false, true>(v);
    pos = reader.pos();
    return ok;
}

// Turns the runtime form into a template argument once per run, so the loop does not test the form
// again for each value.
bool readValues(const std::string& data, size_t& pos, size_t count, TapeByteForm form,
                std::vector<TapeValue>* values, size_t first) {
    return form == TapeByteForm::Wide ? readValues<true>(data, pos, count, values, first)
                                      : readValues<false>(data, pos, count, values, first);
}
}  // namespace

// Leaves the read position alone and reports the end of the value through next, which lets
// hostBytesAhead peek and take commit. m_current is mutable so that this can be const.
bool DwgTapeFiler::decodeCurrent(size_t& next) const {
    next = m_sourceAt;
    m_current.integer = 0;
    m_current.id = AcDbObjectId();
    return readValue(*m_source, next, m_sourceForm, &m_current);
}

// Neither the number of values nor the form is written, so the caller must keep both and pass them
// back to deserialize.
void DwgTapeFiler::serialize(std::string& out, TapeByteForm form) const {
    if (form == TapeByteForm::Compact) {
        // The drawing file's writer formats the same values the same way.
        DwgTapeBytesOut bytes(out, m_type, m_database);
        for (const TapeValue& v : m_values) bytes.value(v);
        return;
    }
    for (const TapeValue& v : m_values) {
        put(out, static_cast<uint8_t>(v.type));
        if (isReal(v.type)) {
            // Three doubles whatever the type, matching the reader's wide form; a Double is
            // followed by its two unused reals.
            for (int k = 0; k < 3; ++k) put(out, v.reals[k]);
            continue;
        }
        switch (v.type) {
        case TapeValueType::String:
            put(out, static_cast<uint32_t>(v.text.size()));
            for (wchar_t c : v.text) put(out, static_cast<uint32_t>(c));
            break;
        case TapeValueType::Bytes: case TapeValueType::BChunk:
            put(out, static_cast<uint32_t>(v.bytes.size()));
            out.append(reinterpret_cast<const char*>(v.bytes.data()), v.bytes.size());
            break;
        default:  // integers, handles; ids as their handle
            put(out, v.integer);
            break;
        }
    }
}

// Starts at the current size, so values already on the tape stay in front. The cursor and status
// are not touched; on damage, the values read before it remain appended.
bool DwgTapeFiler::deserialize(const std::string& data, size_t& pos, size_t count, TapeByteForm form) {
    return readValues(data, pos, count, form, &m_values, m_values.size());
}

bool DwgTapeFiler::deserializeReplacing(const std::string& data, size_t& pos, size_t count, TapeByteForm form) {
    rewind();
    // Only the surplus is cut: clearing the tape would free the text and byte buffers of the
    // values about to be overwritten.
    if (m_values.size() > count) m_values.resize(count);
    m_values.reserve(count);
    return readValues(data, pos, count, form, &m_values, 0);
}

// A null vector selects the reader that stores nothing: each value goes through the same checks,
// but no strings or byte buffers are built.
bool DwgTapeFiler::skipSerialized(const std::string& data, size_t& pos, size_t count, TapeByteForm form) {
    return readValues(data, pos, count, form, nullptr, 0);
}

bool hostTapeRealsAreFinite(const std::vector<TapeValue>& values, size_t from) {
    for (size_t i = from; i < values.size(); ++i) {
        const TapeValue& v = values[i];
        if (!isReal(v.type)) continue;
        // Only the coordinates the type carries are tested, so a Point2d is judged by its first
        // two reals.
        for (int k = 0, n = realCount(v.type); k < n; ++k)
            if (!std::isfinite(v.reals[k])) return false;
    }
    return true;
}

AcDbObject* hostObjectFromTape(const ACHAR* className, DwgTapeFiler& tape, Acad::ErrorStatus* status) {
    // Set in advance for the early return, which covers a null name, an unregistered class, a
    // class that creates nothing and an object that is not an AcDbObject.
    if (status) *status = Acad::eNotThatKindOfClass;
    AcRxClass* cls = className ? acrxFindClass(className) : nullptr;
    AcRxObject* made = cls ? cls->create() : nullptr;
    auto* object = AcDbObject::cast(made);
    if (!object) {
        // create may have made an object of another kind, which nobody else would release;
        // deleting null does nothing.
        delete made;
        return nullptr;
    }
    // Reads from the first value and clears any earlier error, which would otherwise make the
    // first read fail.
    tape.rewind();
    Acad::ErrorStatus es = object->dwgInFields(&tape);
    if (status) *status = es;
    // The object is returned even when dwgInFields failed, so the caller must check status and in
    // either case owns the object.
    return object;
}

namespace {
// The base fields of an entity with default properties.
class DefaultEntity : public AcDbEntity {};
}  // namespace

void hostWriteDefaultEntityFields(AcDbDwgFiler* filer) {
    DefaultEntity entity;
    // The qualified call bypasses virtual dispatch, so just the AcDbEntity part is written; the
    // filer then stands ready for the fields of a derived class.
    entity.AcDbEntity::dwgOutFields(filer);
}
