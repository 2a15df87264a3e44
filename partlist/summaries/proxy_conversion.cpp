// Conversion of another add-on's drawing of proxies.
#include "partlist/summaries/proxy_conversion.h"

#include <algorithm>
#include <cwchar>
#include <cmath>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "lisp/lisp_engine.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/model/standard_rows.h"
#include "partlist/summaries/drawing_conversion.h"
#include "partlist/summaries/title_block_fill.h"

namespace {

// Absolute, in drawing units, and not scaled with the title block.
constexpr double kTolerance = 1e-4;
constexpr const wchar_t* kTitleHeader = L"名称           内容";
// Entry c names the cell between column boundaries c and c + 1, so eight names go with nine
// boundaries. Entry 0 supplies the number by which a balloon finds its row.
const wchar_t* const kRowColumns[8] = {L"序号", L"代号", L"名称", L"数量", L"材料", L"单重", L"总重", L"备注"};

// Corner 1 must be the upper left and corner 2 the lower right, nominal or real; with the two
// swapped, the inside test in ReadTitleBlock matches no text.
struct Field {
    CString name;
    AcGePoint3d nominal1, nominal2, corner1, corner2;
};

// The number grows to a list such as 3|4 when GatherMembers joins members. A balloon without
// members writes the defaults of array and order to the settings.
struct MainBalloon {
    CString number;
    AcGePoint3d start, joint, text;
    CString array = L"1", order = L"0";
};

struct Member {
    CString number;
    AcGePoint3d text;
};

// Gathered over all the proxies and used after the last one is read. A later frame replaces the
// corner of an earlier one, while rows, balloons and members add up.
struct Run {
    std::vector<Field> fields;
    CStringArray title;
    CString sheet;
    // Stays at the origin when no frame is recognised, and the border is then inserted there.
    AcGePoint3d frameCorner{0, 0, 0};
    double scale = 1.0;
    double titleLength = 0;
    std::vector<std::pair<CString, CString>> rows;
    std::vector<MainBalloon> balloons;
    std::vector<Member> members;
    std::vector<double> columns;  // the nine boundaries, once found
    ads_name erase = {0, 0};
};

CString TypeOf(const ads_name entity) {
    resbuf* list = acdbEntGet(entity);
    CString type;
    for (resbuf* item = list; item; item = item->rbnext)
        if (item->restype == 0 && item->resval.rstring) type = item->resval.rstring;
    acutRelRb(list);
    return type;
}

// The vertices of a lightweight polyline, or of an old-style polyline's VERTEX chain;
// none for another entity.
std::vector<AcGePoint3d> Vertices(const ads_name entity) {
    std::vector<AcGePoint3d> points;
    const CString type = TypeOf(entity);
    if (type.CompareNoCase(L"LWPOLYLINE") == 0) {
        resbuf* list = acdbEntGet(entity);
        // The vertex count is the number of group 10 entries; the closed flag is not looked at. A
        // rectangle stored with four vertices and that flag counts 4, and 5 if its first vertex is
        // repeated at the end.
        for (resbuf* item = list; item; item = item->rbnext)
            if (item->restype == 10) points.emplace_back(item->resval.rpoint[0], item->resval.rpoint[1], 0);
        acutRelRb(list);
    } else if (type.CompareNoCase(L"POLYLINE") == 0) {
        ads_name current, next;
        ads_name_set(entity, current);
        // The vertices follow their polyline in the database, and the walk stops at the first
        // entity of another type, normally the SEQEND.
        while (acdbEntNext(current, next) == RTNORM && TypeOf(next).CompareNoCase(L"VERTEX") == 0) {
            resbuf* list = acdbEntGet(next);
            for (resbuf* item = list; item; item = item->rbnext)
                if (item->restype == 10) points.emplace_back(item->resval.rpoint[0], item->resval.rpoint[1], 0);
            acutRelRb(list);
            ads_name_set(next, current);
        }
    }
    return points;
}

bool LineEnds(const ads_name entity, AcGePoint3d& from, AcGePoint3d& to) {
    resbuf* list = acdbEntGet(entity);
    bool a = false, b = false;
    for (resbuf* item = list; item; item = item->rbnext) {
        if (item->restype == 10) from.set(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]), a = true;
        if (item->restype == 11) to.set(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]), b = true;
    }
    acutRelRb(list);
    return a && b;
}

// For a TEXT, group 10 is the left end of the baseline, so the cell tests place a text by that
// point and not by its middle.
bool TextOf(const ads_name entity, CString& text, AcGePoint3d& at) {
    resbuf* list = acdbEntGet(entity);
    bool found = false;
    for (resbuf* item = list; item; item = item->rbnext) {
        if (item->restype == 1 && item->resval.rstring) text = item->resval.rstring, found = true;
        if (item->restype == 10) at.set(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]);
    }
    acutRelRb(list);
    return found;
}

// A copy in place of the entity, exploded; the pieces made, in creation order.
void ExplodedCopy(const ads_name entity, ads_name pieces) {
    const ads_point origin = {0, 0, 0};
    // The zero displacement puts the copy exactly on the original, which survives the explode. The
    // "non" before each point turns object snap off for it; a running snap could otherwise shift
    // the copy.
    acedCommandS(RTSTR, L"COPY", RTENAME, entity, RTSTR, L"", RTSTR, L"non", RTPOINT, origin, RTSTR, L"non", RTPOINT,
                 origin, RTNONE);
    ads_name copy, mark;
    acdbEntLast(copy);
    // Has to be taken after the copy and before the explode, so that the entities after the mark
    // are the pieces.
    MarkLastEntity(mark);
    acedCommandS(RTSTR, L"explode", RTENAME, copy, RTSTR, L"", RTNONE);
    SelectEntitiesAfter(mark, pieces);
}

// The text of a piece: a TEXT read directly; an MTEXT through its exploded copy's last
// text, which is deleted afterwards.
bool PieceText(const ads_name piece, const CString& type, CString& text, AcGePoint3d& at) {
    if (type.CompareNoCase(L"TEXT") == 0) return TextOf(piece, text, at);
    if (type.CompareNoCase(L"MTEXT") != 0) return false;
    ads_name lines;
    ExplodedCopy(piece, lines);
    ads_name last;
    const bool read = acdbEntLast(last) == RTNORM && TypeOf(last).CompareNoCase(L"TEXT") == 0 && TextOf(last, text, at);
    // The caller's set of pieces was built before this text existed, so erasing that set would not
    // remove it.
    if (read) acdbEntDel(last);
    acedSSFree(lines);
    return read;
}

int Count(const ads_name set) {
    Adesk::Int32 count = 0;
    acedSSLength(set, &count);
    return static_cast<int>(count);
}

bool NameAt(const ads_name set, int i, ads_name name) { return acedSSName(set, i, name) == RTNORM; }

// Fails when BtlLength is missing or empty, and the command then ends with the drawing untouched.
// A value that is no number becomes 0, which makes ReadTitleBlock give up while frames, rows and
// balloons are still read.
bool ReadFields(Run& run) {
    const CString settings = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    CString length;
    if (ReadProfileString(settings, L"ChangeEnt", L"BtlLength", length) != 0 || length.IsEmpty()) return false;
    if (!TextToDouble(length, run.titleLength)) run.titleLength = 0;
    // The first missing or empty key ends the reading, so a gap in the numbering hides the
    // definitions behind it. A malformed definition is reported and passed over.
    for (int k = 0; k < 100; ++k) {
        CString key, definition;
        key.Format(L"%d", k);
        if (ReadProfileString(settings, L"ChangeEnt", key, definition) != 0 || definition.IsEmpty()) break;
        CStringArray pieces, first, second;
        SplitString(definition, L'|', pieces);
        if (pieces.GetSize() >= 3) {
            SplitString(pieces[1], L',', first);
            SplitString(pieces[2], L',', second);
        }
        double x1, y1, x2, y2;
        if (pieces.GetSize() < 3 || first.GetSize() < 2 || second.GetSize() < 2 || !TextToDouble(first[0], x1) ||
            !TextToDouble(first[1], y1) || !TextToDouble(second[0], x2) || !TextToDouble(second[1], y2)) {
            acutPrintf(L"\n 标题栏点定义数据错误：%s", definition.GetString());
            continue;
        }
        run.fields.push_back({pieces[0], {x1, y1, 0}, {x2, y2, 0}, {}, {}});
    }
    return true;
}

void FrameTest(const ads_name pieces, int n, Run& run) {
    int fives = 0, threes = 0;
    bool taken = false;
    AcGePoint3d lowest;
    for (int i = 0; i < n; ++i) {
        ads_name piece;
        if (!NameAt(pieces, i, piece)) continue;
        const std::vector<AcGePoint3d> points = Vertices(piece);
        fives += points.size() == 5;
        threes += points.size() == 3;
        for (const AcGePoint3d& p : points) {
            // Both coordinates must be smaller to replace the lowest point: after (10, 10) of the
            // outer rectangle, (15, 15) of the inner one changes nothing.
            if (!taken || (p.x < lowest.x && p.y < lowest.y)) lowest = p;
            taken = true;
        }
    }
    if (fives == 2 && threes == 1) run.frameCorner = lowest;
}

// Goes over the pieces twice: the lines give the extent of the block, from which the scale and the
// field corners follow, and the texts can be placed in fields once those corners are known.
void ReadTitleBlock(const ads_name pieces, int n, Run& run) {
    std::vector<AcGePoint3d> horizontal, vertical;
    for (int i = 0; i < n; ++i) {
        ads_name piece;
        AcGePoint3d a, b;
        if (!NameAt(pieces, i, piece) || TypeOf(piece).CompareNoCase(L"LINE") != 0 || !LineEnds(piece, a, b)) continue;
        if (std::fabs(a.y - b.y) < kTolerance) {
            if (std::none_of(horizontal.begin(), horizontal.end(),
                             [&](const AcGePoint3d& p) { return std::fabs(p.y - a.y) < kTolerance; }))
                horizontal.push_back(a);
        } else if (std::fabs(a.x - b.x) < kTolerance) {
            if (std::none_of(vertical.begin(), vertical.end(),
                             [&](const AcGePoint3d& p) { return std::fabs(p.x - a.x) < kTolerance; }))
                vertical.push_back(a);
        }
    }
    // A title block without both kinds of lines or without a nominal width is skipped.
    if (horizontal.empty() || vertical.empty() || run.titleLength <= 0) return;
    std::stable_sort(horizontal.begin(), horizontal.end(), [](auto& a, auto& b) { return a.y < b.y; });
    std::stable_sort(vertical.begin(), vertical.end(), [](auto& a, auto& b) { return a.x < b.x; });
    // A block 180 wide with a nominal width of 90 has scale 2. With its lower left corner at (250,
    // 10), the nominal corners (60, 10) and (90, 0) become (370, 30) and (430, 10).
    run.scale = (vertical.back().x - vertical.front().x) / run.titleLength;
    const AcGePoint3d origin(vertical.front().x, horizontal.front().y, 0);
    for (Field& field : run.fields) {
        field.corner1 = origin + run.scale * field.nominal1.asVector();
        field.corner2 = origin + run.scale * field.nominal2.asVector();
        const ads_point a = {field.corner1.x, field.corner1.y, 0}, b = {field.corner2.x, field.corner2.y, 0};
        CmdLine(a, b);
    }
    // A second title block starts the list anew. After the header, names and texts alternate in
    // the order of the pieces; a field without a text leaves no entry.
    run.title.RemoveAll();
    run.title.Add(kTitleHeader);
    for (int i = 0; i < n; ++i) {
        ads_name piece;
        CString text;
        AcGePoint3d at;
        if (!NameAt(pieces, i, piece) || !PieceText(piece, TypeOf(piece), text, at)) continue;
        for (const Field& field : run.fields) {
            // The bounds are strict, so a text exactly on an edge is not in the cell. Where fields
            // overlap, the one defined first takes the text.
            if (at.x > field.corner1.x && at.x < field.corner2.x && at.y < field.corner1.y && at.y > field.corner2.y) {
                run.title.Add(field.name);
                run.title.Add(text);
                if (field.name == L"图幅") run.sheet = text;
                break;
            }
        }
    }
}

void ReadRow(const ads_name pieces, int n, Run& run) {
    std::vector<double> levels, columns;
    for (int i = 0; i < n; ++i) {
        ads_name piece;
        if (!NameAt(pieces, i, piece)) continue;
        const std::vector<AcGePoint3d> points = Vertices(piece);
        if (points.size() != 2) continue;
        if (std::fabs(points[0].y - points[1].y) < kTolerance) levels.push_back(points[0].y);
        else if (std::fabs(points[0].x - points[1].x) < kTolerance) columns.push_back(points[0].x);
    }
    // The boundaries are taken once, from the first row with exactly nine vertical segments, and
    // serve the rows after it. The cell test needs them ascending.
    if (run.columns.empty() && columns.size() == 9) {
        std::sort(columns.begin(), columns.end());
        run.columns = columns;
    }
    // A row without two horizontal segments or before the columns are known is skipped.
    if (levels.size() < 2 || run.columns.size() != 9) return;
    // Descending, so the two highest levels bound the row: with 107 and 100, a text at y 102 is
    // read.
    std::sort(levels.begin(), levels.end(), std::greater<double>());
    CString cells[8], number;
    for (int i = 0; i < n; ++i) {
        ads_name piece;
        CString text;
        AcGePoint3d at;
        if (!NameAt(pieces, i, piece) || !PieceText(piece, TypeOf(piece), text, at)) continue;
        if (!(at.y < levels[0] && at.y > levels[1])) continue;
        for (int c = 0; c < 8; ++c) {
            // With boundaries 500, 510, 520, 530, a text at x 523 falls into cell 2. A second text
            // in the same cell replaces the first.
            if (at.x > run.columns[c] && at.x < run.columns[c + 1]) {
                cells[c] = CString(kRowColumns[c]) + L"=" + text;
                if (c == 0) number = text;
            }
        }
    }
    CString detail;
    // An empty cell still adds its bar, which keeps the positions fixed: number 3, name 轴 and
    // quantity 2 give 序号=3||名称=轴|数量=2|||||.
    for (const CString& cell : cells) detail += cell + L"|";
    acutPrintf(L"\n %s", detail.GetString());
    // A row without a number is printed but not kept, since balloons look rows up by number.
    if (!number.IsEmpty()) run.rows.emplace_back(number, detail);
}

bool Meets(const AcGePoint3d& a, const AcGePoint3d& b) {
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance;
}

// Shapes are told apart by vertices: a counts those of the first polyline, b those of the others
// together. 2 and 2 is a balloon, 3 and 2 in either order a member, and other counts are dropped.
void ReadBalloon(const ads_name pieces, int n, Run& run) {
    CString number;
    AcGePoint3d text;
    int a = 0, b = 0;
    AcGePoint3d a0, a1, b0, b1;
    bool first = true;
    for (int i = 0; i < n; ++i) {
        ads_name piece;
        if (!NameAt(pieces, i, piece)) continue;
        const CString type = TypeOf(piece);
        if (type.CompareNoCase(L"MTEXT") == 0) {
            CString read;
            AcGePoint3d at;
            if (PieceText(piece, type, read, at)) number = read, text = at;
            continue;
        }
        std::vector<AcGePoint3d> points = Vertices(piece);
        if (points.empty() && type.CompareNoCase(L"LWPOLYLINE") != 0 && type.CompareNoCase(L"POLYLINE") != 0) continue;
        if (points.size() > 3) points.resize(3);
        if (first) {
            a = static_cast<int>(points.size());
            if (points.size() >= 2) a0 = points[0], a1 = points[1];
            first = false;
        } else {
            b += static_cast<int>(points.size());
            if (points.size() >= 2) b0 = points[0], b1 = points[1];
        }
    }
    // A sheet frame has three or four pieces and so comes through here as well; having no MTEXT,
    // it leaves at this point.
    if (number.IsEmpty()) return;
    if ((a == 3 && b == 2) || (a == 2 && b == 3)) {
        run.members.push_back({number, text});
        return;
    }
    if (a != 2 || b != 2) return;
    MainBalloon balloon{number, {}, {}, text};
    bool found = true;
    // The horizontal segment is the underline, the other the leader; if both are horizontal, the
    // first is the underline. The joint is their common end and start the leader's far end:
    // underline (600, 200) to (610, 200) and leader (590, 180) to (600, 200) give joint (600, 200)
    // and start (590, 180).
    if (std::fabs(a0.y - a1.y) < kTolerance) {
        if (Meets(a0, b0)) balloon.start = b1, balloon.joint = b0;
        else if (Meets(a0, b1)) balloon.start = b0, balloon.joint = b1;
        else if (Meets(a1, b1)) balloon.start = b0, balloon.joint = b1;
        else if (Meets(a1, b0)) balloon.start = b1, balloon.joint = b0;
        else found = false;
    } else if (std::fabs(b0.y - b1.y) < kTolerance) {
        if (Meets(a0, b0) || Meets(a0, b1)) balloon.start = a1, balloon.joint = a0;
        else if (Meets(a1, b1) || Meets(a1, b0)) balloon.start = a0, balloon.joint = a1;
        else found = false;
    } else {
        found = false;
    }
    // Two segments that have no horizontal one or do not meet make no balloon.
    if (found) run.balloons.push_back(balloon);
}

// Reads the leading digits, so 3|4 gives 3; a text that does not begin with a number gives 0.
int Integer(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }

// Joins the members whose numbers follow the balloon's own without a gap: balloon 3 with members 5
// and 4 becomes 3|4|5, but without 4 it stays 3. The scan restarts after each join because the
// next number may stand earlier in the list. Members are not used up, and array and order come
// from the last one joined.
void GatherMembers(Run& run) {
    for (MainBalloon& balloon : run.balloons) {
        int k = 1;
        for (bool joined = true; joined;) {
            joined = false;
            for (const Member& member : run.members) {
                if (Integer(member.number) != Integer(balloon.number) + k) continue;
                balloon.number += L"|" + member.number;
                ++k;
                const double dx = std::fabs(balloon.text.x - member.text.x), dy = std::fabs(balloon.text.y - member.text.y);
                balloon.array = dx > dy ? L"0" : L"-1";
                balloon.order = balloon.text.x > member.text.x ? L"-1" : L"0";
                joined = true;
                break;
            }
        }
    }
}

}  // namespace

CString ProxySheetSize(CString name) {
    name.MakeUpper();
    const std::pair<const wchar_t*, const wchar_t*> sizes[] = {
        {L"A0", L"841X1189"}, {L"A1", L"594X841"}, {L"A2", L"420X594"}, {L"A3", L"297X420"}, {L"A4", L"210X297"}};
    for (const auto& [sheet, size] : sizes)
        if (name == sheet) return size;
    return CString();
}

CString ScaleText(double scale) {
    ACHAR text[64] = {0};
    acdbRToS(scale < 1 ? 1 / scale : scale, 2, 1, text);
    CString number = text;
    // Zeros are cut only behind a decimal point, or 10 would turn into 1. Zeros go before the
    // point, so 10.0 becomes 10. and then 10.
    if (number.Find(L'.') >= 0) {
        number.TrimRight(L'0');
        number.TrimRight(L'.');
    }
    CString result;
    result.Format(scale < 1 ? L"%s:1" : L"1:%s", number.GetString());
    return result;
}

// Reading and drawing are kept apart: the loop collects everything into run, then the proxies are
// erased and the new objects made. Balloons need rows and members that may come from proxies read
// after them. RTNORM is returned on the early exits too.
int TZZH1() {
    Run run;
    if (!ReadFields(run)) return RTNORM;
    resbuf* filter = acutBuildList(RTDXF0, L"ACAD_PROXY_ENTITY", 0);
    ads_name proxies;
    const int selected = acedSSGet(L"X", nullptr, nullptr, filter, proxies);
    acutRelRb(filter);
    if (selected != RTNORM) return RTNORM;
    acedSSAdd(nullptr, nullptr, run.erase);
    for (int p = 0; p < Count(proxies); ++p) {
        ads_name proxy, pieces;
        if (!NameAt(proxies, p, proxy)) continue;
        ExplodedCopy(proxy, pieces);
        const int n = Count(pieces);
        if (n == 3 || n == 4) FrameTest(pieces, n, run);
        // The piece count alone decides, so a proxy of three or more pieces is erased even when
        // the reader below makes nothing of it.
        if (n >= 3) acedSSAdd(proxy, run.erase, run.erase);
        if (n >= 50) ReadTitleBlock(pieces, n, run);
        else if (n >= 7) ReadRow(pieces, n, run);
        else if (n >= 3) ReadBalloon(pieces, n, run);
        EraseSelSet(pieces);
    }
    acedSSFree(proxies);
    EraseSelSet(run.erase);

    const CString size = ProxySheetSize(run.sheet);
    const CString frameSettings = GetUserDataFolderPart() + L"\\trev.cfg";
    // The call of ZrvInsertTK passes nothing but the corner; scale and sheet size are stored
    // beforehand. The size is written even when it is empty.
    WriteProfileString(frameSettings, L"绘制图框", L"应用比例", ScaleText(run.scale));
    WriteProfileString(frameSettings, L"绘制图框", L"应用图幅", size);
    const ads_point corner = {run.frameCorner.x, run.frameCorner.y, run.frameCorner.z};
    InvokeAndRelease(acutBuildList(RTSTR, L"ZrvInsertTK", RTPOINT, corner, 0));
    resbuf* value = nullptr;
    // Stays a null name unless the LISP variable holds an entity name.
    ads_name border = {0, 0};
    if (acedGetSym(L"ZRVBORDERENT", &value) == RTNORM && value && value->restype == RTENAME)
        ads_name_set(value->resval.rlname, border);
    acutRelRb(value);
    FillTitleBlock(run.title, nullptr, false);

    GatherMembers(run);
    const CString balloonSettings = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    for (const MainBalloon& balloon : run.balloons) {
        CStringArray numbers;
        SplitString(balloon.number, L'|', numbers);
        if (numbers.IsEmpty()) numbers.Add(balloon.number);
        CString detail;
        for (int i = 0; i < numbers.GetSize(); ++i) {
            for (const auto& [number, rowDetail] : run.rows) {
                // Compared as text, unlike in GatherMembers: a balloon 03 does not find row 3. The
                // first matching row is used.
                if (number != numbers[i]) continue;
                detail += rowDetail;
                break;
            }
        }
        // Used when none of the numbers has a row; if some have one, the others are left out of
        // the detail.
        if (detail.IsEmpty()) detail = L"|序号=" + balloon.number + L"|代号=|名称=|数量=|材料=|单重=|总重=|备注=|";
        // Written anew before each balloon is made, so the last balloon's values remain in the
        // file after the command.
        WriteProfileString(balloonSettings, L"DimDoRev", L"iOrder", balloon.order);
        WriteProfileString(balloonSettings, L"DimDoRev", L"iArray", balloon.array);
        const ads_point start = {balloon.start.x, balloon.start.y, 0};
        const ads_point joint = {balloon.joint.x, balloon.joint.y, 0};
        const ads_point text = {balloon.text.x, balloon.text.y, 0};
        InvokeAndRelease(acutBuildList(RTSTR, L"Zrv_createDoRev", RT3DPOINT, start, RT3DPOINT, joint, RT3DPOINT, text,
                                       RTSTR, detail.GetString(), 0));
    }
    AutoCreateStandardTableRows(border);
    return RTNORM;
}
