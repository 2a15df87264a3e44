// The placement loop the balloon commands share: for each balloon the items' detail text
// goes to [DimDoRev], the annotation module drags (or makes) the balloon, which may take
// over standard-part data and get its row contents, a number collision is resolved
// (repeat, insert, or ask), the balloon is linked to its rows and its parts-list rows
// are made; the loop runs until a placement is not completed.
#pragma once

#include <vector>

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/balloons/standard_part_data.h"

// What a placement says when the annotation module's function cannot be invoked.
inline constexpr const wchar_t* kPlacementLoadError = L"程序加载错误:函数不存在!\n";
// The frame prompts of the placement commands.
inline constexpr const wchar_t* kDrawFramePrompt = L"\n当前图中有多个图框，请点取要标注序号的图框内任意一点:";
inline constexpr const wchar_t* kInsertFramePrompt = L"\n当前图中有多个图框，请点取要插入序号标注的图框内任意一点:";

// The frame a placement command works in, as PickFrameAtPoint gives it.
struct PlacementFrame {
    int status = RTNORM;
    AcGePoint3d minimum, maximum;
    ads_name frame = {0, 0};
};
PlacementFrame PickPlacementFrame(const wchar_t* prompt);

// Which command family runs the loop: the dialog commands, the typed-number commands, or
// the RB commands with their fixed classes.
enum class PlacementVariant { Dialog, ByNumber, RB };

struct PlacementRun {
    PlacementVariant variant = PlacementVariant::Dialog;
    int mode = 0;
    AcGePoint3d windowMin, windowMax;
    bool hasFrame = false;
    AcDbObjectId frameId;
    double drawingScale = 1.0;
    int defaultLayout = 0;
    BalloonSettings values;
    // The dialog's items per balloon (its list index plus one).
    int itemsPerBalloon = 1;
    // The item count each balloon starts with.
    int runItemCount = 1;
    int standardFlag = 0;
    // Typed-number insertion: the picked balloon and the point it was picked at.
    AcDbObjectId pickedBalloon;
    AcGePoint3d pickPoint;
    // The standard parts taken in this run.
    CString takenParts;
};

// One item's text: "{number|flag|upper|lower|detail|}" in the variant's and style's form
// (a hidden number written negative).
CString ComposeBalloonItem(PlacementVariant variant, const BalloonSettings& values, int number, int flag,
                           const CString& detail);
// "[名称]=..@@[代号]=..@@[数量]=..@@[单重]=.." of the values that are not empty.
CString StandardPartDetail(const StandardPartValues& part);

// Sets the style-5 forcing (standard-part flag, data and fill-in) of the run's values.
void ApplyStyleForcing(PlacementRun& run);
// Writes [DimDoRev] ClassName and TableName, makes the rows of the class known, runs the
// loop inside the command environment (object snap kept) and refreshes the rows' border
// marks unless `borderStyle` is off. RTNORM.
int RunPlacementLoop(PlacementRun& run, bool borderStyle);

// Where a run's drawing scale comes from: the frame's own (stored as the drawing scale;
// the current one without a frame), or left for the caller to take later.
enum class FrameScale { FromFrame, Later };
// The frame of a placement: its id (null without one), its default-layout flag and the
// run's drawing scale.
void SetUpPlacementFrame(PlacementRun& run, const ads_name frame, FrameScale scale);
