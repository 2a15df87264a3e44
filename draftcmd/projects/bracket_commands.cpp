// Corner brackets and their holes.
#include "draftcmd/projects/bracket_commands.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/db_curve.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/bracket_geometry.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/profile_settings.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "mfc/cstring.h"
#include "win/case_fold.h"

using namespace curtainwall;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The points are filled from groups 10 and 11 whatever the entity type, so they mean a line's ends
// only when the result is true. Without entity data the loop does not run and the result is false.
bool LineEnds(const ads_name entity, Point& s, Point& e) {
    resbuf* data = acdbEntGet(entity);
    bool isLine = false;
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype == 0) isLine = rb->resval.rstring && winEqualNoCase(rb->resval.rstring, L"LINE");
        if (rb->restype == 10) s = FromAds(rb->resval.rpoint);
        if (rb->restype == 11) e = FromAds(rb->resval.rpoint);
    }
    acutRelRb(data);
    return isLine;
}

// The call list holds just the function name, so the function runs without arguments, and its
// result is discarded.
void Invoke(const ACHAR* name) {
    resbuf* call = acutBuildList(RTSTR, name, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
}

// The fallback covers only a failed read. A key that is present but holds no number gives 0,
// because wcstod finds nothing to convert.
double ProfileNumber(const std::wstring& file, const ACHAR* key, double fallback) {
    CString text;
    if (ReadProfileString(file.c_str(), L"1#", key, text) != 0) return fallback;
    return std::wcstod(text.GetString(), nullptr);
}

// The leading "*" makes INSERT place the block's own entities instead of a reference. In that form
// it asks for one scale, not X and Y, which is why a single 1.0 precedes the rotation.
void InsertExploded(const std::wstring& file, const ads_point at, double rotation) {
    const std::wstring name = L"*" + file;
    acedCommandS(RTSTR, L"INSERT", RTSTR, name.c_str(), RT3DPOINT, at, RTREAL, 1.0, RTREAL, rotation, RTNONE);
}

void Rotate(const ads_name entity, const ads_point about, double degrees) {
    acedCommandS(RTSTR, L"rotate", RTENAME, entity, RTSTR, L"", RT3DPOINT, about, RTREAL, degrees, RTNONE);
}

}  // namespace

// The list is six points long, the base three times and then the other point three times; readers
// of the symbol depend on that order.
void SetBracketInstallData(const ads_point base, const ads_point other) {
    resbuf* list = acutBuildList(RTLB, RT3DPOINT, base, RT3DPOINT, base, RT3DPOINT, base, RT3DPOINT, other, RT3DPOINT,
                                 other, RT3DPOINT, other, RTLE, 0);
    lispkit::PutSymbolChain(L"JM001_INSTALL_DATA", list);
    acutRelRb(list);
}

// Nothing is drawn here. The points go into the Lisp symbol and the measures into JiaoMa.prj, and
// JM calls c:CRJM afterwards.
void PrepareLineBracket(const ads_name line, const ads_point pick) {
    BeginLispCommand();
    const std::wstring root = InstallPath(L"");
    Point s, e;
    if (!root.empty() && LineEnds(line, s, e)) {
        const Point picked = FromAds(pick);
        // The bracket sits at the end nearer the pick, a tie going to the start. On a line from
        // (0,0) to (100,0) a pick at (80,0) compares 80 with 20, so the base is (100,0).
        const bool fromEnd = std::hypot(picked.x - s.x, picked.y - s.y) > std::hypot(picked.x - e.x, picked.y - e.y);
        ads_point base, side;
        ToAds(fromEnd ? e : s, base);
        // Cancelling the side point leaves both the symbol and the settings file as they were.
        if (acedGetPoint(base, L"选择方向", side) == RTNORM) {
            const LineBracket b = PrepareBracket(s, e, picked, FromAds(side));
            ads_point other;
            ToAds(b.other, other);
            SetBracketInstallData(base, other);
            const std::wstring file = root + L"\\base\\2017\\JiaoMa\\JiaoMa.prj";
            WriteProfileDouble(file.c_str(), L"1#", L"dDis", b.length);
            WriteProfileDouble(file.c_str(), L"1#", L"dAngle2", b.dAngle2);
            WriteProfileDouble(file.c_str(), L"1#", L"dAngle4", b.dAngle4);
        }
    }
    EndLispCommand();
}

void DrawCurveBrackets(const ads_name entity, const ads_point pick) {
    BeginLispCommand();
    // The destructor closes the command environment on every path out, so the early returns below
    // need no call of their own.
    struct Closing {
        ~Closing() { EndLispCommand(); }
    } closing;
    const std::wstring root = InstallPath(L"");
    if (root.empty()) return;
    const std::wstring file = root + L"\\Base\\2017\\QuXianJiaoMa\\QuXianJiaoMa.prj";
    CString type;
    ReadProfileString(file.c_str(), L"1#", L"JiaoMaDiaoYong", type);
    const wchar_t* letters[] = {L"A", L"B", L"C", L"D"};
    const int kind = static_cast<int>(std::wcstol(type.GetString(), nullptr, 10));
    // The length test refuses text that wcstol would still accept, such as "2x" or "02". The
    // values 1 to 4 choose the block files A to D.
    if (kind < 1 || kind > 4 || type.GetLength() != 1) return;
    const std::wstring block = root + L"\\base\\2017\\JiaoMa\\dwg\\E1_JiaoMaBlock" + letters[kind - 1] + L".dwg";
    const double w = ProfileNumber(file, L"E1_A0", 0), a = ProfileNumber(file, L"E1_A0L0", 0),
                 s = ProfileNumber(file, L"E1_L0", 0);

    AcDbObjectId id;
    AcDbCurve* curve = nullptr;
    // The curve stays open until close() below, so a return added in between would have to close
    // it first.
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return;
    double endParam = 0, length = 0, along = 0;
    curve->getEndParam(endParam);
    curve->getDistAtParam(endParam, length);
    AcGePoint3d nearest, start, end;
    curve->getClosestPointTo(AcGePoint3d(pick[0], pick[1], 0), nearest);
    curve->getDistAtPoint(nearest, along);
    curve->getStartPoint(start);
    curve->getEndPoint(end);
    // The pick is projected onto the curve and its distance from the start compared with half the
    // length, so nearness is judged along the curve, not in a straight line.
    const bool fromEnd = along > length / 2;
    struct Placed {
        ads_name entity;
        ads_point at;
    };
    std::vector<Placed> placed;
    const std::vector<double> distances = CurveBracketDistances(length, fromEnd, w, a, s);
    for (size_t i = 0; i < distances.size(); ++i) {
        AcGePoint3d p;
        AcGeVector3d tangent;
        if (curve->getPointAtDist(distances[i], p) != Acad::eOk) continue;
        p.z = 0;
        curve->getFirstDeriv(p, tangent);
        // The tangent angle is in radians, while the rotate command takes degrees. The block goes
        // in unrotated and is then turned about its own insertion point.
        const double j = std::atan2(tangent.y, tangent.x);
        Placed item;
        item.at[0] = p.x;
        item.at[1] = p.y;
        item.at[2] = 0;
        InsertExploded(block, item.at, 0);
        acdbEntLast(item.entity);
        Rotate(item.entity, item.at, j * 180 / kPi);
        placed.push_back(item);
        // Only the first two brackets are dimensioned: the first from the curve end nearer the
        // pick, the second from the first bracket.
        if (i < 2) {
            const AcGePoint3d from = i == 0 ? (fromEnd ? end : start) : AcGePoint3d(placed[0].at[0], placed[0].at[1], 0);
            const ads_point p1 = {from.x, from.y, 0};
            // The dimension line passes 50 units to the left of the tangent direction. With a
            // tangent along X and the bracket at (100,0), it passes through (100,50).
            const ads_point location = {p.x + 50 * std::cos(j + kPi / 2), p.y + 50 * std::sin(j + kPi / 2), 0};
            // The text comes from the settings, not from the measured distance, and decimals are
            // cut off. With w = 50 and a = 300 the labels read "50" and "@250".
            const std::wstring text =
                i == 0 ? std::to_wstring(static_cast<long>(w)) : L"@" + std::to_wstring(static_cast<long>(a - w));
            acedCommandS(RTSTR, L"dimaligned", RT3DPOINT, p1, RT3DPOINT, item.at, RTSTR, L"T", RTSTR, text.c_str(),
                         RT3DPOINT, location, RTNONE);
        }
    }
    curve->close();
    acutPrintf(L"\n\n是否需要旋转180度(Y/N)，敲ESC键退出：<%s>", L"N");
    ACHAR answer[133] = L"N";
    ACHAR typed[133] = L"";
    // Enter and Esc both leave the default "N", so the brackets stay as drawn.
    if (acedGetString(1, nullptr, typed) == RTNORM && typed[0]) std::wcscpy(answer, typed);
    if (winEqualNoCase(answer, L"Y"))
        for (const Placed& p : placed) Rotate(p.entity, p.at, 180);
}

int JM() {
    BeginLispCommand();
    EndLispCommand();
    const std::wstring root = InstallPath(L"");
    if (root.empty()) return RTNORM;
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n 选择需要插入角码的线", picked, at) != RTNORM) return RTNORM;
    Point s, e;
    const std::wstring file = root + L"\\Base\\2017\\JiaoMa\\JiaoMa.prj";
    // The ends are read only to tell a line from other entities; PrepareLineBracket reads them
    // again.
    if (LineEnds(picked, s, e)) {
        // For a line the points and measures are stored before c:CRJM runs. For other entities
        // c:CRJM comes first, and DrawCurveBrackets reads its settings file after that. JiaoMaFlag
        // records which way was taken, 1 or 2.
        PrepareLineBracket(picked, at);
        Invoke(L"c:CRJM");
        WriteProfileInt(file.c_str(), L"1#", L"JiaoMaFlag", 1);
    } else {
        Invoke(L"c:CRJM");
        DrawCurveBrackets(picked, at);
        WriteProfileInt(file.c_str(), L"1#", L"JiaoMaFlag", 2);
    }
    return RTNORM;
}

int CRJMK_arx_Lsp() {
    BeginLispCommand();
    struct Closing {
        ~Closing() { EndLispCommand(); }
    } closing;
    const std::wstring root = InstallPath(L"");
    if (root.empty()) return RTNORM;
    const std::wstring file = root + L"\\base\\2017\\JiaoMaKong\\JiaoMaKong.prj";
    auto number = [&](const ACHAR* key, double fallback) {
        CString text;
        return ReadProfileString(file.c_str(), L"1#", key, text) == 0 ? std::wcstod(text.GetString(), nullptr) : fallback;
    };
    const double first = number(L"QiDianTiaoZheng", 20), last = number(L"ZhongDianTiaoZheng", 20),
                 spacing = number(L"JiaoMaJianJu", 40);
    int run = 1, even = 0;
    ReadProfileInt(file.c_str(), L"1#", L"Ret1", run);
    ReadProfileInt(file.c_str(), L"1#", L"JunBu", even);
    // A stored Ret1 of 0 ends the command before the user is asked for anything.
    if (run == 0) return RTNORM;
    ads_name line;
    ads_point picked;
    if (acedEntSel(L"\n请选择需要插入角码孔的直线，回车结束：", line, picked) != RTNORM) return RTNORM;
    Point a, b;
    if (!LineEnds(line, a, b)) return RTNORM;
    const Point pick = FromAds(picked);
    const bool fromB = std::hypot(pick.x - b.x, pick.y - b.y) < std::hypot(pick.x - a.x, pick.y - a.y);
    // The line is turned round so that s is the end nearer the pick; hole distances are measured
    // from there.
    const Point s = fromB ? b : a, e = fromB ? a : b;
    ads_point start, side;
    ToAds(s, start);
    if (acedGetPoint(start, L"\n选择角码插入方向:", side) != RTNORM) return RTNORM;
    const double t = std::atan2(e.y - s.y, e.x - s.x), length = std::hypot(e.x - s.x, e.y - s.y);
    // The direction from the foot of the perpendicular on the line to the side point.
    const double along = (side[0] - s.x) * std::cos(t) + (side[1] - s.y) * std::sin(t);
    const double footX = s.x + along * std::cos(t), footY = s.y + along * std::sin(t);
    // For a line from (0,0) to (100,0) and a side point (30,40), the foot is (30,0), the direction
    // 90 degrees and the rotation 180. A side point at (30,-40) gives -90 + 90 = 0.
    const double rotation = std::atan2(side[1] - footY, side[0] - footX) * 180 / kPi + 90;
    const std::wstring hole = root + L"\\base\\2017\\JiaoMaKong\\Dwg\\JiaoMaKongQiShiBlockA.dwg";
    for (double d : BracketHoleDistances(length, first, last, spacing, even == 1)) {
        // Each distance is laid off from s towards e, and all holes share the one rotation.
        const ads_point at = {s.x + d * std::cos(t), s.y + d * std::sin(t), 0};
        InsertExploded(hole, at, rotation);
    }
    return RTNORM;
}
