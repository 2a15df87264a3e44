// PDF path operators as text (see pdf_path_text.h).
#include "gi/pdf_path_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace gi {

namespace {

// Appends scaled / 10^places (places of 1 to 9), without trailing zeros; written backwards
// into a buffer of its own, then appended at once.
void appendScaled(std::string& out, int64_t scaled, int places) {
    uint64_t unit = 1;
    for (int p = 0; p < places; ++p) unit *= 10;
    char text[32];
    char* at = text + sizeof text;
    const bool negative = scaled < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    uint64_t fraction = magnitude % unit;
    uint64_t whole = magnitude / unit;
    if (fraction != 0) {
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (int p = 0; p < places; ++p) {
            *--at = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        *--at = '.';
    }
    do {
        *--at = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative && magnitude != 0)
        *--at = '-';
    out.append(at, static_cast<size_t>(text + sizeof text - at));
}

// The decimals of each 256th as a page writes them: the nearest thousandth (halves up),
// without trailing zeros, with its point; none for 0.
struct GridFractions {
    char text[256][5];
    unsigned char length[256];

    GridFractions() {
        for (int f = 0; f < 256; ++f) {
            int thousandths = static_cast<int>(std::llround(f * 1000.0 / 256.0));
            int places = 3;
            while (thousandths != 0 && thousandths % 10 == 0) {
                thousandths /= 10;
                --places;
            }
            length[f] = 0;
            if (thousandths == 0)
                continue;
            text[f][0] = '.';
            for (int p = places; p >= 1; --p, thousandths /= 10) text[f][p] = static_cast<char>('0' + thousandths % 10);
            length[f] = static_cast<unsigned char>(places + 1);
        }
    }
};

// Writes the number of 256ths as appendPageNumber does, backwards from end; returns where
// it starts.
char* writeGridNumber(char* end, int64_t grid) {
    static const GridFractions fractions;
    const bool negative = grid < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(grid) : static_cast<uint64_t>(grid);
    const unsigned fraction = static_cast<unsigned>(magnitude & 255u);
    char* at = end - fractions.length[fraction];
    for (unsigned i = 0; i < fractions.length[fraction]; ++i) at[i] = fractions.text[fraction][i];
    magnitude >>= 8;
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--at = '-';
    return at;
}

// The number on the page's grid of 1/256 unit, as cairo keeps a path's points: the page
// looks the same and its numbers pack smaller than with any thousandth. A page's path
// points are held within 24 bits of whole units, as cairo holds them.
int64_t onPageGrid(double value) {
    constexpr double kLargest = 8388607.0;
    if (!std::isfinite(value))
        value = 0.0;
    value = std::fmax(-kLargest, std::fmin(kLargest, value));
    return static_cast<int64_t>(std::nearbyint(value * 256.0));
}

}  // namespace

void appendPageNumber(std::string& out, double value) {
    char text[24];
    char* const end = text + sizeof text;
    const char* start = writeGridNumber(end, onPageGrid(value));
    out.append(start, static_cast<size_t>(end - start));
}

namespace {

// Appends "x y " in page numbers.
void appendPoint(std::string& out, double x, double y) {
    char text[48];
    char* const end = text + sizeof text;
    end[-1] = ' ';
    char* at = writeGridNumber(end - 1, onPageGrid(y));
    *--at = ' ';
    at = writeGridNumber(at, onPageGrid(x));
    out.append(at, static_cast<size_t>(end - at));
}

}  // namespace

void appendPagePrecise(std::string& out, double value) {
    if (!std::isfinite(value))
        value = 0.0;
    value = std::fmax(-1e9, std::fmin(1e9, value));
    const double size = std::fabs(value);
    if (size >= 0.1 || size == 0.0) {
        appendScaled(out, std::llround(value * 1e6), 6);
        return;
    }
    // Smaller numbers keep at least six significant digits.
    const int places = std::min(40, 6 + static_cast<int>(-std::floor(std::log10(size))));
    char text[80];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, places);
    if (error != std::errc()) {
        out += '0';
        return;
    }
    char* last = end;
    while (last > text && last[-1] == '0') --last;
    if (last > text && last[-1] == '.') --last;
    const std::string_view written(text, static_cast<size_t>(last - text));
    out += written == "-0" || written.empty() ? std::string_view("0") : written;
}

void PdfPathText::point(double x, double y) { appendPoint(m_text, x, y); }

void PdfPathText::moveTo(double x, double y) {
    point(x, y);
    m_text += "m ";
    m_hasPoint = true;
    m_x = m_startX = x;
    m_y = m_startY = y;
}

void PdfPathText::lineTo(double x, double y) {
    point(x, y);
    m_text += "l ";
    m_x = x;
    m_y = y;
    if (++m_onLine >= 6)
        endLine();
}

void PdfPathText::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    point(x1, y1);
    point(x2, y2);
    point(x3, y3);
    m_text += "c ";
    m_x = x3;
    m_y = y3;
    if (++m_onLine >= 2)
        endLine();
}

void PdfPathText::closePath() {
    m_text += "h ";
    m_x = m_startX;
    m_y = m_startY;
}

void PdfPathText::endLine() {
    if (!m_text.empty() && m_text.back() == ' ')
        m_text.back() = '\n';
    m_onLine = 0;
}

std::string PdfPathText::take() {
    std::string out;
    out.swap(m_text);
    m_text.reserve(out.size());  // the next run is most likely as long
    m_hasPoint = false;
    m_onLine = 0;
    return out;
}

}  // namespace gi
