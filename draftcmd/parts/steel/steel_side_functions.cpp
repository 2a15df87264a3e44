/*
 * Turns a LISP call's argument list into a section drawing and makes that drawing a side part.
 * Each entry point reads its arguments in call order through Arguments, stores the dimensions in
 * the current section, and passes a drawing callback to MakeSidePart. The Draw functions take
 * their dimensions from that shared section, so it has to be filled before they run. A wrong
 * argument ends the call with a printed message and no part, yet the function still returns
 * RTNORM.
 */
#include "draftcmd/parts/steel/steel_side_functions.h"

#include <cwchar>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftcmd/parts/steel/steel_part_reference.h"
#include "draftcmd/parts/steel/steel_sections.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"

namespace {

// Reads the arguments in order, printing the first that is wrong with its number. The reals
// read by numbers() go into their fields only at commit(), once every argument is there.
class Arguments {
public:
    explicit Arguments(const resbuf* first) : arg_(first) {}
    // n_ goes up before the check, so a failure names the argument being read, counted from 1.
    // Only RTSHORT passes; a real or an RTLONG is refused.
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
        // A 2D point carries no z of its own, so it is set to zero.
        if (arg_->restype == RTPOINT) value[2] = 0;
        arg_ = arg_->rbnext;
        return true;
    }
    bool numbers(std::initializer_list<double*> fields) {
        for (double* field : fields) {
            ++n_;
            if (!arg_ || (arg_->restype != RTREAL && arg_->restype != RTSHORT && arg_->restype != RTLONG))
                return fail(L"\n %dst argment must be a real or a integer");
            const double value = arg_->restype == RTREAL    ? arg_->resval.rreal
                                 : arg_->restype == RTSHORT ? arg_->resval.rint
                                                            : arg_->resval.rlong;
            // The field pointers are kept until commit(), so they must outlive this object; the
            // callers pass fields of the current section.
            pending_.emplace_back(field, value);
            arg_ = arg_->rbnext;
        }
        return true;
    }
    // Neither moves arg_ nor counts, so it has to be the last reader called.
    bool layers() {
        ACHAR layer[256] = L"";
        int color = 0, thick = 0, thin = 0;
        return ParseLayerColorArgs(arg_, layer, color, thick, thin) != 0;
    }
    void commit() {
        for (auto [field, value] : pending_) *field = value;
    }

private:
    bool fail(const wchar_t* format) {
        acutPrintf(format, n_);
        return false;
    }
    // The next argument to read; null past the end, which integer(), point() and numbers() report
    // as a wrong argument.
    const resbuf* arg_;
    int n_ = 0;
    std::vector<std::pair<double*, double>> pending_;
};

// The usage line of a call without arguments.
bool HasArguments(const resbuf* first, const wchar_t* name) {
    if (first) return true;
    acutPrintf(L"\n(%ls type layer_name layer_color thick_color thin_color).", name);
    acutPrintf(L"all color must be intgers.");
    return false;
}

// What `draw` makes at the point becomes a side part as wide as `width`.
template <class Draw>
void MakeSidePart(const ads_point at, double width, const wchar_t* partKind, Draw draw) {
    ads_name mark;
    // Marked before draw(), so that the loose entities drawn after it can be told from what the
    // drawing already held.
    MarkLastEntity(mark);
    draw();
    // For a channel at x 100 with b = 37 the second point is at x 137, level with the first.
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
    if (!HasArguments(first, L"qdnangle_steel")) return acedRetVoid(), RTNORM;
    Arguments args(first);
    int orientation = 0, unused = 0, holes = 0, longSide = 0;
    ads_point at;
    // The chain stops at the first failure, so one message is printed and later arguments stay
    // unread.
    if (!args.integer(orientation) || !args.integer(unused) || !args.integer(holes) || !args.point(at) ||
        !args.integer(longSide) || !args.numbers({&s.b1, &s.b2, &s.thickness, &s.innerRadius, &s.spare}) ||
        !args.layers())
        return acedRetVoid(), RTNORM;
    s.longSide = longSide;
    // Must precede MakeSidePart, which is passed s.b1 and whose callback draws from the section.
    args.commit();
    // The third argument switches the hatch on, and only for the value 1.
    MakeSidePart(at, s.b1, L"angle_steel_side", [&] { DrawAngleSection(at, orientation, holes == 1); });
    return acedRetVoid(), RTNORM;
}

int qdn_channel_steel_side_lsp() {
    ChannelSection& s = CurrentChannelSection();
    s.visible = 1;
    const resbuf* first = acedGetArgs();
    if (!HasArguments(first, L"qdnchannel_steel")) return acedRetVoid(), RTNORM;
    Arguments args(first);
    int mirror = 0, placement = 0, holes = 0;
    ads_point at;
    // There is no long-side argument here, so the dimensions start at argument 5, not 6.
    if (!args.integer(mirror) || !args.integer(placement) || !args.integer(holes) || !args.point(at) ||
        !args.numbers({&s.h, &s.b, &s.d, &s.t, &s.r, &s.r1}) || !args.layers())
        return acedRetVoid(), RTNORM;
    args.commit();
    MakeSidePart(at, s.b, L"channel_steel_side", [&] { DrawChannelSection(at, mirror, placement, holes == 1); });
    return acedRetVoid(), RTNORM;
}
