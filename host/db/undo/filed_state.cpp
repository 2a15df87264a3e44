// Filed states of objects for undo and cancel: the compact byte form of an undo filing.
#include "db/undo/filed_state.h"

#include <cstring>

#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/filers/dwg_tape_filer.h"
#include "db/filers/dwg_tape_filer_bytes.h"
#include "db/undo/found_bytes.h"

// Files an object's fields into memory and reads them back for undo. AcDbFiledTape does the work:
// it writes compact bytes, or falls back to a typed tape when the values do not fit that form, and
// can copy the bytes into an undo's buffer and out again. ObjectTapeState wraps such a tape around
// an object's dwgOutFields and dwgInFields, and hostFileObjectState makes one. The AcDbFiledState
// defaults file the whole object or return null.
AcDbFiledState::~AcDbFiledState() = default;

std::shared_ptr<AcDbFiledState> AcDbFiledState::fileLater(const AcDbObject* object) const {
    return object->hostFileState();
}

std::shared_ptr<AcDbFiledState> AcDbFiledState::againstPresent(const AcDbObject*) const { return nullptr; }

std::shared_ptr<AcDbFiledState> AcDbFiledState::fileCounterpart(const AcDbObject* object) const {
    return object->hostFileState();
}

// The default puts nothing back and notes nothing; the null reader tells the caller so.
AcDbFoundReader AcDbFiledState::putBackNotingFound(AcDbObject*, AcDbFoundBytes&) const { return nullptr; }

void AcDbFiledState::baseFieldsChanging(const AcDbObject*) const {}

// These are defined here, where DwgTapeFiler is a complete type, as destroying m_typed requires.
AcDbFiledTape::AcDbFiledTape() = default;
AcDbFiledTape::~AcDbFiledTape() = default;
AcDbFiledTape::AcDbFiledTape(AcDbFiledTape&&) noexcept = default;
AcDbFiledTape& AcDbFiledTape::operator=(AcDbFiledTape&&) noexcept = default;

// write may run twice, once for the bytes and once for the typed tape, so it has to write the same
// values each time and change nothing.
AcDbFiledTape AcDbFiledTape::file(AcDbDatabase* db, const std::function<void(AcDbDwgFiler*)>& write) {
    AcDbFiledTape tape;
    // One buffer serves every filing of the thread; the state keeps a copy of its length.
    thread_local std::string scratch;
    // The buffer still holds the thread's last filing; clearing drops the text but normally keeps
    // the memory for reuse.
    scratch.clear();
    bool fits = false;
    {
        DwgTapeBytesOut out(scratch, AcDb::kUndoFiler, db);
        // Ids are kept as the addresses of their database entries, so the bytes mean something
        // only in this process and while those entries live.
        out.setIdsAsEntries(true);
        write(&out);
        out.finish();
        // A real that is infinite or not a number sends the filing to the typed tape, as does an
        // error of the filer.
        fits = out.filerStatus() == Acad::eOk && out.realsAreFinite();
        tape.m_count = static_cast<uint32_t>(out.valueCount());
    }
    if (fits) {
        tape.m_bytes.assign(scratch.data(), scratch.size());
        return tape;
    }
    // Drops the count of the failed attempt, since m_count describes m_bytes and those stay empty
    // here.
    tape.m_count = 0;
    tape.m_typed = std::make_unique<DwgTapeFiler>(AcDb::kUndoFiler, db);
    write(tape.m_typed.get());
    return tape;
}

Acad::ErrorStatus AcDbFiledTape::read(AcDbDatabase* db,
                                      const std::function<Acad::ErrorStatus(AcDbDwgFiler*)>& read) const {
    if (m_typed) {
        // The typed tape keeps its reading position, so each read has to start it over; a state
        // can be put back more than once.
        m_typed->rewind();
        return read(m_typed.get());
    }
    // Bytes are read through a new filer each time, which leaves the tape itself untouched.
    DwgTapeFiler filer(AcDb::kUndoFiler, db);
    // The ids were kept as their entries.
    filer.setIdTranslator([](const TapeValue& v) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(v.integer)); });
    filer.readFromBytes(m_bytes, 0, m_count, TapeByteForm::Compact);
    return read(&filer);
}

size_t AcDbFiledTape::byteSize() const {
    // A capacity up to 15 is taken as lying inside the string object, which sizeof already counts.
    // Beyond that the heap block is added with its terminator: a capacity of 30 adds 31 bytes.
    size_t bytes = sizeof(*this) + (m_bytes.capacity() > 15 ? m_bytes.capacity() + 1 : 0);
    if (m_typed) {
        bytes += sizeof(DwgTapeFiler) + m_typed->values().capacity() * sizeof(TapeValue);
        for (const TapeValue& v : m_typed->values()) bytes += v.bytes.capacity() + v.text.capacity() * sizeof(wchar_t);
    }
    return bytes;
}

// A typed tape has no byte form; false is returned before anything is appended, so the buffer is
// unchanged.
bool AcDbFiledTape::appendTo(AcDbFoundBytes& bytes) const {
    if (m_typed) return false;
    const uint64_t length = m_bytes.size();
    // The order is a 32-bit count of values, a 64-bit length, then the bytes, and takeFrom reads
    // exactly these widths. The length lets more data follow in the same buffer.
    bytes.append(m_count);
    bytes.append(length);
    std::memcpy(bytes.extend(m_bytes.size()), m_bytes.data(), m_bytes.size());
    return true;
}

bool AcDbFiledTape::takeFrom(std::string_view& bytes, AcDbFiledTape& tape) {
    uint32_t count = 0;
    uint64_t length = 0;
    std::string_view rest = bytes;
    // Works on a copy of the view, so on failure neither bytes nor tape has changed. A length of
    // 40 with 32 bytes left is refused.
    if (!AcDbFoundBytes::take(rest, count) || !AcDbFoundBytes::take(rest, length) || rest.size() < length) return false;
    tape.m_typed.reset();
    tape.m_count = count;
    tape.m_bytes.assign(rest.data(), static_cast<size_t>(length));
    rest.remove_prefix(static_cast<size_t>(length));
    // The caller's view now starts just past this tape, ready for whatever was appended next.
    bytes = rest;
    return true;
}

namespace {

class ObjectTapeState final : public AcDbFiledState {
public:
    explicit ObjectTapeState(AcDbFiledTape tape) : m_tape(std::move(tape)) {}
    Acad::ErrorStatus putBack(AcDbObject* object) const override {
        return m_tape.read(object->database(), [object](AcDbDwgFiler* filer) { return object->dwgInFields(filer); });
    }
    // sizeof(*this) includes m_tape, and so does its byteSize, so one of the two is taken off.
    size_t byteSize() const override { return sizeof(*this) - sizeof(m_tape) + m_tape.byteSize(); }

private:
    AcDbFiledTape m_tape;
};

}  // namespace

// The filing happens at once, so the state holds the fields as they are at this call, and later
// changes to the object do not reach it.
std::shared_ptr<AcDbFiledState> hostFileObjectState(const AcDbObject* object) {
    return std::make_shared<ObjectTapeState>(
        AcDbFiledTape::file(object->database(), [object](AcDbDwgFiler* filer) { object->dwgOutFields(filer); }));
}
