#include "draftcmd/parts/steel/steel_side_functions.h"

#include <cwchar>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftcmd/parts/steel/steel_part_reference.h"
#include "draftcmd/parts/steel/steel_sections.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"

namespace {

// Reads the arguments in order, printing the first that is wrong with its number.
class Arguments {
public:
    explicit Arguments(const resbuf* first) : arg_(first) {}
    bool integer(int& value) {
        ++n_;
        if (!arg_ || arg_->restype != RTSHORT) return fail(L"\n %dst argment must be a integer.");
        value = arg_->resval.rint;
        arg_ = arg_->rbnext;
        return true;
    }
    bool point(ads_point value) {
        ++n_;
        if (!arg_ || (arg_->restype != RT3DPOINT && arg_->restype != RTPOINT))
            return fail(L"\n %dst argment must be a point.");
        ads_point_set(arg_->resval.rpoint, value);
        if (arg_->restype == RTPOINT) value[2] = 0;
        arg_ = arg_->rbnext;
        return true;
    }
    bool number(double& value) {
        ++n_;
        if (!arg_ || (arg_->restype != RTREAL && arg_->restype != RTSHORT && arg_->restype != RTLONG))
            return fail(L"\n %dst argment must be a real or a integer");
        value = arg_->restype == RTREAL ? arg_->resval.rreal
                : arg_->restype == RTSHORT ? arg_->resval.rint
                                           : arg_->resval.rlong;
        arg_ = arg_->rbnext;
        return true;
    }
    bool layers() {
        ACHAR layer[256] = L"";
        int color = 0, thick = 0, thin = 0;
        return ParseLayerColorArgs(arg_, layer, color, thick, thin) != 0;
    }

private:
    bool fail(const wchar_t* format) {
        acutPrintf(format, n_);
        return false;
    }
    const resbuf* arg_;
    int n_ = 0;
};

void MakeSidePart(const ads_name mark, const ads_point at, double width, const wchar_t* partKind) {
    const ads_point second = {at[0] + width, at[1], at[2]};
    ads_name reference;
    MakeSteelPart(mark, at, second, L"-1", partKind, reference);
}

}  // namespace

int qdn_angle_steel_side_lsp() {
    AngleSection& s = CurrentAngleSection();
    s.visible = 1;
    s.longSide = 0;
    const resbuf* first = acedGetArgs();
    if (!first) {
        acutPrintf(L"\n(qdnangle_steel type layer_name layer_color thick_color thin_color).");
        acutPrintf(L"all color must be intgers.");
        return acedRetVoid(), RTNORM;
    }
    Arguments args(first);
    int orientation = 0, unused = 0, holes = 0, longSide = 0;
    ads_point at;
    double b1 = 0, b2 = 0, t = 0, r = 0, spare = 0;
    if (!args.integer(orientation) || !args.integer(unused) || !args.integer(holes) || !args.point(at) ||
        !args.integer(longSide) || !args.number(b1) || !args.number(b2) || !args.number(t) || !args.number(r) ||
        !args.number(spare) || !args.layers())
        return acedRetVoid(), RTNORM;
    s.longSide = longSide;
    s.b1 = b1;
    s.b2 = b2;
    s.thickness = t;
    s.innerRadius = r;
    s.spare = spare;
    ads_name mark;
    MarkLastEntity(mark);
    DrawAngleSection(at, orientation, holes == 1);
    MakeSidePart(mark, at, b1, L"angle_steel_side");
    return acedRetVoid(), RTNORM;
}

int qdn_channel_steel_side_lsp() {
    ChannelSection& s = CurrentChannelSection();
    s.visible = 1;
    const resbuf* first = acedGetArgs();
    if (!first) {
        acutPrintf(L"\n(qdnchannel_steel type layer_name layer_color thick_color thin_color).");
        acutPrintf(L"all color must be intgers.");
        return acedRetVoid(), RTNORM;
    }
    Arguments args(first);
    int mirror = 0, placement = 0, holes = 0;
    ads_point at;
    double h = 0, b = 0, d = 0, t = 0, r = 0, r1 = 0;
    if (!args.integer(mirror) || !args.integer(placement) || !args.integer(holes) || !args.point(at) ||
        !args.number(h) || !args.number(b) || !args.number(d) || !args.number(t) || !args.number(r) ||
        !args.number(r1) || !args.layers())
        return acedRetVoid(), RTNORM;
    s.h = h;
    s.b = b;
    s.d = d;
    s.t = t;
    s.r = r;
    s.r1 = r1;
    ads_name mark;
    MarkLastEntity(mark);
    DrawChannelSection(at, mirror, placement, holes == 1);
    MakeSidePart(mark, at, b, L"channel_steel_side");
    return acedRetVoid(), RTNORM;
}
