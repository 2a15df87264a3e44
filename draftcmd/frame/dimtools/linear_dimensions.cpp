/*
 * Draws single linear dimensions, either by passing a fixed mode number to the shared drawing
 * routine or by measuring from a point to a picked line. The second way checks the entity, then
 * sets up the layer and variables, asks for the point and runs the host's dimension command. A
 * scoped object holds the old settings, so they return on each way out.
 */
#include "draftcmd/frame/dimtools/linear_dimensions.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/dimdrive/drive_geometry.h"
#include "draftcmd/tools/linear_dimension_by_mode.h"
#include "draftlib/number_text.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/plane_geometry_kit.h"
#include "lispkit/sysvar_stack_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

int ByMode(int mode) {
    DrawLinearDimByMode(mode);
    acedRetVoid();
    return RTNORM;
}

// CLAYER and the dimension variables the distance command sets, put back on leaving.
class KeptDistanceVariables {
public:
    KeptDistanceVariables()
        : names_(acutBuildList(RTSTR, L"CLAYER", RTSTR, L"DIMTOFL", RTSTR, L"DIMSAH", RTSTR, L"DIMJUST", RTSTR,
                               L"DIMTAD", RTSTR, L"DIMUPT", RTSTR, L"DIMSE1", RTSTR, L"DIMSE2", RTSTR, L"DIMSD1",
                               RTSTR, L"DIMSD2", RTSTR, L"DIMBLK1", RTSTR, L"DIMBLK2", 0)),
          values_(GetSysVarValues(names_)) {}
    ~KeptDistanceVariables() {
        SetSysVarsExceptColor(names_, values_);
        acutRelRb(values_);
        acutRelRb(names_);
    }
    KeptDistanceVariables(const KeptDistanceVariables&) = delete;
    KeptDistanceVariables& operator=(const KeptDistanceVariables&) = delete;

private:
    // The order of these two fields matters: members are initialised as declared, and the values
    // are read using the name list.
    resbuf* names_;
    resbuf* values_;
};

void DimensionAcross(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& pickedAt) {
    // Must come before the layer and variable changes below, since it records what the destructor
    // will put back, also when the point prompt is cancelled.
    KeptDistanceVariables kept;
    SetBaseLayer(L"尺寸层");
    SetSysVarInt(L"DIMTOFL", 1);
    SetSysVarInt(L"DIMTAD", 1);
    for (const wchar_t* name : {L"DIMSAH", L"DIMJUST", L"DIMUPT", L"DIMSE1", L"DIMSE2", L"DIMSD1", L"DIMSD2"})
        SetSysVarInt(name, 0);
    ads_point q;
    int rc;
    do {
        // Bits 1, 2 and 4 refuse empty, zero and negative input; the loop also asks again if Enter
        // still arrives as RTNONE.
        acedInitGet(1 + 2 + 4, nullptr);
        rc = acedGetPoint(nullptr, L"\n请点取直线外一点：", q);
    } while (rc == RTNONE);
    if (rc != RTNORM) return;
    // Measuring at right angles to the line makes the result the distance from it, whichever end
    // is used. For a line from 0,0 to 100,0 the rotation is 90 degrees, and a point at 30,25
    // measures 25.
    double angle = AngleFromTo(start, end) + kPi / 2;
    NormalizeAngleKit(angle);
    const std::wstring degrees = FixedPointText(angle * 180.0 / kPi, 2);
    // A selection click at 10,0 on that line is 10 from the start and 90 from the end, so 100,0 is
    // used; a tie also takes the end.
    const AcGePoint3d farEnd = Distance2d(pickedAt, start) > Distance2d(pickedAt, end) ? start : end;
    const ads_point e = {farEnd.x, farEnd.y, farEnd.z};
    // "_non" switches object snap off for the point that follows, so both origins are taken
    // exactly as given. The two backslashes pause for the user, first to place the dimension line.
    acedCommandS(RTSTR, L"_dim1", RTSTR, L"rot", RTSTR, degrees.c_str(), RTSTR, L"_non", RT3DPOINT, q, RTSTR, L"_non",
                 RT3DPOINT, e, RTSTR, L"\\", RTSTR, L"\\", RTNONE);
}

}  // namespace

int ZRVzxcc1() { return ByMode(1); }
int ZRVzxcc2() { return ByMode(2); }
int ZRVzxcc3() { return ByMode(3); }
int ZRVzxcc4() { return ByMode(4); }

int PointToLineDistance() {
    ads_name line;
    ads_point at;
    if (acedEntSel(L"\n请点取直线：", line, at) == RTNORM) {
        EntityData data(line);
        // An entity without readable data or a type name is passed over without a message.
        const resbuf* type = data ? data.item(0) : nullptr;
        if (type && type->resval.rstring) {
            if (!data.isType(L"LINE")) {
                wchar_t message[256];
                std::swprintf(message, 256, L"选择的实体不是直线，是%ls", type->resval.rstring);
                acedAlert(message);
            } else if (data.has({10, 11})) {
                DimensionAcross(data.point(10), data.point(11), AcGePoint3d(at[0], at[1], at[2]));
            }
        }
    }
    acedRetVoid();
    return RTNORM;
}
