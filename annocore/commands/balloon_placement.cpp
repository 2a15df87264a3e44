// Balloon creation from LISP: the defaults of section "DimDoRev" at the drawing scale, the
// side of the shelf from the side point (or from the leader), and the item groups built
// from the item text.
#include "annocore/commands/balloon_placement.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ads/prompts.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/commands/created_annotation.h"
#include "annocore/commands/one_prompt_drag.h"
#include "annocore/commands/placement_settings.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/placement_jig.h"
#include "annocore/frame/point_arguments.h"
#include "annocore/frame/space_append.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/ucs_scale_kit.h"
#include "shared/draftlib/string_split.h"

namespace {

// The detail is the fifth of six fields and keeps its place when empty, so number 2 without detail
// gives {2|0||||}.
CString ItemGroup(const CString& number, const CString& detail) {
    CString group;
    group.Format(L"{%s|0|||%s|}", static_cast<const wchar_t*>(number), static_cast<const wchar_t*>(detail));
    return group;
}

}  // namespace

double BalloonDrawingScale() {
    const double scale = std::fabs(GetDrawingScaleAsk());
    // A scale of 0 would shrink each length in BalloonDefaults to nothing, so a value this small
    // counts as unscaled.
    return scale < 1e-6 ? 1.0 : scale;
}

// Lengths here are unscaled. Fields not set here, such as iArray, keep what DoRevParam's own
// construction gives them.
DoRevParam BalloonStartValues() {
    DoRevParam p;
    p.sClassName = kStandardClass;
    p.sTableName = kStandardClass;
    p.iDoRevNums = 1;
    p.dDrawingScale = 1;
    p.iDoRevStyle = 1;
    p.iLine = 1;
    p.iArrow = 1;
    p.iArrayDirection = -1;
    p.dDistd = 1;
    p.dValueD = 7;
    p.dValueH = 5;
    p.dValuem = 1;
    p.dValuen = 1;
    p.dValues = 1;
    p.iLineColor = 1;
    p.iLineHColor = 1;
    p.sTextStyle = L"standard";
    p.dTextHeight = 3.5;
    p.sDoRevDetail = L"{1|0|A|||}";
    p.sDoRevFormat = L"0";
    return p;
}

namespace {

// The start values with the keys of the section read over them (no scale applied).
DoRevParam ReadBalloonKeys(const PlacementSettings& s, BalloonKeys keys) {
    // A key missing from the section leaves its start value standing: without a settings file
    // dValueD stays 7.
    DoRevParam p = BalloonStartValues();
    s.Real(L"Dist_D", p.dDistd);
    s.Real(L"Txtheight", p.dTextHeight);
    s.Real(L"Value_D", p.dValueD);
    s.Real(L"Value_H", p.dValueH);
    s.Real(L"Value_M", p.dValuem);
    s.Real(L"Value_N", p.dValuen);
    s.Real(L"Value_S", p.dValues);
    s.Integer(L"iArray", p.iArray);
    if (keys == BalloonKeys::Hanging) {
        p.iArray = std::abs(p.iArray);
        // iArray must already be read and made positive here. With iArray 1, an iOrder of 0
        // becomes 1, 1 becomes 0 and -3 becomes 2; with another iArray, -3 becomes 3.
        if (int order = 0; s.Integer(L"iOrder", order))
            p.iOrder = p.iArray == 1 ? std::abs(1 - std::abs(order)) : std::abs(order);
    } else {
        s.Integer(L"iOrder", p.iOrder);
        s.Integer(L"iArrayDirection", p.iArrayDirection);
    }
    s.Integer(L"ArrowType", p.iArrow);
    s.Integer(L"iLine", p.iLine);
    s.Integer(L"ColorLine", p.iLineColor);
    s.Integer(L"ColorHLine", p.iLineHColor);
    s.Integer(L"ColorText", p.iTextColor);
    s.Integer(L"XHNums", p.iDoRevNums);
    s.Integer(L"iDoRevStyle", p.iDoRevStyle);
    s.Text(L"TextStyle", p.sTextStyle);
    s.Text(L"ClassName", p.sClassName);
    s.Text(L"TableName", p.sTableName);
    s.Text(L"sDesignName", p.sDesignName);
    s.Text(L"sDoRevDetail", p.sDoRevDetail);
    s.Text(L"sFlag", p.sFlag);
    s.Text(L"sDoRevFormat", p.sDoRevFormat);
    return p;
}

// The keys as last read, for the file's content they were read from: a generation places
// many balloons, and what it writes into the section between them is seen, as the file's
// bytes are compared for each balloon instead of reading some 25 keys.
struct ReadKeys {
    bool valid = false;
    CString file;
    bool readable = false;
    // The whole content is kept rather than a time or size, so an edit of equal length within the
    // same second still counts as a change.
    std::string bytes;
    DoRevParam param;
};

// The reference points into the static cache and its values change when a later call reads the
// section again, so a caller that alters the block must copy it first.
const DoRevParam& BalloonKeysOfSection(BalloonKeys keys) {
    // One entry for each way of reading, since the same section gives different iArray and iOrder
    // values for a hanging balloon.
    static ReadKeys read[2];
    const PlacementSettings s(L"DimDoRev");
    ReadKeys& last = read[keys == BalloonKeys::Hanging ? 1 : 0];
    CString file;
    std::string bytes;
    const bool readable = s.FileContent(file, bytes);
    if (!last.valid || last.readable != readable || last.file != file || last.bytes != bytes) {
        // The content was fetched before the keys are read. If the file changes in between, the
        // stored bytes are the older ones, and the next call sees a difference and reads again.
        last.param = ReadBalloonKeys(s, keys);
        last.file = file;
        last.readable = readable;
        last.bytes = std::move(bytes);
        last.valid = true;
    }
    return last.param;
}

}  // namespace

DoRevParam BalloonDefaults(double scale, BalloonKeys keys) {
    // A copy, so that the scaling below never reaches the cached block and cannot add up from one
    // balloon to the next.
    DoRevParam p = BalloonKeysOfSection(keys);
    if (std::fabs(scale - 1.0) >= 1e-6) {
        p.dDrawingScale = scale;
        // Only lengths are scaled; counts, colours and styles stay. At scale 2 a Value_D of 10
        // becomes 20.
        for (double* length : {&p.dDistd, &p.dValueD, &p.dValueH, &p.dValuem, &p.dValuen, &p.dValues, &p.dTextHeight})
            *length *= scale;
    }
    return p;
}

// One pass holds the current number and detail until the next number or the end of the text writes
// them out as a group.
CString BalloonItemsFromText(const CString& text) {
    CStringArray pieces;
    SplitString(text, L'|', pieces);
    if (pieces.IsEmpty() && !text.IsEmpty()) pieces.Add(text);
    CString number, detail, items;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        const CString& piece = pieces[i];
        const int equals = piece.Find(L'=');
        // Skips pieces without an equals sign and those with nothing before it, such as "junk" and
        // "=x".
        if (equals <= 0) continue;
        const CString key = piece.Left(equals);
        const CString value = piece.Mid(equals + 1);
        if (key.CompareNoCase(L"序号") == 0) {
            // Without a number yet there is no item to close, so pairs standing before the first
            // number stay in the detail and go to that first item.
            if (!number.IsEmpty()) {
                items += ItemGroup(number, detail);
                detail.Empty();
            }
            number = value;
        } else {
            const CString pair = L"[" + key + L"]=" + value;
            detail = detail.IsEmpty() ? pair : detail + L"@@" + pair;
        }
    }
    // Writes the last item. An empty text also gets one group, {|0||||}, so the result is never
    // empty.
    if (items.IsEmpty() || !number.IsEmpty() || !detail.IsEmpty()) items += ItemGroup(number, detail);
    return items;
}

int DragBalloonIntoPlace(const DoRevParam& p, AcDbObjectId& placed) {
    CZRVDimEntityJig jig(p);
    const int result = DragWithOnePrompt(jig, L"\n请点取序号标注位置<回车退出>:");
    // Set whatever the drag's outcome, so the returned status has to tell whether a balloon was
    // placed.
    placed = jig.idEntity;
    return result;
}

int DragXHBZ() {
    DoRevParam p = BalloonDefaults(BalloonDrawingScale());
    ads_point start;
    if (acedGetPoint(nullptr, kBalloonLeaderStartPrompt, start) != RTNORM) return RTNONE;
    p.ptBase0.set(start[0], start[1], start[2]);
    AcDbObjectId placed;
    return DragBalloonIntoPlace(p, placed);
}

int zrv_CreateDoRev() {
    const resbuf* args = RequiredArguments();
    if (!args) return RTNONE;
    const PointArgument start = ReadPointArgument(args);
    const PointArgument position = ReadPointArgument(start.next);
    const resbuf* third = position.next;
    const PointArgument side = ReadPointArgument(third);
    // The third argument may be a point or a text; a number such as 5 is refused. The test for
    // null comes before restype is read.
    if (!start.type || !position.type || !third || (!side.type && third->restype != RTSTR)) {
        acutPrintf(L"\n参数不完整");
        acedRetNil();
        return RTNONE;
    }
    const bool threePoints = side.type != 0;
    const resbuf* textArg = threePoints ? side.next : third;
    const CString text = textArg && textArg->restype == RTSTR ? CString(textArg->resval.rstring) : CString();

    DoRevParam p = BalloonDefaults(BalloonDrawingScale());
    p.ptBase0 = start.PlanePoint();
    p.ptBase1 = position.PlanePoint();
    // Without a side point the shelf continues the leader's direction: from x 50 to x 20 it goes
    // left.
    const bool right = threePoints ? side.point.x > p.ptBase1.x : p.ptBase1.x > p.ptBase0.x;
    // Half of dValueD from the position: with 7 and a position at x 20, the left side gives 16.5
    // and the right side 23.5.
    p.ptBase2 = p.ptBase1 + AcGeVector3d(right ? p.dValueD / 2 : -p.dValueD / 2, 0, 0);
    p.ptBase3 = p.ptBase0 + (p.ptBase1 - p.ptBase0) / 2;
    p.sDoRevDetail = BalloonItemsFromText(text);

    auto* balloon = new CZRVDimEntity();
    balloon->SetDoRevParam(p);
    bool deleted = false;
    // The values are checked first, so a balloon that cannot be drawn never gets as far as the
    // database.
    if (!balloon->HoldsDrawableValues() || AppendToCurrentSpace(balloon, deleted) != 1) {
        // The append may already have deleted the balloon, and the flag prevents a second delete.
        if (!deleted) delete balloon;
        acedRetNil();
        return RTNORM;
    }
    const AcDbObjectId id = balloon->objectId();
    // The balloon is closed before LISP gets its name, as an entity still open for write could not
    // be opened by the calls that follow.
    balloon->close();
    ads_name name;
    acdbGetAdsName(name, id);
    acedRetName(name, RTENAME);
    return RTNORM;
}
