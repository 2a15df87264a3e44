// The steps the steel section commands share around their dialogs.
#include "draftcmd/parts/steel/steel_dialog_steps.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "draftcmd/parts/steel/steel_frame.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"

// One function-local object, built at the first call and shared by its callers, so rows filled for
// a dialog are still there when its callbacks ask for the chosen one.
SteelTables& CurrentSteelTables() {
    static SteelTables tables;
    return tables;
}

void ShowHoleRow(ads_hdlg dialog, const std::wstring& hole, std::initializer_list<std::pair<const ACHAR*, int>> tiles) {
    for (auto [key, word] : tiles) ads_set_tile(dialog, key, RowWord(hole, word).c_str());
}

bool TakeSteelReals(ads_hdlg dialog, std::initializer_list<std::pair<const ACHAR*, double*>> tiles) {
    RealTileReader read(dialog);
    // Each tile is read and stored before the refusal is looked at, so after a false return the
    // fields may already hold new values and must not be taken as the earlier input.
    for (auto [key, field] : tiles) *field = read(key);
    if (read.refusal().empty()) return true;
    acedAlert(read.refusal().c_str());
    return false;
}

const std::wstring* ChosenSteelRow(ads_hdlg dialog) {
    const std::vector<std::wstring>& rows = CurrentSteelTables().rows;
    const int row = TileInt(dialog, L"list_box");
    // The list counts from 0: with 20 rows, 0 to 19 are accepted, and -1 or 20 gives null. The
    // pointer leads into the shared rows and is valid only until they are changed.
    return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[row] : nullptr;
}

void ShowSteelSlide(ads_hdlg dialog, const std::wstring& slide, const ACHAR* library) {
    short width = 0, height = 0;
    // The slide is fitted to the size asked for here, and it has to be drawn between the start and
    // the end of the image.
    ads_dimensions_tile(dialog, L"image1", &width, &height);
    ads_start_image(dialog, L"image1");
    ShowSlideInTile(slide.c_str(), library, width, height);
    ads_end_image();
}

bool TakePickedLine(const ACHAR* prompt, ads_point start, ads_point end) {
    ads_name line;
    ads_point pick;
    if (acedEntSel(prompt, line, pick) != RTNORM) return false;
    resbuf* list = acdbEntGet(line);
    bool isLine = false;
    // The ends are copied whatever the entity's type is, so a picked circle already puts its
    // centre (group 10) into start. The caller may use the points only after a true return.
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == 0) isLine = std::wstring(rb->resval.rstring) == L"LINE";
        if (rb->restype == 10) ads_point_set(rb->resval.rpoint, start);
        if (rb->restype == 11) ads_point_set(rb->resval.rpoint, end);
    }
    acutRelRb(list);
    if (!isLine) {
        acedAlert(L"所选实体不是直线.");
        return false;
    }
    // The erase comes after the type check, so a wrongly picked entity stays in the drawing.
    acdbEntDel(line);
    return true;
}

void TurnOntoLine(const ads_name mark, const ads_point start, const ads_point end) {
    // atan2 keeps the direction over the full circle: a line from (0,0) to (-10,0) gives 180
    // degrees, where the plain quotient would give 0.
    const double degrees = std::atan2(end[1] - start[1], end[0] - start[0]) * 180.0 / 3.14159265358979323846;
    ads_name drawn;
    SelectEntitiesAfter(mark, drawn);
    // "non" switches object snap off for the one point after it; otherwise a running snap could
    // pull the base point to nearby geometry.
    acedCommandS(RTSTR, L"._ROTATE", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, start, RTREAL, degrees,
                 RTNONE);
    ACHAR answer[64] = L"";
    acedGetString(0, L"\n是这样画吗?(Y/N)<Y>:", answer, 64);
    // An empty answer means yes; a text that starts with anything but y or Y mirrors the part
    // about the line and deletes the unmirrored one.
    if (answer[0] != 0 && !(answer[0] == L'y' || answer[0] == L'Y'))
        acedCommandS(RTSTR, L"._MIRROR", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, start, RTSTR, L"non",
                     RT3DPOINT, end, RTSTR, L"Y", RTNONE);
    acedSSFree(drawn);
}

bool DrawAskedFrame(const ads_point at, const ads_name mark, int orientation, bool channel) {
    double length = 0, width = 0;
    // Bits 1, 2 and 4 refuse an empty, zero or negative answer. The setting holds for the next
    // request only, so it is repeated before the width.
    acedInitGet(7, nullptr);
    if (acedGetReal(L"\n架长:", &length) != RTNORM) return false;
    acedInitGet(7, nullptr);
    if (acedGetReal(L"\n架宽:", &width) != RTNORM) return false;
    DrawSteelFrame(at, length, width, orientation, channel);
    ads_name members;
    // Everything after the caller's mark is turned, so the mark must be set right before this call
    // or other new entities turn along with the frame.
    SelectEntitiesAfter(mark, members);
    int32_t count = 0;
    acedSSLength(members, &count);
    if (count > 0) {
        ResumeOsnap();
        acutPrintf(L"\n输入旋转角度:");
        acedCommandS(RTSTR, L"._rotate", RTPICKS, members, RTSTR, L"", RTSTR, L"non", RT3DPOINT, at, RTSTR, L"\\",
                     RTNONE);
        EndResumeOsnap();
    }
    acedSSFree(members);
    return true;
}

bool AskBentSize(bool arc, double& radius, double& angle) {
    acedInitGet(7, nullptr);
    if (acedGetReal(L"\n输入半径:", &radius) != RTNORM) return false;
    // For a form that is no arc the angle is left untouched. The limits set above covered the
    // radius only, so a zero or negative angle is accepted, while an empty answer returns false.
    return !arc || acedGetReal(L"\n输入弧的夹角:", &angle) == RTNORM;
}

void TurnSteelPart(const ads_name reference, const ads_point at) {
    ResumeOsnap();
    acutPrintf(L"\n输入旋转角度:");
    acedCommandS(RTSTR, L"._rotate", RTENAME, reference, RTSTR, L"", RTSTR, L"non", RT3DPOINT, at, RTSTR, L"\\", RTNONE);
    EndResumeOsnap();
}
