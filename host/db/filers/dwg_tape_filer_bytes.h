// DwgTapeBytesOut: a filer that writes each value straight in the compact byte form of
// the tape (what DwgTapeFiler::serialize makes of the same values) into one buffer,
// without building typed values first. The buffer is either the caller's string, which
// grows as needed, or a part that goes to a drain (a file) whenever the next value does
// not fit. It only writes: every read fails with eNotApplicable.
//
// The drawing file is written through it; DwgTapeFiler's compact byte form is made by the
// same value writers, so that both give the same bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "db/filers/dwg_tape_filer.h"
#include "db/filers/output_room.h"

class HOST_API DwgTapeBytesOut : public AcDbDwgFiler {
public:
    using Drain = OutputRoom::Drain;

    // Appends to bytes; bytes holds exactly what was written after finish() (or when this
    // goes), its spare room is used meanwhile.
    DwgTapeBytesOut(std::string& bytes, AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* db = nullptr);
    // Passes the bytes to drain in parts of about partSize bytes, made in buffer. A part is
    // the head of buffer; the drain may give buffer other contents (another buffer of
    // partSize bytes to fill while the part is written elsewhere).
    DwgTapeBytesOut(std::string& buffer, Drain drain, size_t partSize, AcDb::FilerType type = AcDb::kFileFiler,
                    AcDbDatabase* db = nullptr);
    ~DwgTapeBytesOut() override;
    DwgTapeBytesOut(const DwgTapeBytesOut&) = delete;
    DwgTapeBytesOut& operator=(const DwgTapeBytesOut&) = delete;

    // The values written so far (those of appendValues included).
    uint64_t valueCount() const { return m_count; }
    // Whether every real written since the last clear() is finite: the byte form holds
    // no other number (its reader takes one for damage).
    bool realsAreFinite() const { return m_finite; }
    // Text mode: forgets what was written (the count too); the string's room is kept.
    void clear();
    // The bytes written so far, in text mode (until the next write).
    std::string_view written() const;
    // Appends bytes made elsewhere: values already in the byte form (count of them), or
    // bytes that are no values (a file's own head; count 0).
    void appendBytes(std::string_view bytes, uint64_t count);
    // Appends one typed value.
    void value(const TapeValue& v);
    // Ids written from now on are kept as their entries instead of their handles: bytes
    // that stay in the process (undo) and are read back by a translator of the entry.
    void setIdsAsEntries(bool asEntries) { m_idsAsEntries = asEntries; }
    // Trims the caller's string to what was written, or passes the rest to the drain.
    void finish();

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    AcDbDatabase* database() const override { return m_database; }

    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
    Acad::ErrorStatus writeString(const ACHAR* text) override;
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override { return writeInteger(value); }
    Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
    Acad::ErrorStatus writeAddress(const void* address) override;

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId*) override { return refuseRead(); }
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId*) override { return refuseRead(); }
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId*) override { return refuseRead(); }
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId*) override { return refuseRead(); }
    Acad::ErrorStatus readString(ACHAR**) override { return refuseRead(); }
    Acad::ErrorStatus readBChunk(ads_binary*) override { return refuseRead(); }
    Acad::ErrorStatus readAcDbHandle(AcDbHandle*) override { return refuseRead(); }
    Acad::ErrorStatus readInt64(Adesk::Int64*) override { return refuseRead(); }
    Acad::ErrorStatus readInt32(Adesk::Int32*) override { return refuseRead(); }
    Acad::ErrorStatus readInt16(Adesk::Int16*) override { return refuseRead(); }
    Acad::ErrorStatus readInt8(Adesk::Int8*) override { return refuseRead(); }
    Acad::ErrorStatus readUInt64(Adesk::UInt64*) override { return refuseRead(); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32*) override { return refuseRead(); }
    Acad::ErrorStatus readUInt16(Adesk::UInt16*) override { return refuseRead(); }
    Acad::ErrorStatus readUInt8(Adesk::UInt8*) override { return refuseRead(); }
    Acad::ErrorStatus readBoolean(Adesk::Boolean*) override { return refuseRead(); }
    Acad::ErrorStatus readDouble(double*) override { return refuseRead(); }
    Acad::ErrorStatus readPoint2d(AcGePoint2d*) override { return refuseRead(); }
    Acad::ErrorStatus readPoint3d(AcGePoint3d*) override { return refuseRead(); }
    Acad::ErrorStatus readVector2d(AcGeVector2d*) override { return refuseRead(); }
    Acad::ErrorStatus readVector3d(AcGeVector3d*) override { return refuseRead(); }
    Acad::ErrorStatus readScale3d(AcGeScale3d*) override { return refuseRead(); }
    Acad::ErrorStatus readBytes(void*, Adesk::UIntPtr) override { return refuseRead(); }
    Acad::ErrorStatus readAddress(void**) override { return refuseRead(); }

private:
    // The most bytes a number takes in 7-bit groups.
    static constexpr size_t kVarintMax = 10;

    Acad::ErrorStatus refuseRead() {
        if (m_status == Acad::eOk) m_status = Acad::eNotApplicable;
        return m_status;
    }
    char* room(size_t bytes) { return m_out.room(bytes); }

    static char* putVarint(char* at, uint64_t v) {
        while (v >= 0x80) {
            *at++ = static_cast<char>((v & 0x7F) | 0x80);
            v >>= 7;
        }
        *at++ = static_cast<char>(v);
        return at;
    }
    static uint64_t zigzag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }

    template <class T>
    Acad::ErrorStatus writeInteger(T value) {
        integer(tapeIntegerType<T>(), static_cast<int64_t>(value));
        return m_status;
    }
    // An integer, handle or id (as its handle) of the given type byte.
    void integer(TapeValueType type, int64_t value) {
        char* at = room(1 + kVarintMax);
        *at = static_cast<char>(type);
        m_out.wroteTo(putVarint(at + 1, zigzag(value)));
        ++m_count;
    }
    // A real value of N coordinates.
    template <int N>
    void reals(TapeValueType type, const double* r) {
        char* at = room(1 + N * sizeof(double));
        *at = static_cast<char>(type);
        std::memcpy(at + 1, r, N * sizeof(double));
        m_out.wroteTo(at + 1 + N * sizeof(double));
        // A number is not finite when its exponent's bits are all set.
        constexpr uint64_t kExponent = 0x7FF0000000000000ull;
        uint64_t bits[N];
        std::memcpy(bits, r, sizeof bits);
        for (int k = 0; k < N; ++k) m_finite &= (bits[k] & kExponent) != kExponent;
        ++m_count;
    }
    void text(const wchar_t* text, size_t length);
    void bytes(TapeValueType type, const void* data, size_t length);
    void id(TapeValueType type, const AcDbObjectId& id);

    OutputRoom m_out;
    uint64_t m_count = 0;
    bool m_finite = true;
    bool m_idsAsEntries = false;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::FilerType m_type;
    AcDbDatabase* m_database;
};
