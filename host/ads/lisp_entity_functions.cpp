// LISP functions of the host over entities, selection sets and symbol tables, and the
// object snap.
#include "ads/lisp_entity_functions.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "ads/point_argument.h"
#include "ads/selection/object_snap.h"
#include "ads/selection/pickfirst.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

bool isNumber(const resbuf* rb) {
    return rb && (rb->restype == RTSHORT || rb->restype == RTLONG || rb->restype == RTREAL);
}

double numberOf(const resbuf* rb) {
    if (rb->restype == RTSHORT) return rb->resval.rint;
    if (rb->restype == RTLONG) return rb->resval.rlong;
    return rb->resval.rreal;
}

// A DXF item of the given group code holding the LISP value item.
resbuf* groupItem(int code, const resbuf* value) {
    resbuf* item = acutNewRb(code);
    switch (acutValueKind(code)) {
    case ResbufValueKind::String:
        if (value->restype != RTSTR) break;
        item->resval.rstring = acutNewString(value->resval.rstring);
        return item;
    case ResbufValueKind::Real:
        if (!isNumber(value)) break;
        item->resval.rreal = numberOf(value);
        return item;
    case ResbufValueKind::Short:
        // A 16-bit group takes no integer beyond its width.
        if (value->restype != RTSHORT && value->restype != RTLONG) break;
        if (numberOf(value) < INT16_MIN || numberOf(value) > INT16_MAX) break;
        item->resval.rint = static_cast<short>(numberOf(value));
        return item;
    case ResbufValueKind::Long:
        if (value->restype != RTSHORT && value->restype != RTLONG) break;
        item->resval.rlong = static_cast<int32_t>(numberOf(value));
        return item;
    case ResbufValueKind::Int64:
        if (value->restype != RTSHORT && value->restype != RTLONG) break;
        item->resval.mnInt64 = static_cast<int64_t>(numberOf(value));
        return item;
    case ResbufValueKind::Name:
        if (value->restype != RTENAME && value->restype != RTPICKS) break;
        item->resval.rlname[0] = value->resval.rlname[0];
        item->resval.rlname[1] = value->resval.rlname[1];
        return item;
    case ResbufValueKind::Point:
        if (value->restype != RTPOINT && value->restype != RT3DPOINT) break;
        std::memcpy(item->resval.rpoint, value->resval.rpoint, sizeof(ads_point));
        return item;
    default:
        break;
    }
    acutRelRb(item);
    return nullptr;
}

struct Builder {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    void add(resbuf* rb) {
        if (!head) head = rb; else tail->rbnext = rb;
        tail = rb;
        while (tail->rbnext) tail = tail->rbnext;
    }
};

// One (code . value) or (code x y [z]) element starting at its RTLB; on success *next is
// the item after its RTLE.
resbuf* pairElement(const resbuf* open, const resbuf** next, std::wstring* error) {
    const resbuf* codeItem = open->rbnext;
    if (!codeItem || (codeItem->restype != RTSHORT && codeItem->restype != RTLONG)) {
        *error = L"a group must start with its code";
        return nullptr;
    }
    int code = static_cast<int>(numberOf(codeItem));
    const resbuf* rb = codeItem->rbnext;
    if (rb && rb->restype == RTDOTE) {
        const resbuf* value = rb->rbnext;
        if (!value || !value->rbnext || value->rbnext->restype != RTLE) {
            *error = L"bad dotted pair";
            return nullptr;
        }
        resbuf* item = groupItem(code, value);
        if (!item) *error = L"bad value for group " + std::to_wstring(code);
        *next = value->rbnext->rbnext;
        return item;
    }
    // (code x y [z]): a point.
    double xyz[3] = {0, 0, 0};
    int count = 0;
    for (; isNumber(rb) && count < 3; rb = rb->rbnext) xyz[count++] = numberOf(rb);
    if (count < 2 || !rb || rb->restype != RTLE || acutValueKind(code) != ResbufValueKind::Point) {
        *error = L"bad value for group " + std::to_wstring(code);
        return nullptr;
    }
    resbuf* item = acutNewRb(code);
    std::memcpy(item->resval.rpoint, xyz, sizeof(xyz));
    *next = rb->rbnext;
    return item;
}

// A group (code x y) with real coordinates reaches the chain as one point item, since
// LISP hands every list of two or three numbers with a real among them over as a point:
// its first number is then the code. The point group it stands for, or null when the
// first number is no point group's code.
resbuf* pointGroupFromPointItem(const resbuf* rb) {
    if (rb->restype != RT3DPOINT) return nullptr;
    const double code = rb->resval.rpoint[0];
    if (code != std::floor(code) || code < INT16_MIN || code > INT16_MAX) return nullptr;
    if (acutValueKind(static_cast<int>(code)) != ResbufValueKind::Point) return nullptr;
    resbuf* item = acutNewRb(static_cast<int>(code));
    item->resval.rpoint[0] = rb->resval.rpoint[1];
    item->resval.rpoint[1] = rb->resval.rpoint[2];
    item->resval.rpoint[2] = 0.0;
    return item;
}

// (-3 ("APP" (code . value) ...) ...) starting at its RTLB.
resbuf* xdataElement(const resbuf* open, const resbuf** next, std::wstring* error) {
    Builder out;
    out.add(acutNewRb(-3));
    const resbuf* rb = open->rbnext->rbnext;  // after the code -3
    while (rb && rb->restype == RTLB) {
        const resbuf* app = rb->rbnext;
        if (!app || app->restype != RTSTR) {
            *error = L"extended data must name its application";
            acutRelRb(out.head);
            return nullptr;
        }
        resbuf* appItem = acutNewRb(1001);
        appItem->resval.rstring = acutNewString(app->resval.rstring);
        out.add(appItem);
        rb = app->rbnext;
        while (rb && rb->restype != RTLE) {
            if (rb->restype < 5000) {
                out.add(acutCopyRb(rb));
                rb = rb->rbnext;
                continue;
            }
            if (resbuf* point = pointGroupFromPointItem(rb)) {
                out.add(point);
                rb = rb->rbnext;
                continue;
            }
            if (rb->restype != RTLB) {
                *error = L"bad extended data";
                acutRelRb(out.head);
                return nullptr;
            }
            const resbuf* after = nullptr;
            resbuf* item = pairElement(rb, &after, error);
            if (!item) {
                acutRelRb(out.head);
                return nullptr;
            }
            out.add(item);
            rb = after;
        }
        if (!rb) break;
        rb = rb->rbnext;  // past the application's RTLE
    }
    if (!rb || rb->restype != RTLE) {
        *error = L"bad extended data";
        acutRelRb(out.head);
        return nullptr;
    }
    *next = rb->rbnext;
    return out.head;
}

bool takeName(const resbuf* args, ads_name name) {
    if (!args || (args->restype != RTENAME && args->restype != RTPICKS)) return false;
    name[0] = args->resval.rlname[0];
    name[1] = args->resval.rlname[1];
    return true;
}

resbuf* nameResult(const ads_name name, short type = RTENAME) {
    resbuf* rb = acutNewRb(type);
    rb->resval.rlname[0] = name[0];
    rb->resval.rlname[1] = name[1];
    return rb;
}

int entlast(const resbuf*, resbuf** result) {
    ads_name name;
    if (acdbEntLast(name) == RTNORM) *result = nameResult(name);
    return RTNORM;
}

int entnext(const resbuf* args, resbuf** result) {
    ads_name from = {0, 0}, name;
    takeName(args, from);
    if (acdbEntNext(from, name) == RTNORM) *result = nameResult(name);
    return RTNORM;
}

// An entity's list as LISP reads it: the extended data the chain holds flat (-3, then
// each application's 1001 item and its items) become one (-3 ("APP" items...) ...) list.
// Takes the chain over.
resbuf* withNestedExtendedData(resbuf* chain) {
    resbuf* previous = nullptr;
    resbuf* marker = chain;
    while (marker && marker->restype != -3) {
        previous = marker;
        marker = marker->rbnext;
    }
    if (!marker) return chain;
    Builder out;
    out.add(acutNewRb(RTLB));
    resbuf* code = acutNewRb(RTSHORT);
    code->resval.rint = -3;
    out.add(code);
    bool appOpen = false;
    for (const resbuf* rb = marker->rbnext; rb; rb = rb->rbnext) {
        if (rb->restype == 1001) {
            if (appOpen) out.add(acutNewRb(RTLE));
            out.add(acutNewRb(RTLB));
            resbuf* app = acutNewRb(RTSTR);
            app->resval.rstring = acutNewString(rb->resval.rstring ? rb->resval.rstring : L"");
            out.add(app);
            appOpen = true;
            continue;
        }
        out.add(acutCopyRb(rb));
    }
    if (appOpen) out.add(acutNewRb(RTLE));
    out.add(acutNewRb(RTLE));
    acutRelRb(marker);
    if (!previous) return out.head;
    previous->rbnext = out.head;
    return chain;
}

int entget(const resbuf* args, resbuf** result) {
    ads_name name;
    if (!takeName(args, name)) return RTERROR;
    const resbuf* apps = args->rbnext;
    if (apps && apps->restype == RTLB) {
        // (entget e '("APP" ...)): the application names as a plain chain.
        Builder names;
        for (const resbuf* rb = apps->rbnext; rb && rb->restype == RTSTR; rb = rb->rbnext) names.add(acutCopyRb(rb));
        *result = withNestedExtendedData(acdbEntGetX(name, names.head));
        acutRelRb(names.head);
    } else {
        *result = acdbEntGet(name);
    }
    return RTNORM;
}

// Converts the argument and hands the chain to an entity-list call; the value is the
// list itself when the call succeeds, nil otherwise.
int withDxfChain(const resbuf* args, resbuf** result, int (*call)(const resbuf*)) {
    std::wstring error;
    resbuf* chain = hostDxfChainFromLispList(args, &error);
    if (!chain) return RTERROR;
    int rc = call(chain);
    acutRelRb(chain);
    if (rc == RTNORM) *result = acutCopyRbList(args);
    return RTNORM;
}

int entmod(const resbuf* args, resbuf** result) { return withDxfChain(args, result, acdbEntMod); }
int entmake(const resbuf* args, resbuf** result) { return withDxfChain(args, result, acdbEntMake); }

int entdel(const resbuf* args, resbuf** result) {
    ads_name name;
    if (!takeName(args, name)) return RTERROR;
    if (acdbEntDel(name) == RTNORM) *result = nameResult(name);
    return RTNORM;
}

int handent(const resbuf* args, resbuf** result) {
    if (!args || args->restype != RTSTR) return RTERROR;
    ads_name name;
    if (acdbHandEnt(args->resval.rstring, name) == RTNORM) *result = nameResult(name);
    return RTNORM;
}

// (regapp name): registers the application name for XData; the name, or nil when it is
// no valid name.
int regapp(const resbuf* args, resbuf** result) {
    if (!args || args->restype != RTSTR) return RTERROR;
    if (acdbRegApp(args->resval.rstring) == RTNORM) *result = acutBuildList(RTSTR, args->resval.rstring, 0);
    return RTNORM;
}

// (ssget [mode] [pt1 [pt2]] [filter]).
int ssget(const resbuf* args, resbuf** result) {
    const ACHAR* mode = nullptr;
    const resbuf* rb = args;
    if (rb && rb->restype == RTSTR) {
        mode = rb->resval.rstring;
        rb = rb->rbnext;
    }
    ads_point pts[2];
    const void* pt[2] = {nullptr, nullptr};
    for (int i = 0; i < 2 && acutPointArgument(rb, pts[i]); ++i) pt[i] = pts[i];
    resbuf* filter = nullptr;
    if (rb && rb->restype == RTLB) {
        std::wstring error;
        filter = hostDxfChainFromLispList(rb, &error);
        if (!filter) return RTERROR;
    }
    ads_name set;
    int rc = acedSSGet(mode, pt[0], pt[1], filter, set);
    acutRelRb(filter);
    if (rc == RTNORM) *result = nameResult(set, RTPICKS);
    return rc == RTCAN ? RTCAN : RTNORM;
}

int sslength(const resbuf* args, resbuf** result) {
    ads_name set;
    int32_t length = 0;
    if (!takeName(args, set) || acedSSLength(set, &length) != RTNORM) return RTNORM;
    *result = acutNewRb(RTLONG);
    (*result)->resval.rlong = length;
    return RTNORM;
}

int ssname(const resbuf* args, resbuf** result) {
    ads_name set, name;
    if (!takeName(args, set) || !args->rbnext || !isNumber(args->rbnext)) return RTERROR;
    if (acedSSName(set, static_cast<int32_t>(numberOf(args->rbnext)), name) == RTNORM) *result = nameResult(name);
    return RTNORM;
}

// (ssadd [ename [ss]]): a new empty set, a new set of the entity, or the set with the
// entity added (the set itself); nil when the entity is no live one of the drawing or the
// set is gone.
int ssadd(const resbuf* args, resbuf** result) {
    ads_name entity = {0, 0}, set = {0, 0};
    if (args && args->restype != RTNIL) {
        if (args->restype != RTENAME) return RTERROR;
        takeName(args, entity);
        const resbuf* to = args->rbnext;
        if (to && to->restype != RTNIL) {
            if (to->restype != RTPICKS || to->rbnext) return RTERROR;
            takeName(to, set);
        }
    }
    ads_name made;
    if (acedSSAdd(entity, set, made) == RTNORM) *result = nameResult(made, RTPICKS);
    return RTNORM;
}

// (tblsearch table name [setnext]): the entry's list of a symbol table ("LAYER", "LTYPE",
// "STYLE", "BLOCK" ...), nil when the table has no such entry; setnext not nil makes the
// entry the table's place for the next walk of it.
int tblsearch(const resbuf* args, resbuf** result) {
    if (!args || args->restype != RTSTR || !args->rbnext || args->rbnext->restype != RTSTR) return RTERROR;
    const resbuf* setNext = args->rbnext->rbnext;
    const bool next = setNext && setNext->restype != RTNIL;
    *result = acdbTblSearch(args->resval.rstring, args->rbnext->resval.rstring, next ? 1 : 0);
    return RTNORM;
}

// A set argument of sssetfirst: nil, or a selection set (an entity name is taken as a
// set of that one entity).
bool takeSetOrNil(const resbuf* arg, std::vector<AcDbObjectId>& members, bool& given) {
    given = false;
    if (!arg || arg->restype == RTNIL || arg->restype == RTNONE) return true;
    if (arg->restype == RTPICKS) {
        given = true;
        return hostSelectionSetMembers(arg->resval.rlname, members);
    }
    if (arg->restype == RTENAME) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, arg->resval.rlname) != Acad::eOk) return false;
        members.push_back(id);
        given = true;
        return true;
    }
    return false;
}

resbuf* listItem(resbuf* rb) {
    if (rb) return rb;
    return acutNewRb(RTNIL);
}

// (sssetfirst gripset [pickset]): the pick-first selection becomes the members of
// pickset, else of gripset (the stand-in grips what is selected); nil nil clears it. The
// value is the list of the two arguments as given.
int sssetfirst(const resbuf* args, resbuf** result) {
    std::vector<AcDbObjectId> grips, picks;
    bool gripsGiven = false, picksGiven = false;
    const resbuf* second = args ? args->rbnext : nullptr;
    if (!takeSetOrNil(args, grips, gripsGiven) || !takeSetOrNil(second, picks, picksGiven)) return RTERROR;
    hostSetPickfirstSelection(picksGiven ? picks : grips);
    resbuf* head = acutNewRb(RTLB);
    resbuf* tail = head;
    for (const resbuf* arg : {args, second}) {
        tail->rbnext = arg && arg->restype != RTNONE ? acutCopyRb(arg) : acutNewRb(RTNIL);
        tail = tail->rbnext;
    }
    tail->rbnext = acutNewRb(RTLE);
    *result = head;
    return RTNORM;
}

// (ssgetfirst): a list of the gripped and the pick-first set (the same entities here);
// nil in place of an empty one.
int ssgetfirst(const resbuf*, resbuf** result) {
    resbuf* gripped = nullptr;
    resbuf* picked = nullptr;
    acedSSGetFirst(&gripped, &picked);
    resbuf* head = acutNewRb(RTLB);
    head->rbnext = listItem(gripped);
    head->rbnext->rbnext = listItem(picked);
    head->rbnext->rbnext->rbnext = acutNewRb(RTLE);
    *result = head;
    return RTNORM;
}

}  // namespace

resbuf* hostDxfChainFromLispList(const resbuf* lispList, std::wstring* error) {
    std::wstring ignored;
    if (!error) error = &ignored;
    if (!lispList || lispList->restype != RTLB) {
        *error = L"not a list";
        return nullptr;
    }
    Builder out;
    const resbuf* rb = lispList->rbnext;
    while (rb && rb->restype != RTLE) {
        if (rb->restype < 5000) {  // a group item kept from entget
            out.add(acutCopyRb(rb));
            rb = rb->rbnext;
            continue;
        }
        if (resbuf* point = pointGroupFromPointItem(rb)) {
            out.add(point);
            rb = rb->rbnext;
            continue;
        }
        if (rb->restype != RTLB) {
            *error = L"each element must be a group";
            acutRelRb(out.head);
            return nullptr;
        }
        const resbuf* next = nullptr;
        bool extendedData = rb->rbnext && rb->rbnext->restype == RTSHORT && rb->rbnext->resval.rint == -3;
        resbuf* element = extendedData ? xdataElement(rb, &next, error) : pairElement(rb, &next, error);
        if (!element) {
            acutRelRb(out.head);
            return nullptr;
        }
        out.add(element);
        rb = next;
    }
    if (!rb) {
        *error = L"unclosed list";
        acutRelRb(out.head);
        return nullptr;
    }
    return out.head;
}

// (osnap point mode): the point the snap modes ("end", "ins", "mid,cen" ...) find nearest
// the point, as a 3D point; nil when nothing snaps there.
int osnap(const resbuf* args, resbuf** result) {
    const resbuf* mode = args;
    ads_point at;
    if (!acutPointArgument(mode, at)) return RTERROR;
    if (!mode || mode->restype != RTSTR || mode->rbnext) return RTERROR;
    ads_point snapped;
    if (acedOsnap(at, mode->resval.rstring, snapped) == RTNORM) *result = acutBuildList(RT3DPOINT, snapped, 0);
    return RTNORM;
}

void hostRegisterEntityLispFunctions() {
    lispRegisterFunction(L"entlast", entlast);
    lispRegisterFunction(L"entnext", entnext);
    lispRegisterFunction(L"entget", entget);
    lispRegisterFunction(L"entmod", entmod);
    lispRegisterFunction(L"entmake", entmake);
    lispRegisterFunction(L"entdel", entdel);
    lispRegisterFunction(L"handent", handent);
    lispRegisterFunction(L"regapp", regapp);
    lispRegisterFunction(L"ssget", ssget);
    lispRegisterFunction(L"sslength", sslength);
    lispRegisterFunction(L"ssname", ssname);
    lispRegisterFunction(L"ssadd", ssadd);
    lispRegisterFunction(L"tblsearch", tblsearch);
    lispRegisterFunction(L"sssetfirst", sssetfirst);
    lispRegisterFunction(L"ssgetfirst", ssgetfirst);
    lispRegisterFunction(L"osnap", osnap);
}

namespace {
const bool entityLispFunctionsRegistered = (hostRegisterEntityLispFunctions(), true);
}  // namespace
