// DxfTextOut: the code/value lines of DXF text, written straight into one large buffer.
// Each line is formatted in place (numbers with to_chars' shortest round-trip text, wide
// text as UTF-8); the buffer is either the caller's string, which grows as needed, or a
// part that goes to a drain (a file) whenever the next line does not fit.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/platform_types.h"
#include "db/filers/dxf_text_lines.h"
#include "db/filers/output_room.h"

class AcDbObjectId;
struct DxfGroup;

class HOST_API DxfTextOut {
public:
    using Drain = OutputRoom::Drain;

    // Appends to text; the text has exactly what was written after finish() (or when this
    // goes), its spare room is used meanwhile. After finish() the text is the caller's again
    // (it may be moved away); writing more appends to it.
    explicit DxfTextOut(std::string& text);
    // Passes the text to drain in parts of about partSize bytes, made in buffer. A part is
    // the head of buffer; the drain may give buffer other contents (another buffer of
    // partSize bytes to fill while the part is written elsewhere), as the next part is
    // made in whatever buffer then holds.
    DxfTextOut(std::string& buffer, Drain drain, size_t partSize);
    ~DxfTextOut();
    DxfTextOut(const DxfTextOut&) = delete;
    DxfTextOut& operator=(const DxfTextOut&) = delete;

    // A real in its shortest round-trip form; whole numbers keep a ".0".
    void real(int code, double value) { m_out.wroteTo(dxftext::putRealLine(room(dxftext::kRealLineMax), code, value)); }
    // A point or vector: reals under code, code + 10 and, with three dimensions, code + 20.
    void point(int code, double x, double y, double z, int dims = 3) {
        char* at = dxftext::putRealLine(room(3 * dxftext::kRealLineMax), code, x);
        at = dxftext::putRealLine(at, code + 10, y);
        m_out.wroteTo(dims == 3 ? dxftext::putRealLine(at, code + 20, z) : at);
    }
    void integer(int code, int64_t value) {
        char* at = dxftext::putCode(room(dxftext::kIntegerLineMax), code);
        at = std::to_chars(at, at + 20, value).ptr;
        *at = '\n';
        m_out.wroteTo(at + 1);
    }
    // Upper-case hexadecimal without leading zeros.
    void handle(int code, uint64_t handle) {
        m_out.wroteTo(dxftext::putHandleValue(dxftext::putCode(room(dxftext::kHandleLineMax), code), handle));
    }
    // UTF-8, with line breaks made spaces: a value is one line.
    void string(int code, std::wstring_view value) {
        char* const text = dxftext::putCode(room(dxftext::kCodeLineMax + value.size() + 1), code);
        const size_t narrowed = dxftext::narrowPlainAscii(value.data(), value.size(), text);
        if (narrowed != value.size()) return convertedString(code, value);
        text[narrowed] = '\n';
        m_out.wroteTo(text + narrowed + 1);
    }
    // The name of the symbol table record an id stands for, or fallback when it stands for
    // none. The lines of the records named lately are kept and written again as they are:
    // records must not be renamed while a DxfTextOut writes (as during a save).
    void recordName(int code, const AcDbObjectId& record, const wchar_t* fallback);
    // Text that is already UTF-8.
    void utf8(int code, std::string_view value);
    // The line or lines of a group, by its kind.
    void group(const DxfGroup& g);
    // Lines already made.
    void lines(std::string_view text);
    // Group lines kept from a file (a record of a class the host does not know): as lines,
    // but a carriage return inside a line becomes a space, as in string, since a reader
    // takes it for a line end. (The kept text may come from a damaged drawing file.)
    void keptLines(std::string_view text);

    // Makes sure the text can grow by `bytes` without moving (a hint; text mode only).
    void reserve(size_t bytes);
    // Trims the caller's text to what was written, or passes the rest to the drain.
    void finish();

private:
    char* room(size_t bytes) { return m_out.room(bytes); }
    // A value with line breaks or other controls, or characters beyond ASCII.
    void convertedString(int code, std::wstring_view value);

    OutputRoom m_out;
    struct RecordLines;
    std::unique_ptr<RecordLines> m_recordLines;  // made at the first record name
};
