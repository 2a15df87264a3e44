// DxfRecordFiler: the filer an object of a DXF file reads its record through
// (dxfInFields). It reads each group's value straight from the file's text when the
// object asks for it, instead of decoding the whole record into groups first, and gives
// the same items as a DxfGroupFiler over the record's decoded groups: points joined from
// their x, y and z, handles resolved to the entries of the database, values no object can
// hold refused. One filer serves a reader's records one after another, keeping its room.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "db/files/dxf_text_groups.h"

struct resbuf;
class AcDbObject;

class DxfRecordFiler : public AcDbDxfFiler {
public:
    DxfRecordFiler(AcDbDatabase* db, bool utf8) : m_database(db), m_decoder(utf8) {}

    // Starts on a record: its groups (after its "0" group) split from its text. The texts
    // handed out for the last record go.
    void start(std::string_view recordText);
    // The same for groups split already, with the reals of those that are reals or a
    // point's coordinates read.
    void start(const dxftext::RawGroup* groups, const double* reals, size_t count);
    // Starts on the same record again, at its first group.
    void restart();
    // The record's groups, as split.
    const dxftext::RawGroups& raw() const { return m_raw; }
    // The extended data from the position on (free with acutRelRb), null when there is none.
    resbuf* extendedData() const;

    // Reading on a worker thread while the reader's thread may change the database: what
    // the filer looks up there (a table's record by name, the entry of a handle) it looks
    // up holding lock, and what it does not find it leaves to the reader's thread, which
    // may add it before it comes to this record: the record is then to be read there
    // (leftToReader), and this object's read is of no use.
    void readOnWorker(std::mutex* lock) { m_workerLock = lock; }
    bool leftToReader() const { return m_leftToReader; }

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format = nullptr, ...) override;
    AcDbDatabase* database() const override { return m_database; }

    Acad::ErrorStatus readResBuf(resbuf* rb) override;
    void pushBackItem() override;
    bool atEOF() override { return m_cursor >= m_raw.size(); }
    bool atExtendedData() override;
    bool atEndOfObject() override { return atEOF() || atExtendedData(); }
    bool atSubclassData(const ACHAR* subClassName) override;
    int rewindFiler() override;
    // Past the next group (false at the end).
    bool skip();

    // A reading filer writes nothing.
    Acad::ErrorStatus writeResBuf(const resbuf&) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeObjectId(AcDb::DxfCode, const AcDbObjectId&) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeInt8(AcDb::DxfCode, Adesk::Int8) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeInt16(AcDb::DxfCode, Adesk::Int16) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeInt32(AcDb::DxfCode, Adesk::Int32) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeInt64(AcDb::DxfCode, Adesk::Int64) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeUInt8(AcDb::DxfCode, Adesk::UInt8) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeUInt16(AcDb::DxfCode, Adesk::UInt16) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeUInt32(AcDb::DxfCode, Adesk::UInt32) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeBoolean(AcDb::DxfCode, Adesk::Boolean) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeDouble(AcDb::DxfCode, double, int) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeAngle(AcDb::DxfCode, double, int) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writePoint2d(AcDb::DxfCode, const AcGePoint2d&, int) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writePoint3d(AcDb::DxfCode, const AcGePoint3d&, int) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeVector2d(AcDb::DxfCode, const AcGeVector2d&, int) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeVector3d(AcDb::DxfCode, const AcGeVector3d&, int) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeScale3d(AcDb::DxfCode, const AcGeScale3d&, int) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeString(AcDb::DxfCode, const ACHAR*) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeBChunk(AcDb::DxfCode, const ads_binary&) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode, const AcDbHandle&) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeXDataStart() override { return Acad::eNotApplicable; }

    // The last few records found are kept (a file's entities name a few layers and
    // linetypes many times over).
    AcDbObjectId hostFindRecord(const AcDbObjectId& tableId, const ACHAR* name) override;

private:
    // The group at the cursor, or null; end: where it ends.
    const dxftext::RawGroup* at(size_t& end) const;
    // Room for one more text or binary value, kept alive until the next record.
    std::wstring& nextText();
    // The text of a group: decoded into room for the record, or kept for the reader.
    const std::wstring& textOf(const dxftext::RawGroup& g);
    std::vector<uint8_t>& nextBytes();

    AcDbDatabase* m_database;
    dxftext::Decoder m_decoder;
    // The real of the group at k, as read ahead or from its text.
    double realAt(size_t k) const { return m_reals.empty() ? dxftext::realOf(m_raw[k].value()) : m_reals[k]; }

    dxftext::RawGroups m_raw;
    std::vector<double> m_reals;  // read ahead, or none
    // The values handed out (a deque: what is handed out stays where it is).
    std::deque<std::wstring> m_texts;
    size_t m_textsUsed = 0;
    size_t m_lastTextGroup = static_cast<size_t>(-1);  // the group the last text handed out is of
    const std::wstring* m_lastText = nullptr;
    // Texts met in many records, by their bytes (a deque: what is handed out stays put).
    struct KeptText {
        std::string bytes;
        const std::wstring* text;
    };
    std::vector<KeptText> m_kept;
    std::deque<std::wstring> m_keptTexts;
    std::deque<std::vector<uint8_t>> m_bytes;
    size_t m_bytesUsed = 0;
    struct FoundRecord {
        AcDbObjectId table;
        std::wstring name;
        AcDbObjectId id;
    };
    std::vector<FoundRecord> m_found;
    std::wstring m_compared;  // a subclass marker's text, when it is compared decoded
    // On a worker: the lock of the database's look-ups, the entries of the last handles
    // found (an entry stays the handle's once made), and whether something was not found.
    AcDbStub* stubOnWorker(uint64_t handle);
    std::mutex* m_workerLock = nullptr;
    std::pair<uint64_t, AcDbStub*> m_foundStubs[4] = {};
    size_t m_nextFoundStub = 0;
    bool m_leftToReader = false;
    size_t m_cursor = 0;
    size_t m_lastRead = static_cast<size_t>(-1);
    size_t m_lastEnd = 0;
    Acad::ErrorStatus m_status = Acad::eOk;
};

// Reads the record the filer is on into object through its dxfInFields, then the extended
// data after what the object read (null when none: the caller sets it and frees it).
Acad::ErrorStatus hostDxfReadRecord(DxfRecordFiler& filer, AcDbObject* object, resbuf*& xdata);
