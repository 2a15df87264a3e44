// Packing of a property list for the undo filer: per node its type (Int16) and value
// (a text as its length, UInt32, and its characters; a point as three doubles).
#include "annocore/entity/property_list_bytes.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "db/filers/dwg_filer.h"
#include "win/case_fold.h"

namespace {

constexpr std::wstring_view kEmptyText = L"<EMPTY>";

// Reads the values of a packed chain one by one; every read checks the room left.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}
    bool AtEnd() const { return m_at == m_end; }
    template <class T>
    bool Take(T& value) {
        if (static_cast<size_t>(m_end - m_at) < sizeof value) return false;
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return true;
    }
    // The text's characters, not copied (they may lie unaligned in the bytes).
    bool TakeText(const char*& characters, uint32_t& length) {
        if (!Take(length)) return false;
        if (static_cast<size_t>(m_end - m_at) / sizeof(wchar_t) < length) return false;
        characters = m_at;
        m_at += static_cast<size_t>(length) * sizeof(wchar_t);
        return true;
    }

private:
    const char* m_at;
    const char* m_end;
};

bool IsText(short type) { return type == 0 || type == RTSTR; }

// The type a node is filed under and comes back as; 0 for a node that is left out.
short FiledType(short type) {
    switch (type) {
    case 0:
    case RTDXF0: return 0;
    case RTSTR: return RTSTR;
    case RTPOINT:
    case RT3DPOINT: return RT3DPOINT;
    case RTREAL:
    case RTLONG:
    case RTSHORT: return type;
    default: return -1;
    }
}

// One packed value as a node's value: the text set (a new copy only when it differs).
struct PackedValue {
    short type = 0;
    const char* characters = nullptr;
    uint32_t length = 0;
    double reals[3] = {0, 0, 0};
    int32_t integer = 0;

    bool ReadFrom(Reader& reader) {
        int16_t filed = 0;
        if (!reader.Take(filed)) return false;
        type = filed;
        if (IsText(type)) return reader.TakeText(characters, length);
        switch (type) {
        case RT3DPOINT: return reader.Take(reals[0]) && reader.Take(reals[1]) && reader.Take(reals[2]);
        case RTREAL: return reader.Take(reals[0]);
        case RTLONG: return reader.Take(integer);
        case RTSHORT: {
            int16_t value = 0;
            if (!reader.Take(value)) return false;
            integer = value;
            return true;
        }
        default: return false;
        }
    }

    void SetInto(PropertyNode& node) const {
        switch (type) {
        case RT3DPOINT: node.setPoint(reals[0], reals[1], reals[2]); break;
        case RTREAL: node.setReal(reals[0]); break;
        case RTLONG: node.setLong(integer); break;
        case RTSHORT: node.setShort(static_cast<short>(integer)); break;
        default: SetText(node); break;
        }
    }

private:
    bool TextIs(const wchar_t* text) const {
        return text && std::wcslen(text) == length &&
               std::memcmp(text, characters, static_cast<size_t>(length) * sizeof(wchar_t)) == 0;
    }
    void SetText(PropertyNode& node) const {
        std::wstring text;
        // The node-by-node filing writes an empty text as "<EMPTY>" and reads that back,
        // in any case, as an empty text.
        if (length == kEmptyText.size()) {
            text.resize(length);
            std::memcpy(text.data(), characters, static_cast<size_t>(length) * sizeof(wchar_t));
            if (winEqualNoCase(text, kEmptyText)) text.clear();
        } else if (TextIs(node.text())) {
            return;
        } else {
            text.resize(length);
            if (length) std::memcpy(text.data(), characters, static_cast<size_t>(length) * sizeof(wchar_t));
        }
        node.setText(text.c_str());
    }
};

}  // namespace

void PackPropertyList(const PropertyNodes& list, std::string& bytes) {
    // Measured first, so that the bytes are made room for once.
    size_t size = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const short type = FiledType(list[i].type());
        if (type < 0) continue;
        size += sizeof(int16_t);
        if (IsText(type)) {
            size += sizeof(uint32_t) + std::wcslen(list[i].text() ? list[i].text() : L"") * sizeof(wchar_t);
            continue;
        }
        switch (type) {
        case RT3DPOINT: size += 3 * sizeof(double); break;
        case RTREAL: size += sizeof(double); break;
        case RTLONG: size += sizeof(int32_t); break;
        default: size += sizeof(int16_t); break;
        }
    }
    const size_t start = bytes.size();
    bytes.resize(start + size);
    char* out = bytes.data() + start;
    auto put = [&out](const void* value, size_t length) {
        std::memcpy(out, value, length);
        out += length;
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const PropertyNode& node = list[i];
        const short type = FiledType(node.type());
        if (type < 0) continue;
        const int16_t filed = type;
        put(&filed, sizeof filed);
        if (IsText(type)) {
            const wchar_t* text = node.text() ? node.text() : L"";
            const uint32_t length = static_cast<uint32_t>(std::wcslen(text));
            put(&length, sizeof length);
            put(text, static_cast<size_t>(length) * sizeof(wchar_t));
            continue;
        }
        switch (type) {
        case RT3DPOINT: put(node.coordinates(), 3 * sizeof(double)); break;
        case RTREAL: {
            const double value = node.real();
            put(&value, sizeof value);
            break;
        }
        case RTLONG: {
            const int32_t value = node.longValue();
            put(&value, sizeof value);
            break;
        }
        default: {
            const int16_t value = node.shortValue();
            put(&value, sizeof value);
            break;
        }
        }
    }
}

bool UnpackPropertyList(const std::string& bytes, PropertyNodes& list) {
    // Checked whole first, so that damaged bytes leave the list as it was.
    for (Reader check(bytes); !check.AtEnd();) {
        PackedValue value;
        if (!value.ReadFrom(check)) return false;
    }
    Reader reader(bytes);
    size_t at = 0;  // the node the next value goes into
    for (; !reader.AtEnd(); ++at) {
        PackedValue value;
        value.ReadFrom(reader);
        if (at == list.size()) list.append(PropertyNode(value.type));
        else if (list[at].type() != value.type) list[at] = PropertyNode(value.type);
        value.SetInto(list[at]);
    }
    list.truncate(at);
    return true;
}
