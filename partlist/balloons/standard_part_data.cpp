// Reading standard-part data, finding a part near a point and taking it into a balloon.
#include "partlist/balloons/standard_part_data.h"

#include <functional>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_access.h"
#include "draftlib/entity_queries.h"
#include "draftlib/string_split.h"
#include "draftlib/sysvar_access.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_entities.h"

namespace {

// Accepts a null list. The item returned still belongs to the list, so it must not be used once
// the list is released.
const resbuf* FirstOfType(const resbuf* list, int type) {
    for (; list; list = list->rbnext)
        if (list->restype == type) return list;
    return nullptr;
}

// Returns a copy, so the text outlives the release of the list. A null item, a null string or an
// item of another type gives an empty text.
CString TextOf(const resbuf* item) {
    if (!item) return CString();
    if ((item->restype >= 1000 && item->restype <= 1005) || item->restype == RTSTR)
        return item->resval.rstring ? CString(item->resval.rstring) : CString();
    return CString();
}

// Whether the drawing has the application the parts' data is filed under: extended
// data of an application the drawing has not registered cannot be, so without it no
// entity near any point carries a part.
bool PartDataRegistered() {
    resbuf* found = acdbTblSearch(L"APPID", L"NUTGB", 0);
    acutRelRb(found);
    return found != nullptr;
}

// Walks crossing windows growing by one hundredth of the view height around the point.
int SearchNear(const AcGePoint3d& point, const std::function<int(const ads_name)>& read) {
    // Stays 0 if the variable cannot be read. With a view height of 200 the step is 2, and the
    // four windows are 2, 4, 6 and 8 units wide.
    double viewSize = 0;
    GetSysVarReal(L"VIEWSIZE", viewSize);
    const double step = viewSize / 100;
    double side = step;
    int status = RTNONE;
    // The smallest window comes first, so that a part close to the point wins over one further
    // off. A wider window also returns the members of the narrower ones, so read may be called
    // again for the same entity.
    for (int attempt = 0; attempt < 4 && status != RTNORM; ++attempt, side += step) {
        const ads_point lower = {point.x - side / 2, point.y - side / 2, 0};
        const ads_point upper = {point.x + side / 2, point.y + side / 2, 0};
        ads_name set;
        // An empty window gives no set to free. The continue still runs the loop's increment, so
        // the next window is wider.
        if (acedSSGet(L"C", lower, upper, nullptr, set) != RTNORM) continue;
        Adesk::Int32 length = 0;
        acedSSLength(set, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name member;
            if (acedSSName(set, i, member) != RTNORM) continue;
            status = read(member);
            // Leaves just the inner loop, so the set is still freed below. The RTNORM in status
            // then ends the outer loop.
            if (status == RTNORM) break;
        }
        acedSSFree(set);
    }
    return status;
}

}  // namespace

// Looks for the data on the entity itself first, then on the carrier entity whose handle it holds.
// The string taken lists the handles already used, each in braces, and is shared across calls so
// that a part is delivered once.
int ReadStandardPartData(const ads_name entity, StandardPartValues& values, CString& taken) {
    values = StandardPartValues();
    CString handle;
    GetEntityHandle(handle, entity);
    // The braces make the match exact: a search for "{1A}" does not hit "{21A}", which a bare
    // handle would.
    if (!handle.IsEmpty() && taken.Find(L"{" + handle + L"}") >= 0) return RTNONE;
    resbuf* data = GetXData(entity, L"NUTGB");
    if (data) {
        // Noted before the content is looked at, so an entity whose data holds no usable text is
        // not read again either.
        taken += L"{" + handle + L"}";
    } else {
        resbuf* pointer = GetXData(entity, L"_ZRV_REG_DRVDATAENT");
        const resbuf* item = FirstOfType(pointer, 1005);
        // The handle is copied out before the list it came from is released.
        const CString carrier = TextOf(item);
        acutRelRb(pointer);
        // Several entities can point at one carrier. After the first of them has delivered the
        // part, the others end here.
        if (carrier.IsEmpty() || taken.Find(L"{" + carrier + L"}") >= 0) return RTNONE;
        taken += L"{" + carrier + L"}";
        ads_name carrierName;
        if (acdbHandEnt(carrier, carrierName) != RTNORM) return RTNONE;
        data = GetXData(carrierName, L"NUTGB");
    }
    int status = RTNONE;
    // The first string is the name, and finding it is enough for RTNORM. A null list, when there
    // is no data, leaves RTNONE.
    if (const resbuf* item = FirstOfType(data, 1000)) {
        values.name = TextOf(item);
        status = RTNORM;
        // From the name on, the values are told by position: code, unit weight, one item stepped
        // over by the null entry, then quantity. Changing this order would mix up the fields.
        CString* following[] = {&values.code, &values.unitWeight, nullptr, &values.quantity};
        for (CString* field : following) {
            item = item->rbnext;
            // A shorter list ends the reading early. The remaining fields stay as reset at the
            // top, and the part still counts as found.
            if (!item) break;
            if (field) *field = TextOf(item);
        }
    }
    acutRelRb(data);
    return status;
}

int ReadStandardPartDataWithLib(const ads_name entity, StandardPartValues& values, CString& taken,
                                CStringArray& keys, CStringArray& libValues) {
    // The library pairs are read from the entity itself, not from a carrier, and whatever this
    // status is. Both arrays are emptied first, so they describe just the entity of this call.
    const int status = ReadStandardPartData(entity, values, taken);
    keys.RemoveAll();
    libValues.RemoveAll();
    resbuf* data = GetXData(entity, L"ZRV_REG_COMMONLIB");
    for (const resbuf* item = FirstOfType(data, 1000); item; item = item->rbnext) {
        const CString text = TextOf(item);
        const int equals = text.Find(L'=');
        // Items without an equals sign, or with nothing before it, are dropped. The split is at
        // the first one: "K=a=b" gives key "K" and value "a=b". Key and value are added together,
        // so the two arrays keep matching indices.
        if (text.IsEmpty() || equals <= 0) continue;
        keys.Add(text.Left(equals));
        libValues.Add(text.Mid(equals + 1));
    }
    acutRelRb(data);
    return status;
}

// The registration test saves the window searches in a drawing that cannot hold part data. The
// string taken may grow even when nothing is found, as handles are noted during reading.
int FindStandardPartNear(const AcGePoint3d& point, StandardPartValues& values, CString& taken) {
    if (!PartDataRegistered()) return RTNONE;
    return SearchNear(point, [&](const ads_name member) { return ReadStandardPartData(member, values, taken); });
}

int FindStandardPartNearWithLib(const AcGePoint3d& point, StandardPartValues& values, CString& taken,
                                CStringArray& keys, CStringArray& libValues) {
    // The search stops at the first entity that delivers a part, so on RTNORM the values, keys and
    // library values all come from that same entity.
    return SearchNear(point, [&](const ads_name member) {
        return ReadStandardPartDataWithLib(member, values, taken, keys, libValues);
    });
}

// The parameters are copied and the balloon is closed before the search, so it is not held open
// while selection sets are made. It is opened again for writing only once the new detail is
// complete, so earlier returns leave it unchanged.
void AttachStandardPartToBalloon(AcDbObjectId balloon) {
    DoRevParam p;
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, balloon, AcDb::kForRead) != Acad::eOk) return;
    const bool isBalloon = entity->GetKindName().CompareNoCase(L"_ZRV_REG_DOREV") == 0;
    if (isBalloon) entity->GetDoRevParam(p);
    entity->close();
    if (!isBalloon) return;
    StandardPartValues values;
    // Starts empty on each call, so a part already used for another balloon can be taken again.
    CString taken;
    if (FindStandardPartNear(p.ptBase0, values, taken) != RTNORM) return;
    // The part's texts go into the detail only when they keep it readable.
    for (const CString* text : {&values.code, &values.name, &values.quantity, &values.unitWeight})
        if (!IsStorableDetailValue(*text)) return;
    // The part's values replace the whole fifth piece of the detail, index 4. A detail with fewer
    // pieces has no such place and the balloon is left as it is.
    CStringArray pieces;
    SplitString(p.sDoRevDetail, L'|', pieces);
    if (pieces.GetSize() <= 4) return;
    pieces[4].Format(L"[代号]=%s@@[名称]=%s@@[数量]=%s@@[单重]=%s", values.code.GetString(), values.name.GetString(),
                     values.quantity.GetString(), values.unitWeight.GetString());
    // Joined with the same separator it was split at, so the other pieces keep their positions.
    CString detail = pieces[0];
    for (int i = 1; i < pieces.GetSize(); ++i) detail += L"|" + pieces[i];
    p.sDoRevDetail = detail;
    if (acdbOpenObject(entity, balloon, AcDb::kForWrite) != Acad::eOk) return;
    // The kind is tested again because the entity was closed in the meantime; the parameters fit
    // just this kind of entity.
    if (entity->GetKindName().CompareNoCase(L"_ZRV_REG_DOREV") == 0) entity->SetDoRevParam(p);
    entity->close();
}

int TestPickGB() {
    // Lives across the loop, unlike the values, so a part reported for one pick is passed over in
    // later picks of the same run.
    CString taken;
    ads_point picked;
    // A result other than a point, such as Enter or Esc, ends the loop.
    while (acedGetPoint(nullptr, L"\nPick Point:", picked) == RTNORM) {
        StandardPartValues values;
        CStringArray keys, libValues;
        if (FindStandardPartNearWithLib(AcGePoint3d(picked[0], picked[1], picked[2]), values, taken, keys,
                                        libValues) == RTNORM) {
            acutPrintf(L"\n名称:%s", values.name.GetString());
            acutPrintf(L"  代号:%s", values.code.GetString());
            acutPrintf(L"  单重:%s", values.unitWeight.GetString());
            acutPrintf(L"  数量:%s", values.quantity.GetString());
        } else {
            acutPrintf(L" NONE");
        }
    }
    return RTNORM;
}

int MKZRVDIM() {
    ads_point first, second, third;
    if (acedGetPoint(nullptr, L"\nPoint1:", first) != RTNORM) return RTNORM;
    // The point before is given as the base, so the prompt draws a rubber band from it.
    if (acedGetPoint(first, L"\nPoint2:", second) != RTNORM) return RTNORM;
    if (acedGetPoint(second, L"\nPoint3", third) != RTNORM) return RTNORM;
    // The list names a function followed by its arguments: two points and a detail text of
    // label=value pairs separated by bars.
    resbuf* call = acutBuildList(RTSTR, L"zrv_CreateDoRev", RT3DPOINT, first, RT3DPOINT, second, RTSTR,
                                 L"序号=1|代号=a|名称=b|材料=c|数量=1|单重=10|总重=10|备注=d", 0);
    // Has to be taken before the call, because the test below tells a new entity by comparing with
    // what was last until then.
    const AcDbObjectId before = LastEntityId();
    resbuf* result = nullptr;
    const int status = acedInvoke(call, &result);
    // The argument list is ours to release whatever the call returned. The result list is released
    // further down, after its entity name has been used.
    acutRelRb(call);
    if (status == RTNORM && result && result->restype == RTENAME) {
        // The balloon named is taken only when it is the new last entity and a balloon.
        AcDbObjectId named;
        acdbGetObjectId(named, result->resval.rlname);
        if (!named.isNull() && named == NewLastEntity(before, IsBalloonEntity)) {
            CString handle;
            GetEntityHandle(handle, result->resval.rlname);
            acutPrintf(L"\nHandle=%s", handle.GetString());
        }
    }
    acutRelRb(result);
    // Sets nil as the value the LISP caller sees, so the handle is reported on the command line
    // alone.
    acedRetNil();
    return RTNORM;
}
