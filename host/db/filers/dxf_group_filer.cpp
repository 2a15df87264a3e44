// The group filer: writing and reading groups, entity-list conversion and DXF text.
#include "db/filers/dxf_group_filer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "db/db_stub.h"
#include "db/filers/dxf_text_out.h"
#include "ge/geometry.h"

// Groups sit in one ordered vector, m_groups, which the writers extend and the readers walk with
// m_cursor, so a filer that was just written can be rewound and read back. Each public writer
// sends its value straight to m_text in text mode where a short path exists; otherwise a keep
// function builds a DxfGroup and hands it to put, which stores it or turns it into text. Reading
// goes through next, which remembers the last position so that one item can be pushed back. The
// first error set in m_status stops readResBuf until the status is reset, while writers merely
// return it.
Acad::ErrorStatus DxfGroupFiler::setError(Acad::ErrorStatus status, const ACHAR*, ...) {
    m_status = status;
    return status;
}

// The pointer leads into m_groups, so it holds only until the vector is changed. At the end, null
// is returned and m_lastRead keeps its value, so the last group can still be pushed back.
const DxfGroup* DxfGroupFiler::next() {
    if (m_cursor >= m_groups.size()) return nullptr;
    m_lastRead = m_cursor;
    return &m_groups[m_cursor++];
}

void DxfGroupFiler::pushBackItem() {
    // The test for -1 is needed because -1 + 1 wraps to 0 and would match a cursor at the start.
    // The second test ignores the push-back when setPosition has moved the cursor since the last
    // read.
    if (m_lastRead != static_cast<size_t>(-1) && m_lastRead + 1 == m_cursor) {
        m_cursor = m_lastRead;
        m_lastRead = static_cast<size_t>(-1);
    }
}

// Entity lists mark extended data with a -3 group, while file groups go straight to the 1001
// application name; either one ends the object's own data. The group is not consumed.
bool DxfGroupFiler::atExtendedData() {
    const DxfGroup* g = peek();
    return g && (g->code == -3 || g->code == 1001);
}

bool DxfGroupFiler::atSubclassData(const ACHAR* subClassName) {
    const DxfGroup* g = peek();
    if (!g || g->code != 100 || !subClassName || g->text != subClassName) return false;
    // The marker is consumed only on a match. After a mismatch the cursor is unchanged, so a
    // caller can try another class name on the same group.
    next();
    return true;
}

Acad::ErrorStatus DxfGroupFiler::readResBuf(resbuf* rb) {
    if (m_status != Acad::eOk) return m_status;
    const DxfGroup* g = next();
    // Reaching the end is reported but not stored in m_status, so the filer can be rewound and
    // read again without a reset.
    if (!g) return Acad::eEndOfFile;
    // A null rb skips one group: next has already moved past it, and its value is not checked.
    if (!rb) return Acad::eOk;
    rb->rbnext = nullptr;
    rb->restype = g->code;
    memset(&rb->resval, 0, sizeof(rb->resval));
    // A value that no object can hold makes the record bad: reals that are not finite,
    // integers beyond the group's width.
    const bool finite = std::isfinite(g->reals[0]) && std::isfinite(g->reals[1]) && std::isfinite(g->reals[2]);
    // The group is already consumed when a range check fails, and setError makes the failure stick
    // for later reads. A Short group holding 40000, for example, exceeds 32767 and gives
    // eOutOfRange rather than being cut to a wrong value.
    if ((g->kind == ResbufValueKind::Real || g->kind == ResbufValueKind::Point) && !finite) return setError(Acad::eOutOfRange);
    if (g->kind == ResbufValueKind::Short && (g->integer < INT16_MIN || g->integer > INT16_MAX)) return setError(Acad::eOutOfRange);
    if (g->kind == ResbufValueKind::Long && (g->integer < INT32_MIN || g->integer > INT32_MAX)) return setError(Acad::eOutOfRange);
    switch (g->kind) {
    case ResbufValueKind::Real: rb->resval.rreal = g->reals[0]; break;
    case ResbufValueKind::Point:
        rb->resval.rpoint[0] = g->reals[0];
        rb->resval.rpoint[1] = g->reals[1];
        rb->resval.rpoint[2] = g->reals[2];
        break;
    case ResbufValueKind::Short: rb->resval.rint = static_cast<short>(g->integer); break;
    case ResbufValueKind::Long: rb->resval.rlong = static_cast<int32_t>(g->integer); break;
    case ResbufValueKind::Int64: rb->resval.mnInt64 = g->integer; break;
    case ResbufValueKind::String:
        // With m_groupsStay the caller gets the group's own buffer, which is valid only while
        // m_groups is neither changed nor destroyed.
        if (m_groupsStay) {
            rb->resval.rstring = const_cast<ACHAR*>(g->text.c_str());
            break;
        }
        if (!m_readTexts) m_readTexts.emplace();
        // Appending to a deque leaves its existing elements in place, so pointers from earlier
        // reads stay valid. A vector could move its strings when it grows, and short strings hold
        // their characters inside the object itself.
        m_readTexts->push_back(g->text);
        rb->resval.rstring = m_readTexts->back().data();
        break;
    case ResbufValueKind::Name: {
        AcDbObjectId id = g->id;
        // A group parsed from a file has a null id and its handle in integer. The resolver is
        // asked at each read and its answer is not stored in the group; without a resolver the
        // name stays null.
        if (id.isNull() && g->integer != 0 && m_resolver) id = m_resolver(static_cast<uint64_t>(g->integer));
        rb->resval.rlname[0] = id.asOldId();
        rb->resval.rlname[1] = 0;
        break;
    }
    case ResbufValueKind::Binary:
        rb->resval.rbinary.clen = static_cast<short>(g->bytes.size());
        // The buffer is lent from the group, not copied, whatever m_groupsStay says, so the caller
        // must not free it.
        rb->resval.rbinary.buf = reinterpret_cast<char*>(const_cast<uint8_t*>(g->bytes.data()));
        break;
    case ResbufValueKind::Handle: {
        uint64_t h = static_cast<uint64_t>(g->integer);
        memcpy(rb->resval.ihandle, &h, 8);
        break;
    }
    case ResbufValueKind::None: break;
    }
    return Acad::eOk;
}

DxfGroup DxfGroupFiler::groupFromResbuf(const resbuf& rb) {
    DxfGroup g;
    // Lists built with acutBuildList name group 0 RTDXF0.
    g.code = rb.restype == RTDXF0 ? 0 : rb.restype;
    // The group code alone decides which member of the resval union is read, so an item whose
    // value was stored under another kind would be misread.
    g.kind = acutValueKind(g.code);
    switch (g.kind) {
    case ResbufValueKind::Real: g.reals[0] = rb.resval.rreal; break;
    case ResbufValueKind::Point:
        g.reals[0] = rb.resval.rpoint[0];
        g.reals[1] = rb.resval.rpoint[1];
        g.reals[2] = rb.resval.rpoint[2];
        break;
    case ResbufValueKind::Short: g.integer = rb.resval.rint; break;
    case ResbufValueKind::Long: g.integer = rb.resval.rlong; break;
    case ResbufValueKind::Int64: g.integer = rb.resval.mnInt64; break;
    // A null string becomes an empty one, since a std::wstring cannot be assigned from a null
    // pointer.
    case ResbufValueKind::String: g.text = rb.resval.rstring ? rb.resval.rstring : L""; break;
    case ResbufValueKind::Name: {
        AcDbObjectId id;
        id.setFromOldId(rb.resval.rlname[0]);
        g.id = id;
        break;
    }
    case ResbufValueKind::Binary:
        if (rb.resval.rbinary.buf && rb.resval.rbinary.clen > 0)
            g.bytes.assign(rb.resval.rbinary.buf, rb.resval.rbinary.buf + rb.resval.rbinary.clen);
        break;
    case ResbufValueKind::Handle: {
        uint64_t h = 0;
        memcpy(&h, rb.resval.ihandle, 8);
        g.integer = static_cast<int64_t>(h);
        break;
    }
    case ResbufValueKind::None: break;
    }
    return g;
}

// The inverse of groupFromResbuf. Strings and binary data are copied into the new item, so it
// outlives the group. Names come from g.id alone; a handle held in integer is not resolved here.
resbuf* DxfGroupFiler::resbufFromGroup(const DxfGroup& g) {
    resbuf* rb = acutNewRb(g.code);
    if (!rb) return nullptr;
    switch (g.kind) {
    case ResbufValueKind::Real: rb->resval.rreal = g.reals[0]; break;
    case ResbufValueKind::Point:
        rb->resval.rpoint[0] = g.reals[0];
        rb->resval.rpoint[1] = g.reals[1];
        rb->resval.rpoint[2] = g.reals[2];
        break;
    case ResbufValueKind::Short: rb->resval.rint = static_cast<short>(g.integer); break;
    case ResbufValueKind::Long: rb->resval.rlong = static_cast<int32_t>(g.integer); break;
    case ResbufValueKind::Int64: rb->resval.mnInt64 = g.integer; break;
    case ResbufValueKind::String: rb->resval.rstring = acutNewString(g.text.c_str()); break;
    case ResbufValueKind::Name:
        rb->resval.rlname[0] = g.id.asOldId();
        rb->resval.rlname[1] = 0;
        break;
    case ResbufValueKind::Binary:
        rb->resval.rbinary.clen = static_cast<short>(g.bytes.size());
        // At least one byte is requested because malloc(0) may return null; clen still says 0 for
        // empty data.
        rb->resval.rbinary.buf = static_cast<char*>(malloc(g.bytes.size() ? g.bytes.size() : 1));
        if (!g.bytes.empty()) memcpy(rb->resval.rbinary.buf, g.bytes.data(), g.bytes.size());
        break;
    case ResbufValueKind::Handle: {
        uint64_t h = static_cast<uint64_t>(g.integer);
        memcpy(rb->resval.ihandle, &h, 8);
        break;
    }
    case ResbufValueKind::None: break;
    }
    return rb;
}

void DxfGroupFiler::appendResbufs(const resbuf* chain) {
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) m_groups.push_back(groupFromResbuf(*rb));
}

resbuf* DxfGroupFiler::toResbufs(size_t from, size_t to) const {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    // The range is half open and clipped to the groups present, so the default to of the largest
    // size_t means up to the end. An empty range gives null.
    for (size_t i = from; i < m_groups.size() && i < to; ++i) {
        resbuf* rb = resbufFromGroup(m_groups[i]);
        if (!rb) continue;
        if (tail) tail->rbnext = rb; else head = rb;
        tail = rb;
    }
    return head;
}

// The single exit for built groups. In text mode the group is written and then discarded, which is
// why m_groups stays empty.
Acad::ErrorStatus DxfGroupFiler::put(DxfGroup&& g) {
    if (m_text) {
        m_text->group(g);
        return m_status;
    }
    if (m_keepUntilSeen) {
        if (m_codesAwaited.empty()) return m_status;
        // Groups with other codes are kept too until the last awaited code arrives. Awaiting 8 and
        // 62, the sequence 100, 8, 6, 62, 40 keeps the first four and drops 40. The code is erased
        // before the push below, so the group that completes the set is itself kept.
        std::erase(m_codesAwaited, static_cast<int>(g.code));
    }
    m_groups.push_back(std::move(g));
    return m_status;
}

Acad::ErrorStatus DxfGroupFiler::writeResBuf(const resbuf& rb) {
    if (dropsTheRest()) return m_status;
    return put(groupFromResbuf(rb));
}

Acad::ErrorStatus DxfGroupFiler::writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) {
    if (id.isNull() && m_entityList) return m_status;  // lists leave out null references
    if (!m_text) return keepObjectId(code, id);
    // Outside entity lists a null reference still produces a group, with handle 0, so the reader
    // finds the expected number of groups.
    m_text->handle(code, id.isNull() ? 0 : id.handle().value());
    return m_status;
}

Acad::ErrorStatus DxfGroupFiler::keepObjectId(AcDb::DxfCode code, const AcDbObjectId& id) {
    if (dropsTheRest()) return m_status;
    DxfGroup g;
    g.code = static_cast<short>(code);
    g.kind = ResbufValueKind::Name;
    g.id = id;
    // The handle is stored beside the id, so the group carries both forms of the reference.
    g.integer = id.isNull() ? 0 : static_cast<int64_t>(id.handle().value());
    return put(std::move(g));
}

Acad::ErrorStatus DxfGroupFiler::writeInteger(AcDb::DxfCode code, int64_t value) {
    const ResbufValueKind kind = acutValueKind(code);
    // Only codes whose value is written as a plain integer take the short path. Others, such as 40
    // or 1, need the conversion in keepInteger, and put then writes their text.
    if (m_text && (kind == ResbufValueKind::Short || kind == ResbufValueKind::Long || kind == ResbufValueKind::Int64 ||
                   kind == ResbufValueKind::None)) {
        m_text->integer(code, value);
        return m_status;
    }
    return keepInteger(code, kind, value);
}

Acad::ErrorStatus DxfGroupFiler::keepInteger(AcDb::DxfCode code, ResbufValueKind kind, int64_t value) {
    if (dropsTheRest()) return m_status;
    DxfGroup g;
    g.code = static_cast<short>(code);
    g.kind = kind;
    // The code decides the form: -17 becomes the real -17.0 under code 40 and the text "-17" under
    // code 1.
    if (g.kind == ResbufValueKind::Real) g.reals[0] = static_cast<double>(value);
    else if (g.kind == ResbufValueKind::String) g.text = std::to_wstring(value);
    else g.integer = value;
    // A group of kind None carries no value when it is read or converted, so an integer under such
    // a code is kept as a Long.
    if (g.kind == ResbufValueKind::None) g.kind = ResbufValueKind::Long;
    return put(std::move(g));
}

Acad::ErrorStatus DxfGroupFiler::writeDouble(AcDb::DxfCode code, double value, int) {
    if (!m_text) return keepDouble(code, value);
    m_text->real(code, value);
    return m_status;
}

Acad::ErrorStatus DxfGroupFiler::keepDouble(AcDb::DxfCode code, double value) {
    if (dropsTheRest()) return m_status;
    DxfGroup g;
    g.code = static_cast<short>(code);
    g.kind = ResbufValueKind::Real;
    g.reals[0] = value;
    return put(std::move(g));
}

inline Acad::ErrorStatus DxfGroupFiler::writeTriple(AcDb::DxfCode code, double x, double y, double z, int dims) {
    if (!m_text) return keepTriple(code, x, y, z, dims);
    m_text->point(code, x, y, z, dims);
    return m_status;
}

Acad::ErrorStatus DxfGroupFiler::keepTriple(AcDb::DxfCode code, double x, double y, double z, int dims) {
    if (dropsTheRest()) return m_status;
    DxfGroup g;
    g.code = static_cast<short>(code);
    // The kind is Point whatever kind the code has by itself, so that all three coordinates stay
    // in one group.
    g.kind = ResbufValueKind::Point;
    g.reals[0] = x;
    g.reals[1] = y;
    g.reals[2] = z;
    g.dims = dims;
    return put(std::move(g));
}

Acad::ErrorStatus DxfGroupFiler::writePoint2d(AcDb::DxfCode code, const AcGePoint2d& v, int) {
    // The z of 0 fills the third coordinate of a resbuf, while dims 2 keeps it out of the text:
    // (3, 4) under code 11 gives groups 11 and 21 but no 31.
    return writeTriple(code, v.x, v.y, 0.0, 2);
}
Acad::ErrorStatus DxfGroupFiler::writePoint3d(AcDb::DxfCode code, const AcGePoint3d& v, int) {
    return writeTriple(code, v.x, v.y, v.z, 3);
}
Acad::ErrorStatus DxfGroupFiler::writeVector2d(AcDb::DxfCode code, const AcGeVector2d& v, int) {
    return writeTriple(code, v.x, v.y, 0.0, 2);
}
Acad::ErrorStatus DxfGroupFiler::writeVector3d(AcDb::DxfCode code, const AcGeVector3d& v, int) {
    return writeTriple(code, v.x, v.y, v.z, 3);
}
Acad::ErrorStatus DxfGroupFiler::writeScale3d(AcDb::DxfCode code, const AcGeScale3d& v, int) {
    return writeTriple(code, v.sx, v.sy, v.sz, 3);
}

Acad::ErrorStatus DxfGroupFiler::writeString(AcDb::DxfCode code, const ACHAR* value) {
    if (!m_text) return keepString(code, value);
    // A null value is written as an empty string, so the group still appears; keepString does the
    // same.
    m_text->string(code, value ? value : L"");
    return m_status;
}

Acad::ErrorStatus DxfGroupFiler::keepString(AcDb::DxfCode code, const ACHAR* value) {
    if (dropsTheRest()) return m_status;
    DxfGroup g;
    g.code = static_cast<short>(code);
    g.kind = ResbufValueKind::String;
    g.text = value ? value : L"";
    return put(std::move(g));
}

Acad::ErrorStatus DxfGroupFiler::hostWriteRecordName(AcDb::DxfCode code, const AcDbObjectId& record,
                                                     const ACHAR* fallback) {
    // The check for dropped groups comes first, so the base class does no work on a name that
    // would be discarded.
    if (!m_text) return dropsTheRest() ? m_status : AcDbDxfFiler::hostWriteRecordName(code, record, fallback);
    m_text->recordName(code, record, fallback);
    return m_status;
}

Acad::ErrorStatus DxfGroupFiler::writeBChunk(AcDb::DxfCode code, const ads_binary& value) {
    // Binary data has no short path: the group is built in text mode too, and put writes it.
    if (dropsTheRest()) return m_status;
    DxfGroup g;
    g.code = static_cast<short>(code);
    g.kind = ResbufValueKind::Binary;
    if (value.buf && value.clen > 0) g.bytes.assign(value.buf, value.buf + value.clen);
    return put(std::move(g));
}

Acad::ErrorStatus DxfGroupFiler::writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) {
    const ResbufValueKind kind = acutValueKind(code);
    // A handle's text is its hexadecimal digits, as DxfTextOut::handle writes them.
    if (m_text && (kind == ResbufValueKind::String || kind == ResbufValueKind::Name || kind == ResbufValueKind::Handle)) {
        m_text->handle(code, value.value());
        return m_status;
    }
    return keepHandle(code, kind, value);
}

Acad::ErrorStatus DxfGroupFiler::keepHandle(AcDb::DxfCode code, ResbufValueKind kind, const AcDbHandle& value) {
    if (dropsTheRest()) return m_status;
    DxfGroup g;
    g.code = static_cast<short>(code);
    g.kind = kind;
    if (g.kind == ResbufValueKind::String) g.text = value.text();
    else g.integer = static_cast<int64_t>(value.value());
    return put(std::move(g));
}

Acad::ErrorStatus DxfGroupFiler::writeXDataStart() {
    // Only entity lists get the -3 marker; in file groups the 1001 group itself shows where
    // extended data begins.
    if (m_entityList) {
        DxfGroup g;
        g.code = -3;
        g.kind = ResbufValueKind::None;
        m_groups.push_back(std::move(g));
    }
    return m_status;
}


bool DxfGroupFiler::isGroupText(std::string_view text) {
    if (text.empty()) return true;
    // A final line break is required, which also guarantees that each find in the loop succeeds
    // and end is never npos.
    if (text.back() != '\n') return false;
    bool codeLine = true;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Value lines are accepted whatever they contain; only their place after a code line
        // matters.
        if (!codeLine) {
            codeLine = true;
            continue;
        }
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (!line.empty() && line.front() == '-') line.remove_prefix(1);
        // At most four digits may remain after the sign, so std::stoi below can neither throw nor
        // overflow.
        if (line.empty() || line.size() > 4 || line.find_first_not_of("0123456789") != std::string_view::npos) return false;
        // Comparing the number rather than the text also refuses forms such as "000" and "-0".
        if (std::stoi(std::string(line)) == 0) return false;
        codeLine = false;
    }
    // For " 40\n25.0\n" the flag turns false at 40 and true again at 25.0, so the text passes; "
    // 40\n" alone leaves it false and fails.
    return codeLine;  // every code has its value
}

void DxfGroupFiler::appendGroupText(std::string& out, const DxfGroup& g) { DxfTextOut(out).group(g); }

void DxfGroupFiler::appendText(std::string& out) const {
    DxfTextOut text(out);
    appendText(text);
}

void DxfGroupFiler::appendText(DxfTextOut& out) const {
    // Groups are written from the first, whatever the read cursor is, and the cursor does not
    // move.
    for (const DxfGroup& g : m_groups) out.group(g);
}
