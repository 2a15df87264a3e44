// The simple balloons' module-wide records, the style file's colours and text style, and
// the leader lengths of "xhbz.cfg".
#include "partlist/balloons/simple_balloon_records.h"

#include "ads/conversions.h"
#include "ads/print.h"
#include "draftlib/profile_settings.h"
#include "draftlib/text_file_lines.h"
#include "partlist/frame/partlist_folders.h"
#include "win/file_api.h"

// The header's extern declaration gives this constant external linkage. Without that include a
// const at namespace scope would be private to this file and the other users would not link.
const wchar_t* const kSimpleBalloonSection = L"绘制指引线";

// Made on the first call and shared from then on: callers get a reference, so a change made
// through it is seen by all the others. The two getters below work the same way.
SimpleBalloonStyle& GetSimpleBalloonStyle() {
    static SimpleBalloonStyle style;
    return style;
}

SimpleBalloonSession& GetSimpleBalloonSession() {
    static SimpleBalloonSession session;
    return session;
}

LeaderParameters& GetLeaderParameters() {
    static LeaderParameters parameters;
    return parameters;
}

CString SimpleBalloonStyleFilePath() { return GetBaseFolder() + L"\\zrvParam\\Trev.cfg"; }

void ReadSimpleBalloonColours(const CString& file, SimpleBalloonStyle& style) {
    ReadProfileInt(file, kSimpleBalloonSection, L"引线颜色", style.leaderColor);
    ReadProfileInt(file, kSimpleBalloonSection, L"文字颜色", style.textColor);
    CString text;
    // The text style goes through a temporary, so the old one is replaced only after a read that
    // returns 0.
    if (ReadProfileString(file, kSimpleBalloonSection, L"文字字型", text) == 0) style.textStyle = text;
    ReadProfileInt(file, kSimpleBalloonSection, L"水平线颜色", style.lineColor);
}

void ParseLeaderParameterLines(const CStringArray& lines, double scale, LeaderParameters& parameters) {
    // The order of these addresses is the order of the lines in the file: line k fills entry k -
    // 1. Reordering them changes the meaning of existing files.
    double* lengths[] = {&parameters.textHeight,  &parameters.lineLength,    &parameters.gap,
                         &parameters.columnPitch, &parameters.textClearance, &parameters.dotSize};
    // Starts after the header and stops at the sixth value or at the end of a shorter file, so
    // surplus lines are ignored and missing ones leave their lengths alone.
    for (INT_PTR k = 1; k < lines.GetSize() && k <= 6; ++k) {
        const CString& line = lines[k];
        const int blank = line.Find(L' ');
        // Covers both -1, no blank at all, and 0, a blank with no label before it.
        if (blank <= 0) continue;
        // In "Gap  2.5" the blank is found at 3, the value starts at 5 and ends at 8, which gives
        // "2.5".
        int start = blank;
        while (start < line.GetLength() && line[start] == L' ') ++start;
        int end = start;
        while (end < line.GetLength() && line[end] != L' ') ++end;
        const CString value = line.Mid(start, end - start);
        ads_real length = 0.0;
        // Mode 2 reads the text as decimal units. The value is stored after it has parsed, so a
        // bad line cannot overwrite a length with 0.
        if (value.IsEmpty() || acdbDisToF(value.GetString(), 2, &length) != RTNORM) continue;
        *lengths[k - 1] = length * scale;
    }
}

int LoadLeaderParameters(double scale) {
    CString file;
    file.Format(L"%s\\xhbz.cfg", GetSimpleBalloonStyle().supportFolder.GetString());
    if (!PathFileExistsW(file.GetString())) {
        CString message;
        message.Format(L"找不到指引线的参数文件( %s )", file.GetString());
        acedAlert(message.GetString());
        return 0;
    }
    CStringArray lines;
    ReadTextFileLines(file, lines);
    // Writes into the shared record, so a length whose line gives no value keeps what it had
    // before the call, including any scale applied then.
    ParseLeaderParameterLines(lines, scale, GetLeaderParameters());
    return 1;
}
