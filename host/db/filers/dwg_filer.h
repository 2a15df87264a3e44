// AcDbDwgFiler: the interface through which an object files its fields for drawing
// files, undo, copies and clones (dwgOutFields / dwgInFields). The filer type tells the
// object why it is being filed. Strings read with readString(ACHAR**) are allocated with
// the list allocator; free them with acutDelString (or free()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/error_status.h"
#include "base/platform_types.h"
#include "db/db_enums.h"
#include "db/db_handle.h"
#include "db/db_object_id.h"

class AcDbDatabase;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeScale3d;
struct ads_binary;

HOST_API void acutDelString(ACHAR*& text);

class AcDbDwgFiler;
// True when count items of valuesEach values each can still be read from the filer.
inline bool hostCountFits(const AcDbDwgFiler* filer, int64_t count, size_t valuesEach);

class HOST_API AcDbDwgFiler {
public:
    virtual ~AcDbDwgFiler() = default;

    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    // Host side, for readers of counts and sizes from a file: how many values are left to
    // read, and how many bytes the next value holds (0 when it holds none), so that a
    // count is checked against the data before anything is allocated for it. A filer that
    // cannot tell says SIZE_MAX.
    virtual size_t hostValuesLeft() const { return SIZE_MAX; }
    virtual size_t hostBytesAhead() const { return SIZE_MAX; }
    virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;
    virtual AcDbDatabase* database() const = 0;

    virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
    virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
    virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
    virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
    virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
    virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;

    // Allocating form: *text receives a new string (free with acutDelString).
    virtual Acad::ErrorStatus readString(ACHAR** text) = 0;
    virtual Acad::ErrorStatus writeString(const ACHAR* text) = 0;
    virtual Acad::ErrorStatus readBChunk(ads_binary* chunk) = 0;
    virtual Acad::ErrorStatus writeBChunk(const ads_binary& chunk) = 0;
    virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) = 0;
    virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) = 0;

    virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
    virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
    virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
    virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
    virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
    virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
    virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
    virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
    virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
    virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
    virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
    virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
    virtual Acad::ErrorStatus readBoolean(Adesk::Boolean* value) = 0;
    virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) = 0;
    Acad::ErrorStatus readBool(bool* value) { return readBoolean(value); }
    Acad::ErrorStatus writeBool(bool value) { return writeBoolean(value); }
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;

    virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
    virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
    virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
    virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
    virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus readScale3d(AcGeScale3d* value) = 0;
    virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) = 0;

    virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) = 0;
    virtual Acad::ErrorStatus readAddress(void** address) = 0;
    virtual Acad::ErrorStatus writeAddress(const void* address) = 0;
};

// Reads a string into text (left as it was when the read fails) and frees the filer's
// allocated copy.
inline Acad::ErrorStatus dwgReadText(AcDbDwgFiler* filer, std::wstring& text) {
    ACHAR* raw = nullptr;
    const Acad::ErrorStatus es = filer->readString(&raw);
    if (es == Acad::eOk) text = raw ? raw : L"";
    acutDelString(raw);
    return es;
}
// The same as a value: "" when the read fails.
inline std::wstring dwgReadText(AcDbDwgFiler* filer) {
    std::wstring text;
    dwgReadText(filer, text);
    return text;
}

inline bool hostCountFits(const AcDbDwgFiler* filer, int64_t count, size_t valuesEach) {
    if (count < 0) return false;
    const size_t left = filer->hostValuesLeft();
    return valuesEach == 0 || static_cast<uint64_t>(count) <= left / valuesEach;
}
