// The module-wide records of the simple balloons (a number above a short horizontal line,
// reached by a leader from a dot, drawn as plain lines and texts): the balloon style the
// panel sets, the placement state of the point loop and the six leader lengths. They
// live from the module's loading to its unloading; none is kept per drawing. Also the
// style file "Trev.cfg" that keeps the style between sessions and the leader parameter
// file "xhbz.cfg" of the support folder.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CDLGSimXH;

struct SimpleBalloonStyle {
    int leaderColor = 1;          // leader, dot and connector lines
    int lineColor = 1;            // each balloon's horizontal line
    int textColor = 3;
    CString textStyle = L"Standard";
    int numberOn = 1;             // 1: numbers written and counted on; -1: no numbers
    int quantity = 1;             // balloons in one group, 1..10
    int currentNumber = 1;        // number of the next group's first balloon
    int columnLayout = 0;         // 1: stacked in a column; 0: side by side
    CString styleFilePath;        // the "Trev.cfg" used last
    CString supportFolder;        // where "xhbz.cfg" lies
    CDLGSimXH* dialog = nullptr;  // the open panel, if any
};

struct LeaderParameters {
    double textHeight = 3.5;
    double lineLength = 7.0;
    double gap = 1.0;             // between balloons of a row; sizes the notch between them
    double columnPitch = 5.0;
    double textClearance = 0.5;   // from a horizontal line to the foot of its number
    double dotSize = 0.5;         // outer diameter of the dot at the leader start
};

struct SimpleBalloonSession {
    int savedOsmode = 0;
    AcGePoint3d leaderStart;
    AcGeVector3d direction = AcGeVector3d::kXAxis;  // side the horizontal lines run to
    int columnDownward = 0;       // 1 while a column hangs below the leader end
    ads_name temporarySet = {0, 0};  // leader line, spare line, dot polyline
    ads_name previewReference = {0, 0};
    CString leaderHandle = L"0", dotHandle = L"0", reachedLineHandle = L"0";
};

SimpleBalloonStyle& GetSimpleBalloonStyle();
SimpleBalloonSession& GetSimpleBalloonSession();
LeaderParameters& GetLeaderParameters();

// The style file: the base folder followed by "\zrvParam\Trev.cfg". The commands and
// zrvGetItem_lsp both take it from here.
CString SimpleBalloonStyleFilePath();
extern const wchar_t* const kSimpleBalloonSection;  // "绘制指引线"

// Reads "引线颜色", "文字颜色", "文字字型" and "水平线颜色" into the style, each only when
// the file has a non-empty value for it (a colour that is not a number reads as 0).
void ReadSimpleBalloonColours(const CString& file, SimpleBalloonStyle& style);

// The lengths from the lines of "xhbz.cfg" (empty lines already dropped): line 0 is a
// header; in lines 1..6 the value is the first word after the first blank, times the
// scale. A line starting with a blank, without a blank or whose value is no decimal
// distance leaves its length as it was.
void ParseLeaderParameterLines(const CStringArray& lines, double scale, LeaderParameters& parameters);
// Reads "xhbz.cfg" of the style's support folder into the module's lengths; 0 after the
// alert "找不到指引线的参数文件( %s )" when the file is missing, else 1.
int LoadLeaderParameters(double scale);
