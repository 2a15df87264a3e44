// Reading command tokens from argument lists and resbuf chains, and their texts.
#include "ads/commands/command_token.h"

#include <cmath>
#include <cwchar>

#include "db/db_object_id.h"
#include "db/entlist/entity_lists.h"

namespace {

// Converts argument lists and resbuf chains into command tokens, and tokens into text. Variable
// arguments are first built into a temporary chain, so one parser decides what forms a token and
// what is refused. Each token keeps the type it was sent with, which its texts need later. The
// recorded text shows types through quotes, brackets and decimals, while the echoed text reads
// like typed input.
std::wstring numberText(double v) {
    // Whole values keep one decimal, so the real 2 is recorded as 2.0 and stays distinct from the
    // integer 2. From 1e15 on the general format takes over and gives 1e+15.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        wchar_t buf[64];
        std::swprintf(buf, 64, L"%.1f", v);
        return buf;
    }
    wchar_t buf[64];
    std::swprintf(buf, 64, L"%.15g", v);
    return buf;
}

std::wstring coordinateText(double v) {
    wchar_t buf[64];
    // Rounding residue such as -1e-17 becomes a plain 0, and a negative zero loses its sign.
    std::swprintf(buf, 64, L"%.15g", std::fabs(v) < 1e-12 ? 0.0 : v);
    return buf;
}

std::wstring entityText(const int64_t name[2]) {
    AcDbObjectId id;
    ads_name n = {name[0], name[1]};
    if (acdbGetObjectId(id, n) == Acad::eOk && !id.isNull()) return L"<Entity " + id.handle().text() + L">";
    return L"<Entity>";
}

// The ok flag is what tells an item that is no number from a real zero, as both return 0.0.
double numberOf(const resbuf* rb, bool& ok) {
    ok = true;
    switch (rb->restype) {
        case RTREAL: return rb->resval.rreal;
        case RTSHORT: return rb->resval.rint;
        case RTLONG: return rb->resval.rlong;
        default: ok = false; return 0.0;
    }
}

// The point of an entity pick at rb: a point item, or a list of two or three numbers (a
// LISP list of integers such as '(5 0) comes as one); the item after it, or null when
// rb holds no point.
const resbuf* pickPointOf(const resbuf* rb, double point[3]) {
    if (!rb) return nullptr;
    if (rb->restype == RTPOINT || rb->restype == RT3DPOINT) {
        point[0] = rb->resval.rpoint[0];
        point[1] = rb->resval.rpoint[1];
        point[2] = rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0.0;
        return rb->rbnext;
    }
    if (rb->restype != RTLB) return nullptr;
    int count = 0;
    double coordinates[3] = {0.0, 0.0, 0.0};
    const resbuf* item = rb->rbnext;
    for (; item && item->restype != RTLE; item = item->rbnext) {
        bool ok = false;
        const double value = numberOf(item, ok);
        // The count is checked before the store below, so a fourth number refuses the list and
        // never runs past the array.
        if (!ok || count == 3) return nullptr;
        coordinates[count++] = value;
    }
    // Refuses a chain that ends without its closing marker, and a list of fewer than two numbers.
    // The list (5 0) arrives as RTLB, 5, 0, RTLE and gives 5, 0, 0. The caller's point is written
    // only after this check.
    if (!item || count < 2) return nullptr;
    for (int i = 0; i < 3; ++i) point[i] = coordinates[i];
    return item->rbnext;
}

CommandToken fromResbuf(const resbuf* rb, bool& ok) {
    CommandToken t;
    // The sent type is kept beside the kind because several types share one kind: both point types
    // become Point, and RTSHORT and RTLONG both become Integer.
    t.rtype = rb->restype;
    ok = true;
    switch (rb->restype) {
        case RTSTR:
            t.kind = CommandToken::Kind::Text;
            t.text = rb->resval.rstring ? rb->resval.rstring : L"";
            break;
        case RTREAL:
            t.kind = CommandToken::Kind::Real;
            t.number = rb->resval.rreal;
            break;
        case RTANG:
        case RTORINT:
            t.kind = CommandToken::Kind::Angle;
            t.number = rb->resval.rreal;
            break;
        case RTSHORT:
            t.kind = CommandToken::Kind::Integer;
            t.number = rb->resval.rint;
            break;
        case RTLONG:
            t.kind = CommandToken::Kind::Integer;
            t.number = rb->resval.rlong;
            break;
        case RTPOINT:
            t.kind = CommandToken::Kind::Point;
            t.point[0] = rb->resval.rpoint[0];
            // The third coordinate keeps the token's default of zero.
            t.point[1] = rb->resval.rpoint[1];
            break;
        case RT3DPOINT:
            t.kind = CommandToken::Kind::Point;
            for (int i = 0; i < 3; ++i) t.point[i] = rb->resval.rpoint[i];
            break;
        case RTENAME:
        case RTPICKS:
            t.kind = rb->restype == RTENAME ? CommandToken::Kind::Ename : CommandToken::Kind::Pickset;
            t.name[0] = rb->resval.rlname[0];
            t.name[1] = rb->resval.rlname[1];
            break;
        // List markers end up here too, since one item alone cannot make a pick;
        // commandTokensFromResbufs handles an opening marker before it calls this.
        default:
            ok = false;
    }
    return t;
}

}  // namespace

CommandToken CommandToken::makeText(const std::wstring& text) {
    CommandToken t;
    // Kind and type already default to text, so only the string has to be set.
    t.text = text;
    return t;
}

CommandToken CommandToken::makeReal(double value) {
    CommandToken t;
    t.kind = Kind::Real;
    t.rtype = RTREAL;
    t.number = value;
    return t;
}

CommandToken CommandToken::makeInteger(long value) {
    CommandToken t;
    t.kind = Kind::Integer;
    // Picks the type by the 16-bit range: 32767 goes as RTSHORT, 32768 as RTLONG.
    t.rtype = value >= -32768 && value <= 32767 ? RTSHORT : RTLONG;
    t.number = static_cast<double>(value);
    return t;
}

CommandToken CommandToken::makePoint(double x, double y, double z, bool is3d) {
    CommandToken t;
    t.kind = Kind::Point;
    t.rtype = is3d ? RT3DPOINT : RTPOINT;
    t.point[0] = x;
    t.point[1] = y;
    t.point[2] = is3d ? z : 0.0;
    return t;
}

std::wstring CommandToken::recordText() const {
    switch (kind) {
        case Kind::Text: return L"\"" + text + L"\"";
        case Kind::Real:
        case Kind::Angle: return numberText(number);
        // Without the cast the double overload would be chosen and 2 would read 2.000000.
        case Kind::Integer: return std::to_wstring(static_cast<long>(number));
        case Kind::Point:
            // The type decides between (1 2) and (1 2 0), because the kind is the same for both.
            return rtype == RTPOINT ? L"(" + coordinateText(point[0]) + L" " + coordinateText(point[1]) + L")"
                                    : L"(" + coordinateText(point[0]) + L" " + coordinateText(point[1]) + L" " +
                                          coordinateText(point[2]) + L")";
        case Kind::Ename: return entityText(name);
        case Kind::Pickset: return L"<Selection set " + std::to_wstring(name[0]) + L">";
        case Kind::EntityPick:
            return L"(" + entityText(name) + L" (" + coordinateText(point[0]) + L" " + coordinateText(point[1]) + L" " +
                   coordinateText(point[2]) + L"))";
    }
    return L"";
}

std::wstring CommandToken::echoText() const {
    switch (kind) {
        case Kind::Text: return text;
        case Kind::Real:
        case Kind::Angle: {
            wchar_t buf[64];
            // No decimal is forced here, unlike in the recorded text: the real 2 echoes as 2.
            std::swprintf(buf, 64, L"%.15g", number);
            return buf;
        }
        case Kind::Integer: return std::to_wstring(static_cast<long>(number));
        case Kind::Point:
            return coordinateText(point[0]) + L"," + coordinateText(point[1]) +
                   (rtype == RTPOINT ? L"" : L"," + coordinateText(point[2]));
        case Kind::Ename:
        case Kind::EntityPick: return L"<Entity name>";
        case Kind::Pickset: return L"<Selection set>";
    }
    return L"";
}

bool commandTokensFromResbufs(const resbuf* rb, std::vector<CommandToken>& tokens) {
    for (; rb; rb = rb->rbnext) {
        // RTNONE ends the run even when more items follow it in the chain.
        if (rb->restype == RTNONE) break;
        if (rb->restype == RTLB) {
            // An entity pick: (ename point).
            const resbuf* e = rb->rbnext;
            CommandToken t;
            // For RTLB, RTENAME, RT3DPOINT, RTLE this gives the final RTLE. A point sent as a list
            // has its own closing marker, which pickPointOf steps over, so the result is again the
            // marker that closes the pick.
            const resbuf* close = e ? pickPointOf(e->rbnext, t.point) : nullptr;
            if (!e || e->restype != RTENAME || !close || close->restype != RTLE) return false;
            t.kind = CommandToken::Kind::EntityPick;
            t.rtype = RTLB;
            t.name[0] = e->resval.rlname[0];
            t.name[1] = e->resval.rlname[1];
            tokens.push_back(t);
            // Moves to the closing marker; the loop's own step then goes past it to the next
            // token.
            rb = close;
            continue;
        }
        bool ok = false;
        CommandToken t = fromResbuf(rb, ok);
        if (!ok) return false;
        tokens.push_back(t);
    }
    return true;
}

bool commandTokensFromArgs(int type, va_list args, std::vector<CommandToken>& tokens) {
    // The pairs become a resbuf chain first, so both entries read tokens the same way.
    resbuf head{};
    resbuf* tail = &head;
    bool ok = true;
    // The first type comes in as a parameter, and each later one is read only after the value
    // before it, so every case must consume exactly the argument its type was sent with.
    for (; type != 0 && type != RTNONE; type = va_arg(args, int)) {
        resbuf* rb = acutNewRb(type);
        switch (type) {
            // The chain gets its own copy because acutRelRb frees the strings of the chain it
            // releases.
            case RTSTR: rb->resval.rstring = acutNewString(va_arg(args, const ACHAR*)); break;
            case RTREAL:
            case RTANG:
            case RTORINT: rb->resval.rreal = va_arg(args, double); break;
            // A short passed through variable arguments arrives as an int and has to be read as
            // one.
            case RTSHORT: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
            case RTLONG: rb->resval.rlong = va_arg(args, int32_t); break;
            case RTPOINT:
            case RT3DPOINT: {
                const double* p = va_arg(args, const double*);
                // A null pointer gives the origin, and a 2D point's array is never read past its
                // second number.
                rb->resval.rpoint[0] = p ? p[0] : 0.0;
                rb->resval.rpoint[1] = p ? p[1] : 0.0;
                rb->resval.rpoint[2] = p && type == RT3DPOINT ? p[2] : 0.0;
                break;
            }
            case RTENAME:
            case RTPICKS: {
                const int64_t* n = va_arg(args, const int64_t*);
                rb->resval.rlname[0] = n ? n[0] : 0;
                rb->resval.rlname[1] = n ? n[1] : 0;
                break;
            }
            case RTLB:
            // List markers carry no value; reading one here would shift every pair that follows.
            case RTLE: break;
            // The size of an unknown type's value cannot be told, so nothing after it can be read
            // and the loop stops. The item is still linked first, so that it is released with the
            // rest.
            default: ok = false;
        }
        tail->rbnext = rb;
        tail = rb;
        if (!ok) break;
    }
    const bool read = ok && commandTokensFromResbufs(head.rbnext, tokens);
    // The head lives on the stack, so the release starts with the item after it.
    acutRelRb(head.rbnext);
    return read;
}

std::wstring commandTokensText(const std::vector<CommandToken>& tokens) {
    std::wstring text;
    for (const CommandToken& t : tokens) {
        // An Enter token records as a pair of quotes and not as nothing, so this test is true only
        // before the first token.
        if (!text.empty()) text += L' ';
        text += t.recordText();
    }
    return text;
}
