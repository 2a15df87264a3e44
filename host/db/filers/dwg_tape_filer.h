// DwgTapeFiler: the host's DWG filer. Every write appends one typed value to a tape;
// every read takes the next value and refuses it (eDwgObjectImproperlyRead, nothing
// consumed) when its type is not the type asked for, so a field-order or Int16/Int32
// mix-up shows at once. Reading past the end gives eEndOfFile. After the first error
// the filer keeps its status and every further read fails.
//
// The same tape serves undo records, copies, deep and wblock clones and, written to disk
// with its handles, the stand-in's own drawing file. Ids are kept as entries and handles;
// a reader may install an id translator (clones map source ids to their copies; files
// map handles to the entries of the database being read).
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "db/filers/dwg_filer.h"

enum class TapeValueType : uint8_t {
    Bool, Int8, Int16, Int32, Int64, UInt8, UInt16, UInt32, UInt64, Double, String,
    Point2d, Point3d, Vector2d, Vector3d, Scale3d, Bytes, BChunk, Handle,
    HardOwnershipId, SoftOwnershipId, HardPointerId, SoftPointerId, Address,
};

HOST_API const char* tapeValueTypeName(TapeValueType type);

// The tape's type of an integer of each width and sign: both filers of the tape file an
// integer as a value of the type of its own width and sign.
template <class T>
constexpr TapeValueType tapeIntegerType() {
    if constexpr (std::is_same_v<T, Adesk::Int64>) return TapeValueType::Int64;
    else if constexpr (std::is_same_v<T, Adesk::Int32>) return TapeValueType::Int32;
    else if constexpr (std::is_same_v<T, Adesk::Int16>) return TapeValueType::Int16;
    else if constexpr (std::is_same_v<T, Adesk::Int8>) return TapeValueType::Int8;
    else if constexpr (std::is_same_v<T, Adesk::UInt64>) return TapeValueType::UInt64;
    else if constexpr (std::is_same_v<T, Adesk::UInt32>) return TapeValueType::UInt32;
    else if constexpr (std::is_same_v<T, Adesk::UInt16>) return TapeValueType::UInt16;
    else {
        static_assert(std::is_same_v<T, Adesk::UInt8>, "not an integer the tape files");
        return TapeValueType::UInt8;
    }
}

// The byte forms of a tape: Wide (fixed sizes) and Compact (sizes as the values need).
enum class TapeByteForm { Wide, Compact };

struct TapeValue {
    TapeValueType type = TapeValueType::Int32;
    int64_t integer = 0;         // integers, bools, handles, addresses
    double reals[3] = {0, 0, 0}; // doubles, points, vectors, scales
    std::wstring text;           // strings
    std::vector<uint8_t> bytes;  // bytes and binary chunks
    AcDbObjectId id;             // ids (with the handle in integer)

    bool isId() const {
        return type == TapeValueType::HardOwnershipId || type == TapeValueType::SoftOwnershipId ||
               type == TapeValueType::HardPointerId || type == TapeValueType::SoftPointerId;
    }
    bool isOwnership() const {
        return type == TapeValueType::HardOwnershipId || type == TapeValueType::SoftOwnershipId;
    }
};

class HOST_API DwgTapeFiler : public AcDbDwgFiler {
public:
    explicit DwgTapeFiler(AcDb::FilerType type = AcDb::kCopyFiler, AcDbDatabase* db = nullptr)
        : m_type(type), m_database(db) {}

    // Maps an id read from the tape to the id handed to the object.
    using IdTranslator = std::function<AcDbObjectId(const TapeValue& item)>;
    void setIdTranslator(IdTranslator translator) { m_translator = std::move(translator); }
    // Ids of the tape's values that the translator maps to no object become none (handle
    // 0); without a translator nothing changes.
    void clearIdsNamingNothing();
    void setFilerType(AcDb::FilerType type) { m_type = type; }
    void setDatabase(AcDbDatabase* db) { m_database = db; }

    // Reading starts again from the first value; the status is reset.
    void rewind() {
        m_cursor = 0;
        m_sourceAt = m_sourceStart;
        m_status = Acad::eOk;
    }
    bool atEnd() const { return m_cursor >= valueCount(); }
    size_t hostValuesLeft() const override { return m_cursor < valueCount() ? valueCount() - m_cursor : 0; }
    size_t hostBytesAhead() const override;
    size_t position() const { return m_cursor; }
    void setPosition(size_t position);
    // The tape's values; empty while the filer reads from bytes.
    const std::vector<TapeValue>& values() const { return m_values; }
    std::vector<TapeValue>& values() { return m_values; }
    void clear() {
        m_values.clear();
        m_source = nullptr;
        rewind();
    }

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    AcDbDatabase* database() const override { return m_database; }

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;

    Acad::ErrorStatus readString(ACHAR** text) override;
    Acad::ErrorStatus writeString(const ACHAR* text) override;
    Acad::ErrorStatus readString(std::wstring& text);
    Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
    Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;

    Acad::ErrorStatus readInt64(Adesk::Int64* value) override { return readInteger(value); }
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override { return writeInteger(value); }
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override { return readInteger(value); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override { return writeInteger(value); }
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override { return readInteger(value); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override { return writeInteger(value); }
    Acad::ErrorStatus readInt8(Adesk::Int8* value) override { return readInteger(value); }
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override { return writeInteger(value); }
    Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override { return readInteger(value); }
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override { return writeInteger(value); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override { return readInteger(value); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override { return writeInteger(value); }
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override { return readInteger(value); }
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override { return writeInteger(value); }
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override { return readInteger(value); }
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override { return writeInteger(value); }
    Acad::ErrorStatus readBoolean(Adesk::Boolean* value) override;
    Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;

    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;

    Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) override;
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
    Acad::ErrorStatus readAddress(void** address) override;
    Acad::ErrorStatus writeAddress(const void* address) override;

    // Makes the read of the value at index fail with status (tests use it to see how an
    // object answers a filer error, for example in its base fields).
    void failAt(size_t index, Acad::ErrorStatus status) {
        m_failIndex = index;
        m_failStatus = status;
    }

    // The tape as bytes (ids as handles) and back; used by the drawing file (compact) and
    // the values kept for proxies and objects of unknown classes (wide).
    void serialize(std::string& out, TapeByteForm form = TapeByteForm::Wide) const;
    // Appends the values read from data at pos; false on a damaged tape.
    bool deserialize(const std::string& data, size_t& pos, size_t count, TapeByteForm form = TapeByteForm::Wide);
    // Reads the count values of the byte form that start at pos of data straight from the
    // bytes, each decoded as it is read (no tape is kept): for bytes checked already, which
    // must stay in place while the filer reads them. Reading starts at the first value.
    void readFromBytes(const std::string& data, size_t pos, size_t count, TapeByteForm form);
    // Replaces the tape by count values read at pos, reusing the room of the values it held
    // (a reader of many objects keeps one filer); reading starts again from the first value.
    bool deserializeReplacing(const std::string& data, size_t& pos, size_t count, TapeByteForm form);
    // Passes over count values of the byte form at pos (checking them as deserialize does).
    static bool skipSerialized(const std::string& data, size_t& pos, size_t count,
                               TapeByteForm form = TapeByteForm::Wide);

private:
    template <class T>
    Acad::ErrorStatus readInteger(T* value) {
        const TapeValue* v = take(tapeIntegerType<T>());
        if (!v) return m_status;
        if (value) *value = static_cast<T>(v->integer);
        return Acad::eOk;
    }
    template <class T>
    Acad::ErrorStatus writeInteger(T value) {
        push(tapeIntegerType<T>()).integer = static_cast<int64_t>(value);
        return m_status;
    }
    const TapeValue* take(TapeValueType type);
    Acad::ErrorStatus readId(TapeValueType type, AcDbObjectId* id);
    void writeId(TapeValueType type, const AcDbObjectId& id);
    TapeValue& push(TapeValueType type);

    size_t valueCount() const { return m_source ? m_sourceCount : m_values.size(); }
    // Decodes the value at the source's read position into m_current; false when damaged.
    bool decodeCurrent(size_t& next) const;

    std::vector<TapeValue> m_values;
    size_t m_cursor = 0;
    // Reading from bytes: the data, where its values start, the read position and count.
    const std::string* m_source = nullptr;
    size_t m_sourceStart = 0;
    size_t m_sourceAt = 0;
    size_t m_sourceCount = 0;
    TapeByteForm m_sourceForm = TapeByteForm::Compact;
    mutable TapeValue m_current;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::FilerType m_type;
    AcDbDatabase* m_database;
    IdTranslator m_translator;
    size_t m_failIndex = static_cast<size_t>(-1);
    Acad::ErrorStatus m_failStatus = Acad::eOk;
};

// Whether every real value of values from index from on is finite: the byte form holds
// no other number (its reader takes one for damage).
HOST_API bool hostTapeRealsAreFinite(const std::vector<TapeValue>& values, size_t from = 0);

class AcDbObject;

// An object of the named class (through its class's pseudo-constructor) filled from the
// tape by its dwgInFields; the object is not in a database. Null when the class is not
// registered or cannot be made; status receives what dwgInFields answered.
HOST_API AcDbObject* hostObjectFromTape(const ACHAR* className, DwgTapeFiler& tape, Acad::ErrorStatus* status = nullptr);
// Writes the base fields of a new entity with default properties (what
// AcDbEntity::dwgOutFields writes first), so that tests can author an entity's tape.
HOST_API void hostWriteDefaultEntityFields(AcDbDwgFiler* filer);
