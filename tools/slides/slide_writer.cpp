// Slide and slide library writing.
#include "slide_writer.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr std::uint16_t kEnd = 0xFC00;
constexpr std::uint16_t kFill = 0xFD00;

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12.
void PutWord(SlideBytes& out, std::uint16_t word) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void PutLong(SlideBytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

SlideBytes Header() {
    // The text has 16 characters and the array 17, so the terminating zero is copied too and
    // belongs to the header, which comes to 31 bytes.
    const char id[17] = "AutoCAD Slide\r\n\x1a";
    SlideBytes header(id, id + 17);
    header.push_back(0x56);  // type
    header.push_back(2);     // level
    PutWord(header, 1023);   // screen width in dots
    PutWord(header, 767);    // screen height in dots
    PutLong(header, 13333333);  // aspect ratio x 10 000 000
    PutWord(header, 2);      // hardware fill
    PutWord(header, 0x1234); // byte-order test word
    return header;
}

}  // namespace

// A colour word has 0xFF as its high byte and the index as its low byte: colour 7 is 0xFF07.
SlideWriter::SlideWriter(Layout layout, int colour) : m_layout(layout), m_colourWord(0xFF00 | (colour & 0xFF)) {
    if (m_layout == Layout::Polylines) PutWord(m_records, m_colourWord);
}

void SlideWriter::Word(std::uint16_t word) { PutWord(m_records, word); }

void SlideWriter::Raw(const SlideBytes& bytes) { m_records.insert(m_records.end(), bytes.begin(), bytes.end()); }

void SlideWriter::Colour(int colour) {
    const std::uint16_t word = static_cast<std::uint16_t>(0xFF00 | (colour & 0xFF));
    // Polyline and Fill write the current colour word themselves in this layout, so repeating an
    // unchanged one here would only add an empty polyline.
    if (m_layout == Layout::Polylines && word == m_colourWord) return;
    m_colourWord = word;
    PutWord(m_records, word);
}

void SlideWriter::Line(int x0, int y0, int x1, int y1) {
    // Line and Polyline call each other, but for opposite layouts, so the calls cannot loop.
    if (m_layout == Layout::Polylines) {
        Polyline({{x0, y0}, {x1, y1}});
        return;
    }
    for (int v : {x0, y0, x1, y1}) PutWord(m_records, static_cast<std::uint16_t>(v));
}

void SlideWriter::OffsetLine(int dx0, int dy0, int dx1, int dy1) {
    // The first offset goes before the 0xFB code because a record's word is stored low byte first:
    // the code is the high byte and dx0 the low one. The record takes five bytes.
    for (int v : {dx0}) m_records.push_back(static_cast<std::uint8_t>(v));
    m_records.push_back(0xFB);
    for (int v : {dy0, dx1, dy1}) m_records.push_back(static_cast<std::uint8_t>(v));
}

void SlideWriter::CommonEndpoint(int dx, int dy) {
    // Same order as in OffsetLine: dx is the low byte of the 0xFE word, and dy follows as the
    // third byte.
    m_records.push_back(static_cast<std::uint8_t>(dx));
    m_records.push_back(0xFE);
    m_records.push_back(static_cast<std::uint8_t>(dy));
}

void SlideWriter::Polyline(const std::vector<SlideXY>& points) {
    if (m_layout == Layout::Vectors) {
        // n points give n - 1 vectors, so an empty list or a single point writes nothing in this
        // layout.
        for (std::size_t i = 1; i < points.size(); ++i)
            Line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second);
        return;
    }
    PutWord(m_records, m_colourWord);
    for (const SlideXY& p : points) {
        PutWord(m_records, static_cast<std::uint16_t>(p.first));
        PutWord(m_records, static_cast<std::uint16_t>(p.second));
    }
}

void SlideWriter::Fill(const std::vector<SlideXY>& points) {
    // In the polyline layout the reader takes the last vertex as a repeat of the one
    // before it: one more vertex is written for that.
    // A polyline ends only at a colour word: the current one comes first (read as a
    // polyline that the fill ends at once).
    std::vector<SlideXY> vertices = points;
    if (m_layout == Layout::Polylines) {
        PutWord(m_records, m_colourWord);
        if (!vertices.empty()) vertices.push_back(vertices.back());
    }
    PutWord(m_records, kFill);
    // The count is taken after the repeated vertex is added. A triangle says 3 in the vector
    // layout and takes 30 bytes with its opening and closing records; in the polyline layout it
    // says 4 and takes 32 with the colour word.
    PutWord(m_records, static_cast<std::uint16_t>(vertices.size()));
    PutWord(m_records, 0);
    for (const SlideXY& p : vertices) {
        PutWord(m_records, kFill);
        PutWord(m_records, static_cast<std::uint16_t>(p.first));
        PutWord(m_records, static_cast<std::uint16_t>(p.second));
    }
    if (m_layout == Layout::Vectors) {
        // The closing fill record.
        PutWord(m_records, kFill);
        PutWord(m_records, 0);
        PutWord(m_records, 0);
    }
}

// Builds a fresh copy and leaves the records alone, so more can be added afterwards and the bytes
// asked for again.
SlideBytes SlideWriter::BytesWithoutEnd() const {
    SlideBytes bytes = Header();
    bytes.insert(bytes.end(), m_records.begin(), m_records.end());
    return bytes;
}

SlideBytes SlideWriter::Bytes() const {
    SlideBytes bytes = BytesWithoutEnd();
    PutWord(bytes, kEnd);
    return bytes;
}

SlideBytes SlideLibrary(const std::vector<std::pair<std::string, SlideBytes>>& slides) {
    SlideBytes library(32, 0);
    const std::string id = "AutoCAD Slide Library 1.0\r\n\x1a";
    std::copy(id.begin(), id.end(), library.begin());
    // Slide data begins after the 32-byte header and one 36-byte entry per slide plus the closing
    // one. With two slides the first lies at 32 + 36 x 3 = 140; if it has 100 bytes, the second
    // lies at 240.
    std::uint32_t offset = static_cast<std::uint32_t>(32 + 36 * (slides.size() + 1));
    for (const auto& [name, bytes] : slides) {
        SlideBytes entry(32, 0);
        // Copying at most 31 characters keeps the 32nd byte zero, so the name stays terminated;
        // longer names are cut.
        std::copy(name.begin(), name.begin() + std::min<std::size_t>(name.size(), 31), entry.begin());
        library.insert(library.end(), entry.begin(), entry.end());
        PutLong(library, offset);
        offset += static_cast<std::uint32_t>(bytes.size());
    }
    library.resize(library.size() + 36, 0);  // the closing entry
    // The data must follow in the order of the entries, because the offsets were summed in that
    // order.
    for (const auto& slide : slides) library.insert(library.end(), slide.second.begin(), slide.second.end());
    return library;
}

bool WriteSlideFile(const std::string& path, const SlideBytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed and its write does nothing, so this one test
    // covers both.
    return static_cast<bool>(out);
}
