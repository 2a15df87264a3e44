// The compact byte form of the tape written straight into a buffer (see
// dwg_tape_filer_bytes.h): per value a type byte, then its payload as the machine has it
// (little-endian doubles, as many as the value has coordinates) or as 7-bit groups
// (counts, code units, integers zigzagged).
#include "db/filers/dwg_tape_filer_bytes.h"

#include <algorithm>

#include "ads/resbuf.h"
#include "ge/geometry.h"

namespace {
// Text mode grows the string by at most this much at a time.
constexpr size_t kLargestGrowth = size_t(64) << 20;
}  // namespace

// Text mode: without a drain the bytes stay in the caller's string, whose length is exact only
// after finish().
DwgTapeBytesOut::DwgTapeBytesOut(std::string& bytes, AcDb::FilerType type, AcDbDatabase* db)
    : m_out(bytes, kLargestGrowth), m_type(type), m_database(db) {}

DwgTapeBytesOut::DwgTapeBytesOut(std::string& buffer, Drain drain, size_t partSize, AcDb::FilerType type,
                                 AcDbDatabase* db)
    : m_out(buffer, std::move(drain), partSize), m_type(type), m_database(db) {}

// The last part may reach the drain from here, so whatever the drain refers to must outlive this
// object. An earlier finish() leaves nothing more to pass on.
DwgTapeBytesOut::~DwgTapeBytesOut() { finish(); }

void DwgTapeBytesOut::finish() { m_out.finish(); }

void DwgTapeBytesOut::clear() {
    // With a drain, parts may already have been handed over and cannot be taken back, so the count
    // and the finite flag stay as well.
    if (m_out.drains()) return;
    m_out.clear();
    m_count = 0;
    m_finite = true;
}

std::string_view DwgTapeBytesOut::written() const { return m_out.written(); }

// The bytes are copied unread: count is taken on trust, and a real among them that is not finite
// does not change realsAreFinite().
void DwgTapeBytesOut::appendBytes(std::string_view bytes, uint64_t count) {
    if (!bytes.empty()) {
        char* at = room(bytes.size());
        std::memcpy(at, bytes.data(), bytes.size());
        m_out.wroteTo(at + bytes.size());
    }
    m_count += count;
}

// The length counts code units, not bytes. L"a\x00E9" gives 0A 02 61 E9 01: type, two units, 'a',
// then 0xE9 as its low seven bits with the continuation bit (E9) and the remaining 1. Room is
// taken for the worst case, and wroteTo keeps only what was used.
void DwgTapeBytesOut::text(const wchar_t* text, size_t length) {
    // A code unit takes five 7-bit groups at most.
    char* at = room(1 + kVarintMax + 5 * length);
    *at = static_cast<char>(TapeValueType::String);
    at = putVarint(at + 1, length);
    for (size_t k = 0; k < length; ++k) {
        const auto c = static_cast<uint32_t>(text[k]);
        if (c < 0x80) *at++ = static_cast<char>(c);  // most code units take one byte
        else at = putVarint(at, c);
    }
    m_out.wroteTo(at);
    ++m_count;
}

void DwgTapeBytesOut::bytes(TapeValueType type, const void* data, size_t length) {
    char* at = room(1 + kVarintMax + length);
    *at = static_cast<char>(type);
    at = putVarint(at + 1, length);
    // data may be null when length is 0, and memcpy must not be given a null pointer.
    if (length) std::memcpy(at, data, length);
    m_out.wroteTo(at + length);
    ++m_count;
}

// An entry is a pointer value, so it has meaning only while this process keeps that entry. A null
// id is written as 0 in handle form.
void DwgTapeBytesOut::id(TapeValueType type, const AcDbObjectId& id) {
    if (m_idsAsEntries) integer(type, static_cast<int64_t>(reinterpret_cast<intptr_t>(id.stub())));
    else integer(type, static_cast<int64_t>(id.isNull() ? 0 : id.handle().value()));
}

// Ids go through the default branch with the integer they hold, so setIdsAsEntries() has no effect
// on values written here.
void DwgTapeBytesOut::value(const TapeValue& v) {
    switch (v.type) {
    case TapeValueType::Double: return reals<1>(v.type, v.reals);
    case TapeValueType::Point2d: case TapeValueType::Vector2d: return reals<2>(v.type, v.reals);
    case TapeValueType::Point3d: case TapeValueType::Vector3d: case TapeValueType::Scale3d:
        return reals<3>(v.type, v.reals);
    case TapeValueType::String: return text(v.text.data(), v.text.size());
    case TapeValueType::Bytes: case TapeValueType::BChunk: return bytes(v.type, v.bytes.data(), v.bytes.size());
    default: return integer(v.type, v.integer);  // integers, handles; ids as their handle
    }
}

// The parameter hides the member function of the same name, hence this->. The returned status is
// whatever was set before; the value is appended even when that is an error.
Acad::ErrorStatus DwgTapeBytesOut::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    this->id(TapeValueType::HardOwnershipId, id);
    return m_status;
}
Acad::ErrorStatus DwgTapeBytesOut::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    this->id(TapeValueType::SoftOwnershipId, id);
    return m_status;
}
Acad::ErrorStatus DwgTapeBytesOut::writeHardPointerId(const AcDbHardPointerId& id) {
    this->id(TapeValueType::HardPointerId, id);
    return m_status;
}
Acad::ErrorStatus DwgTapeBytesOut::writeSoftPointerId(const AcDbSoftPointerId& id) {
    this->id(TapeValueType::SoftPointerId, id);
    return m_status;
}
Acad::ErrorStatus DwgTapeBytesOut::writeString(const ACHAR* text) {
    // Null text becomes an empty string, so the call still counts as one value.
    if (text) this->text(text, std::wcslen(text));
    else this->text(L"", 0);
    return m_status;
}
Acad::ErrorStatus DwgTapeBytesOut::writeBChunk(const ads_binary& chunk) {
    // clen is tested before the cast, as a negative one would turn into a huge size_t.
    const bool any = chunk.clen > 0 && chunk.buf;
    bytes(TapeValueType::BChunk, chunk.buf, any ? static_cast<size_t>(chunk.clen) : 0);
    return m_status;
}
// Handle 0x1F4 is 500, zigzagged to 1000, so its payload is E8 07.
Acad::ErrorStatus DwgTapeBytesOut::writeAcDbHandle(const AcDbHandle& handle) {
    integer(TapeValueType::Handle, static_cast<int64_t>(handle.value()));
    return m_status;
}

Acad::ErrorStatus DwgTapeBytesOut::writeBoolean(Adesk::Boolean value) {
    // Any nonzero value becomes 1, which zigzag turns into the byte 02.
    integer(TapeValueType::Bool, value ? 1 : 0);
    return m_status;
}
Acad::ErrorStatus DwgTapeBytesOut::writeDouble(double value) {
    reals<1>(TapeValueType::Double, &value);
    return m_status;
}

// Both arms of the conditional are compiled, so the 2d types, having no z, name y again for C.
// Their third element is never written: reals<2> copies 16 bytes after the type byte, reals<3>
// copies 24.
#define TAPE_BYTES_TRIPLE(NAME, GETYPE, TAG, A, B, C, N)                 \
    Acad::ErrorStatus DwgTapeBytesOut::write##NAME(const GETYPE& value) { \
        const double r[3] = {value.A, value.B, N == 3 ? value.C : 0.0};  \
        reals<N>(TapeValueType::TAG, r);                                 \
        return m_status;                                                 \
    }

TAPE_BYTES_TRIPLE(Point2d, AcGePoint2d, Point2d, x, y, y, 2)
TAPE_BYTES_TRIPLE(Point3d, AcGePoint3d, Point3d, x, y, z, 3)
TAPE_BYTES_TRIPLE(Vector2d, AcGeVector2d, Vector2d, x, y, y, 2)
TAPE_BYTES_TRIPLE(Vector3d, AcGeVector3d, Vector3d, x, y, z, 3)
TAPE_BYTES_TRIPLE(Scale3d, AcGeScale3d, Scale3d, sx, sy, sz, 3)
#undef TAPE_BYTES_TRIPLE

Acad::ErrorStatus DwgTapeBytesOut::writeBytes(const void* buffer, Adesk::UIntPtr length) {
    // A null buffer is written with length 0 whatever length says.
    bytes(TapeValueType::Bytes, buffer, buffer ? static_cast<size_t>(length) : 0);
    return m_status;
}
Acad::ErrorStatus DwgTapeBytesOut::writeAddress(const void* address) {
    integer(TapeValueType::Address, reinterpret_cast<int64_t>(address));
    return m_status;
}
