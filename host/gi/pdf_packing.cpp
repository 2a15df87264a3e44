// Packing a finished PDF file into object streams (see pdf_packing.h). The file is read
// through its cross-reference table; each object is passed over value by value (strings,
// names, arrays and dictionaries), so that nothing inside a string or a stream's data is
// taken for a keyword. Whatever does not read as expected leaves the file as it was.
#include "gi/pdf_packing.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "gi/deflate_parts.h"

namespace gi {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool isDelimiter(char c) { return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0'; }

class Scanner {
public:
    explicit Scanner(std::string_view text, size_t at = 0) : m_text(text), m_at(at) {}
    size_t at() const { return m_at; }
    bool ok() const { return m_ok && m_at <= m_text.size(); }

    void skipSpace() {
        while (m_at < m_text.size()) {
            if (isSpace(m_text[m_at])) {
                ++m_at;
            } else if (m_text[m_at] == '%') {
                while (m_at < m_text.size() && m_text[m_at] != '\n' && m_text[m_at] != '\r') ++m_at;
            } else {
                break;
            }
        }
    }

    bool startsWith(std::string_view word) const { return m_text.substr(m_at, word.size()) == word; }

    // The keyword or number that starts here (empty at a delimiter or the end).
    std::string_view token() {
        skipSpace();
        const size_t start = m_at;
        while (m_at < m_text.size() && !isSpace(m_text[m_at]) && !isDelimiter(m_text[m_at])) ++m_at;
        return m_text.substr(start, m_at - start);
    }

    std::optional<uint64_t> number() {
        const std::string_view t = token();
        if (t.empty() || t.size() > 15) return std::nullopt;
        uint64_t v = 0;
        for (char c : t) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + static_cast<uint64_t>(c - '0');
        }
        return v;
    }

    // Passes over one value: a string, name, array, dictionary, number or keyword.
    void skipValue() {
        skipSpace();
        if (m_at >= m_text.size()) return fail();
        const char c = m_text[m_at];
        if (c == '(') return skipLiteralString();
        if (c == '<' && startsWith("<<")) return skipUntil(2, ">>");
        if (c == '<') {
            const size_t end = m_text.find('>', m_at);
            if (end == std::string_view::npos) return fail();
            m_at = end + 1;
            return;
        }
        if (c == '[') return skipUntil(1, "]");
        if (c == '/') {
            ++m_at;
            skipRegular();
            return;
        }
        if (isDelimiter(c)) return fail();
        skipRegular();
    }

    // Passes over one lexical token: a value of one piece, or a mark that opens or
    // closes an array or a dictionary.
    void skipToken() {
        if (m_at < m_text.size() && (startsWith("<<") || startsWith(">>"))) {
            m_at += 2;
            return;
        }
        if (m_at < m_text.size() && std::strchr("[]{}", m_text[m_at]) && m_text[m_at] != '\0') {
            ++m_at;
            return;
        }
        skipValue();
    }

    // A dictionary entry's value: one value, or a reference ("n g R").
    void skipEntryValue() {
        skipValue();
        Scanner ahead(m_text, m_at);
        if (ahead.number() && ahead.token() == "R") m_at = ahead.at();
    }

private:
    void fail() { m_ok = false; }

    void skipRegular() {
        while (m_at < m_text.size() && !isSpace(m_text[m_at]) && !isDelimiter(m_text[m_at])) ++m_at;
    }

    // Values up to the closing mark (the opening one is opening long).
    void skipUntil(size_t opening, std::string_view closing) {
        m_at += opening;
        for (;;) {
            skipSpace();
            if (m_at >= m_text.size()) return fail();
            if (startsWith(closing)) {
                m_at += closing.size();
                return;
            }
            const size_t before = m_at;
            skipValue();
            if (!m_ok || m_at == before) return fail();
        }
    }

    void skipLiteralString() {
        int depth = 0;
        for (; m_at < m_text.size(); ++m_at) {
            const char c = m_text[m_at];
            if (c == '\\') ++m_at;
            else if (c == '(') ++depth;
            else if (c == ')' && --depth == 0) {
                ++m_at;
                return;
            }
        }
        fail();
    }

    std::string_view m_text;
    size_t m_at;
    bool m_ok = true;
};

struct PdfObject {
    std::string_view body;       // the value, or a stream's dictionary
    std::string_view data;       // a stream's data
    std::optional<std::string> ownData;  // the data deflated (again), when that is smaller
    std::optional<std::string> editedData;  // a plain stream's data as an edit gave it
    bool filterAdded = false;            // ownData deflates data that was plain
    bool stream = false;
    std::optional<uint64_t> lengthObject;  // a stream's length given as an object
    uint64_t directLength = 0;
};

// The object that starts at offset (its number must be number, its generation 0).
std::optional<PdfObject> readObject(std::string_view pdf, size_t offset, uint64_t number) {
    Scanner s(pdf, offset);
    if (s.number() != number || s.number() != 0u || s.token() != "obj") return std::nullopt;
    PdfObject object;
    const size_t bodyStart = s.at();
    for (;;) {
        s.skipSpace();
        if (!s.ok()) return std::nullopt;
        if (s.startsWith("endobj")) {
            object.body = pdf.substr(bodyStart, s.at() - bodyStart);
            return object;
        }
        if (s.startsWith("stream")) break;
        const size_t before = s.at();
        s.skipValue();
        if (!s.ok() || s.at() == before) return std::nullopt;
    }
    object.stream = true;
    object.body = pdf.substr(bodyStart, s.at() - bodyStart);
    // The length: "/Length n" or "/Length n 0 R" at the dictionary's top level.
    Scanner dict(object.body);
    dict.skipSpace();
    if (!dict.startsWith("<<")) return std::nullopt;
    bool found = false;
    Scanner entries(object.body, dict.at() + 2);
    for (;;) {
        entries.skipSpace();
        if (!entries.ok() || entries.startsWith(">>")) break;
        const size_t keyAt = entries.at();
        entries.skipValue();
        const std::string_view key = object.body.substr(keyAt, entries.at() - keyAt);
        if (key == "/Length") {
            Scanner value(object.body, entries.at());
            const auto n = value.number();
            if (!n) return std::nullopt;
            Scanner ref(object.body, value.at());
            if (ref.number() == 0u && ref.token() == "R") object.lengthObject = *n;
            else object.directLength = *n;
            found = true;
        }
        entries.skipEntryValue();
        if (!entries.ok()) return std::nullopt;
    }
    return found ? std::optional<PdfObject>(object) : std::nullopt;
}

// The object's text with each run of white space and comments made one space.
std::string compacted(std::string_view body) {
    std::string out;
    Scanner s(body);
    for (;;) {
        s.skipSpace();
        if (s.at() >= body.size()) return out;
        const size_t start = s.at();
        s.skipToken();
        if (!s.ok() || s.at() == start) return std::string(body);
        if (!out.empty()) out += ' ';
        out.append(body.substr(start, s.at() - start));
    }
}

void putBigEndian(std::string& out, uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The data deflated. Strategy Z_FILTERED suits page contents (runs of numbers and
// operators) better than the default one; on them the best level gains little over the
// default level and takes twice the time.
std::optional<std::string> deflated(std::string_view data, int level = Z_BEST_COMPRESSION,
                                    int strategy = Z_DEFAULT_STRATEGY) {
    return deflateInOnePass(data, level, strategy);
}

// The data of a deflated stream; nullopt when it does not inflate whole or would grow
// past limit bytes.
std::optional<std::string> inflated(std::string_view data, size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK && out.size() <= limit) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END || out.size() > limit) return std::nullopt;
    return out;
}

// A deflated stream's data deflated again for pages' contents, when that is smaller.
std::optional<std::string> deflatedAgain(std::string_view data) {
    if (data.size() > UINT32_MAX / 64) return std::nullopt;
    const auto plain = inflated(data, 64 * data.size() + 65536);
    if (!plain) return std::nullopt;
    auto again = deflateInParts(*plain, Z_DEFAULT_COMPRESSION, Z_FILTERED);
    if (!again || again->size() >= data.size()) return std::nullopt;
    return again;
}

// Where the value of key lies in a dictionary; nullopt when the dictionary has no key.
std::optional<std::pair<size_t, size_t>> entryValue(std::string_view dict, std::string_view key) {
    Scanner entries(dict);
    entries.skipSpace();
    entries = Scanner(dict, entries.at() + 2);
    for (;;) {
        entries.skipSpace();
        if (!entries.ok() || entries.startsWith(">>")) return std::nullopt;
        const size_t keyAt = entries.at();
        entries.skipValue();
        const bool isKey = dict.substr(keyAt, entries.at() - keyAt) == key;
        const size_t valueAt = entries.at();
        entries.skipEntryValue();
        if (isKey) return std::pair{valueAt, entries.at()};
    }
}

// The stream's dictionary with its length given directly.
std::string withDirectLength(std::string_view dict, uint64_t length) {
    const auto value = entryValue(dict, "/Length");
    if (!value) return std::string(dict);
    return std::string(dict.substr(0, value->first)) + " " + std::to_string(length) +
           std::string(dict.substr(value->second));
}

// A stream's data given plain (no filter), deflated for pages' contents, when that is
// smaller; its dictionary then names the filter. Contents of many megabytes (a page of a
// large drawing, mostly path points) take a quicker setting: on them the default one
// runs at about 9 MB/s a thread, five times slower than level 4, for some 8 % less.
std::optional<std::string> deflatedPlain(std::string_view data) {
    constexpr size_t kLargeContents = size_t(4) << 20;
    auto packed = data.size() > kLargeContents ? deflateInParts(data, 4, Z_DEFAULT_STRATEGY)
                                               : deflateInParts(data, Z_DEFAULT_COMPRESSION, Z_FILTERED);
    if (!packed || packed->size() + 24 >= data.size()) return std::nullopt;
    return packed;
}

// The dictionary of a stream with the filter named (its data deflated).
std::string withDeflateFilter(std::string_view dict) {
    const size_t end = dict.rfind(">>");
    return std::string(dict.substr(0, end)) + " /Filter /FlateDecode " + std::string(dict.substr(end));
}

// Whether the stream's data is deflated and nothing else (no other filter, no predictor).
bool deflatedOnly(std::string_view dict) {
    const auto filter = entryValue(dict, "/Filter");
    return filter && compacted(dict.substr(filter->first, filter->second - filter->first)) == "/FlateDecode" &&
           !entryValue(dict, "/DecodeParms");
}

std::optional<std::string> pack(std::string_view pdf, const PlainStreamEdit* edit) {
    if (pdf.substr(0, 8) != "%PDF-1.5" && pdf.substr(0, 8) != "%PDF-1.6" && pdf.substr(0, 8) != "%PDF-1.7")
        return std::nullopt;
    const size_t startxref = pdf.rfind("startxref");
    if (startxref == std::string_view::npos) return std::nullopt;
    Scanner tail(pdf, startxref + 9);
    const auto xrefAt = tail.number();
    if (!xrefAt || *xrefAt >= pdf.size()) return std::nullopt;
    Scanner xref(pdf, *xrefAt);
    if (xref.token() != "xref") return std::nullopt;
    std::map<uint64_t, size_t> offsets;  // objects in use
    for (;;) {
        Scanner peek(pdf, xref.at());
        if (peek.token() == "trailer") break;
        const auto first = xref.number(), count = xref.number();
        if (!first || !count || *count > pdf.size() / 18) return std::nullopt;
        for (uint64_t i = 0; i < *count; ++i) {
            const auto offset = xref.number(), generation = xref.number();
            const std::string_view kind = xref.token();
            if (!offset || !generation || (kind != "n" && kind != "f")) return std::nullopt;
            if (kind == "n") {
                if (*generation != 0) return std::nullopt;  // object streams hold generation 0 only
                offsets[*first + i] = static_cast<size_t>(*offset);
            }
        }
    }
    xref.token();  // "trailer"
    xref.skipSpace();
    const size_t trailerAt = xref.at();
    xref.skipValue();
    if (!xref.ok() || offsets.empty()) return std::nullopt;
    const std::string_view trailer = pdf.substr(trailerAt, xref.at() - trailerAt);

    // The trailer's entries other than /Size (and no encryption) go to the new table.
    std::string trailerEntries;
    Scanner entries(trailer);
    entries.skipSpace();
    if (!entries.startsWith("<<")) return std::nullopt;
    entries = Scanner(trailer, entries.at() + 2);
    bool hasRoot = false;
    for (;;) {
        entries.skipSpace();
        if (!entries.ok()) return std::nullopt;
        if (entries.startsWith(">>")) break;
        const size_t keyAt = entries.at();
        entries.skipValue();
        const std::string_view key = trailer.substr(keyAt, entries.at() - keyAt);
        const size_t valueAt = entries.at();
        entries.skipEntryValue();
        if (key == "/Encrypt" || key == "/Prev" || key == "/XRefStm") return std::nullopt;
        if (key == "/Size") continue;
        hasRoot = hasRoot || key == "/Root";
        trailerEntries += std::string(key) + std::string(trailer.substr(valueAt, entries.at() - valueAt));
    }
    if (!hasRoot) return std::nullopt;

    std::map<uint64_t, PdfObject> objects;
    for (const auto& [number, offset] : offsets) {
        auto object = readObject(pdf, offset, number);
        if (!object) return std::nullopt;
        objects[number] = *object;
    }
    // Stream data, now that every length can be found.
    for (auto& [number, object] : objects) {
        if (!object.stream) continue;
        uint64_t length = object.directLength;
        if (object.lengthObject) {
            auto held = objects.find(*object.lengthObject);
            if (held == objects.end() || held->second.stream) return std::nullopt;
            Scanner value(held->second.body);
            const auto n = value.number();
            if (!n) return std::nullopt;
            length = *n;
        }
        const size_t keywordAt = static_cast<size_t>(object.body.data() - pdf.data()) + object.body.size();
        size_t dataAt = keywordAt + 6;
        if (pdf.substr(dataAt, 2) == "\r\n") dataAt += 2;
        else if (pdf.substr(dataAt, 1) == "\n") dataAt += 1;
        else return std::nullopt;
        if (length > pdf.size() - dataAt) return std::nullopt;
        object.data = pdf.substr(dataAt, length);
        Scanner after(pdf, dataAt + length);
        if (after.token() != "endstream" || after.token() != "endobj") return std::nullopt;
        if (deflatedOnly(object.body)) {
            if (auto again = deflatedAgain(object.data)) object.ownData = std::move(*again);
        } else if (!entryValue(object.body, "/Filter") && !entryValue(object.body, "/DecodeParms")) {
            if (edit) {
                object.editedData = (*edit)(object.data);
                if (object.editedData) object.data = *object.editedData;
            }
            if (auto packed = deflatedPlain(object.data)) {
                object.ownData = std::move(*packed);
                object.filterAdded = true;
            }
        }
    }

    // Streams stay objects of their own; every other object goes into the object stream.
    const uint64_t objectStream = objects.rbegin()->first + 1, xrefStream = objectStream + 1;
    size_t firstObjectAt = pdf.size();
    for (const auto& [number, offset] : offsets) firstObjectAt = std::min(firstObjectAt, offset);
    std::string out(pdf.substr(0, firstObjectAt));  // the header lines
    std::map<uint64_t, std::pair<int, uint64_t>> entriesOf;     // kind, offset or place
    std::string index, bodies;
    uint64_t place = 0;
    for (const auto& [number, object] : objects) {
        if (object.stream) {
            entriesOf[number] = {1, out.size()};
            out += std::to_string(number) + " 0 obj\n";
            const std::string_view data = object.ownData ? std::string_view(*object.ownData) : object.data;
            const std::string dict = withDirectLength(object.body, data.size());
            out += compacted(object.filterAdded ? withDeflateFilter(dict) : dict);
            out += "\nstream\n";
            out += data;
            out += "\nendstream\nendobj\n";
        } else {
            entriesOf[number] = {2, place++};
            index += std::to_string(number) + " " + std::to_string(bodies.size()) + " ";
            bodies += compacted(object.body);
            bodies += '\n';
        }
    }
    const auto packed = deflated(index + bodies);
    if (!packed) return std::nullopt;
    entriesOf[objectStream] = {1, out.size()};
    out += std::to_string(objectStream) + " 0 obj\n<< /Type /ObjStm /N " + std::to_string(place) + " /First " +
           std::to_string(index.size()) + " /Filter /FlateDecode /Length " + std::to_string(packed->size()) +
           " >>\nstream\n" + *packed + "\nendstream\nendobj\n";

    // The cross-reference stream: per object its kind (0 free, 1 at an offset, 2 in the
    // object stream), offset or object stream, and generation or place.
    const size_t xrefStreamAt = out.size();
    entriesOf[xrefStream] = {1, xrefStreamAt};
    std::string table;
    for (uint64_t n = 0; n <= xrefStream; ++n) {
        auto found = entriesOf.find(n);
        if (found == entriesOf.end()) {
            putBigEndian(table, 0, 1);
            putBigEndian(table, 0, 4);
            putBigEndian(table, n == 0 ? 0xFFFF : 0, 2);
        } else if (found->second.first == 1) {
            putBigEndian(table, 1, 1);
            putBigEndian(table, found->second.second, 4);
            putBigEndian(table, 0, 2);
        } else {
            putBigEndian(table, 2, 1);
            putBigEndian(table, objectStream, 4);
            putBigEndian(table, found->second.second, 2);
        }
    }
    if (out.size() > UINT32_MAX || place > UINT16_MAX) return std::nullopt;
    const auto packedTable = deflated(table);
    if (!packedTable) return std::nullopt;
    out += std::to_string(xrefStream) + " 0 obj\n<< /Type /XRef /Size " + std::to_string(xrefStream + 1) +
           " /W [1 4 2] " + trailerEntries + " /Filter /FlateDecode /Length " + std::to_string(packedTable->size()) +
           " >>\nstream\n" + *packedTable + "\nendstream\nendobj\nstartxref\n" + std::to_string(xrefStreamAt) +
           "\n%%EOF\n";
    return out;
}

}  // namespace

std::string packPdfObjects(std::string_view pdf) {
    auto packed = pack(pdf, nullptr);
    return packed && packed->size() < pdf.size() ? std::move(*packed) : std::string(pdf);
}

std::optional<std::string> packPdfObjects(std::string_view pdf, const PlainStreamEdit& edit) {
    return pack(pdf, &edit);
}

}  // namespace gi
