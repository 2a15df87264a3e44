/*
 * Drives the geometry on each side of a symmetry line until it lies half of a typed value away
 * from that line. The entry function asks for the dimension, the value and a point on the line,
 * then starts a loop that takes crossing windows; Enter closes the first side, and Enter again
 * closes the second. The first window of a side decides which end of the dimension is driven and
 * how far, and later windows of that side reuse this. Object snap is set to 0 when the loop starts
 * and put back by the entry function.
 */
#include "draftcmd/frame/dimdrive/symmetric_dimension_drive.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/dimdrive/drive_passes.h"
#include "draftcmd/frame/dimdrive/drive_window_input.h"
#include "draftcmd/frame/dimdrive/picked_dimension.h"
#include "draftlib/number_text.h"
#include "draftlib/sysvar_access.h"
#include "ed/temp_graphics.h"
#include "lispkit/temp_marks_kit.h"

namespace {

constexpr double kHalfPi = 3.14159265358979323846 / 2;

// One side of the symmetry line: its drive, fixed by its first window, and the
// temporary copy of the dimension measuring from the symmetry line to that side.
class SymmetricDrive {
public:
    SymmetricDrive(const LinearDimensionPick& dim, double newValue, const AcGePoint3d& symmetry, DriveSnapState& snap)
        : dim_(dim), newValue_(newValue), symmetry_(symmetry), snap_(snap) {
        // The foot is where the dimension line meets the perpendicular through the picked point,
        // so the point may lie anywhere along the symmetry line.
        IntersectDirectedLines(dim.foot1, dim.direction, symmetry, dim.direction + kHalfPi, symmetryFoot_);
    }

    void run() {
        acutPrintf(L"\n----------\n请选择对称线的一侧的端点：");
        SetSysVarInt(L"OSMODE", 0);
        for (;;) {
            ads_point first, second;
            std::wstring keyword;
            const DrivePointAnswer answer = AskDrivePoint(
                snap_, L"\n请框选驱动图形的顶点，\n请点取框选的第一点, 回车退出(打开捕捉-K，关闭扑捉-G):", nullptr, nullptr,
                false, first, keyword);
            if (answer == DrivePointAnswer::Enter) {
                deleteCopy();
                // side_ is 0 before any window, 1 on the first side and 2 on the second; Enter
                // moves on only from 1 and ends the command from 0 or 2.
                if (side_ != 1) return (void)acedRedraw(nullptr, 0);
                acutPrintf(L"\n**********\n请选择对称线的另一侧的端点：");
                side_ = 2;
                sideReady_ = false;
                continue;
            }
            if (answer != DrivePointAnswer::Point) return;
            if (AskDrivePoint(snap_, L"\n请点取框选的第二点, 回车退出(打开捕捉-K，关闭扑捉-G):", nullptr, first, true,
                              second, keyword) != DrivePointAnswer::Point)
                return;
            if (!sideReady_) setUpSide(first, second);
            ads_name selection;
            if (acedSSGet(L"C", first, second, nullptr, selection) == RTNORM) {
                DriveRegion region;
                region.corner1.set(first[0], first[1], 0);
                region.corner2.set(second[0], second[1], 0);
                DriveSelectionSymmetric(selection, region, drive_);
                acedSSFree(selection);
            }
            if (side_ == 0) side_ = 1;
        }
    }

private:
    // The side's drive and the copy that measures from the symmetry line to it.
    void setUpSide(const ads_point first, const ads_point second) {
        AcGePoint3d onOrigins;
        IntersectDirectedLines(dim_.origin1, AngleFromTo(dim_.origin1, dim_.origin2), symmetryFoot_,
                               dim_.direction + kHalfPi, onOrigins);
        const ads_point foot = {dim_.foot1.x, dim_.foot1.y, dim_.foot1.z};
        acedCommandS(RTSTR, L"._copy", RTENAME, dim_.entity, RTSTR, L"", RT3DPOINT, foot, RT3DPOINT, foot, RTNONE);
        acdbEntLast(copy_);
        const AcGePoint3d middle((first[0] + second[0]) / 2, (first[1] + second[1]) / 2, 0);
        const bool farSide = Distance2d(middle, dim_.foot1) > Distance2d(middle, dim_.foot2);
        const AcGePoint3d& driven = farSide ? dim_.foot2 : dim_.foot1;
        // The angle points from the driven foot towards the other one, and the distance is what
        // that side has beyond half the new value. With feet at 0 and 100, symmetry at 40 and a
        // value of 80, the right side moves 60 - 40 = 20 inwards and the left 40 - 40 = 0. A large
        // enough value makes the distance negative, which means outwards.
        drive_ = {AngleFromTo(driven, farSide ? dim_.foot1 : dim_.foot2),
                  Distance2d(symmetryFoot_, driven) - newValue_ / 2};
        EntityData copy(copy_);
        if (copy && copy.has({10, 11, 13, 14})) {
            StoreItemPoint(copy.item(10), symmetry_);
            StoreItemPoint(copy.item(11), symmetry_);
            // The origin on the driven side is kept and the opposite one goes to the symmetry
            // line, so the copy measures just the half being driven.
            StoreItemPoint(copy.item(farSide ? 13 : 14), onOrigins);
            if (resbuf* text = copy.item(1)) {
                free(text->resval.rstring);
                text->resval.rstring = acutNewString(L"");
            }
            copy.write();
        }
        copyExists_ = true;
        sideReady_ = true;
    }

    void deleteCopy() {
        // acdbEntDel brings back an entity that is already erased, so copyExists_ keeps a second
        // call from undoing the first.
        if (copyExists_) acdbEntDel(copy_);
        copyExists_ = false;
    }

    LinearDimensionPick dim_;
    double newValue_;
    AcGePoint3d symmetry_;
    AcGePoint3d symmetryFoot_;
    DriveSnapState& snap_;
    DriveVector drive_;
    int side_ = 0;
    bool sideReady_ = false;
    bool copyExists_ = false;
    ads_name copy_ = {0, 0};
};

}  // namespace

int SymmetricDimensionDrive() {
    DriveSnapState snap;
    GetSysVarInt(L"OSMODE", snap.osmodeAtStart);
    snap.working = snap.osmodeAtStart;
    LinearDimensionPick dim;
    if (PickLinearDimension(L"\n请选择直线尺寸，回车退出：", false, dim).kind == DimensionPickResult::Picked) {
        double newValue = dim.value;
        const std::wstring prompt = L"\n输入尺寸值<" + FixedPointText(dim.value) + L">：";
        double typed = 0;
        if (acedGetReal(prompt.c_str(), &typed) == RTNORM) newValue = typed;
        ads_point picked;
        if (acedGetPoint(nullptr, L"\n请点对称线上一点, 回车退出:", picked) == RTNORM) {
            DrawCrossMark(picked);
            SymmetricDrive(dim, newValue, AcGePoint3d(picked[0], picked[1], picked[2]), snap).run();
        }
    }
    // Cancelled picks also come through here, so OSMODE gets back its starting value whether or
    // not run() set it to 0.
    SetSysVarInt(L"OSMODE", snap.osmodeAtStart);
    acedRetVoid();
    return RTNORM;
}
