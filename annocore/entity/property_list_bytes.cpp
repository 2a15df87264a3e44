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

    void SetInto(resbuf* node) const {
        switch (type) {
        case RT3DPOINT:
            for (int i = 0; i < 3; ++i) node->resval.rpoint[i] = reals[i];
            break;
        case RTREAL: node->resval.rreal = reals[0]; break;
        case RTLONG: node->resval.rlong = integer; break;
        case RTSHORT: node->resval.rint = static_cast<short>(integer); break;
        default: SetText(node); break;
        }
    }

private:
    bool TextIs(const wchar_t* text) const {
        return text && std::wcslen(text) == length &&
               std::memcmp(text, characters, static_cast<size_t>(length) * sizeof(wchar_t)) == 0;
    }
    void SetText(resbuf* node) const {
        std::wstring text;
        // The node-by-node filing writes an empty text as "<EMPTY>" and reads that back,
        // in any case, as an empty text.
        if (length == kEmptyText.size()) {
            text.resize(length);
            std::memcpy(text.data(), characters, static_cast<size_t>(length) * sizeof(wchar_t));
            if (winEqualNoCase(text, kEmptyText)) text.clear();
        } else if (TextIs(node->resval.rstring)) {
            return;
        } else {
            text.resize(length);
            if (length) std::memcpy(text.data(), characters, static_cast<size_t>(length) * sizeof(wchar_t));
        }
        const wchar_t* held = node->resval.rstring;
        if (held && text == held) return;
        acutDelString(node->resval.rstring);
        node->resval.rstring = acutNewString(text.c_str());
    }
};

}  // namespace

void PackPropertyList(const resbuf* list, std::string& bytes) {
    // Measured first, so that the bytes are made room for once.
    size_t size = 0;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        const short type = FiledType(rb->restype);
        if (type < 0) continue;
        size += sizeof(int16_t);
        if (IsText(type)) {
            size += sizeof(uint32_t) + std::wcslen(rb->resval.rstring ? rb->resval.rstring : L"") * sizeof(wchar_t);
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
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        const short type = FiledType(rb->restype);
        if (type < 0) continue;
        const int16_t filed = type;
        put(&filed, sizeof filed);
        if (IsText(type)) {
            const wchar_t* text = rb->resval.rstring ? rb->resval.rstring : L"";
            const uint32_t length = static_cast<uint32_t>(std::wcslen(text));
            put(&length, sizeof length);
            put(text, static_cast<size_t>(length) * sizeof(wchar_t));
            continue;
        }
        switch (type) {
        case RT3DPOINT: put(rb->resval.rpoint, 3 * sizeof(double)); break;
        case RTREAL: put(&rb->resval.rreal, sizeof(double)); break;
        case RTLONG: {
            const int32_t value = static_cast<int32_t>(rb->resval.rlong);
            put(&value, sizeof value);
            break;
        }
        default: {
            const int16_t value = static_cast<int16_t>(rb->resval.rint);
            put(&value, sizeof value);
            break;
        }
        }
    }
}

bool UnpackPropertyList(const std::string& bytes, resbuf*& list) {
    // Checked whole first, so that damaged bytes leave the list as it was.
    for (Reader check(bytes); !check.AtEnd();) {
        PackedValue value;
        if (!value.ReadFrom(check)) return false;
    }
    Reader reader(bytes);
    resbuf** link = &list;  // where the next node belongs
    while (!reader.AtEnd()) {
        PackedValue value;
        value.ReadFrom(reader);
        resbuf* node = *link;
        if (node && node->restype != value.type) {
            *link = nullptr;
            acutRelRb(node);
            node = nullptr;
        }
        if (!node) {
            node = acutNewRb(IsText(value.type) ? static_cast<int>(RTSTR) : value.type);
            node->restype = value.type;
            *link = node;
        }
        value.SetInto(node);
        link = &node->rbnext;
    }
    acutRelRb(*link);
    *link = nullptr;
    return true;
}
