// Panel drawing and panel statistics.
#include "draftcmd/tools/panels.h"

#include <cmath>
#include <cwchar>

#include "ads/host_allocator.h"
#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/sysvars.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/circle.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/string_split.h"
#include "ed/get_file.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/file_write_report_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "win/code_pages.h"
#include "win/file_append.h"
#include "win/file_system.h"

namespace {

// Draws four-sided panels from the lengths in a text list and measures drawn panels into a
// statistics file. For drawing, two circle crossings fix the upper corners from the edges and one
// diagonal before edges, dimensions and label are drawn, and the next panel starts further right.
// For measuring, the selected lines are taken in fours in selection order, a walk from end point
// to end point puts the corners in order, and six distances with the label of the same rank make
// one row.
constexpr double kPi = 3.14159265358979323846;

// Wraps the array type so that functions can return a point. The conversion lets it go where a
// pointer to coordinates is expected, but a variadic call needs an explicit cast.
struct Point3 {
    ads_point p;
    operator const double*() const { return p; }
};

Point3 At(double x, double y, double z) { return {{x, y, z}}; }

double Direction(const double* from, const double* to) {
    double a = std::atan2(to[1] - from[1], to[0] - from[0]);
    if (a < 0) a += 2 * kPi;
    return a;
}

// O(p, q, d, sign): d from p, square to p-q, turned counter-clockwise (+) or clockwise.
Point3 OffsetPoint(const double* p, const double* q, double d, double sign) {
    // From (0,0) to (400,0) with d 50 and sign -1 the angle is -90 degrees and the result (0,-50),
    // on the right-hand side of the direction of travel.
    const double a = Direction(p, q) + sign * kPi / 2;
    return At(p[0] + d * std::cos(a), p[1] + d * std::sin(a), p[2]);
}

// The upper crossing of two circles (the greater Y, the first on a tie); none when they
// do not meet.
std::optional<Point3> UpperCrossing(const double* c1, double r1, const double* c2, double r2) {
    AcDbCircle a(AcGePoint3d(c1[0], c1[1], c1[2]), AcGeVector3d::kZAxis, r1);
    AcDbCircle b(AcGePoint3d(c2[0], c2[1], c2[2]), AcGeVector3d::kZAxis, r2);
    AcGePoint3dArray points;
    if (a.intersectWith(&b, AcDb::kOnBothOperands, points) != Acad::eOk || points.length() == 0) return std::nullopt;
    AcGePoint3d best = points[0];
    for (int i = 1; i < points.length(); ++i)
        if (points[i].y > best.y) best = points[i];
    return At(best.x, best.y, best.z);
}

void Dim(const double* from, const double* to, double value, const Point3& through) {
    CmdDimText(L"", value, L"", L"ALI", from, to, through);
}

// Both variables stay in force for the dimensions drawn after the call, so the place of the calls
// in DrawPanel decides the colour of each dimension.
void SetColours(short colour) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = colour;
    acedSetVar(L"DIMCLRD", &rb);
    acedSetVar(L"DIMCLRE", &rb);
}

// A missing field and a text that is no number both read as 0.
double Field(const CStringArray& fields, int i) {
    return i < fields.GetSize() ? std::wcstod(fields[i].GetString(), nullptr) : 0.0;
}

// One panel at P0; false when its lengths do not close (nothing drawn).
bool DrawPanel(const CStringArray& fields, const Point3& P0, int direction) {
    const double left = Field(fields, 0), top = Field(fields, 1), right = Field(fields, 2), bottom = Field(fields, 3),
                 diagonal = Field(fields, 4);
    const Point3 P1 = At(P0.p[0] + bottom, P0.p[1], P0.p[2]);
    std::optional<Point3> A, B;
    if (direction == 1) {
        // For the record 300,400,300,400,500 and P0 (0,0), A lies 300 from (400,0) and 500 from
        // P0, which gives (400,300). B then lies 400 from A and 300 from P0: the crossings are
        // (0,300) and (288,-84), and the greater Y wins.
        A = UpperCrossing(P1, right, P0, diagonal);
        if (A) B = UpperCrossing(*A, top, P0, left);
    } else {
        // Here the given diagonal runs from P1 to the upper left, so B is found first and A from
        // it.
        B = UpperCrossing(P0, left, P1, diagonal);
        if (B) A = UpperCrossing(*B, top, P1, right);
    }
    if (!A || !B) return false;
    SetColours(1);
    CmdLine(P0, P1);
    Dim(P0, P1, bottom, OffsetPoint(P0, P1, 50, -1));
    CmdLine(P0, *B);
    Dim(*B, P0, left, OffsetPoint(*B, P0, 50, -1));
    CmdLine(P1, *A);
    Dim(P1, *A, right, OffsetPoint(P1, *A, 50, -1));
    if (direction == 1) {
        CmdLine(*A, *B);
        Dim(*A, *B, top, OffsetPoint(*A, *B, 50, -1));
        Dim(*A, P0, diagonal, OffsetPoint(*A, P0, 50, -1));
        // Colour 5 marks the diagonal that is measured from the corners instead of read from the
        // record.
        SetColours(5);
        Dim(*B, P1, std::hypot(B->p[0] - P1.p[0], B->p[1] - P1.p[1]), OffsetPoint(*B, P1, 80, -1));
    } else {
        CmdLine(*B, *A);
        // The top edge runs left to right here, so the sign must be + to keep its dimension above
        // the panel; in direction 1 it runs right to left and takes -.
        Dim(*B, *A, top, OffsetPoint(*B, *A, 50, 1));
        Dim(*B, P1, diagonal, OffsetPoint(*B, P1, 50, 1));
        SetColours(5);
        Dim(*A, P0, std::hypot(A->p[0] - P0.p[0], A->p[1] - P0.p[1]), OffsetPoint(*A, P0, 80, -1));
    }
    const Point3 label = At(P0.p[0] + bottom / 2, P0.p[1] - 100, P0.p[2]);
    if (fields.GetSize() > 5 && !fields[5].IsEmpty())
        acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"MC", RT3DPOINT, static_cast<const double*>(label), RTREAL,
                     41.0, RTREAL, 0.0, RTSTR, fields[5].GetString(), RTNONE);
    return true;
}

void DrawPanels() {
    resbuf chosen{};
    chosen.restype = RTNONE;
    if (acedGetFileD(L"选择文件", L"C://", L"csv", 0, &chosen) != RTNORM || chosen.restype != RTSTR) return;
    const std::wstring path = chosen.resval.rstring;
    // The dialog allocated the string, so it is released once path holds a copy.
    acad_free(chosen.resval.rstring);
    resbuf* lines = ReadLinesSupport(path.c_str());
    Point3 P0 = At(0, 0, 0);
    double spacing = 0;
    int direction = 1;
    if (acedGetPoint(nullptr, L"\n请选择起始点", P0.p) == RTNORM &&
        acedGetDist(nullptr, L"\n请输入间距或者点取两点", &spacing) == RTNORM) {
        // Enter leaves direction at its starting value 1, which is why RTNONE is accepted below.
        const int status =
            acedGetInt(L"\n 请输入对角线方向， 1（左下到右上） / 2（右下到左上）<1（左下到右上）>: ", &direction);
        if ((status == RTNORM || status == RTNONE) && (direction == 1 || direction == 2)) {
            for (const resbuf* rb = lines; rb; rb = rb->rbnext) {
                if (rb->restype != 5005 || !rb->resval.rstring) continue;
                CStringArray fields;
                SplitStringBy(CString(rb->resval.rstring), CString(L","), fields);
                // A record without its six fields has no panel.
                if (fields.GetSize() < 6) continue;
                DrawPanel(fields, P0, direction);
                // With bottom 400 and spacing 100 the next panel starts 500 further right; a
                // record whose panel did not close takes up its width too.
                P0.p[0] += Field(fields, 3) + spacing;
            }
        }
    }
    acutRelRb(lines);
}

std::wstring TypeOf(const resbuf* list) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), 0);
    return rb && rb->resval.rstring ? rb->resval.rstring : L"";
}

bool Near(const PanelXY& a, const PanelXY& b) { return std::fabs(a.x - b.x) < 1e-4 && std::fabs(a.y - b.y) < 1e-4; }

double Distance(const PanelXY& a, const PanelXY& b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DirectionXY(const PanelXY& a, const PanelXY& b) {
    double d = std::atan2(b.y - a.y, b.x - a.x);
    if (d < 0) d += 2 * kPi;
    return d;
}

}  // namespace

std::optional<std::vector<PanelXY>> PanelCorners(const std::vector<std::pair<PanelXY, PanelXY>>& pool,
                                                 size_t groupStart) {
    std::optional<PanelXY> base;
    // Only the lines of this group may give the starting corner, though the walk below searches
    // the whole pool.
    for (size_t i = groupStart; i < pool.size(); ++i)
        if (DirectionXY(pool[i].first, pool[i].second) < 1e-4) base = pool[i].first;
    if (!base || pool.empty()) return std::nullopt;
    std::vector<PanelXY> corners;
    PanelXY current = *base;
    size_t next = 0;
    for (int step = 0; step < 4; ++step) {
        bool found = false;
        for (size_t tried = 0; tried < pool.size() && !found; ++tried) {
            const size_t i = (next + tried) % pool.size();
            const auto& [s, e] = pool[i];
            if (Near(s, current) || Near(e, current)) {
                corners.push_back(current);
                current = Near(s, current) ? e : s;
                // The search goes on behind the line just used, since that line also touches the
                // new current corner and would lead the walk straight back.
                next = i + 1;
                found = true;
            }
        }
        if (!found) return std::nullopt;
    }
    // The walk may turn either way round. Exchanging the second and fourth corners reverses the
    // turn, so that the first side runs along X.
    if (std::fabs(DirectionXY(corners[0], corners[1])) > 1e-4) std::swap(corners[1], corners[3]);
    return corners;
}

std::wstring PanelRow(const std::vector<PanelXY>& r, const std::wstring& label) {
    std::wstring row;
    // The order must match the column headings written by sbxcc. Corners (0,0), (400,0),
    // (400,300), (0,300) give 400, 300, 400, 300 and twice 500.
    for (const double side : {Distance(r[0], r[1]), Distance(r[0], r[3]), Distance(r[3], r[2]), Distance(r[2], r[1]),
                              Distance(r[1], r[3]), Distance(r[2], r[0])})
        row += FixedPointText(side) + L",";
    return row + label + L",\n";
}

int plsbx() {
    BeginLispCommand();
    DrawPanels();
    EndLispCommand();
    return RTNORM;
}

int sbxcc() {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    std::vector<std::pair<PanelXY, PanelXY>> lines;
    std::vector<std::wstring> labels;
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name member;
        acedSSName(set, i, member);
        resbuf* list = acdbEntGet(member);
        if (!list) continue;
        const std::wstring type = TypeOf(list);
        if (type == L"LINE") {
            const resbuf* s = FindResbuf(list, 10);
            const resbuf* e = FindResbuf(list, 11);
            if (s && e)
                lines.push_back({{s->resval.rpoint[0], s->resval.rpoint[1]}, {e->resval.rpoint[0], e->resval.rpoint[1]}});
        } else if (type == L"TEXT" || type == L"MTEXT") {
            const resbuf* t = FindResbuf(list, 1);
            // A text without content still takes a place in the list, so that later labels keep
            // their panels.
            labels.push_back(t && t->resval.rstring ? t->resval.rstring : L"");
        }
        acutRelRb(list);
    }
    acedSSFree(set);
    std::wstring rows;
    // Ten lines give k 0 and 1, and the last two lines make no panel. A group without corners
    // writes no row, but its label is still passed over.
    for (size_t k = 0; 4 * (k + 1) <= lines.size(); ++k) {
        const std::vector<std::pair<PanelXY, PanelXY>> pool(lines.begin(), lines.begin() + 4 * (k + 1));
        const auto corners = PanelCorners(pool, 4 * k);
        if (corners) rows += PanelRow(*corners, k < labels.size() ? labels[k] : L"");
    }
    // Without rows no heading is written either, and the file is not touched.
    if (rows.empty()) return RTNORM;
    ACHAR root[1024] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    // A missing statistics file (and folder) is made rather than the rows lost.
    const std::wstring folder = std::wstring(root) + L"\\base\\2017";
    winCreateDirectories(folder);
    // Text mode: each line ends in CR LF in the file. A failed append leaves the file as it
    // was and says why.
    std::wstring text = L"下边,左边,上边,右边,右下到左上,左下到右上,编号,\n" + rows, crlf;
    for (wchar_t c : text) crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    const std::wstring csv = folder + L"\\tongji_chicun.csv";
    if (!winAppendFileBytes(csv, winWideToAnsi(crlf))) PrintFileNotWritten(csv);
    return RTNORM;
}
