// Reading and writing one application's extended data.
#include "lispkit/xdata_kit.h"

#include <cstdlib>

#include "ads/print.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/kit_items.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

resbuf* XDataHeader(const ACHAR* app) { return acutBuildList(-3, 1001, app, 0); }

}  // namespace

void SetXDataKit(resbuf* items, const ads_name entity, const ACHAR* app) {
    // The application must be registered before acdbEntMod, which refuses extended data under an
    // unregistered name.
    acdbRegApp(app);
    resbuf* list = acdbEntGet(entity);
    if (!list) {
        FreeResbufs(items);
        return;
    }
    // The inner call puts the items behind the header, the outer one hangs both on the entity's
    // list. From here on the list owns everything, and the single release below covers it all.
    AppendResbufs(list, AppendResbufs(XDataHeader(app), items));
    acdbEntMod(list);
    acutRelRb(list);
}

int AppendXData(const ads_name entity, resbuf* xdata) {
    resbuf* list = acdbEntGet(entity);
    if (!list) {
        acutPrintf(L"\n没有数据.");
        FreeResbufs(xdata);
        return 0;
    }
    for (resbuf* rb = xdata; rb; rb = rb->rbnext) {
        if (rb->restype != 1005) continue;
        ads_name named;
        if (rb->resval.rstring && acdbHandEnt(rb->resval.rstring, named) == RTNORM) continue;
        // Both codes keep their value in rstring, so changing the type is enough and the handle's
        // text stays as it was. A 1005 item with a null string ends up here too.
        rb->restype = 1000;
    }
    AppendResbufs(list, xdata);
    int status = acdbEntMod(list);
    acutRelRb(list);
    return status == RTNORM ? 1 : 0;
}

resbuf* GetEntityWithXData(const ads_name entity, const ACHAR* app) {
    resbuf* apps = acutBuildList(RTSTR, app, 0);
    resbuf* list = acdbEntGetX(entity, apps);
    acutRelRb(apps);
    if (!list) acutPrintf(L"\n没有数据1 %s.", app);
    return list;
}

resbuf* GetXDataOf(const ads_name entity, const ACHAR* app) {
    resbuf* apps = acutBuildList(RTSTR, app, 0);
    resbuf* list = acdbEntGetX(entity, apps);
    acutRelRb(apps);
    if (!list) {
        acutPrintf(L"\n没有数据3.");
        return nullptr;
    }
    resbuf* xdata = DetachTailFromCode(list, -3);
    // When the -3 item is the head, the tail is the whole list and releasing it would free the
    // result. Otherwise list holds only what the caller does not get.
    if (xdata != list) acutRelRb(list);
    return xdata;
}

void GetXDataGroup(const ads_name entity, const ACHAR* app, resbuf** out) {
    *out = TailFromCode(GetEntityWithXData(entity, app), 1002);
}

// The code is looked for from the start of the entity's list, so an entity item with the same code
// wins over the extended data. The return value and *out are one chain, to be released once.
resbuf* GetXDataItem(const ads_name entity, const ACHAR* app, int code, resbuf** out) {
    *out = TailFromCode(GetEntityWithXData(entity, app), code);
    return *out;
}

resbuf* TailFromCode(resbuf* chain, int code) { return TailFromEitherCode(chain, code, code); }

// The first item with either code wins, whatever the order of the arguments: in 1, "a" (1000), 3
// (1070) the codes 1070 and 1000 give the tail from "a".
resbuf* TailFromEitherCode(resbuf* chain, int code1, int code2) {
    resbuf* previous = nullptr;
    for (resbuf* rb = chain; rb; previous = rb, rb = rb->rbnext) {
        if (rb->restype != code1 && rb->restype != code2) continue;
        if (previous) {
            // The cut has to come first, because acutRelRb releases to the end of the chain and
            // would take the tail along.
            previous->rbnext = nullptr;
            acutRelRb(chain);
        }
        return rb;
    }
    FreeResbufs(chain);
    return nullptr;
}

resbuf* FindXDataItemByCode(resbuf* chain, int code) { return FindResbufByCode(chain, code); }

// *handle is written only on success; after a 0 it still holds whatever the caller had in it.
int qdn_get_han(const ads_name entity, ACHAR** handle) {
    resbuf* list = acdbEntGet(entity);
    if (!list) {
        acutPrintf(L"\nel is nil(qdn_get_han).");
        return 0;
    }
    const resbuf* own = FindResbufByCode(list, 5);
    if (!own || !own->resval.rstring) {
        acutPrintf(L"\n el 5 is nil(qdn_get_han).");
        acutRelRb(list);
        return 0;
    }
    *handle = acutNewString(own->resval.rstring);
    // own points into this list, so the handle had to be copied before the release.
    acutRelRb(list);
    return 1;
}
