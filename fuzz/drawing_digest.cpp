// A digest of a drawing's DXF text, blind to the handle values (see drawing_digest.h).
#include "drawing_digest.h"

#include <charconv>
#include <functional>
#include <string>
#include <unordered_map>

namespace fuzz {

namespace {

// The group codes whose value is a handle: the object's own, the dimension style's, the
// references of every kind, the plot style's and extended data's.
bool holdsHandle(int code) {
    return code == 5 || code == 105 || (code >= 320 && code <= 369) || code == 390 || code == 480 || code == 481 ||
           code == 1005;
}

int groupCode(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    int code = -1;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code);
    return error == std::errc() && end == line.data() + line.size() ? code : -1;
}

// An order-keeping mix of 64-bit values: each stretch of text is hashed whole by the
// library's string hash (a byte at a time was a harness's hot spot).
class Digest {
public:
    void add(uint64_t value) { m_value ^= value + 0x9e3779b97f4a7c15ull + (m_value << 6) + (m_value >> 2); }
    void addText(std::string_view text) { add(std::hash<std::string_view>{}(text)); }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 14695981039346656037ull;
};

}  // namespace

uint64_t drawingDigest(std::string_view dxfText) {
    // Each handle counts as the order in which the text first names it; the text between
    // handle values counts as it stands.
    std::unordered_map<std::string_view, size_t> handleOrder;
    Digest digest;
    size_t at = 0, unhashed = 0;
    const auto nextLine = [&] {
        const size_t end = dxfText.find('\n', at);
        const std::string_view line = dxfText.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? dxfText.size() : end + 1;
        return line;
    };
    while (at < dxfText.size()) {
        const std::string_view code = nextLine();
        const size_t valueAt = at;
        const std::string_view value = nextLine();
        if (!holdsHandle(groupCode(code))) continue;
        digest.addText(dxfText.substr(unhashed, valueAt - unhashed));
        digest.add(handleOrder.emplace(value, handleOrder.size()).first->second);
        unhashed = at;
    }
    digest.addText(dxfText.substr(unhashed));
    return digest.value();
}

}  // namespace fuzz
