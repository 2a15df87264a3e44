// DXF text lines formatted in place in one buffer, and the buffer's growth or draining.
#include "db/filers/dxf_text_out.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "db/filers/dxf_group_filer.h"
#include "db/resident_records.h"
#include "win/code_pages.h"

namespace {

using dxftext::kCodeLineMax;
using dxftext::kHexPairs;
using dxftext::putCode;

// Text mode grows its string by at most this much at a time: a long text in few steps.
constexpr size_t kLargestGrowth = size_t(1) << 20;

// Copies a value's text, line breaks made spaces, and ends its line.
char* putValueLine(char* at, std::string_view value) {
    // Each byte gives one byte, so a value needs only its own size plus the line break; "\r\n"
    // becomes two spaces.
    for (const char c : value) *at++ = c == '\n' || c == '\r' ? ' ' : c;
    *at++ = '\n';
    return at;
}

}  // namespace

// Pads to three places like the table of short codes, so -3 gives " -3"; 1040 is already wider and
// gets no padding.
char* dxftext::putLongCode(char* at, int code) {
    // The longest int, -2147483648, takes 11 characters and to_chars adds no terminator, so the
    // conversion always fits.
    char digits[kCodeLineMax];
    char* end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    for (ptrdiff_t pad = 3 - (end - digits); pad > 0; --pad) *at++ = ' ';
    at = std::copy(digits, end, at);
    *at++ = '\n';
    return at;
}

// The lines of record names written lately, by the record's entry and the code.
struct DxfTextOut::RecordLines {
    // A null record marks a slot not filled yet.
    struct Line {
        const AcDbStub* record = nullptr;
        int code = 0;
        std::string text;
    };
    static constexpr int kSlotBits = 3;
    std::array<Line, 1 << kSlotBits> lines;

    Line& slotOf(const AcDbStub* record) {
        const uint64_t address = reinterpret_cast<uintptr_t>(record);
        // The multiplication spreads the address over the high bits, whose top three pick one of
        // the 8 slots. The code takes no part: one record written under two codes in turn replaces
        // its own line each time.
        return lines[(address * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits)];
    }
};

DxfTextOut::DxfTextOut(std::string& text) : m_out(text, kLargestGrowth) {}

// recordName relies on this: its temporary writer trims the kept text as it goes.
DxfTextOut::~DxfTextOut() { finish(); }

DxfTextOut::DxfTextOut(std::string& buffer, Drain drain, size_t partSize) : m_out(buffer, std::move(drain), partSize) {}

void DxfTextOut::reserve(size_t bytes) { m_out.reserve(bytes); }

void DxfTextOut::finish() { m_out.finish(); }

// string comes here when narrowing stopped early. Nothing was committed with wroteTo, so the line
// starts again at the same place, over the characters already narrowed.
void DxfTextOut::convertedString(int code, std::wstring_view value) {
    // From 0x80 on a character takes several bytes in UTF-8, so utf8 asks for room by the
    // converted size. Below that each character is one byte and the room asked for here is enough.
    if (std::any_of(value.begin(), value.end(), [](wchar_t c) { return static_cast<uint32_t>(c) >= 0x80; }))
        return utf8(code, winWideToUtf8(value));
    char* at = putCode(room(kCodeLineMax + value.size() + 1), code);
    for (const wchar_t c : value) *at++ = c == L'\n' || c == L'\r' ? ' ' : static_cast<char>(c);
    *at++ = '\n';
    m_out.wroteTo(at);
}

void DxfTextOut::recordName(int code, const AcDbObjectId& record, const wchar_t* fallback) {
    if (!m_recordLines) m_recordLines = std::make_unique<RecordLines>();
    RecordLines::Line& known = m_recordLines->slotOf(record.stub());
    // The last test keeps a null stub with code 0 from matching an empty slot, which would write
    // no lines at all.
    if (known.record != record.stub() || known.code != code || !known.record) {
        const ACHAR* name = hostRecordName(record, nullptr);
        if (!name) return string(code, fallback ? fallback : L"");  // no record: not kept
        known.record = record.stub();
        known.code = code;
        known.text.clear();
        DxfTextOut(known.text).string(code, name);
    }
    lines(known.text);
}

void DxfTextOut::utf8(int code, std::string_view value) {
    m_out.wroteTo(putValueLine(putCode(room(kCodeLineMax + value.size() + 1), code), value));
}

void DxfTextOut::lines(std::string_view text) {
    if (text.empty()) return;
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    m_out.wroteTo(at + text.size());
}

void DxfTextOut::keptLines(std::string_view text) {
    if (text.find('\r') == std::string_view::npos) return lines(text);
    // The text is changed in the output room, as the replacement keeps its length; its '\n' stay,
    // since they separate the kept lines.
    char* const start = room(text.size());
    char* at = std::copy(text.begin(), text.end(), start);
    std::replace(start, at, '\r', ' ');
    m_out.wroteTo(at);
}

void DxfTextOut::group(const DxfGroup& g) {
    switch (g.kind) {
    case ResbufValueKind::Real: real(g.code, g.reals[0]); break;
    case ResbufValueKind::Point: point(g.code, g.reals[0], g.reals[1], g.reals[2], g.dims); break;
    case ResbufValueKind::Short: case ResbufValueKind::Long: case ResbufValueKind::Int64:
        integer(g.code, g.integer);
        break;
    case ResbufValueKind::String: string(g.code, g.text); break;
    case ResbufValueKind::Name:
        // A null id leaves the handle to the group's integer.
        handle(g.code, g.id.isNull() ? static_cast<uint64_t>(g.integer) : g.id.handle().value());
        break;
    case ResbufValueKind::Handle: handle(g.code, static_cast<uint64_t>(g.integer)); break;
    case ResbufValueKind::Binary: {
        // Two digits a byte and the line break: 00 7F FF becomes "007FFF".
        char* at = putCode(room(kCodeLineMax + 2 * g.bytes.size() + 1), g.code);
        for (const uint8_t b : g.bytes) {
            std::memcpy(at, kHexPairs.pairs[b], 2);
            at += 2;
        }
        *at++ = '\n';
        m_out.wroteTo(at);
        break;
    }
    // An empty value line still follows the code, so codes and values stay paired.
    case ResbufValueKind::None: utf8(g.code, ""); break;
    }
}
