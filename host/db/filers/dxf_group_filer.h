// DxfGroupFiler: the host's DXF filer over a sequence of groups. One filer object
// serves both directions: objects write their groups into it (dxfOutFields) and read
// them back from it (dxfInFields). Conversions turn the groups into an entity list
// (resbufs, for acdbEntGet), take them from an entity list (acdbEntMod/acdbEntMake), and
// write or parse the code/value lines of a DXF file. Ids are kept as entries; in a file
// they are handles, which a resolver maps back to the entries of the database being read.
#pragma once

#include <deque>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/resbuf.h"
#include "db/filers/dxf_filer.h"

class DxfTextOut;

struct DxfGroup {
    short code = 0;
    ResbufValueKind kind = ResbufValueKind::None;
    std::wstring text;
    double reals[3] = {0, 0, 0};
    int dims = 3;        // points written with two or three coordinates
    int64_t integer = 0; // shorts, longs, int64; handles of ids read from a file
    AcDbObjectId id;     // ids (entity-name groups)
    std::vector<uint8_t> bytes;
};

class HOST_API DxfGroupFiler : public AcDbDxfFiler {
public:
    DxfGroupFiler(AcDbDatabase* db = nullptr, bool entityList = false,
                  AcDb::FilerType type = AcDb::kFileFiler)
        : m_database(db), m_entityList(entityList), m_type(type) {}

    // Text mode: each group written becomes its DXF text at once, written to *text, and
    // is not kept (a file writer that needs no group back saves building them).
    void writeTextTo(DxfTextOut* text) { m_text = text; }
    // Keeps groups only until one of each of these codes has been kept, for a reader that
    // looks at the first group of each code alone (a selection filter): the rest of the
    // object's groups are dropped as they come. Not for text mode.
    void keepUntilSeen(std::vector<int> codes) {
        m_codesAwaited = std::move(codes);
        m_keepUntilSeen = true;
    }

    std::vector<DxfGroup>& groups() { return m_groups; }
    const std::vector<DxfGroup>& groups() const { return m_groups; }
    size_t position() const { return m_cursor; }
    void setPosition(size_t pos) { m_cursor = pos; }
    // Resolves the handle of an id group read from a file.
    using HandleResolver = std::function<AcDbObjectId(uint64_t handle)>;
    void setHandleResolver(HandleResolver resolver) { m_resolver = std::move(resolver); }
    // The groups stay as they are while they are read (a file's object read through
    // dxfInFields): readResBuf hands out their own texts instead of copies.
    void setGroupsStay() { m_groupsStay = true; }

    // Entity lists: appends copies of the items of a resbuf chain; builds a new chain
    // (free with acutRelRb) from the groups from..to.
    void appendResbufs(const resbuf* chain);
    resbuf* toResbufs(size_t from = 0, size_t to = static_cast<size_t>(-1)) const;
    static DxfGroup groupFromResbuf(const resbuf& rb);
    static resbuf* resbufFromGroup(const DxfGroup& g);

    // DXF file text: the code/value lines of the groups (UTF-8 text).
    void appendText(std::string& out) const;
    void appendText(DxfTextOut& out) const;
    static void appendGroupText(std::string& out, const DxfGroup& g);
    // Whether text is what appendGroupText makes: pairs of a code line and a value line,
    // each code a group code within an object (not 0, which starts a record or ends a
    // section or the file). Kept text is checked with it before it goes into a file.
    static bool isGroupText(std::string_view text);

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format = nullptr, ...) override;
    AcDbDatabase* database() const override { return m_database; }
    bool isEntityList() const override { return m_entityList; }
    bool hostKeepsWhatFollows() const override { return !dropsTheRest(); }

    Acad::ErrorStatus readResBuf(resbuf* rb) override;
    // The next group itself (null at the end), and consuming it.
    const DxfGroup* peek() const { return m_cursor < m_groups.size() ? &m_groups[m_cursor] : nullptr; }
    const DxfGroup* next();
    void pushBackItem() override;
    bool atEOF() override { return m_cursor >= m_groups.size(); }
    bool atExtendedData() override;
    bool atEndOfObject() override { return atEOF() || atExtendedData(); }
    bool atSubclassData(const ACHAR* subClassName) override;
    int rewindFiler() override { m_cursor = 0; m_lastRead = static_cast<size_t>(-1); return 0; }

    Acad::ErrorStatus writeResBuf(const resbuf& rb) override;
    Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) override;
    Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) override { return writeInteger(code, value); }
    Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) override { return writeInteger(code, value); }
    Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) override { return writeInteger(code, value); }
    Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) override { return writeInteger(code, value); }
    Acad::ErrorStatus writeUInt8(AcDb::DxfCode code, Adesk::UInt8 value) override { return writeInteger(code, value); }
    Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) override { return writeInteger(code, value); }
    Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) override { return writeInteger(code, value); }
    Acad::ErrorStatus writeBoolean(AcDb::DxfCode code, Adesk::Boolean value) override { return writeInteger(code, value ? 1 : 0); }
    Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int precision = kDfltPrec) override;
    Acad::ErrorStatus writeAngle(AcDb::DxfCode code, double angle, int precision = kDfltPrec) override {
        return writeDouble(code, angle, precision);
    }
    Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int precision = kDfltPrec) override;
    Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int precision = kDfltPrec) override;
    Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value, int precision = kDfltPrec) override;
    Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int precision = kDfltPrec) override;
    Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value, int precision = kDfltPrec) override;
    Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* value) override;
    Acad::ErrorStatus writeBChunk(AcDb::DxfCode code, const ads_binary& value) override;
    Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) override;
    Acad::ErrorStatus writeXDataStart() override;
    Acad::ErrorStatus hostWriteRecordName(AcDb::DxfCode code, const AcDbObjectId& record, const ACHAR* fallback) override;

    void appendGroup(DxfGroup g) { m_groups.push_back(std::move(g)); }

private:
    Acad::ErrorStatus writeInteger(AcDb::DxfCode code, int64_t value);
    Acad::ErrorStatus writeTriple(AcDb::DxfCode code, double x, double y, double z, int dims);
    // Groups kept (out of the way of text mode's short paths).
    Acad::ErrorStatus keepString(AcDb::DxfCode code, const ACHAR* value);
    Acad::ErrorStatus keepInteger(AcDb::DxfCode code, ResbufValueKind kind, int64_t value);
    Acad::ErrorStatus keepHandle(AcDb::DxfCode code, ResbufValueKind kind, const AcDbHandle& value);
    Acad::ErrorStatus keepObjectId(AcDb::DxfCode code, const AcDbObjectId& id);
    Acad::ErrorStatus keepDouble(AcDb::DxfCode code, double value);
    Acad::ErrorStatus keepTriple(AcDb::DxfCode code, double x, double y, double z, int dims);
    // Keeps the group, or in text mode appends its text.
    Acad::ErrorStatus put(DxfGroup&& g);
    // Whether every group from now on is dropped (all awaited codes kept): the writers
    // then return before they build the group.
    bool dropsTheRest() const { return m_keepUntilSeen && m_codesAwaited.empty(); }

    std::vector<DxfGroup> m_groups;
    DxfTextOut* m_text = nullptr;
    std::vector<int> m_codesAwaited;
    bool m_keepUntilSeen = false;
    bool m_groupsStay = false;
    // Keeps strings handed out by readResBuf alive; made at the first (an empty deque
    // takes memory, and the writer makes a filer for every object).
    std::optional<std::deque<std::wstring>> m_readTexts;
    size_t m_cursor = 0;
    size_t m_lastRead = static_cast<size_t>(-1);
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDbDatabase* m_database;
    bool m_entityList;
    AcDb::FilerType m_type;
    HandleResolver m_resolver;
};
