// The feature operations of the shaft design engine: undercut and circlip grooves,
// keyway and break mark (with their deletes), thread, centre hole, gear and worm teeth
// and the rectangular spline. The grooves, keyway, centre hole and teeth take their
// values from the outside dialogs' settings files; the spline from the spline dialog's
// answer text.
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/shaft/driven_drawing.h"
#include "draftcmd/parts/shaft/end_feature_text.h"
#include "draftcmd/parts/shaft/outside_modules.h"
#include "draftcmd/parts/shaft/shaft_drawing_state.h"
#include "draftcmd/parts/shaft/shaft_operations.h"
#include "draftcmd/parts/shaft/shaft_segment_features.h"
#include "draftcmd/parts/shaft/thread_table.h"
#include "draftcmd/parts/spline_drawings.h"
#include "draftlib/deviation_text.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "win/message_box.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::wstring Fixed(double value) { return TrimNumberText(FixedPointText(value).c_str()).GetString(); }

// A deviation as the dimension text takes it: "0" becomes " 0".
std::wstring Deviation(const CString& file, const wchar_t* section, const wchar_t* key) {
    const std::wstring text = ReadSettingsText(file, section, key).GetString();
    return text == L"0" ? L" 0" : text;
}

// The dimension text rewritten only when a deviation differs from " 0".
void WriteDeviations(const ads_name dimension, const wchar_t* prefix, double value, const std::wstring& upper,
                     const std::wstring& lower, const std::wstring& toleranceClass = L"") {
    // The test compares text, so a zero must arrive as " 0"; Deviation does that for values read
    // from the settings file.
    if (upper == L" 0" && lower == L" 0") return;
    SetDimTextWithDeviations(dimension, prefix, Fixed(value), upper, lower, toleranceClass, L"");
}

bool IsDimension(const ads_name entity) {
    // An entity that can't be read gives a null list, and the answer is then false.
    resbuf* list = acdbEntGet(entity);
    bool dimension = false;
    for (const resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 0 && rb->resval.rstring) dimension = _wcsicmp(rb->resval.rstring, L"DIMENSION") == 0;
    acutRelRb(list);
    return dimension;
}

// Entity n (from 0) of the set, when it exists.
bool NthOf(const ads_name set, int n, ads_name entity) { return acedSSName(set, n, entity) == RTNORM; }

bool AskYesNo(const wchar_t* question) {
    return MessageBoxW(nullptr, question, L"ZRV软件提示", MB_YESNO) == IDYES;
}

// The distance along the shaft of the walked segment's left end.
double SegmentStart(const ShaftRun& run, const ShaftSegment& s) {
    // Measured as a straight distance, so it also holds for a turned shaft. A right end 80 from
    // the shaft's position and a length of 20 give 60. The result depends on s.length, so call
    // this before the segment is shortened.
    return std::hypot(run.segmentRight[0] - run.record.position[0], run.segmentRight[1] - run.record.position[1]) -
           s.length;
}

// Puts a new groove segment at the picked end: before s at the left end, after it at the right.
// The length of s stays as it is, and a cancelled dialog or a refused size leaves s and edit
// untouched.
bool UndercutGroove(ShaftRun& run, ShaftSegment& s, SegmentEdit& edit) {
    const bool left = run.leftEnd;
    if (!CallHarnetDialogWithValue("TuiDaoCao", left ? s.leftDiameter : s.rightDiameter)) return false;
    const CString file = HarnetSettingsFile();
    ShaftSegment groove;
    groove.leftDiameter = groove.rightDiameter = ReadSettingsReal(file, L"TuiDaoCao_DHis", L"Val0");
    groove.length = ReadSettingsReal(file, L"TuiDaoCao_BHis", L"Val0");
    groove.leftFilletRadius = ReadSettingsReal(file, L"TuiDaoCao_R1His", L"Val0");
    groove.rightFilletRadius = ReadSettingsReal(file, L"TuiDaoCao_R2His", L"Val0");
    // Both fillets have to fit along the groove with some straight bottom between them: radii 1
    // and 2 refuse a length of 3 but accept 3.1.
    if (groove.length <= groove.leftFilletRadius + groove.rightFilletRadius) {
        acedAlert(L"槽的尺寸不合理,不能绘制.");
        return false;
    }
    // The groove carries the fillets at both its ends, so the segment's own fillet radius on the
    // side that meets it drops to 0.
    groove.mask = ShaftMask::LeftInnerFillet | ShaftMask::RightInnerFillet;
    (left ? s.leftFilletRadius : s.rightFilletRadius) = 0;
    edit.insert.push_back(groove);
    edit.before = left;
    return true;
}

// The circlip groove's driven dimensions, placed at the cut in the shaft's unturned frame.
void DimensionCirclipGroove(const ShaftRun& run, const ShaftSegment& s, double m, double n, double d2) {
    const CString file = HarnetSettingsFile();
    // The mark lets SelectEntitiesAfter find the dimensions that the insertion makes.
    ads_name mark;
    MarkLastEntity(mark);
    DrivenDrawing part;
    const double start = SegmentStart(run, s);
    // The cut is made from the segment's outer end, so the drawing sits at the left end of the
    // segment, or at start plus length for the right end. At the left it is also turned by 180
    // degrees to run the other way.
    part.place[0] = run.record.position[0] + (run.leftEnd ? start : start + s.length);
    part.place[1] = run.record.position[1];
    part.place[2] = run.record.position[2];
    part.angle = run.leftEnd ? 180 : 0;
    part.drawing = ShaftPartDrawing(L"base\\2010\\Harnet\\Circlip\\key1");
    part.values = {Fixed(d2), Fixed(s.leftDiameter), Fixed(n), Fixed(m)};
    ads_name result;
    // A failed insertion costs only the dimensions; CirclipGroove still cuts the groove.
    if (!InsertDrivenDrawing(part, mark, result)) return;
    ads_name made, entity;
    SelectEntitiesAfter(mark, made);
    // Entities are told apart by the order in which the driven drawing makes them: 0 is the groove
    // diameter and 2 the groove width. A change of that order in the drawing has to be followed
    // here.
    if (NthOf(made, 0, entity))
        WriteDeviations(entity, L"%%c", d2, Deviation(file, L"CirClip", L"d2_Spc"), Deviation(file, L"CirClip", L"d2_Xpc"));
    if (NthOf(made, 2, entity))
        WriteDeviations(entity, L"", m, Deviation(file, L"CirClip", L"M_Spc"), Deviation(file, L"CirClip", L"M_Xpc"));
    acedSSFree(made);
}

// Splits the segment into three along the shaft: an outer piece of length n, the groove of length
// m and the rest, which stays in s. The total length is kept. Features at the shaft's end move to
// the piece, and the others stay with the rest.
bool CirclipGroove(ShaftRun& run, ShaftSegment& s, SegmentEdit& edit) {
    if (s.tapered()) {
        acedAlert(L"不能在锥轴上加挡圈槽。");
        return false;
    }
    if (!CallHarnetDialogWithValue("AxialCirClip", s.leftDiameter)) return false;
    const CString file = HarnetSettingsFile();
    const double m = ReadSettingsReal(file, L"CirClip", L"m"), n = ReadSettingsReal(file, L"CirClip", L"n");
    const double d2 = ReadSettingsReal(file, L"CirClip", L"d2");
    const bool dimension = ReadSettingsReal(file, L"CirClip", L"bDimSize") != 0;
    // Something of the segment has to remain behind the groove. A length of 30 with n 3 and m 1.1
    // leaves 25.9, while a length of 4.1 or less is refused.
    if (s.length <= n + m) {
        acedAlert(L"槽的尺寸不合理,不能绘制.");
        return false;
    }
    ShaftSegment groove;
    groove.leftDiameter = groove.rightDiameter = d2;
    groove.length = m;
    // Copied before s is changed, so the piece starts with all of the segment's features and each
    // side then drops what the other keeps. The identifier is cleared so that the two do not share
    // one.
    ShaftSegment piece = s;
    piece.identifier.clear();
    piece.length = n;
    piece.rightDiameter = s.leftDiameter;
    using namespace ShaftMask;
    const bool left = run.leftEnd;
    if (left) {
        piece.mask &= ~(RightCorners | KeywayRight | BreakMark);
        piece.rightThreadLength = 0;
        s.mask &= ~(LeftCorners | KeywayLeft);
        s.leftThreadLength = 0;
        // The break position counts from the segment's left end, which moves right by n + m here:
        // 20 becomes 15.9 with n 3 and m 1.1. A cut at the right end leaves that origin where it
        // is.
        s.breakPosition -= n + m;
    } else {
        piece.mask &= ~(LeftCorners | BreakMark | KeywayLeft);
        piece.breakPosition = 0;
        piece.leftThreadLength = 0;
        s.mask &= ~(RightCorners | KeywayRight);
        s.rightThreadLength = 0;
    }
    // The end text is divided from its full form, so both halves are taken from one split before
    // s.endText is overwritten.
    const SplitEndText split = SplitEndTextAtCut(s.endText, left);
    piece.endText = split.piece;
    s.endText = split.rest;
    // Must come before the length is reduced, because SegmentStart subtracts s.length. For a
    // segment of 30 ending at 80 the start is 50; with the shortened 25.9 it would come out as
    // 54.1.
    if (dimension) DimensionCirclipGroove(run, s, m, n, d2);
    s.length -= n + m;
    // Listed from left to right: at the left end the shaft reads piece, groove, rest, and at the
    // right end rest, groove, piece.
    edit.insert = left ? std::vector<ShaftSegment>{piece, groove} : std::vector<ShaftSegment>{groove, piece};
    edit.before = left;
    return true;
}

// The keyway's section view, built at the pick and dragged into place.
void KeywaySection(const ShaftRun& run, const ShaftSegment& s, double b, double t, double r) {
    const CString file = HarnetSettingsFile();
    ads_name mark;
    MarkLastEntity(mark);
    DrivenDrawing part;
    ads_point_set(run.picked, part.place);
    part.drawing = ShaftPartDrawing(L"base\\machine\\spline\\key0");
    // The third value is what remains under the keyway, measured from the opposite side: diameter
    // 40 with depth 5 gives 35. The values go in the order in which the driven drawing expects
    // them.
    part.values = {Fixed(s.leftDiameter), Fixed(b), Fixed(s.leftDiameter - t), Fixed(r)};
    ads_name result;
    if (!InsertDrivenDrawing(part, mark, result)) return;
    ads_name made, entity;
    SelectEntitiesAfter(mark, made);
    // Entities 1 and 2 are expected to be the width and depth dimensions. The type check leaves
    // the texts alone when another kind of entity stands in that place.
    if (NthOf(made, 1, entity) && IsDimension(entity))
        WriteDeviations(entity, L"", b, Deviation(file, L"NormalSpline", L"PJ_sKd_Spc"),
                        Deviation(file, L"NormalSpline", L"PJ_sKd_Xpc"),
                        ReadSettingsText(file, L"NormalSpline", L"PJ_sKd_Gcdj").GetString());
    if (NthOf(made, 2, entity) && IsDimension(entity)) {
        // The depth is measured from the other side: its deviations change sign.
        auto turned = [&](const wchar_t* key) {
            // A setting of 0.2 gives "-0.2" and -0.1 gives "+0.1". Zero has to give exactly " 0",
            // the text that WriteDeviations takes as no deviation.
            const double v = ReadSettingsReal(file, L"NormalSpline", key);
            if (v == 0) return std::wstring(L" 0");
            wchar_t text[64];
            acdbRToS(std::fabs(v), 2, 8, text);
            TrimTrailingZeros(text);
            return std::wstring(v > 0 ? L"-" : L"+") + text;
        };
        WriteDeviations(entity, L"", s.leftDiameter - t, turned(L"PJ_sSd_Spc"), turned(L"PJ_sSd_Xpc"));
    }
    ads_point placed;
    // The base point is the point at which the section was inserted, so the drag starts from where
    // the section already stands.
    RunInsertJig(made, run.picked, L"\n选择键剖视图的位置：", 1, placed);
    acedSSFree(made);
}

// Stores the keyway in the segment's feature fields and sets the flag of the picked end. The
// dialog's values are checked before anything in s is changed.
bool Keyway(ShaftRun& run, ShaftSegment& s) {
    if (!CallHarnetDialogWithValue("NormalSpline", s.leftDiameter)) return false;
    const CString file = HarnetSettingsFile();
    const double offset = ReadSettingsReal(file, L"NormalSpline", L"L1");
    const double length = ReadSettingsReal(file, L"NormalSpline", L"L");
    const double width = ReadSettingsReal(file, L"NormalSpline", L"PJ_dXb");
    const double depth = ReadSettingsReal(file, L"NormalSpline", L"PJ_dXt");
    const double radius = ReadSettingsReal(file, L"NormalSpline", L"JianCaoR");
    const int type = static_cast<int>(ReadSettingsReal(file, L"NormalSpline", L"Type"));
    // The offset from the end counts as well: a keyway of 28 at offset 3 needs a segment of at
    // least 31.
    if (s.length < length + offset) {
        acedAlert(L"键槽太长,不能绘制.");
        return false;
    }
    s.featureA = offset;
    s.featureB = length;
    s.featureC = width;
    // Type 1 is B and 2 is C; any other value, 0 included, is A.
    s.keyType = type == 1 ? L"B" : type == 2 ? L"C" : L"A";
    // The feature fields hold a single keyway, so a new one replaces an earlier one at either end
    // and both flags are cleared first.
    s.mask &= ~(ShaftMask::KeywayLeft | ShaftMask::KeywayRight);
    s.mask |= run.leftEnd ? ShaftMask::KeywayLeft : ShaftMask::KeywayRight;
    // The section view is an extra: the keyway is already stored, so answering No still counts as
    // success.
    if (AskYesNo(L" 需要绘制键槽的剖视图吗？")) KeywaySection(run, s, width, depth, radius);
    return true;
}

bool Thread(ShaftRun& run, ShaftSegment& s) {
    double length = 0, depth = 0;
    // The default is half the segment in whole units: a length of 25 offers 12.
    if (!AskPositiveReal(L"\n输入螺纹长度<%0.2f>:", std::trunc(s.length / 2), length)) return false;
    if (length > s.length) {
        acedAlert(L"螺纹太长,不能绘制.");
        return false;
    }
    (run.leftEnd ? s.leftThreadLength : s.rightThreadLength) = length;
    // The default depth is half the difference between the segment's diameter and the thread's
    // minor diameter: 20 over 17 offers 1.5.
    if (!AskPositiveReal(L"\n输入螺纹深度<%0.3f>:", (s.leftDiameter - ThreadMinorDiameter(s.leftDiameter)) / 2, depth))
        return false;
    // The thread can't reach past the shaft's axis: with a diameter of 20 the depth may be at most
    // 10.
    if (depth > s.rightDiameter / 2) {
        acedAlert(L"螺纹太深,不能绘制.");
        return false;
    }
    // The depth has no field of its own; it is kept as a word in the end text for the picked end.
    // RectangularSpline stores its tooth height through the same function.
    s.endText = SetEndDepthWord(s.endText, run.leftEnd, depth);
    return true;
}

bool CentreHole(ShaftRun& run, ShaftSegment& s) {
    if (!CallHarnetDialogWithValue("ZhongXinKong", s.leftDiameter)) return false;
    const CString file = HarnetSettingsFile();
    const int choice = static_cast<int>(ReadSettingsReal(file, L"ZXK", L"cmbsel"));
    const wchar_t* letters[] = {L"A", L"B", L"C", L"R"};
    // Choices 0 to 3 become A, B, C and R. Any other number is written as it is, so 4 gives "4" in
    // front of the chosen size.
    const std::wstring form = choice >= 0 && choice < 4 ? letters[choice] : std::to_wstring(choice);
    const std::wstring spec = form + ReadSettingsText(file, L"ZXK", L"PicSel").GetString();
    const std::wstring parameters = ReadSettingsText(file, L"ZXK", L"Data").GetString();
    bool left = run.leftEnd;
    // With several segments the first one takes the hole at its left end and any other at its
    // right, whichever half was picked. A lone segment is both first and last, so there the picked
    // end decides. firstId must already be set, as CheckEndSegmentPicked does.
    if (run.record.segments.size() > 1) left = _wcsicmp(s.identifier.c_str(), run.firstId.c_str()) == 0;
    s.endText = SetCentreHoleWord(s.endText, left, spec, parameters);
    return true;
}

// Gear or worm teeth from the gear module's data file.
bool Teeth(ShaftSegment& s, bool worm) {
    ACHAR root[kKitPathSize] = L"";
    // Only the gear branch writes to a settings file under the install folder, so the worm goes on
    // without it.
    if (!worm && !GetInstallRootKit(root)) return false;
    int result = 0;
    if (worm) {
        result = RunGearWheelModule(42, "2");
    } else {
        // The gear module reads its options from this file, so they are written before the run.
        // The four Enable_ entries are set back to 0 right after it, ahead of the result check, so
        // a cancelled run resets them too.
        const CString settings = CString(root) + L"\\userdef\\userdata\\trev.cfg";
        const std::pair<const wchar_t*, int> before[] = {{L"Enable_DrawXl", 1}, {L"Enable_DrawDl", 1},
                                                         {L"Enable_DrawLeft", 1}, {L"Enable_Dim", 1}, {L"DrawDl", 0},
                                                         {L"DrawXl", 1}, {L"DrawDl", 0}, {L"DimSize", 1}};
        for (const auto& [key, value] : before) WriteProfileInt(settings, L"Gear_Teeth", key, value);
        result = RunGearWheelModule(27, "1");
        for (const wchar_t* key : {L"Enable_DrawXl", L"Enable_DrawDl", L"Enable_DrawLeft", L"Enable_Dim"})
            WriteProfileInt(settings, L"Gear_Teeth", key, 0);
    }
    if (!result) return false;
    const CString data = GearModuleDataFile();
    const wchar_t* section = worm ? L"InvoluteColumnWorm_Cx" : L"Gear_Teeth";
    const double d1 = ReadSettingsReal(data, section, L"d1"), da1 = ReadSettingsReal(data, section, L"da1");
    // For a worm the tooth depth is worked out from two diameters: da1 50 and df1 32 give 9. A
    // gear's depth is read directly as h1.
    const double depth = worm ? (da1 - ReadSettingsReal(data, section, L"df1")) / 2 : ReadSettingsReal(data, section, L"h1");
    const double chamfer = ReadSettingsReal(data, section, worm ? L"Worm_C1" : L"Small_C1");
    // Clears the twelve low flag bits before the teeth and chamfer flags are set; done afterwards,
    // it would wipe any of those that lie among them.
    s.mask &= ~0xFFFu;
    s.mask |= worm ? ShaftMask::WormTeeth : ShaftMask::GearTeeth;
    // A chamfer under 1e-4 counts as none and sets no flag.
    if (std::fabs(chamfer) >= 1e-4) s.mask |= ShaftMask::LeftOuterChamfer | ShaftMask::RightOuterChamfer;
    s.leftDiameter = s.rightDiameter = da1;
    s.leftChamferLength = s.rightChamferLength = chamfer;
    s.leftChamferAngle = s.rightChamferAngle = 45;
    s.featureA = d1;
    s.featureB = da1;
    s.featureC = depth;
    s.breakPosition = s.length;
    // For teeth this field carries the chamfer rather than a thread length, which is why deleting
    // the teeth clears both thread lengths.
    s.leftThreadLength = chamfer;
    s.rightThreadLength = 0;
    return true;
}

// The spline dialog's answer as key/value pairs.
struct SplineAnswer {
    // These stay as text because the spline state keeps them as text; DiameterNumber and wcstod
    // turn them into numbers where they are needed. A key missing from the answer leaves its field
    // empty, or 0 for the length and chamfer.
    std::wstring major, minor, majorClass, minorClass, widthClass, count, width;
    double length = 0, chamfer = 0;
    std::wstring minorUpper, minorLower, majorUpper, majorLower, widthUpper, widthLower;
};

bool AskSplineDialog(SplineAnswer& answer) {
    resbuf* call = acutBuildList(RTSTR, L"ZRVDlg_JieXing_JXHJ", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    // The result may or may not open with a list marker. The marker is stepped over when present,
    // and the value after the first one has to be a string; anything else counts as no answer.
    const resbuf* second = result && result->restype == RTLB ? result->rbnext : result;
    if (second) second = second->rbnext;
    const bool text = second && second->restype == RTSTR;
    // Copied here because the string belongs to the result list, which is released next.
    std::wstring pairs = text ? second->resval.rstring : L"";
    acutRelRb(result);
    if (!text) return false;
    BlankOutSeparators(pairs);
    std::vector<std::wstring> words;
    // Splits at blanks, and a run of blanks counts as one. Pairs are matched by position, so each
    // value has to be a single word that isn't empty.
    for (size_t at = 0; at < pairs.size();) {
        const size_t start = pairs.find_first_not_of(L' ', at);
        if (start == std::wstring::npos) break;
        const size_t end = pairs.find(L' ', start);
        words.push_back(pairs.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        at = end == std::wstring::npos ? pairs.size() : end;
    }
    // Each row has one target, either a text or a number, and the other pointer is null. Names are
    // compared with case, which matters for keys that differ only slightly, such as HuaJian_DD and
    // HuaJian_d.
    struct Key {
        const wchar_t* name;
        std::wstring* text;
        double* number;
    } keys[] = {{L"HuaJian_DD", &answer.major, nullptr},         {L"HuaJian_d", &answer.minor, nullptr},
                {L"GongChaDengJi_DD", &answer.majorClass, nullptr}, {L"GongChaDengJi_D", &answer.minorClass, nullptr},
                {L"GongChaDengJi_B", &answer.widthClass, nullptr}, {L"HuaJian_N", &answer.count, nullptr},
                {L"HuaJian_B", &answer.width, nullptr},          {L"Length", nullptr, &answer.length},
                {L"DaoJiao", nullptr, &answer.chamfer},           {L"PianCha_U_D", &answer.minorUpper, nullptr},
                {L"PianCha_D_D", &answer.minorLower, nullptr},   {L"PianCha_U_DD", &answer.majorUpper, nullptr},
                {L"PianCha_D_DD", &answer.majorLower, nullptr},  {L"PianCha_U_B", &answer.widthUpper, nullptr},
                {L"PianCha_D_B", &answer.widthLower, nullptr}};
    // "Length 30 DaoJiao 1" sets length 30 and chamfer 1. Unknown keys are passed over, a last
    // word without a partner is ignored, and a repeated key keeps its last value.
    for (size_t i = 0; i + 1 < words.size(); i += 2)
        for (Key& key : keys)
            if (words[i] == key.name) {
                if (key.text) *key.text = words[i + 1];
                if (key.number) *key.number = std::wcstod(words[i + 1].c_str(), nullptr);
            }
    return true;
}

// A diameter text's number: the first three characters are the diameter code.
double DiameterNumber(const std::wstring& text) {
    // "%%c60" gives 60. A text of three characters or fewer has no number after the code and gives
    // 0.
    return text.size() > 3 ? std::wcstod(text.c_str() + 3, nullptr) : 0.0;
}

// Draws the spline's cross-section at the line start, writes its deviations and lets the user drag
// it into place. The deviations come from the dialog's answer, not from a settings file.
void SplineSection(const ShaftRun& run, const SplineAnswer& a) {
    ads_name mark;
    MarkLastEntity(mark);
    ACHAR layer[256] = L"";
    // Without a usable layer name or colour the section is drawn on layer 0 in colour 7.
    if (!GetBaseLayerName(L"粗实线层", layer) || !layer[0]) std::wcscpy(layer, L"0");
    int color = 7;
    if (!GetBaseLayerColor(L"粗实线层", color)) color = 7;
    const double d = DiameterNumber(a.minor), D = DiameterNumber(a.major);
    const double n = std::wcstod(a.count.c_str(), nullptr), b = std::wcstod(a.width.c_str(), nullptr);
    // Zero names stand for dimensions that weren't made; the deviation step below skips them.
    ads_name minorDim = {0, 0}, majorDim = {0, 0}, widthDim = {0, 0};
    {
        // The current layer and colour are read before drawing and put back after it, so the
        // section does not change what the user draws with next. An empty text means that there is
        // nothing to put back.
        const std::wstring keptLayer = lispkit::SysVarText(L"CLAYER").value_or(L"");
        const std::wstring keptColor = lispkit::SysVarText(L"CECOLOR").value_or(L"");
        DrawSplineSection(run.lineStart, d, n, D, b, layer, color, 1, 1, 0, minorDim, majorDim, widthDim);
        GiveThinLinesMadeAfterTheirWidth(mark);
        if (!keptLayer.empty()) lispkit::SetSysVarText(L"CLAYER", keptLayer);
        if (!keptColor.empty()) lispkit::SetSysVarText(L"CECOLOR", keptColor);
    }
    auto deviations = [](const ads_name dim, const wchar_t* prefix, double value, const std::wstring& valueText,
                         const std::wstring& upper, const std::wstring& lower) {
        if (!(dim[0] || dim[1]) || !IsDimension(dim)) return;
        const std::wstring u = upper == L"0" ? L" 0" : upper, l = lower == L"0" ? L" 0" : lower;
        if (u == L" 0" && l == L" 0") return;
        // The width passes the dialog's own text, which is shown unchanged; the diameters pass
        // none, so their number is formatted instead.
        SetDimTextWithDeviations(dim, prefix, valueText.empty() ? Fixed(value) : valueText, u, l, L"", L"");
    };
    deviations(minorDim, L"%%c", d, L"", a.minorUpper, a.minorLower);
    deviations(majorDim, L"%%c", D, L"", a.majorUpper, a.majorLower);
    deviations(widthDim, L"", b, a.width, a.widthUpper, a.widthLower);
    ads_name made;
    SelectEntitiesAfter(mark, made);
    ads_point placed;
    RunInsertJig(made, run.lineStart, L"\n选择花键剖视图的位置：", 1, placed);
    acedSSFree(made);
}

// Gives the picked end a spline, after refusing a tapered segment, since both diameters are set to
// the major diameter below. The length from the dialog is corrected where needed instead of being
// refused.
bool RectangularSpline(ShaftRun& run, ShaftSegment& s) {
    if (s.tapered()) {
        acedAlert(L"不能在圆锥轴段上生成矩形花键,请选择圆柱轴段.");
        return false;
    }
    const bool left = run.leftEnd;
    // A reference to state kept outside this function, so the values written through it outlast
    // the call.
    ShaftSplineState& state = CurrentShaftSplineState();
    state.index = run.segmentCounter;
    SplineAnswer a;
    if (!AskSplineDialog(a)) return false;
    state.count = a.count;
    state.minor = a.minor;
    state.minorClass = a.minorClass;
    state.major = a.major;
    state.majorClass = a.majorClass;
    state.width = a.width;
    state.widthClass = a.widthClass;
    const double D = DiameterNumber(a.major), d = DiameterNumber(a.minor), h = (D - d) / 2;
    double length = a.length;
    // A zero length is first replaced by half the segment and then goes through the same checks as
    // any other length.
    if (std::fabs(length) < 1e-4) {
        acedAlert(L"1.花键的长度为0,软件自动将花键长度修改成轴段长度的一半.");
        length = s.length / 2;
    }
    if (length > s.length) {
        acedAlert(L"1.花键的长度大于所选轴段的长度,软件自动将花键长度修改成轴段长度的一半.");
        length = s.length / 2;
    } else {
        // The spline needs room beyond its length for a run-out at 30 degrees. With D 60 and d 54,
        // h is 3 and the run-out 5.196, so a length of 36 reaches 41.196 and is halved to 20 on a
        // segment of 40. The 1e-4 lets through a reach that equals the segment apart from
        // rounding.
        const double reach = h / std::tan(kPi / 6) + length;
        if (reach > s.length && std::fabs(reach - s.length) >= 1e-4) {
            acedAlert(L"2.花键的长度大于所选轴段的长度,软件自动将花键长度修改成轴段长度的一半.");
            length = s.length / 2;
        }
    }
    // The spline's length is kept in the thread length of its end, so a thread and a spline at the
    // same end share one field.
    if (left) {
        s.leftThreadLength = length;
        s.leftChamferLength = a.chamfer;
        s.leftChamferAngle = 45;
        s.mask |= ShaftMask::SplineLeft;
        state.side = 1;
    } else {
        s.rightThreadLength = length;
        s.rightChamferLength = a.chamfer;
        s.rightChamferAngle = 45;
        s.mask |= ShaftMask::SplineRight;
        state.side = 2;
    }
    s.endText = SetEndDepthWord(s.endText, left, h);
    // The whole segment takes the major diameter, not just the splined part.
    s.leftDiameter = s.rightDiameter = D;
    if (AskYesNo(L" 需要绘制花键槽的剖视图吗？")) SplineSection(run, a);
    return true;
}

}  // namespace

// Only the shaft's two outer segments are accepted. It also fills firstId and lastId, which
// CentreHole relies on, so it has to run first. Identifiers are compared without regard to case,
// and a shaft of one segment always has equal first and last identifiers.
bool CheckEndSegmentPicked(ShaftRun& run) {
    if (run.record.segments.empty()) {
        acedAlert(L"没有找到轴的两侧轴段.");
        return false;
    }
    run.firstId = run.record.segments.front().identifier;
    run.lastId = run.record.segments.back().identifier;
    if (_wcsicmp(run.pickedId.c_str(), run.firstId.c_str()) != 0 &&
        _wcsicmp(run.pickedId.c_str(), run.lastId.c_str()) != 0) {
        acedAlert(L"请选择轴的两侧轴段.");
        return false;
    }
    return true;
}

// Carries out one operation on the picked segment. Only the two groove operations use edit, since
// they add segments; the others change s alone. False covers a cancelled dialog, a refused value
// and an unknown code.
bool ApplyFeatureOperation(ShaftRun& run, size_t, ShaftSegment& s, SegmentEdit& edit) {
    using namespace ShaftMask;
    const bool left = run.leftEnd;
    switch (run.code) {
    case ShaftOp::UndercutGroove: return UndercutGroove(run, s, edit);
    case ShaftOp::CirclipGroove: return CirclipGroove(run, s, edit);
    case ShaftOp::Keyway: return Keyway(run, s);
    case ShaftOp::DeleteKeyway:
        // A segment holds one keyway, so the deletion doesn't depend on the picked end.
        s.featureA = s.featureB = s.featureC = 0;
        s.keyType.clear();
        s.mask &= ~(KeywayLeft | KeywayRight);
        return true;
    case ShaftOp::BreakMark:
        // The straight distance from the line's start to the pick: a start at (10, 0) and a pick
        // at (35, 0) give 25.
        s.breakPosition = std::hypot(run.picked[0] - run.lineStart[0], run.picked[1] - run.lineStart[1]);
        s.mask |= ShaftMask::BreakMark;
        return true;
    case ShaftOp::DeleteBreakMark:
        s.breakPosition = 0;
        s.mask &= ~ShaftMask::BreakMark;
        return true;
    case ShaftOp::Thread: return Thread(run, s);
    case ShaftOp::DeleteThread: (left ? s.leftThreadLength : s.rightThreadLength) = 0; return true;
    case ShaftOp::CentreHole: return CentreHole(run, s);
    // The end text covers both ends and also holds the depth words of threads and splines, so all
    // of these go with the holes.
    case ShaftOp::DeleteCentreHoles: s.endText.clear(); return true;
    case ShaftOp::GearTeeth: return Teeth(s, false);
    case ShaftOp::WormTeeth: return Teeth(s, true);
    case ShaftOp::DeleteGearTeeth:
    case ShaftOp::DeleteWormTeeth:
        // Only the matching teeth flag is removed. The diameters stay at the tip diameter that
        // Teeth set.
        s.mask &= ~(run.code == ShaftOp::DeleteGearTeeth ? GearTeeth : WormTeeth);
        s.leftThreadLength = s.rightThreadLength = 0;
        s.endText.clear();
        return true;
    case ShaftOp::RectangularSpline: return RectangularSpline(run, s);
    case ShaftOp::DeleteRectangularSpline:
        (left ? s.leftThreadLength : s.rightThreadLength) = 0;
        // The flag and length go for the picked end only, while the end text is cleared for both
        // ends.
        s.mask &= ~(left ? SplineLeft : SplineRight);
        s.endText.clear();
        return true;
    default: return false;
    }
}
