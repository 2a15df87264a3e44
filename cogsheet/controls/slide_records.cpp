// Slide record decoding over a byte buffer.
#include "cogsheet/controls/slide_records.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <optional>

#include "win/code_pages.h"

namespace {

constexpr std::uint16_t kEnd = 0xFC00;
constexpr std::uint16_t kFill = 0xFD00;
constexpr std::size_t kHeaderSize = 31;
constexpr unsigned kMostFillVertices = 200;

// The low byte is the colour, so 0xFF07 selects colour 7. 0xFFFF is left out because Coordinate
// accepts it as a position.
bool IsColourWord(std::uint16_t word) { return (word >> 8) == 0xFF && word != 0xFFFF; }
// 0xFFFF is -1 in 16 bits and is drawn at 0.
int Coordinate(std::uint16_t word) { return word == 0xFFFF ? 0 : word; }
// Offsets in the short records are signed: 0xFE means -2.
int SignedByte(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

// A reading position over the data; reads that would pass the end give nothing.
class SlideReader {
public:
    // The reader keeps a reference, so the data must outlive it. The position may lie beyond the
    // end; reads then give nothing.
    SlideReader(const std::vector<std::uint8_t>& data, std::size_t position) : m_data(data), m_position(position) {}
    std::optional<std::uint16_t> Word() {
        // The first comparison keeps the unsigned subtraction from wrapping when Skip has moved
        // past the end. A failed read leaves the position where it was.
        if (m_position > m_data.size() || m_data.size() - m_position < 2) return std::nullopt;
        const std::uint16_t word = m_data[m_position] | (m_data[m_position + 1] << 8);
        m_position += 2;
        return word;
    }
    std::optional<std::uint8_t> Byte() {
        if (m_position >= m_data.size()) return std::nullopt;
        return m_data[m_position++];
    }
    void Back(std::size_t bytes) { m_position -= std::min(bytes, m_position); }
    void Skip(std::size_t bytes) { m_position += bytes; }

private:
    const std::vector<std::uint8_t>& m_data;
    std::size_t m_position;
};

// The vertex count of a fill sequence after its start word (the word after it is not
// examined); nothing when the data ends or the count is 200 or more, which ends the slide.
std::optional<std::uint16_t> FillCount(SlideReader& reader) {
    const auto count = reader.Word();
    // The second read belongs to the sequence: it steps over the unexamined word, and the caller
    // then starts at the first vertex.
    if (!count || !reader.Word() || *count >= kMostFillVertices) return std::nullopt;
    return count;
}

// The usual layout.
class FirstLayoutDecoder {
public:
    FirstLayoutDecoder(SlideReader& reader, SlidePrimitives& out, int colour) : m_in(reader), m_out(out), m_colour(colour) {}

    void Run() {
        while (RecordStart()) {
        }
    }

private:
    // One record start; false when decoding ends.
    bool RecordStart() {
        const auto word = m_in.Word();
        if (!word || *word == kEnd) return false;
        if ((*word >> 8) == 0xFF) {
            m_colour = *word & 0xFF;
            return Vectors();
        }
        if (*word == kFill) return Fill();
        // Vectors reads its records from their first word, so the word looked at here is handed
        // back.
        m_in.Back(2);
        return Vectors();
    }

    // Vector records until another kind of record; false when decoding ends.
    bool Vectors() {
        for (;;) {
            // Two words are read ahead whatever the record is. Shorter records give bytes back and
            // longer ones read on, so a change to a record's length must keep this balance.
            const auto a = m_in.Word();
            const auto b = m_in.Word();
            if (!a || !b) return false;
            if (*a == kFill || IsColourWord(*a)) {
                // Both words go back, so RecordStart meets the colour or fill word again and
                // handles it.
                m_in.Back(4);
                return true;
            }
            if (*a == kEnd) return false;
            const int high = *a >> 8;
            // This record has five bytes, with both ends given as offsets from the last point.
            // From (100, 50), the bytes 0A FB 05 14 FB draw a line from (110, 55) to (120, 45).
            if (high == 0xFB) {
                const auto dy1 = m_in.Byte();
                if (!dy1) return false;
                const int fromX = m_lastX + SignedByte(*a & 0xFF), fromY = m_lastY + SignedByte(*b & 0xFF);
                const int toX = m_lastX + SignedByte(*b >> 8), toY = m_lastY + SignedByte(*dy1);
                m_out.AddVector(fromX, fromY, toX, toY, m_colour);
                // The start of the line, not its end, becomes the base for the next offsets.
                m_lastX = fromX;
                m_lastY = fromY;
                continue;
            }
            // This record has three bytes, so one of the four read is returned. It draws on from
            // the last point and moves it to the end: from (110, 55), the bytes 03 FE FE lead to
            // (113, 53).
            if (high == 0xFE) {
                m_in.Back(1);
                const int toX = m_lastX + SignedByte(*a & 0xFF), toY = m_lastY + SignedByte(*b & 0xFF);
                m_out.AddVector(m_lastX, m_lastY, toX, toY, m_colour);
                m_lastX = toX;
                m_lastY = toY;
                continue;
            }
            const auto x1 = m_in.Word();
            const auto y1 = m_in.Word();
            if (!x1 || !y1) return false;
            // The start point is stored before the second point is examined, so it remains the
            // base for later offsets even if a colour word cuts the record short.
            m_lastX = Coordinate(*a);
            m_lastY = Coordinate(*b);
            if (IsColourWord(*x1)) {
                m_in.Back(4);
                return true;
            }
            if (*x1 == kEnd) return false;
            m_out.AddVector(m_lastX, m_lastY, Coordinate(*x1), Coordinate(*y1), m_colour);
        }
    }

    // A fill sequence after its start word: the count, an unexamined word, the vertices
    // and a closing record. A sequence cut short by another record keeps its n vertices
    // (the missing ones at 0, 0) and reading goes on at that record.
    bool Fill() {
        const auto count = FillCount(m_in);
        if (!count) return false;
        std::vector<SlidePoint> vertices(*count);
        for (unsigned i = 0; i < *count; ++i) {
            const auto marker = m_in.Word();
            if (!marker) return false;
            // In this layout every vertex is introduced by the fill word; anything else belongs to
            // the next record and is handed back.
            if (*marker != kFill) {
                m_in.Back(2);
                m_out.AddPolygon(vertices, m_colour);
                return true;
            }
            const auto x = m_in.Word();
            const auto y = m_in.Word();
            if (!x || !y) return false;
            vertices[i] = {Coordinate(*x), Coordinate(*y), m_colour};
        }
        m_out.AddPolygon(vertices, m_colour);
        // The closing record is three words long and is not examined. Skipping past the end is
        // harmless, since the next read gives nothing and decoding stops.
        m_in.Skip(6);
        return true;
    }

    SlideReader& m_in;
    SlidePrimitives& m_out;
    int m_colour;
    int m_lastX = 0, m_lastY = 0;
};

// The layout whose first two record words are equal: polylines that start with the
// current colour word.
class SecondLayoutDecoder {
public:
    SecondLayoutDecoder(SlideReader& reader, SlidePrimitives& out, std::uint16_t colourWord)
        : m_in(reader), m_out(out), m_colourWord(colourWord) {}

    void Run() {
        for (;;) {
            const auto word = m_in.Word();
            if (!word || *word == kEnd) return;
            // This test must come before the general colour test: the current colour word starts a
            // polyline, while a different one only changes the colour. With 0xFF07 current, 0xFF03
            // is stored, and the next 0xFF03 starts a line. Words that match no case are passed
            // over.
            if (*word == m_colourWord) {
                if (!Polyline()) return;
            } else if ((*word >> 8) == 0xFF && (*word & 0xFF) != 0xFF) {
                m_colourWord = *word;
            } else if (*word == kFill) {
                if (!Fill()) return;
            }
        }
    }

private:
    int Colour() const { return m_colourWord & 0xFF; }

    bool Polyline() {
        auto x = m_in.Word();
        auto y = m_in.Word();
        if (!x || !y) return false;
        if (*x == kFill || IsColourWord(*x)) {
            m_in.Back(4);
            return true;
        }
        if (*x == kEnd) return false;
        int lastX = Coordinate(*x), lastY = Coordinate(*y);
        // The raw words are kept beside the coordinates for the distance test below, where 0xFFFF
        // and 0 count as far apart although both are drawn at 0.
        int rawX = *x, rawY = *y;
        for (;;) {
            x = m_in.Word();
            y = m_in.Word();
            if (!x || !y) return false;
            if (IsColourWord(*x)) {
                m_in.Back(4);
                return true;
            }
            // The end mark of a polyline takes three bytes, so one of the four read is given back.
            if (*x == 0xFE00) {
                m_in.Back(1);
                return true;
            }
            if (*x == kEnd) return false;
            // Points less than 2 away in both directions are dropped, and the reference stays at
            // the last point drawn, so small steps add up. After (10, 10), the point (11, 11) is
            // skipped, and (12, 11) is joined to (10, 10).
            if (std::abs(*x - rawX) < 2 && std::abs(*y - rawY) < 2) continue;
            m_out.AddVector(lastX, lastY, Coordinate(*x), Coordinate(*y), Colour());
            lastX = Coordinate(*x);
            lastY = Coordinate(*y);
            rawX = *x;
            rawY = *y;
        }
    }

    bool Fill() {
        const auto count = FillCount(m_in);
        if (!count) return false;
        std::vector<SlidePoint> vertices(*count);
        for (unsigned i = 0; i < *count; ++i) {
            // Unlike the first layout, the marker only has to be present; its value is not
            // compared, so a sequence is never cut short by another record.
            const auto marker = m_in.Word();
            const auto x = m_in.Word();
            const auto y = m_in.Word();
            if (!marker || !x || !y) return false;
            vertices[i] = {Coordinate(*x), Coordinate(*y), Colour()};
        }
        // The last vertex is replaced by a copy of the one before it, so A B C D becomes A B C C
        // and the count is unchanged. The check keeps the index from going below 0.
        if (vertices.size() >= 2) vertices.back() = vertices[vertices.size() - 2];
        m_out.AddPolygon(vertices, Colour());
        return true;
    }

    SlideReader& m_in;
    SlidePrimitives& m_out;
    std::uint16_t m_colourWord;
};

}  // namespace

void SlidePrimitives::Clear() {
    points.clear();
    sizes.clear();
    minX = minY = maxX = maxY = 0;
}

void SlidePrimitives::Widen(int x, int y) {
    // Callers add the point first, so a size of 1 means it is the first and sets the box. Widening
    // from the cleared zeros instead would pull (0, 0) into the box.
    if (points.size() == 1) {
        minX = maxX = x;
        minY = maxY = y;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

// Each point is followed by its own Widen call. Adding both first would make the size 2 at the
// first call, and the box would never be started from a real point.
void SlidePrimitives::AddVector(int x0, int y0, int x1, int y1, int colour) {
    points.push_back({x0, y0, colour});
    Widen(x0, y0);
    points.push_back({x1, y1, colour});
    Widen(x1, y1);
    sizes.push_back(2);
}

// The colour passed in replaces the vertices' own. The entry in sizes tells how many of the points
// belong to this shape, so the sizes must always add up to the number of points.
void SlidePrimitives::AddPolygon(const std::vector<SlidePoint>& vertices, int colour) {
    for (const SlidePoint& vertex : vertices) {
        points.push_back({vertex.x, vertex.y, colour});
        Widen(vertex.x, vertex.y);
    }
    sizes.push_back(static_cast<unsigned>(vertices.size()));
}

bool HasSlideHeader(const std::vector<std::uint8_t>& data, std::size_t offset) {
    if (offset > data.size() || data.size() - offset < kHeaderSize) return false;
    const std::string id(reinterpret_cast<const char*>(data.data() + offset), 17);
    // Going through c_str() cuts the text at its first zero byte, so only what stands before it is
    // searched.
    return std::string(id.c_str()).find("AutoCAD Slide") != std::string::npos;
}

// Gives the slide's byte offset within the library, or -1 if the data is no library or has no such
// name. Case is ignored. The offset is not compared with the data size here; HasSlideHeader does
// that when the slide is decoded.
long long FindLibrarySlide(const std::vector<std::uint8_t>& data, const std::wstring& name) {
    if (data.size() < 32) return -1;
    const std::wstring header = winAnsiToWide(std::string(reinterpret_cast<const char*>(data.data()), 21));
    std::wstring upper = header;
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    if (upper != L"AUTOCAD SLIDE LIBRARY") return -1;
    // The stored names are read up to 31 bytes, so the wanted name is cut to 31 characters to
    // match.
    std::wstring wanted = name.substr(0, 31);
    for (wchar_t& c : wanted) c = static_cast<wchar_t>(std::towupper(c));
    // Entries of 36 bytes follow the 32-byte header: a name field of 32 and an offset of 4. The
    // second entry starts at 68 and its offset at 100.
    for (std::size_t entry = 32; entry + 36 <= data.size(); entry += 36) {
        const char* field = reinterpret_cast<const char*>(data.data() + entry);
        const std::string narrow(field, std::find(field, field + 31, '\0'));
        std::wstring entryName = winAnsiToWide(narrow);
        for (wchar_t& c : entryName) c = static_cast<wchar_t>(std::towupper(c));
        if (entryName != wanted) continue;
        const std::uint8_t* b = data.data() + entry + 32;
        // The top byte is widened to unsigned before the shift, so an offset of 0x80000000 or more
        // stays positive and cannot be taken for the -1 of a failed search.
        return static_cast<long long>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
    }
    return -1;
}

void DecodeSlideRecords(const std::vector<std::uint8_t>& data, std::size_t offset, SlidePrimitives& out) {
    // Clearing comes first, so a missing header leaves an empty result and not the previous slide.
    out.Clear();
    if (!HasSlideHeader(data, offset)) return;
    SlideReader reader(data, offset + kHeaderSize);
    const auto w1 = reader.Word();
    const auto w2 = reader.Word();
    if (!w1 || !w2) return;
    if (*w1 != *w2) {
        // The two words read for the comparison are part of the records, so a new reader starts
        // again at the first one. Its low byte also serves as the starting colour.
        SlideReader first(data, offset + kHeaderSize);
        FirstLayoutDecoder(first, out, *w1 & 0xFF).Run();
    } else {
        // Starting at the second of the two equal words makes it match the current colour word, so
        // the first polyline begins at once.
        SlideReader second(data, offset + kHeaderSize + 2);
        SecondLayoutDecoder(second, out, *w1).Run();
    }
}
