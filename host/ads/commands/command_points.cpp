// Displacements of MOVE and COPY.
#include "ads/commands/command_points.h"

std::optional<AcGeVector3d> askDisplacement(CommandContext& ctx, const std::wstring& basePrompt, bool& cancelled) {
    cancelled = false;
    CommandAnswer base = ctx.point(basePrompt, L"Displacement mOde");
    if (base.isCancel()) {
        cancelled = true;
        return std::nullopt;
    }
    if (base.isEnter() || base.isKeyword(L"Displacement")) {
        CommandAnswer d = ctx.point(L"Specify displacement <0.0000, 0.0000, 0.0000>: ");
        if (d.isCancel()) cancelled = true;
        if (d.kind != CommandAnswer::Kind::Point) return std::nullopt;
        return d.point - AcGePoint3d::kOrigin;
    }
    if (base.kind != CommandAnswer::Kind::Point) return std::nullopt;
    CommandAnswer second =
        ctx.point(L"Specify second point or <use first point as displacement>: ", L"Array", &base.point);
    if (second.isCancel()) {
        cancelled = true;
        return std::nullopt;
    }
    if (second.isEnter()) return base.point - AcGePoint3d::kOrigin;
    if (second.kind != CommandAnswer::Kind::Point) return std::nullopt;
    return second.point - base.point;
}
