// Shared services of the dimension commands.
#include "ads/commands/cmd_dim_support.h"

#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/finite_numbers.h"
#include "ads/conversions.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/db_stub.h"
#include "db/dims/dimension.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"

namespace dimcmd {

namespace {

// Joins the drawing's dimension style and the DIM* system variables into one set of values, and
// turns entity picks into plain geometry. New and updated dimensions get the style plus the values
// that differ from it, so a variable changed at the prompt reaches the next dimension without
// altering the style. Restoring a style goes the other way, from the style into the variables. A
// null, invalid or erased current style falls back to the standard one.
AcDbObjectId currentStyle(AcDbDatabase* db) {
    AcDbObjectId id = db ? db->dimstyle() : AcDbObjectId::kNull;
    if (id.isNull() || !id.isValid() || id.isErased()) id = standardDimStyle(db);
    return id;
}

}  // namespace

DimVars currentDimVars(AcDbDatabase* db) {
    DimVars vars = dimVarsOfStyle(currentStyle(db));
    // Starts from the style so that a variable the host does not have keeps the style's value.
    for (const DimVarDef& d : dimVariableTable()) {
        const std::optional<SysVarValue> value = hostGetVar(d.name);
        if (!value) continue;
        if (d.kind == DimVarKind::Text) vars.setText(d.code, value->text);
        else vars.setNumber(d.code, value->number);
    }
    return vars;
}

void restoreDimStyle(AcDbDatabase* db, AcDbObjectId style) {
    // If the database refuses the style, the variables stay untouched and both remain in step.
    // Without a database only the variables are written.
    if (db && db->setDimstyle(style) != Acad::eOk) return;
    const DimVars vars = dimVarsOfStyle(style);
    for (const DimVarDef& d : dimVariableTable()) {
        if (!findSysVarDef(d.name)) continue;
        if (d.kind == DimVarKind::Text) hostSetVarString(d.name, vars.text(d.code));
        else if (d.kind == DimVarKind::Real) hostSetVarReal(d.name, vars.real(d.code));
        else hostSetVarInt(d.name, vars.integer(d.code));
    }
    // The validity test comes first, because the stub is reached through the id.
    const auto* record = AcDbDimStyleTableRecord::cast(style.isValid() ? style.stub()->object() : nullptr);
    if (record) hostSetVarString(L"DIMSTYLE", record->hostName());
}

bool parseDimVarValue(const DimVarDef& def, const std::wstring& typed, double& number, std::wstring& text) {
    if (def.kind == DimVarKind::Text) {
        text = typed == L"." ? L"" : typed;
        return true;
    }
    const std::optional<double> value = parseDistance(typed, 2);
    if (!value) return false;
    // Integer variables take the nearest whole number, so 2.6 becomes 3.
    number = def.kind == DimVarKind::Int ? std::round(*value) : *value;
    return true;
}

void applyCurrentStyle(AcDbDatabase* db, AcDbDimension* dim) {
    const AcDbObjectId style = currentStyle(db);
    if (!style.isNull()) dim->setDimensionStyle(style);
    // Only differences are stored: if the style has a text height of 2.5 and DIMTXT is 5, the
    // height becomes an override and equal values do not.
    dim->setDimOverrides(currentDimVars(db).differencesFrom(dimVarsOfStyle(style)));
}

CommandResult addDimension(CommandContext& ctx, AcDbDimension* dim) {
    applyCurrentStyle(ctx.database(), dim);
    return appendToCurrentSpace(ctx.database(), dim).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

bool withinReachOrSaid(CommandContext& ctx, std::initializer_list<AcGePoint3d> points) {
    if (withinReach(points)) return true;
    ctx.error(L"\nInvalid dimension: its points are too far apart.");
    return false;
}

std::optional<PickedCurve> curveOf(const CommandAnswer& answer) {
    if (answer.kind != CommandAnswer::Kind::Entity) return std::nullopt;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, answer.entity, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    std::optional<PickedCurve> curve;
    if (auto* arc = AcDbArc::cast(entity)) {
        curve = PickedCurve{arc->center(), arc->radius(), true, arc->startAngle(), arc->endAngle(), {}};
    } else if (auto* circle = AcDbCircle::cast(entity)) {
        curve = PickedCurve{circle->center(), circle->radius(), false, 0.0, 0.0, {}};
    }
    // The geometry has been copied, so the entity is closed before the pick is worked out. Other
    // entity kinds are closed here too and give nullopt.
    entity->close();
    if (!curve) return curve;
    double angle = 0.0;
    const AcGeVector3d toPick = answer.point - curve->center;
    // The pick is projected onto the full circle: centre (0,0), radius 10 and a pick at (20,0)
    // give (10,0). A pick on the centre has no direction and is treated like a missing one.
    if (answer.hasPickPoint && toPick.length() > 1e-12) {
        angle = std::atan2(toPick.y, toPick.x);
    } else if (curve->isArc) {
        // An arc may run across angle 0. From 3*pi/2 to pi/2 the difference is -pi, raised to pi;
        // half of it added to the start gives 2*pi, the arc's middle.
        double sweep = curve->endAngle - curve->startAngle;
        while (sweep < 0) sweep += 2 * 3.14159265358979323846;
        angle = curve->startAngle + sweep / 2.0;
    } else {
        // A circle has no middle, so 45 degrees is taken.
        angle = 3.14159265358979323846 / 4.0;
    }
    curve->pick = curve->center + AcGeVector3d(std::cos(angle), std::sin(angle), 0.0) * curve->radius;
    return curve;
}

std::optional<std::pair<AcGePoint3d, AcGePoint3d>> endsOf(const CommandAnswer& answer) {
    if (answer.kind != CommandAnswer::Kind::Entity) return std::nullopt;
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, answer.entity, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    AcGePoint3d a, b;
    // Both ends must be available; a curve that cannot give one yields nullopt. The points are
    // read before the close.
    const bool ok = curve->getStartPoint(a) == Acad::eOk && curve->getEndPoint(b) == Acad::eOk;
    curve->close();
    if (!ok) return std::nullopt;
    return std::make_pair(a, b);
}

std::optional<std::wstring> askDimensionText(CommandContext& ctx, const std::wstring& measured) {
    // Text is kept as typed ("50.000" stays so), a number token becomes its text.
    CommandAnswer a = ctx.ask(L"Dimension text <" + measured + L">: ", kAcceptText);
    // Cancel must stay distinct from Enter: callers drop the dimension on nullopt, but take an
    // empty string as the measured value.
    if (a.isCancel()) return std::nullopt;
    if (a.isEnter()) return std::wstring();
    if (a.kind == CommandAnswer::Kind::Number && a.text.empty()) return distanceText(a.number);
    return a.text;
}

}  // namespace dimcmd
