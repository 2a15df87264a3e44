/*
 * Keeps the current angle and channel sections as single shared objects and writes them, or a
 * point or a text, to an entity as extended data. The public writers only build the chain of typed
 * items; one common routine registers the application and modifies the entity. The section writers
 * read the shared record at the moment of the call, so it must be filled first.
 */
#include "draftcmd/parts/steel/steel_part_record.h"

#include "db/entlist/entity_lists.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

// Appends (-3 (1001 app) items...) to the entity's list and modifies the entity; the
// host's modification replaces the application's earlier data and keeps the others.
void WriteItems(const ads_name entity, const wchar_t* app, resbuf* items) {
    // The host accepts extended data only under a registered application name, so this comes
    // before the modification.
    acdbRegApp(app);
    resbuf* list = acdbEntGet(entity);
    // The items belong to this routine: they are released here when the entity cannot be read, and
    // otherwise together with the list they are joined to.
    if (!list) {
        acutRelRb(items);
        return;
    }
    resbuf* xdata = acutBuildList(-3, 1001, app, 0);
    AppendResbufs(xdata, items);
    AppendResbufs(list, xdata);
    acdbEntMod(list);
    acutRelRb(list);
}

}  // namespace

AngleSection& CurrentAngleSection() {
    static AngleSection section;
    return section;
}

ChannelSection& CurrentChannelSection() {
    static ChannelSection section;
    return section;
}

void WriteXDataPoint(const ads_point point, const ads_name entity, const wchar_t* app) {
    WriteItems(entity, app, acutBuildList(1011, point, 0));
}

void WriteXDataText(const wchar_t* text, const ads_name entity, const wchar_t* app) {
    WriteItems(entity, app, acutBuildList(1000, text, 0));
}

void WriteAngleSectionData(const ads_name entity, const wchar_t* app) {
    const AngleSection& s = CurrentAngleSection();
    // The items carry no names, only their position tells them apart, so the order must not
    // change.
    WriteItems(entity, app,
               acutBuildList(1000, s.kind.c_str(), 1040, s.length, 1040, s.b1, 1040, s.b2, 1040, s.thickness, 1040,
                             s.innerRadius, 1040, s.spare, 1040, s.secondValue, 1040, s.massPerMetre, 1000,
                             s.designation.c_str(), 0));
}

void WriteChannelSectionData(const ads_name entity, const wchar_t* app) {
    const ChannelSection& s = CurrentChannelSection();
    WriteItems(entity, app,
               acutBuildList(1000, s.kind.c_str(), 1040, s.length, 1040, s.h, 1040, s.b, 1040, s.d, 1040, s.t, 1040,
                             s.r, 1040, s.r1, 1040, s.word8, 1040, s.word9, 1000, s.designation.c_str(), 0));
}
