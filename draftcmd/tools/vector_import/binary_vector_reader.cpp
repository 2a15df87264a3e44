// Reading the binary pen format.
#include "draftcmd/tools/vector_import/binary_vector_reader.h"

#include <cmath>
#include <optional>

namespace {

constexpr uint16_t kEnd = 0xFC00, kPolygon = 0xFD00, kBreak = 0xFE00, kZero = 0xFFFF;
constexpr size_t kFirstPen = 31, kRecords = 33;
constexpr uint16_t kMaxVertices = 200;

// 0xFFFF is left out because a point list uses it for coordinate 0; counted as a pen, it would end
// the list at the first later point with x 0.
bool IsPen(uint16_t w) { return w >= 0xFF00 && w <= 0xFFFE; }

double Coordinate(uint16_t w) { return w == kZero ? 0.0 : w; }

bool Differ(const VectorPoint& a, const VectorPoint& b) {
    return std::fabs(a.x - b.x) >= 1e-4 || std::fabs(a.y - b.y) >= 1e-4;
}

// Holds only a reference, so the bytes must outlive the reader. Read moves the result out, so one
// Reader serves one reading.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}

    VectorDrawing Read() {
        m_at = kFirstPen;
        const auto first = Word();
        if (!first) return std::move(m_out);
        m_out.hasHeader = true;
        m_pen = *first;
        m_colour = *first & 0xFF;
        auto w = Word();
        while (w && *w != kEnd) {
            if (IsPen(*w)) {
                // A different pen only switches the colour; the same word has to come again to
                // start a list, as in 0xFF03, 0xFF03, 5, 5.
                if (*w != m_pen) {
                    m_pen = *w;
                    m_colour = *w & 0xFF;
                } else if (!PointList()) {
                    break;
                }
            } else if (*w == kPolygon && !Polygon()) {
                break;
            }
            w = Word();
        }
        return std::move(m_out);
    }

private:
    std::optional<uint16_t> Word() {
        // A lone last byte counts as the end, and the position stays where it was.
        if (m_at + 2 > m_bytes.size()) return std::nullopt;
        const auto lo = static_cast<unsigned char>(m_bytes[m_at]), hi = static_cast<unsigned char>(m_bytes[m_at + 1]);
        m_at += 2;
        return static_cast<uint16_t>(lo | (hi << 8));
    }
    bool Pair(uint16_t& x, uint16_t& y) {
        const auto a = Word();
        const auto b = a ? Word() : std::nullopt;
        if (!b) return false;
        x = *a;
        y = *b;
        return true;
    }

    // False when the reading stops.
    bool PointList() {
        uint16_t x = 0, y = 0;
        if (!Pair(x, y)) return false;
        // Both words are given back so that Read meets the marker itself. It still moves on, since
        // the pen word before the pair stays consumed.
        if (x == kPolygon || IsPen(x)) {
            m_at -= 4;
            return true;
        }
        VectorPoint current{Coordinate(x), Coordinate(y)};
        for (;;) {
            if (!Pair(x, y)) return false;
            if (IsPen(x)) {
                m_at -= 4;
                return true;
            }
            if (x == kEnd) return false;
            if (x == kBreak) {
                // The pair took bytes 00 FE lo hi, so the next word starts at hi and the position
                // may turn odd.
                m_at -= 1;
                return true;
            }
            const VectorPoint next{Coordinate(x), Coordinate(y)};
            // Pushed before the comparison, so a repeated point still gives a colour step but no
            // line.
            VectorStep colour;
            colour.colour = m_colour;
            m_out.steps.push_back(colour);
            if (Differ(next, current)) {
                VectorStep line;
                line.kind = VectorStep::Kind::Line;
                line.line = {current, next};
                m_out.steps.push_back(line);
            }
            current = next;
        }
    }

    bool Polygon() {
        uint16_t count = 0, ignored = 0;
        // Refused before anything is pushed, so a polygon of 200 leaves no step; 199 is the
        // largest count read.
        if (!Pair(count, ignored) || count >= kMaxVertices) return false;
        std::vector<VectorPoint> vertices(count);
        size_t k = 0;
        std::optional<uint16_t> ender;
        while (k < count) {
            const auto w = Word();
            if (!w) return false;
            if (*w != kPolygon) {
                ender = w;
                break;
            }
            uint16_t x = 0, y = 0;
            if (!Pair(x, y)) return false;
            vertices[k++] = {static_cast<double>(x), static_cast<double>(y)};
        }
        // The last vertex read takes the place of the one before it.
        if (k >= 2) vertices[k - 1] = vertices[k - 2];
        VectorStep polygon;
        polygon.kind = VectorStep::Kind::Polygon;
        // Runs over the full count, so vertices not read take part as 0,0.
        for (size_t j = 1; j < vertices.size(); ++j)
            if (Differ(vertices[j], vertices[j - 1])) polygon.outline.push_back({vertices[j], vertices[j - 1]});
        if (!vertices.empty() && Differ(vertices.back(), vertices.front()))
            polygon.outline.push_back({vertices.back(), vertices.front()});
        // Pushed even with an empty outline, and before the ender is looked at, so an end marker
        // here still keeps the polygon.
        m_out.steps.push_back(polygon);
        if (!ender) return true;
        // Only one word was read past the polygon, so a pen goes back 2 bytes, not 4. After a
        // break the next word starts at the marker's own high byte, 0xFE.
        if ((*ender >> 8) == 0xFF) m_at -= 2;
        else if (*ender == kEnd) return false;
        else if (*ender == kBreak) m_at -= 1;
        return true;
    }

    const std::string& m_bytes;
    // Byte offset of the next word, not a word index, since breaks move it by one.
    size_t m_at = kRecords;
    uint16_t m_pen = 0;
    int m_colour = 0;
    VectorDrawing m_out;
};

}  // namespace

VectorDrawing ReadBinaryVectors(const std::string& bytes) { return Reader(bytes).Read(); }
