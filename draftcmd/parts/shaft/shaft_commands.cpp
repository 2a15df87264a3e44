/*
 * Makes a new shaft from one of two sources, the rows a dialog leaves in its settings file or
 * outline points picked on screen, and draws it as one block. Both commands clear the spline
 * state, turn their input into segments ordered from left to right and hand a ShaftRecord to
 * DrawNewShaft. The shaft from the table is drawn at the view centre and then dragged into place;
 * the one from the outline stands where it was picked. Once BeginLispCommand has run, every way
 * out must pass EndLispCommand.
 */
#include "draftcmd/parts/shaft/shaft_commands.h"

#include <cmath>
#include <cwchar>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/parts/shaft/outside_modules.h"
#include "draftcmd/parts/shaft/shaft_drawing.h"
#include "draftcmd/parts/shaft/shaft_drawing_state.h"
#include "draftcmd/parts/shaft/shaft_segment_outline.h"
#include "draftlib/profile_settings.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "mfc/extension_module.h"

namespace {

// Empty pieces are kept, so "1||30" gives three pieces and the later fields keep their index.
std::vector<std::wstring> SplitAtChar(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    CString piece;
    for (int i = 0; AfxExtractSubString(piece, text.c_str(), i, separator); ++i) pieces.emplace_back(piece.GetString());
    return pieces;
}

double Number(const std::vector<std::wstring>& pieces, size_t i) {
    return i < pieces.size() ? std::wcstod(pieces[i].c_str(), nullptr) : 0.0;
}

// Filters out both the -1 that stands for "not given" and a zero size.
bool Counts(double value) { return value >= 0 && std::fabs(value) >= 1e-4; }

// An end code: "LD-c-a" chamfer, "LR-r" fillet (right end "RD", "RR").
void ReadEndCode(const std::wstring& code, bool left, double& chamfer, double& angle, double& fillet) {
    // The comparison heeds case: "LD-2-45" at the left end sets chamfer 2 and angle 45, while
    // "ld-1-45" or "-" matches nothing and leaves all three values as the caller set them.
    const std::wstring head = code.substr(0, 2);
    const std::vector<std::wstring> parts = SplitAtChar(code, L'-');
    if (head == (left ? L"LD" : L"RD")) {
        chamfer = Number(parts, 1);
        angle = Number(parts, 2);
    } else if (head == (left ? L"LR" : L"RR")) {
        fillet = Number(parts, 1);
    }
}

// Falls back to the origin when the variable cannot be read as a point.
void ViewCentre(ads_point centre) {
    centre[0] = centre[1] = centre[2] = 0;
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(L"VIEWCTR", &value) == RTNORM && (value.restype == RT3DPOINT || value.restype == RTPOINT))
        ads_point_set(value.resval.rpoint, centre);
}

// Pens back and the record drawn; true when a new entity came of it.
bool DrawNewShaft(const ShaftRecord& record) {
    ads_name before, after;
    acdbEntLast(before);
    resbuf* chain = BuildShaftRecordChain(record);
    DrawShaftFromRecord(chain, nullptr, -1);
    acutRelRb(chain);
    // An entity name is a pair of numbers; a difference in either one means that the drawing has a
    // new last entity.
    return acdbEntLast(after) == RTNORM && (after[0] != before[0] || after[1] != before[1]);
}

}  // namespace

// Fields are number, length, left and right diameter, left and right end code.
// "1|50|30|30|LD-2-45|RR-1" gives a cylinder of 30 by 50 with a chamfer of 2 at 45 degrees on the
// left and a fillet of 1 on the right. Field 0 is not used; the order of the rows is the order of
// the segments.
std::vector<ShaftSegment> SegmentsOfShaftRows(const std::vector<std::wstring>& rows) {
    std::vector<ShaftSegment> segments;
    for (const std::wstring& row : rows) {
        const std::vector<std::wstring> fields = SplitAtChar(row, L'|');
        // A row with too few fields is skipped silently, while a zero size further down is
        // reported.
        if (fields.size() < 6) continue;
        ShaftSegment s;
        s.length = Number(fields, 1);
        s.leftDiameter = Number(fields, 2);
        s.rightDiameter = Number(fields, 3);
        double leftChamfer = -1, leftAngle = -1, leftFillet = -1, rightChamfer = -1, rightAngle = -1, rightFillet = -1;
        ReadEndCode(fields[4], true, leftChamfer, leftAngle, leftFillet);
        ReadEndCode(fields[5], false, rightChamfer, rightAngle, rightFillet);
        if (std::fabs(s.leftDiameter) < 1e-4 || std::fabs(s.rightDiameter) < 1e-4 || std::fabs(s.length) < 1e-4) {
            acutPrintf(L"\n有一个轴段的长度或直径值为0, 此轴段数据被取消.");
            continue;
        }
        if (Counts(leftChamfer)) {
            s.mask |= ShaftMask::LeftOuterChamfer;
            s.leftChamferLength = leftChamfer;
            s.leftChamferAngle = leftAngle;
        }
        if (Counts(rightChamfer)) {
            s.mask |= ShaftMask::RightOuterChamfer;
            s.rightChamferLength = rightChamfer;
            s.rightChamferAngle = rightAngle;
        }
        if (Counts(leftFillet)) {
            s.mask |= ShaftMask::LeftInnerFillet;
            s.leftFilletRadius = leftFillet;
        }
        if (Counts(rightFillet)) {
            s.mask |= ShaftMask::RightInnerFillet;
            s.rightFilletRadius = rightFillet;
        }
        segments.push_back(s);
    }
    return segments;
}

// Expects each pair with its smaller X first. leftX is set from the first pair and lowered as
// segments go in front; without pairs it keeps the caller's value.
std::vector<ShaftSegment> SegmentsOfOutline(
    const std::vector<std::pair<std::array<double, 2>, std::array<double, 2>>>& pairs, double centreY, double& leftX) {
    std::vector<ShaftSegment> segments;
    for (const auto& [p, q] : pairs) {
        ShaftSegment s;
        s.leftDiameter = 2 * std::fabs(p[1] - centreY);
        s.rightDiameter = 2 * std::fabs(q[1] - centreY);
        // The length along the axis: a sloped line is a tapered segment of its X extent.
        s.length = q[0] - p[0];
        // A segment goes to the front or the back, never in between, so the order is right only
        // for an outline picked steadily in one direction.
        if (segments.empty() || p[0] >= leftX) {
            if (segments.empty()) leftX = p[0];
            segments.push_back(s);
        } else {
            leftX = p[0];
            segments.insert(segments.begin(), s);
        }
    }
    return segments;
}

int ZRVzsj() {
    ClearShaftSplineState();
    if (!CallHarnetDialog("AxisDesign")) return RTNORM;
    const CString file = HarnetSettingsFile();
    CString value;
    ReadProfileString(file, L"AxisDesign", L"RowCount", value);
    const int count = static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
    std::vector<std::wstring> rows;
    // The count includes the header row: 4 means RowData1 to RowData3, and 1 or less means no
    // rows.
    for (int i = 1; count > 1 && i < count; ++i) {
        wchar_t key[32];
        std::swprintf(key, 32, L"RowData%d", i);
        ReadProfileString(file, L"AxisDesign", key, value);
        rows.emplace_back(value.GetString());
    }
    ShaftRecord record;
    record.segments = SegmentsOfShaftRows(rows);
    ads_point centre;
    ViewCentre(centre);
    ads_point_set(centre, record.position);
    BeginLispCommand();
    if (DrawNewShaft(record)) {
        ResumeOsnap();
        ads_name shaft, set;
        acdbEntLast(shaft);
        acedSSAdd(shaft, nullptr, set);
        // The shaft was drawn with its position at the view centre, so the same point serves as
        // the base for dragging.
        const ads_point base = {centre[0], centre[1], 0};
        ads_point placed;
        RunInsertJig(set, base, L"\n 点取图形位置：", 1, placed);
        acedSSFree(set);
    }
    EndLispCommand();
    return RTNORM;
}

int ZRVctz() {
    ClearShaftSplineState();
    BeginLispCommand();
    ads_name mark;
    // Taken before the first outline line is drawn, so that exactly the entities added after it
    // can be found and erased.
    MarkLastEntity(mark);
    acedCommandS(RTSTR, L"._ORTHO", RTSTR, L"ON", RTNONE);
    std::vector<std::pair<std::array<double, 2>, std::array<double, 2>>> pairs;
    ads_point previous;
    ResumeOsnap();
    int status = acedGetPoint(nullptr, L"\n画轴轮廓, 点取第一点:", previous);
    EndResumeOsnap();
    while (status == RTNORM) {
        ads_point next;
        ResumeOsnap();
        status = acedGetPoint(previous, L"\n画轴轮廓, 点取第下点, 回车退出:", next);
        EndResumeOsnap();
        if (status != RTNORM) break;
        DrawLineIfDistinct(previous, next);
        // A vertical step is drawn for the eye but makes no pair, as its segment would have length
        // 0.
        if (std::fabs(next[0] - previous[0]) >= 1e-4) {
            const bool ordered = previous[0] < next[0];
            const double* a = ordered ? previous : next;
            const double* b = ordered ? next : previous;
            pairs.push_back({{a[0], a[1]}, {b[0], b[1]}});
        }
        ads_point_set(next, previous);
    }
    lispkit::SetSysVarShort(L"OSMODE", 515);
    ads_point centre;
    if (acedGetPoint(nullptr, L"\n点取中心线位置:", centre) != RTNORM) {
        EndLispCommand();
        return RTNORM;
    }
    ads_name found;
    ads_matrix xform;
    resbuf* containers = nullptr;
    // The 1 makes the call test the point already picked instead of asking for another one.
    const bool onCentreLine = acedNEntSelP(nullptr, found, centre, 1, xform, &containers) == RTNORM;
    acutRelRb(containers);
    lispkit::SetSysVarShort(L"OSMODE", 0);
    ShaftRecord record;
    double leftX = 0;
    record.segments = SegmentsOfOutline(pairs, centre[1], leftX);
    record.position[0] = leftX;
    record.position[1] = centre[1];
    record.position[2] = centre[2];
    ads_name outline;
    // Must come before the shaft is drawn, or the new block would be selected and erased along
    // with the outline.
    SelectEntitiesAfter(mark, outline);
    EraseSelSet(outline);
    DrawNewShaft(record);
    if (!onCentreLine) {
        // The current layer is read before SetBaseLayer and put back afterwards, so the user goes
        // on drawing on the same layer.
        const std::wstring layer = lispkit::SysVarText(L"CLAYER").value_or(L"");
        SetBaseLayer(L"点划线层");
        if (!layer.empty()) lispkit::SetSysVarText(L"CLAYER", layer);
    }
    EndLispCommand();
    return RTNORM;
}
