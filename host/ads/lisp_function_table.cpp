// The per-document table of module-defined LISP functions, the invocation in progress
// (function code, arguments, result) and acedInvoke.
#include "ads/lisp_function_table.h"

#include <cwctype>
#include <iterator>
#include <map>
#include <new>
#include <utility>

#include "ads/print.h"

#include "ed/document.h"
#include "ed/idle_work.h"
#include "lisp/lisp_engine.h"
#include "lisp/lisp_printer.h"
#include "lisp/lisp_resbuf.h"
#include "rx/dynamic_linker.h"
#include "win/case_fold.h"
#include "win/read_trace.h"

namespace {

thread_local bool t_outOfMemory = false;  // a module function ran out of memory since last asked

struct DefunEntry {
    std::wstring name;  // as defined
    int code = 0;
    void* appId = nullptr;
};

// The document part: upper-case name -> entry.
struct LispFunctionTable {
    std::map<std::wstring, DefunEntry> entries;
};

struct Invocation {
    int code = 0;
    resbuf* args = nullptr;
    resbuf* result = nullptr;
};

std::vector<Invocation*>& invocations() {
    static std::vector<Invocation*> stack;
    return stack;
}

Invocation* currentInvocation() { return invocations().empty() ? nullptr : invocations().back(); }

LispFunctionTable& currentTable() { return curDoc()->part<LispFunctionTable>(); }

const DefunEntry* findEntry(const std::wstring& name) {
    auto& entries = currentTable().entries;
    auto it = entries.find(winUpperCase(name));
    if (it == entries.end() || !hostIsAppLoaded(it->second.appId)) return nullptr;
    return &it->second;
}

// Sets the result of the invocation in progress; takes ownership of value.
int setResult(resbuf* value) {
    Invocation* inv = currentInvocation();
    if (!inv) {
        acutRelRb(value);
        return RTERROR;
    }
    acutRelRb(inv->result);
    inv->result = value;
    return RTNORM;
}

resbuf* newItem(int type) { return acutNewRb(type); }

// A copy of one value: an item, or a whole list from an RTLB to its RTLE.
resbuf* copyValue(const resbuf* rb) {
    if (!rb) return nullptr;
    if (rb->restype != RTLB) return acutCopyRb(rb);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    int depth = 0;
    for (const resbuf* p = rb; p; p = p->rbnext) {
        *tail = acutCopyRb(p);
        tail = &(*tail)->rbnext;
        if (p->restype == RTLB) ++depth;
        if (p->restype == RTLE && --depth == 0) break;
    }
    return head;
}

// The value of a call as acedInvoke hands it back: nil and no value give null, a list
// gives its items.
resbuf* unwrapForInvoke(resbuf* value) {
    if (!value) return nullptr;
    if (value->restype == RTNIL || value->restype == RTVOID || value->restype == RTNONE) {
        if (!value->rbnext) {
            acutRelRb(value);
            return nullptr;
        }
        return value;
    }
    if (value->restype != RTLB) return value;
    // One list and nothing after it, without a dotted tail at its top level.
    int depth = 0;
    resbuf* beforeEnd = nullptr;
    for (resbuf* p = value; p; p = p->rbnext) {
        if (p->restype == RTLB) ++depth;
        if (p->restype == RTDOTE && depth == 1) return value;
        if (p->restype == RTLE && --depth == 0) {
            if (p->rbnext) return value;
            break;
        }
        beforeEnd = p;
    }
    if (depth != 0 || !beforeEnd) return value;
    resbuf* items = value->rbnext;
    value->rbnext = nullptr;
    acutRelRb(value);
    if (items == beforeEnd->rbnext) {  // empty list: nil
        acutRelRb(items);
        return nullptr;
    }
    resbuf* end = beforeEnd->rbnext;
    beforeEnd->rbnext = nullptr;
    acutRelRb(end);
    return items;
}

}  // namespace

int acedDefun(const ACHAR* name, int funcNumber) {
    void* appId = hostCurrentAppId();
    if (!name || !*name || funcNumber < 0 || !appId) return RTERROR;
    DefunEntry entry;
    entry.name = name;
    entry.code = funcNumber;
    entry.appId = appId;
    currentTable().entries[winUpperCase(name)] = entry;
    return RTNORM;
}

int acedUndef(const ACHAR* name, int funcNumber) {
    if (!name || !*name) return RTERROR;
    auto& entries = currentTable().entries;
    auto it = entries.find(winUpperCase(name));
    if (it == entries.end() || it->second.code != funcNumber) return RTERROR;
    void* appId = hostCurrentAppId();
    if (appId && it->second.appId != appId) return RTERROR;
    entries.erase(it);
    return RTNORM;
}

int acedGetFunCode() {
    Invocation* inv = currentInvocation();
    return inv ? inv->code : RTERROR;
}

resbuf* acedGetArgs() {
    Invocation* inv = currentInvocation();
    return inv ? inv->args : nullptr;
}

int acedRetVoid() { return setResult(newItem(RTVOID)); }

int acedRetNil() { return setResult(newItem(RTNIL)); }

int acedRetT() { return setResult(newItem(RTT)); }

// A LISP integer: a short item when the value fits in 16 bits (callers of acedInvoke
// read small integers as shorts), else a long one.
int acedRetInt(int value) {
    if (value >= -32768 && value <= 32767) {
        resbuf* rb = newItem(RTSHORT);
        rb->resval.rint = static_cast<short>(value);
        return setResult(rb);
    }
    resbuf* rb = newItem(RTLONG);
    rb->resval.rlong = value;
    return setResult(rb);
}

int acedRetReal(ads_real value) {
    resbuf* rb = newItem(RTREAL);
    rb->resval.rreal = value;
    return setResult(rb);
}

int acedRetStr(const ACHAR* value) {
    resbuf* rb = newItem(RTSTR);
    rb->resval.rstring = acutNewString(value ? value : L"");
    return setResult(rb);
}

int acedRetPoint(const ads_point value) {
    if (!value) return acedRetNil();
    resbuf* rb = newItem(RT3DPOINT);
    ads_point_set(value, rb->resval.rpoint);
    return setResult(rb);
}

int acedRetList(const resbuf* list) {
    if (!list) return acedRetNil();
    resbuf* head = newItem(RTLB);
    head->rbnext = acutCopyRbList(list);
    resbuf* last = head;
    while (last->rbnext) last = last->rbnext;
    last->rbnext = newItem(RTLE);
    return setResult(head);
}

int acedRetName(const ads_name value, int type) {
    if (type != RTENAME && type != RTPICKS) return RTERROR;
    resbuf* rb = newItem(type);
    if (value) ads_name_set(value, rb->resval.rlname);
    return setResult(rb);
}

int acedRetVal(const resbuf* value) {
    if (!value) return acedRetNil();
    return setResult(copyValue(value));
}

bool hostHasDefunFunction(const std::wstring& name) { return findEntry(name) != nullptr; }

bool hostTakeOutOfMemory() { return std::exchange(t_outOfMemory, false); }
void hostNoteOutOfMemory() { t_outOfMemory = true; }

int hostCallDefunFunction(const std::wstring& name, const resbuf* args, resbuf** result) {
    if (result) *result = nullptr;
    const DefunEntry* entry = findEntry(name);
    if (!entry) return RTERROR;
    HostBusyScope busy;
    void* appId = entry->appId;
    Invocation inv;
    inv.code = entry->code;
    inv.args = acutCopyRbList(args);
    invocations().push_back(&inv);
    struct Pop {
        ~Pop() { invocations().pop_back(); }
    } pop;
    AcRx::AppRetCode answer = AcRx::kRetError;
    // A module function that runs out of memory fails here, at the host's edge: it is
    // reported as that function's failure, the command that called it fails and puts the
    // drawing back as it was (hostTakeOutOfMemory), and the host goes on.
    try {
        answer = hostSendAppMessage(appId, AcRx::kInvkSubrMsg);
    } catch (const std::bad_alloc&) {
        acutRelRb(inv.result);
        inv.result = nullptr;
        acutPrintf(L"\nOut of memory: %ls failed.", name.c_str());
        t_outOfMemory = true;
    }
    acutRelRb(inv.args);
    inv.args = nullptr;
    // The read trace notes what a command function gave: typed as a command, its value
    // is nowhere else to be seen.
    if (answer == AcRx::kRetOK && hostTracing() && name.size() > 2 && (name[0] == L'C' || name[0] == L'c') &&
        name[1] == L':')
        hostTraceCommandValue(name, lispToText(lispValueFromChain(inv.result)));
    if (result) {
        *result = inv.result;
    } else {
        acutRelRb(inv.result);
    }
    inv.result = nullptr;
    return answer == AcRx::kRetOK ? RTNORM : RTERROR;
}

std::vector<std::wstring> hostDefunNames() {
    std::vector<std::wstring> names;
    for (const auto& [key, entry] : currentTable().entries) {
        if (hostIsAppLoaded(entry.appId)) names.push_back(entry.name);
    }
    return names;
}

void hostForgetDefunsOfApp(void* appId) {
    AcApDocManager* docs = acDocManager;
    for (int i = 0; i < docs->documentCount(); ++i) {
        auto& entries = docs->documentAt(i)->part<LispFunctionTable>().entries;
        for (auto it = entries.begin(); it != entries.end();) {
            it = it->second.appId == appId ? entries.erase(it) : std::next(it);
        }
    }
}

int acedInvoke(const resbuf* args, resbuf** result) {
    if (result) *result = nullptr;
    if (!args || args->restype != RTSTR || !args->resval.rstring || !*args->resval.rstring) return RTERROR;
    std::wstring name = args->resval.rstring;
    resbuf* value = nullptr;
    int status = RTERROR;
    if (hostHasDefunFunction(name)) {
        status = hostCallDefunFunction(name, args->rbnext, &value);
    } else if (lispHasFunction(name)) {
        status = lispCallFunction(name, args->rbnext, &value);
    }
    if (status != RTNORM) {
        acutRelRb(value);
        return status;
    }
    value = unwrapForInvoke(value);
    if (result) {
        *result = value;
    } else {
        acutRelRb(value);
    }
    return RTNORM;
}
