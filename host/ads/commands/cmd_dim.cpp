// DIM and DIM1: the dimensioning mode. At the "Dim:" prompt a sub-command makes or edits
// dimensions: HORizontal, VERtical, ALIgned, ROTated, RADius, DIAmeter, ANGular,
// CONtinue (from the last linear dimension), HOMetext, UPDate, a dimension variable's
// name (sets the variable) and Exit. DIM stays in the mode until Exit; DIM1 runs one
// sub-command. The text prompt takes "" for the measured value, text with "<>" standing
// for it, or any other text; the location prompt of a linear dimension takes Text to give
// the text before the location (the text prompt is then not asked).
#include <cmath>
#include <cwctype>
#include <optional>

#include "ads/commands/cmd_dim_support.h"
#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/dims/dimension_kinds.h"

namespace {

// Reads words at the "Dim:" prompt in a loop, reduces them to short names and runs the matching
// function, whose Step tells the loop whether to go on. The functions that make a dimension follow
// much the same path: gather points, check their reach, build the object outside the database,
// give it the current style, ask for its text with the measured value as default, and append it.
// Until the append, a cancelled prompt has to delete the object. The linear kinds also leave their
// id in a static, from which CONtinue starts.
constexpr double kPi = 3.14159265358979323846;

// Done also covers refused input: the message has been given and DIM shows its prompt again.
// Cancelled ends the whole command as cancelled, Exit ends it normally.
enum class Step { Done, Cancelled, Exit };

// The last linear dimension of the mode, for CONtinue.
AcDbObjectId& lastLinearDimension() {
    // The static outlives the command, so a later DIM or DIM1 can continue from it. It may
    // therefore name an object of another drawing, which continued() checks for.
    static AcDbObjectId id;
    return id;
}

bool pointAnswer(const CommandAnswer& a) { return a.kind == CommandAnswer::Kind::Point; }

// Makes the linear dimension once its points are known; the text is asked for unless the
// location prompt's Text option gave it already.
Step finishLinear(CommandContext& ctx, const std::wstring& kind, double angle, const AcGePoint3d& p1,
                  const AcGePoint3d& p2, const AcGePoint3d& location,
                  const std::optional<std::wstring>& typed = std::nullopt) {
    // Checked before anything is allocated, so this return has nothing to free.
    if (!dimcmd::withinReachOrSaid(ctx, {p1, p2, location})) return Step::Done;
    AcDbDimension* dim = nullptr;
    if (kind == L"ALI") dim = new AcDbAlignedDimension(p1, p2, location);
    else dim = new AcDbRotatedDimension(angle, p1, p2, location);
    // The style has to be on the dimension before shownText() is read, since decimals, factor and
    // suffix of the default come from the dimension variables.
    dimcmd::applyCurrentStyle(ctx.database(), dim);
    // The measured value as the dimension shows it, for the prompt's default.
    dim->setDimensionText(L"<>");
    const std::wstring measured = dim->shownText();
    // The optional tells "not asked yet" from "answered with Enter": an engaged but empty text
    // counts as given and suppresses the prompt.
    const std::optional<std::wstring> text = typed ? typed : dimcmd::askDimensionText(ctx, measured);
    // The dimension is not in the database yet, so it is deleted here.
    if (!text) {
        delete dim;
        return Step::Cancelled;
    }
    dim->setDimensionText(text->c_str());
    const AcDbObjectId id = appendToCurrentSpace(ctx.database(), dim);
    // A failed append gives a null id; the earlier dimension then stays the one to continue from.
    if (!id.isNull()) lastLinearDimension() = id;
    return Step::Done;
}

Step linear(CommandContext& ctx, const std::wstring& kind) {
    // Radians: 0 measures along X, pi/2 along Y. ALI passes the angle on too, but finishLinear
    // does not use it for that kind.
    double angle = kind == L"VER" ? kPi / 2 : 0.0;
    if (kind == L"ROT") {
        CommandAnswer a = ctx.ask(L"Dimension line angle <0>: ", kAcceptAngle | kAcceptPoint);
        if (a.isCancel()) return Step::Cancelled;
        // Enter matches neither this test nor the next and keeps the 0 shown in the prompt.
        if (a.kind == CommandAnswer::Kind::Number) angle = a.number;
        if (pointAnswer(a)) {
            CommandAnswer b = ctx.point(L"Second point: ", L"", &a.point);
            if (!pointAnswer(b)) return Step::Cancelled;
            // Two points give the direction from the first to the second: (0,0) and (10,10) make
            // pi/4.
            angle = std::atan2(b.point.y - a.point.y, b.point.x - a.point.x);
        }
    }
    CommandAnswer first = ctx.point(L"First extension line origin or RETURN to select: ");
    if (first.isCancel()) return Step::Cancelled;
    AcGePoint3d p1, p2;
    if (first.isEnter()) {
        CommandAnswer pick = ctx.ask(L"Select line, arc, or circle: ", kAcceptEntity);
        if (pick.isCancel()) return Step::Cancelled;
        // The ends of the picked curve stand in for the two typed origins, so both ways go on with
        // the same p1 and p2.
        auto ends = dimcmd::endsOf(pick);
        if (!ends) {
            ctx.error(L"\nEntity not usable for linear dimensioning.");
            return Step::Done;
        }
        p1 = ends->first;
        p2 = ends->second;
    } else if (pointAnswer(first)) {
        p1 = first.point;
        CommandAnswer second = ctx.point(L"Second extension line origin: ", L"", &p1);
        if (!pointAnswer(second)) return Step::Cancelled;
        p2 = second.point;
    } else {
        return Step::Done;
    }
    // The location prompt's Text option takes the text first (Enter: the measured value).
    std::optional<std::wstring> typed;
    // Text may be chosen more than once, and the last text given wins. An answer that is neither a
    // point nor Text, Enter included, cancels.
    for (;;) {
        CommandAnswer location = ctx.point(L"Dimension line location (Text): ", L"Text");
        if (pointAnswer(location)) return finishLinear(ctx, kind, angle, p1, p2, location.point, typed);
        if (!location.isKeyword(L"Text")) return Step::Cancelled;
        CommandAnswer t = ctx.text(L"Dimension text <>: ");
        if (t.isCancel()) return Step::Cancelled;
        // Enter leaves an empty string here, which still engages the optional, so finishLinear
        // does not ask again.
        typed = t.text;
    }
}

// CONtinue: a new dimension from the second extension line of the last one.
Step continued(CommandContext& ctx) {
    AcDbDimension* last = nullptr;
    // The order matters: a null id is caught first, then one from another drawing, and only then
    // is the object opened. A failed open ends with the same message.
    if (lastLinearDimension().isNull() || lastLinearDimension().database() != ctx.database() ||
        acdbOpenObject(last, lastLinearDimension(), AcDb::kForRead) != Acad::eOk) {
        ctx.error(L"\nNo previous linear dimension.");
        return Step::Done;
    }
    std::wstring kind = L"ROT";
    double angle = 0.0;
    AcGePoint3d from, onLine = last->textPosition();
    if (auto* r = AcDbRotatedDimension::cast(last)) {
        angle = r->rotation();
        // The new dimension starts at the old second origin and keeps the old line place. After
        // one from (0,0) to (25,0) with its line at y = 10, a next point of (40,0) measures 15 on
        // that same line.
        from = r->xLine2Point();
        onLine = r->dimLinePoint();
    } else if (auto* a = AcDbAlignedDimension::cast(last)) {
        kind = L"ALI";
        from = a->xLine2Point();
        onLine = a->dimLinePoint();
    }
    // What is needed has been copied out, so the object is closed before the prompt and is not
    // held open while the user answers.
    last->close();
    CommandAnswer second = ctx.point(L"Second extension line origin: ", L"", &from);
    if (!pointAnswer(second)) return second.isCancel() ? Step::Cancelled : Step::Done;
    // The new dimension becomes the last one in turn, so repeated CONtinue builds a chain. No text
    // is passed, so the text prompt is asked.
    return finishLinear(ctx, kind, angle, from, second.point, onLine);
}

Step radiusOrDiameter(CommandContext& ctx, bool diameter) {
    CommandAnswer pick = ctx.ask(L"Select arc or circle: ", kAcceptEntity);
    if (pick.isCancel()) return Step::Cancelled;
    const auto curve = dimcmd::curveOf(pick);
    if (!curve) {
        ctx.error(L"\nObject selected is not a circle or arc.");
        return Step::Done;
    }
    // Unit direction from the centre to the point on the curve; it decides on which side the
    // dimension is drawn until a text location replaces it.
    AcGeVector3d out = (curve->pick - curve->center).normal();
    const DimVars vars = dimcmd::currentDimVars(ctx.database());
    // Default leader length, kept when the location prompt is answered with Enter: an arrow size
    // of 2.5 at scale 1 gives 5.
    double leader = 2 * vars.dimasz() * vars.dimscale();
    AcDbDimension* dim = nullptr;
    // Captures by reference, so each call uses the present values of out and leader. It deletes
    // the dimension it replaces, which does nothing on the first call because dim is null. The
    // replacement does not inherit the text, so that must be set after the call.
    auto build = [&]() {
        delete dim;
        const AcGePoint3d chord = curve->center + out * curve->radius;
        // The chord points lie opposite each other through the centre, the first on the side of
        // out.
        if (diameter) dim = new AcDbDiametricDimension(chord, curve->center - out * curve->radius, leader);
        else dim = new AcDbRadialDimension(curve->center, chord, leader);
        dimcmd::applyCurrentStyle(ctx.database(), dim);
    };
    build();
    dim->setDimensionText(L"<>");
    const std::optional<std::wstring> text = dimcmd::askDimensionText(ctx, dim->shownText());
    if (!text) {
        delete dim;
        return Step::Cancelled;
    }
    CommandAnswer where = ctx.point(L"Enter leader length for text: ", L"", &curve->pick);
    if (where.isCancel()) {
        delete dim;
        return Step::Cancelled;
    }
    if (pointAnswer(where)) {
        if (!dimcmd::withinReachOrSaid(ctx, {curve->center, where.point})) {
            delete dim;
            return Step::Done;
        }
        const AcGeVector3d toText = where.point - curve->center;
        // A location on the centre has no direction to normalize, so the earlier one is kept.
        if (toText.length() > 1e-12) out = toText.normal();
        // Length beyond the curve, measured from the chord point. With radius 10, a location 20
        // from the centre gives 10, and one 4 from the centre gives -6, that is, inside the
        // circle.
        leader = toText.length() - curve->radius;
    }
    // Rebuilt because direction and leader length go in through the constructor; the first object
    // served to show the measured value at the text prompt.
    build();
    dim->setDimensionText(text->c_str());
    appendToCurrentSpace(ctx.database(), dim);
    return Step::Done;
}

Step angular(CommandContext& ctx) {
    CommandAnswer first = ctx.ask(L"Select arc, circle, line, or RETURN: ", kAcceptEntity);
    if (first.isCancel()) return Step::Cancelled;
    AcGePoint3d vertex, p1, p2;
    // Enter takes the angle from three typed points; a picked arc supplies the same three values
    // from its centre and ends.
    if (first.isEnter()) {
        CommandAnswer v = ctx.point(L"Angle vertex: ");
        if (!pointAnswer(v)) return Step::Cancelled;
        CommandAnswer a = ctx.point(L"First angle endpoint: ", L"", &v.point);
        if (!pointAnswer(a)) return Step::Cancelled;
        CommandAnswer b = ctx.point(L"Second angle endpoint: ", L"", &v.point);
        if (!pointAnswer(b)) return Step::Cancelled;
        vertex = v.point;
        p1 = a.point;
        p2 = b.point;
    } else {
        const auto curve = dimcmd::curveOf(first);
        if (!curve || !curve->isArc) {
            ctx.error(L"\nObject selected is not an arc.");
            return Step::Done;
        }
        vertex = curve->center;
        // Arc ends from its angles in radians, in the XY plane. Centre (0,0), radius 10 and angles
        // 0 and pi/2 give (10,0) and (0,10).
        p1 = vertex + AcGeVector3d(std::cos(curve->startAngle), std::sin(curve->startAngle), 0) * curve->radius;
        p2 = vertex + AcGeVector3d(std::cos(curve->endAngle), std::sin(curve->endAngle), 0) * curve->radius;
    }
    CommandAnswer arc = ctx.point(L"Dimension arc line location: ", L"", &vertex);
    if (!pointAnswer(arc)) return Step::Cancelled;
    // The points are checked before the object is made; the text location comes later and gets its
    // own check below, where the dimension must be deleted on refusal.
    if (!dimcmd::withinReachOrSaid(ctx, {vertex, p1, p2, arc.point})) return Step::Done;
    auto* dim = new AcDb3PointAngularDimension(vertex, p1, p2, arc.point);
    dimcmd::applyCurrentStyle(ctx.database(), dim);
    dim->setDimensionText(L"<>");
    const std::optional<std::wstring> text = dimcmd::askDimensionText(ctx, dim->shownText());
    if (!text) {
        delete dim;
        return Step::Cancelled;
    }
    dim->setDimensionText(text->c_str());
    CommandAnswer where = ctx.point(L"Enter text location (or press ENTER): ");
    if (where.isCancel()) {
        delete dim;
        return Step::Cancelled;
    }
    // Enter skips this, and the text keeps the place the dimension gives it by default.
    if (pointAnswer(where)) {
        if (!dimcmd::withinReachOrSaid(ctx, {vertex, where.point})) {
            delete dim;
            return Step::Done;
        }
        dim->setTextPosition(where.point);
    }
    appendToCurrentSpace(ctx.database(), dim);
    return Step::Done;
}

// HOMetext and UPDate: edits of the selected dimensions.
Step editSelected(CommandContext& ctx, bool update) {
    auto selection = ctx.selectObjects();
    if (!selection) return Step::Cancelled;
    for (const AcDbObjectId& id : *selection) {
        AcDbDimension* dim = nullptr;
        // Opening as AcDbDimension fails for other kinds of object, so a mixed selection is fine:
        // whatever is not a dimension is passed over silently.
        if (acdbOpenObject(dim, id, AcDb::kForWrite) != Acad::eOk) continue;
        // UPDate replaces style and overrides but does not touch the text place here; HOMetext
        // does the reverse.
        if (update) dimcmd::applyCurrentStyle(ctx.database(), dim);
        else dim->useDefaultTextPosition();
        dim->close();
    }
    return Step::Done;
}

// A dimension variable typed at the "Dim:" prompt: its new value.
Step setVariable(CommandContext& ctx, const std::wstring& name) {
    const std::optional<SysVarValue> current = hostGetVar(name);
    std::wstring shown = current ? (current->type == SysVarType::String ? current->text : distanceText(current->number))
                                 : L"";
    CommandAnswer a = ctx.ask(L"Enter new value for dimension variable <" + shown + L">: ", kAcceptText | kAcceptNumber);
    if (a.isCancel()) return Step::Cancelled;
    if (a.isEnter()) return Step::Done;
    // A number token without text is written out first, so both kinds of answer go through the
    // same text path below.
    const std::wstring text = a.kind == CommandAnswer::Kind::Number && a.text.empty() ? distanceText(a.number) : a.text;
    const DimVarDef* def = findDimVar(name);
    double number = 0.0;
    std::wstring value;
    bool ok = false;
    // Text variables pass through parseDimVarValue so that "." is stored as an empty string. For
    // that kind number stays unused. Other variables are converted and checked by
    // hostSetVarFromText.
    if (def && def->kind == DimVarKind::Text && dimcmd::parseDimVarValue(*def, text, number, value))
        ok = hostSetVarString(name, value);
    else
        ok = hostSetVarFromText(name, text) == RTNORM;
    if (!ok) ctx.error(L"\nInvalid value for " + name + L".");
    return Step::Done;
}

std::wstring upper(std::wstring s) {
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

// A sub-command as typed ("hor", "HORIZONTAL", "_upd") matched to its short name.
std::wstring subCommand(const std::wstring& typed) {
    const std::wstring word = upper(optionWithoutPrefixes(typed));
    static const wchar_t* const names[][2] = {
        {L"HOR", L"HORIZONTAL"}, {L"VER", L"VERTICAL"}, {L"ALI", L"ALIGNED"}, {L"ROT", L"ROTATED"},
        {L"RAD", L"RADIUS"},     {L"DIA", L"DIAMETER"}, {L"ANG", L"ANGULAR"}, {L"CON", L"CONTINUE"},
        {L"HOM", L"HOMETEXT"},   {L"UPD", L"UPDATE"},   {L"EXI", L"EXIT"},
    };
    // A single letter is below the three-letter minimum of the loop, so Exit's short form needs
    // its own test.
    if (word == L"E") return L"EXI";
    // Any abbreviation of three letters or more.
    for (const auto& n : names) {
        const std::wstring full = n[1];
        // "ALIGN" has five letters and begins ALIGNED, so it becomes ALI; "HO" is too short and
        // matches nothing. The full names differ within their first three letters, so the order of
        // the table does not matter.
        if (word.size() >= 3 && word.size() <= full.size() && full.compare(0, word.size(), word) == 0) return n[0];
    }
    // Unmatched words come back in capitals and without prefixes, which is the form the variable
    // lookup in runSubCommand uses.
    return word;
}

Step runSubCommand(CommandContext& ctx, const std::wstring& typed) {
    const std::wstring sub = subCommand(typed);
    if (sub == L"HOR" || sub == L"VER" || sub == L"ALI" || sub == L"ROT") return linear(ctx, sub);
    if (sub == L"RAD") return radiusOrDiameter(ctx, false);
    if (sub == L"DIA") return radiusOrDiameter(ctx, true);
    if (sub == L"ANG") return angular(ctx);
    if (sub == L"CON") return continued(ctx);
    if (sub == L"HOM") return editSelected(ctx, false);
    if (sub == L"UPD") return editSelected(ctx, true);
    if (sub == L"EXI") return Step::Exit;
    // Reached after the sub-commands have been ruled out. The word must both begin with DIM and be
    // a known system variable, so other system variables cannot be set from this prompt.
    if (sub.rfind(L"DIM", 0) == 0 && findSysVarDef(sub)) return setVariable(ctx, sub);
    ctx.error(L"\nUnknown command \"" + typed + L"\".");
    return Step::Done;
}

CommandResult runDimMode(CommandContext& ctx, bool once) {
    for (;;) {
        CommandAnswer a = ctx.ask(once ? L"Dim1: " : L"Dim: ", kAcceptText);
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) {
            if (once) return CommandResult::Ended;
            // In DIM an empty answer asks again; it does not leave the mode.
            continue;
        }
        const Step step = runSubCommand(ctx, a.text);
        // A cancel inside a sub-command leaves the whole mode, not just that sub-command.
        // Dimensions already appended are not removed here.
        if (step == Step::Cancelled) return CommandResult::Cancelled;
        if (step == Step::Exit || once) return CommandResult::Ended;
    }
}

CommandResult runDim(CommandContext& ctx) { return runDimMode(ctx, false); }
CommandResult runDim1(CommandContext& ctx) { return runDimMode(ctx, true); }

}  // namespace

HOST_BUILT_IN_COMMAND(L"DIM", runDim);
HOST_BUILT_IN_COMMAND(L"DIM1", runDim1);
