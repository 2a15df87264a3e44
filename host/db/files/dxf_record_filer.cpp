// The filer over a record's text: each item's value is read from its lines when asked for.
#include "db/files/dxf_record_filer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>

#include "ads/resbuf.h"
#include "db/db_database.h"
#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/resident_records.h"

using dxftext::RawGroup;

void DxfRecordFiler::start(std::string_view recordText) {
    m_raw.clear();
    // With m_reals empty, realAt parses each real from its text; reals left from an earlier record
    // would be taken for this one's.
    m_reals.clear();
    dxftext::splitRecordText(recordText, m_raw);
    restart();
}

// The group and real arrays are copied, so the caller may reuse its own afterwards. They must run
// in parallel, since realAt takes the real of group k from m_reals[k].
void DxfRecordFiler::start(const RawGroup* groups, const double* reals, size_t count) {
    m_raw.assign(groups, groups + count);
    m_reals.assign(reals, reals + count);
    restart();
}

// Only the counters go back to zero: the strings and byte vectors stay allocated and are
// overwritten, so a text or binary value handed out before must not be used after this. Kept
// texts, found records and found handles carry over from record to record. The leftToReader flag
// is cleared too, so it has to be asked for before the next start.
void DxfRecordFiler::restart() {
    m_textsUsed = 0;
    m_lastTextGroup = static_cast<size_t>(-1);
    m_bytesUsed = 0;
    m_cursor = 0;
    m_lastRead = static_cast<size_t>(-1);
    m_lastEnd = 0;
    m_status = Acad::eOk;
    m_leftToReader = false;
}

// The format and its arguments are ignored. The status stays, and readResBuf returns it without
// moving on, until restart or resetFilerStatus clears it.
Acad::ErrorStatus DxfRecordFiler::setError(Acad::ErrorStatus status, const ACHAR*, ...) {
    m_status = status;
    return status;
}

const std::wstring& DxfRecordFiler::textOf(const RawGroup& g) {
    // Subclass markers and layer names: the same few texts in record after record.
    constexpr size_t kLongestKept = 32, kMostKept = 32;
    // The undecoded bytes are the key, so a text met again costs a few comparisons and no
    // decoding.
    const std::string_view bytes = g.value();
    const bool keepable = (g.code == 100 || g.code == 8) && bytes.size() <= kLongestKept;
    if (keepable) {
        for (const KeptText& kept : m_kept)
            if (kept.bytes == bytes) return *kept.text;
    }
    // Once 32 texts are kept, no more are added and none is dropped, so the pointers in m_kept
    // stay good; later texts take the per-record room instead.
    if (keepable && m_kept.size() < kMostKept) {
        std::wstring& text = m_keptTexts.emplace_back();
        m_decoder.textInto(bytes, text);
        m_kept.push_back({std::string(bytes), &text});
        return text;
    }
    std::wstring& text = nextText();
    m_decoder.textInto(bytes, text);
    return text;
}

std::wstring& DxfRecordFiler::nextText() {
    if (m_textsUsed == m_texts.size()) m_texts.emplace_back();
    return m_texts[m_textsUsed++];
}

std::vector<uint8_t>& DxfRecordFiler::nextBytes() {
    if (m_bytesUsed == m_bytes.size()) m_bytes.emplace_back();
    std::vector<uint8_t>& bytes = m_bytes[m_bytesUsed++];
    // Room used for an earlier record still holds its bytes, and appendHexBytes adds to what is
    // there.
    bytes.clear();
    return bytes;
}

// Steps over a whole item, so a point's x, y and z go together. The item counts as the last one
// read, which lets pushBackItem undo a skip, or a marker matched by atSubclassData, as well as a
// read.
bool DxfRecordFiler::skip() {
    if (m_cursor >= m_raw.size()) return false;
    m_lastRead = m_cursor;
    m_cursor = m_lastEnd = dxftext::groupEnd(m_raw.data(), m_cursor, m_raw.size(), acutValueKind(m_raw[m_cursor].code));
    return true;
}

// Goes back one item at most: after a point read from groups 4 to 6 the cursor is 7 and returns to
// 4, and a second call does nothing.
void DxfRecordFiler::pushBackItem() {
    if (m_lastRead != static_cast<size_t>(-1) && m_lastEnd == m_cursor) {
        m_cursor = m_lastRead;
        m_lastRead = static_cast<size_t>(-1);
    }
}

// Unlike restart, this moves only the position: an error status, leftToReader and the texts handed
// out stay as they are.
int DxfRecordFiler::rewindFiler() {
    m_cursor = 0;
    m_lastRead = static_cast<size_t>(-1);
    return 0;
}

bool DxfRecordFiler::atExtendedData() {
    if (m_cursor >= m_raw.size()) return false;
    const int code = m_raw[m_cursor].code;
    return code == -3 || code == 1001;
}

bool DxfRecordFiler::atSubclassData(const ACHAR* subClassName) {
    if (m_cursor >= m_raw.size() || m_raw[m_cursor].code != 100 || !subClassName) return false;
    std::string_view bytes = m_raw[m_cursor].value();
    bytes = bytes.substr(0, bytes.find('\0'));
    bool ascii = true;
    // Bytes from 0x80 up depend on the file's encoding and a backslash may open an escape, so
    // either sends the marker through the decoder.
    for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80 && c != '\\';
    bool same;
    if (ascii) {
        // A marker of plain ASCII is compared as it stands.
        const size_t length = std::wcslen(subClassName);
        same = length == bytes.size();
        for (size_t k = 0; same && k < length; ++k) same = subClassName[k] == static_cast<wchar_t>(bytes[k]);
    } else {
        m_decoder.textInto(bytes, m_compared);
        same = m_compared == subClassName;
    }
    // A marker that does not match stays unread, so the caller can try another class name at the
    // same position.
    if (!same) return false;
    skip();
    return true;
}

Acad::ErrorStatus DxfRecordFiler::readResBuf(resbuf* rb) {
    if (m_status != Acad::eOk) return m_status;
    // The end is not stored in m_status, so running out of groups does not mark the record bad.
    // Extended data does not stop the reading here; callers check atEndOfObject for that.
    if (m_cursor >= m_raw.size()) return Acad::eEndOfFile;
    const size_t i = m_cursor;
    const RawGroup& g = m_raw[i];
    const ResbufValueKind kind = acutValueKind(g.code);
    m_lastRead = i;
    // The cursor moves before the value is checked, so a refused value is already behind it, and a
    // null rb makes this call a plain skip.
    m_cursor = m_lastEnd = dxftext::groupEnd(m_raw.data(), i, m_raw.size(), kind);
    if (!rb) return Acad::eOk;
    rb->rbnext = nullptr;
    rb->restype = g.code;
    memset(&rb->resval, 0, sizeof(rb->resval));
    const std::string_view v = dxftext::trimmedView(g.value());
    // A value that no object can hold makes the record bad: reals that are not finite,
    // integers beyond the group's width.
    switch (kind) {
    case ResbufValueKind::Real: {
        const double value = realAt(i);
        if (!std::isfinite(value)) return setError(Acad::eOutOfRange);
        rb->resval.rreal = value;
        break;
    }
    case ResbufValueKind::Point: {
        // Coordinates the item lacks stay 0: group 10 with value 1 and group 20 with value 2, with
        // no group 30, give (1, 2, 0).
        double p[3] = {realAt(i), 0, 0};
        size_t k = i + 1;
        if (k < m_cursor && m_raw[k].code == g.code + 10) p[1] = realAt(k++);
        if (k < m_cursor && m_raw[k].code == g.code + 20) p[2] = realAt(k);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) return setError(Acad::eOutOfRange);
        rb->resval.rpoint[0] = p[0];
        rb->resval.rpoint[1] = p[1];
        rb->resval.rpoint[2] = p[2];
        break;
    }
    case ResbufValueKind::Short: {
        const int64_t value = dxftext::integerOf(v, 10);
        // Checked before the cast, so 40000 is refused and does not wrap to -25536.
        if (value < INT16_MIN || value > INT16_MAX) return setError(Acad::eOutOfRange);
        rb->resval.rint = static_cast<short>(value);
        break;
    }
    case ResbufValueKind::Long: {
        const int64_t value = dxftext::integerOf(v, 10);
        if (value < INT32_MIN || value > INT32_MAX) return setError(Acad::eOutOfRange);
        rb->resval.rlong = static_cast<int32_t>(value);
        break;
    }
    case ResbufValueKind::Int64: rb->resval.mnInt64 = dxftext::integerOf(v, 10); break;
    case ResbufValueKind::String: {
        // A group read again (put back after a look at it) gives the text it gave.
        if (m_lastTextGroup != i) {
            m_lastText = &textOf(g);
            m_lastTextGroup = i;
        }
        // The string belongs to the filer and lasts until the next start or restart, so it must
        // not be freed with the resbuf.
        rb->resval.rstring = const_cast<ACHAR*>(m_lastText->c_str());
        break;
    }
    case ResbufValueKind::Name: {
        const auto handle = static_cast<uint64_t>(dxftext::integerOf(v, 16));
        // Handle 0, a missing database and a handle without an entry all give a null id, not an
        // error.
        AcDbStub* stub = !handle || !m_database ? nullptr
                         : m_workerLock         ? stubOnWorker(handle)
                                                : m_database->hostStubAt(handle);
        rb->resval.rlname[0] = (stub ? AcDbObjectId(stub) : AcDbObjectId()).asOldId();
        rb->resval.rlname[1] = 0;
        break;
    }
    case ResbufValueKind::Binary: {
        std::vector<uint8_t>& bytes = nextBytes();
        dxftext::appendHexBytes(v, bytes);
        rb->resval.rbinary.clen = static_cast<short>(bytes.size());
        rb->resval.rbinary.buf = bytes.empty() ? nullptr : reinterpret_cast<char*>(bytes.data());
        break;
    }
    case ResbufValueKind::Handle: {
        const auto handle = static_cast<uint64_t>(dxftext::integerOf(v, 16));
        memcpy(rb->resval.ihandle, &handle, 8);
        break;
    }
    case ResbufValueKind::None: break;
    }
    return Acad::eOk;
}

AcDbStub* DxfRecordFiler::stubOnWorker(uint64_t handle) {
    // The unused entries hold handle 0, which readResBuf never passes here, so they cannot match.
    for (const auto& [found, stub] : m_foundStubs)
        if (found == handle) return stub;
    AcDbStub* stub;
    {
        std::lock_guard<std::mutex> lock(*m_workerLock);
        stub = m_database->hostStubAt(handle);
    }
    // A miss is not remembered, because the reader's thread may add the entry later.
    if (!stub) {
        m_leftToReader = true;
        return nullptr;
    }
    m_foundStubs[m_nextFoundStub] = {handle, stub};
    // The four places are filled in turn, so a fifth handle replaces the first.
    m_nextFoundStub = (m_nextFoundStub + 1) % std::size(m_foundStubs);
    return stub;
}

AcDbObjectId DxfRecordFiler::hostFindRecord(const AcDbObjectId& tableId, const ACHAR* name) {
    if (!name) return AcDbObjectId();
    // Names are compared exactly, and a hit needs no lock because m_found belongs to this filer.
    for (const FoundRecord& found : m_found)
        if (found.table == tableId && found.name == name) return found.id;
    AcDbObjectId id;
    if (m_workerLock) {
        std::lock_guard<std::mutex> lock(*m_workerLock);
        id = hostFindRecordId(tableId, name);
    } else {
        id = hostFindRecordId(tableId, name);
    }
    if (id.isNull() && m_workerLock) {
        // Not made here: the table stands in for the record, and the record is read again
        // on the reader's thread, which makes or refuses what it names.
        m_leftToReader = true;
        return tableId;
    }
    if (id.isNull()) return id;
    constexpr size_t kKept = 8;
    // The entry found longest ago goes, even if it was used recently.
    if (m_found.size() == kKept) m_found.erase(m_found.begin());
    m_found.push_back({tableId, name, id});
    return id;
}

resbuf* DxfRecordFiler::extendedData() const {
    if (m_cursor >= m_raw.size()) return nullptr;
    DxfGroupFiler groups;
    groups.groups() = m_decoder.groups(m_raw, m_cursor, m_raw.size());
    return groups.toResbufs();
}

Acad::ErrorStatus hostDxfReadRecord(DxfRecordFiler& filer, AcDbObject* object, resbuf*& xdata) {
    // Groups the object left unread are skipped next, even after an error, so that extendedData
    // starts at the extended data or finds the end and returns null.
    const Acad::ErrorStatus es = object->dxfInFields(&filer);
    while (!filer.atEOF() && !filer.atExtendedData()) filer.skip();
    xdata = filer.extendedData();
    return es;
}
