#include "draftcmd/parts/shaft/shaft_operations.h"

#include <cmath>
#include <cwchar>

#include "ads/print.h"
#include "ads/prompts.h"
#include "draftlib/number_text.h"

namespace {

bool Same(double a, double b) { return std::fabs(a - b) < 1e-4; }

bool ChangeSegment(ShaftSegment& s) {
    double left = 0, right = 0, length = 0;
    if (!AskPositiveReal(L"\n输入轴的左端直径<%f>:", s.leftDiameter, left)) return false;
    if (!AskPositiveReal(L"\n输入轴的右端直径<%f>:", s.tapered() ? s.rightDiameter : left, right)) return false;
    if (!AskPositiveReal(L"\n输入轴的长度<%f>:", s.length, length)) return false;
    if (Same(left, s.leftDiameter) && Same(right, s.rightDiameter) && Same(length, s.length)) return false;
    s.leftDiameter = left;
    s.rightDiameter = right;
    s.length = length;
    return true;
}

bool Chamfer(ShaftSegment& s, bool left, uint32_t bit) {
    const double oldLength = left ? s.leftChamferLength : s.rightChamferLength;
    const double oldAngle = left ? s.leftChamferAngle : s.rightChamferAngle;
    double length = 0, angle = 0;
    if (!AskPositiveReal(L"\n输入倒角长度<%0.2f>:", oldLength == 0 ? 1 : oldLength, length)) return false;
    if (!AskPositiveReal(L"\n输入倒角角度<%0.2f>:", oldAngle == 0 ? 45 : oldAngle, angle)) return false;
    if (length >= s.length) {
        acedAlert(L"倒角值太大.");
        return false;
    }
    (left ? s.leftChamferLength : s.rightChamferLength) = length;
    (left ? s.leftChamferAngle : s.rightChamferAngle) = angle;
    SetEndCorner(s.mask, left, bit);
    return true;
}

bool Fillet(ShaftSegment& s, bool left, uint32_t bit) {
    const double old = left ? s.leftFilletRadius : s.rightFilletRadius;
    double radius = 0;
    if (!AskPositiveReal(L"\n输入倒圆半径<%0.2f>:", old == 0 ? 1 : old, radius)) return false;
    if (radius >= s.length) {
        acedAlert(L"倒圆半径太大.");
        return false;
    }
    (left ? s.leftFilletRadius : s.rightFilletRadius) = radius;
    SetEndCorner(s.mask, left, bit);
    return true;
}

bool AddSegment(const ShaftSegment& s, bool left, SegmentEdit& edit) {
    ShaftSegment added;
    if (!AskPositiveReal(L"\n输入轴的左侧直径<%f>:", s.leftDiameter, added.leftDiameter)) return false;
    if (!AskPositiveReal(L"\n输入轴的右侧直径<%f>:", added.leftDiameter, added.rightDiameter)) return false;
    if (!AskPositiveReal(L"\n输入轴的长度<%f>:", s.length, added.length)) return false;
    edit.insert.push_back(added);
    edit.before = left;
    return true;
}

}  // namespace

bool AskPositiveReal(const wchar_t* format, double fallback, double& value) {
    const std::wstring prompt = FormatWithReal(format, fallback);
    acedInitGet(6, nullptr);
    double answer = 0;
    const int status = acedGetReal(prompt.c_str(), &answer);
    if (status == RTNONE) {
        value = fallback;
        return true;
    }
    if (status != RTNORM) return false;
    value = answer;
    return true;
}

void SetEndCorner(uint32_t& mask, bool leftEnd, uint32_t bit) {
    mask &= ~(leftEnd ? ShaftMask::LeftCorners : ShaftMask::RightCorners);
    mask |= bit;
}

void ChamferOuterSteps(const std::vector<ShaftSegment>& all, size_t index, ShaftSegment& s, double length,
                       double angle) {
    if (index == 0 || s.leftDiameter > all[index - 1].rightDiameter) {
        s.leftChamferLength = length;
        s.leftChamferAngle = angle;
        SetEndCorner(s.mask, true, ShaftMask::LeftOuterChamfer);
    }
    if (index + 1 == all.size() || all[index + 1].leftDiameter < s.rightDiameter) {
        s.rightChamferLength = length;
        s.rightChamferAngle = angle;
        SetEndCorner(s.mask, false, ShaftMask::RightOuterChamfer);
    }
}

void FilletInnerSteps(const std::vector<ShaftSegment>& all, size_t index, ShaftSegment& s, double radius) {
    if (index > 0 && s.leftDiameter < all[index - 1].rightDiameter) {
        s.leftFilletRadius = radius;
        SetEndCorner(s.mask, true, ShaftMask::LeftInnerFillet);
    }
    if (index + 1 < all.size() && all[index + 1].leftDiameter > s.rightDiameter) {
        s.rightFilletRadius = radius;
        SetEndCorner(s.mask, false, ShaftMask::RightInnerFillet);
    }
}

bool ApplyShaftOperation(ShaftRun& run, size_t index, ShaftSegment& s, SegmentEdit& edit) {
    const bool left = run.leftEnd;
    using namespace ShaftMask;
    switch (run.code) {
    case ShaftOp::ChangeSegment: return ChangeSegment(s);
    case ShaftOp::OuterChamfer: return Chamfer(s, left, left ? LeftOuterChamfer : RightOuterChamfer);
    case ShaftOp::InnerChamfer: return Chamfer(s, left, left ? LeftInnerChamfer : RightInnerChamfer);
    case ShaftOp::InnerFillet: return Fillet(s, left, left ? LeftInnerFillet : RightInnerFillet);
    case ShaftOp::OuterRounding: return Fillet(s, left, left ? LeftOuterRounding : RightOuterRounding);
    case ShaftOp::AddSegment: return AddSegment(s, left, edit);
    case ShaftOp::DeleteSegment: edit.drop = true; return true;
    case ShaftOp::DeleteChamfer:
        (left ? s.leftChamferLength : s.rightChamferLength) = 0;
        (left ? s.leftChamferAngle : s.rightChamferAngle) = 0;
        return true;
    case ShaftOp::DeleteFillet: (left ? s.leftFilletRadius : s.rightFilletRadius) = 0; return true;
    case ShaftOp::ChamferAll:
        ChamferOuterSteps(run.record.segments, index, s, run.allChamferLength, run.allChamferAngle);
        return true;
    case ShaftOp::FilletAll: FilletInnerSteps(run.record.segments, index, s, run.allFilletRadius); return true;
    case ShaftOp::DimensionSegment:
    case ShaftOp::DimensionAll: {
        ads_point station;
        if (run.code == ShaftOp::DimensionAll) {
            ads_point_set(run.segmentRight, station);
            const double angle = std::atan2(run.record.direction[1], run.record.direction[0]);
            station[0] = run.segmentRight[0] - std::cos(angle) * s.length / 2;
            station[1] = run.segmentRight[1] - std::sin(angle) * s.length / 2;
        } else {
            ads_point_set(run.picked, station);
        }
        DimensionShaftSegment(run, s, station);
        run.skipRedraw = true;
        return true;
    }
    default: return ApplyFeatureOperation(run, index, s, edit);
    }
}
