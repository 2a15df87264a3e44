// Attributes behind block references, selections and line files (see label_attributes.h).
#include "draftcmd/projects/label_attributes.h"

#include <cstdlib>

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/line_files_kit.h"

namespace curtainwall {

namespace {

// The next entity when it is an attribute.
bool NextAttribute(const ads_name after, ads_name next) {
    return acdbEntNext(after, next) == RTNORM && EntityTypeOf(next).CompareNoCase(L"ATTRIB") == 0;
}

}  // namespace

CString EntityTypeOf(const ads_name entity) {
    CString type;
    resbuf* data = acdbEntGet(entity);
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 0 && rb->resval.rstring) type = rb->resval.rstring;
    acutRelRb(data);
    return type;
}

std::vector<CString> AttributeValuesOf(const ads_name reference) {
    std::vector<CString> values;
    ads_name current, next;
    ads_name_set(reference, current);
    while (NextAttribute(current, next)) {
        resbuf* data = acdbEntGet(next);
        CString value;
        for (const resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 1 && rb->resval.rstring) value = rb->resval.rstring;
        acutRelRb(data);
        values.push_back(value);
        ads_name_set(next, current);
    }
    return values;
}

int SetAttributeValues(const ads_name reference, const std::vector<CString>& values) {
    int changed = 0;
    ads_name current, next;
    ads_name_set(reference, current);
    for (const CString& value : values) {
        if (!NextAttribute(current, next)) break;
        resbuf* data = acdbEntGet(next);
        for (resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype != 1) continue;
            std::free(rb->resval.rstring);
            rb->resval.rstring = acutNewString(value.GetString());
        }
        if (acdbEntMod(data) == RTNORM) ++changed;
        acutRelRb(data);
        ads_name_set(next, current);
    }
    acdbEntUpd(reference);
    return changed;
}

std::vector<std::array<int64_t, 2>> BlockReferencesOf(const ads_name selection) {
    std::vector<std::array<int64_t, 2>> references;
    int32_t length = 0;
    if (acedSSLength(selection, &length) != RTNORM) return references;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(selection, i, entity) != RTNORM) continue;
        if (EntityTypeOf(entity).CompareNoCase(L"INSERT") == 0) references.push_back({entity[0], entity[1]});
    }
    return references;
}

resbuf* LinesToChain(const std::vector<CString>& lines) {
    resbuf* head = nullptr;
    resbuf* last = nullptr;
    for (const CString& line : lines) {
        resbuf* item = acutNewRb(RTSTR);
        item->resval.rstring = acutNewString(line.GetString());
        (last ? last->rbnext : head) = item;
        last = item;
    }
    return head;
}

std::vector<CString> ChainToLines(const resbuf* chain) {
    std::vector<CString> lines;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR || rb->restype == 5005) lines.emplace_back(rb->resval.rstring ? rb->resval.rstring : L"");
    return lines;
}

bool WriteLines(const CString& path, const std::vector<CString>& lines) {
    resbuf* chain = LinesToChain(lines);
    const int written = WriteLinesToFile(path.GetString(), chain);
    acutRelRb(chain);
    return written != 0;
}

std::vector<CString> ReadLines(const CString& path) {
    resbuf* chain = ReadLinesSupport(path.GetString());
    std::vector<CString> lines = ChainToLines(chain);
    acutRelRb(chain);
    return lines;
}

}  // namespace curtainwall
