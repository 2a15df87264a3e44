// The binary vector import command.
#include "draftcmd/tools/vector_import/vector_import_command.h"

#include <string>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/tools/vector_import/binary_vector_reader.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "win/file_system.h"

namespace {

// Reads the named file into bytes, decodes them into an ordered list of steps and replays those as
// editor commands. Order matters, because a colour step sets the current colour that later lines
// are drawn in. A polygon draws its outline with the line routine, then hatches what that added.
void Line(const VectorSegment& s) {
    const ads_point from = {s.from.x, s.from.y, 0}, to = {s.to.x, s.to.y, 0};
    CmdLine(from, to);
}

void FilledPolygon(const std::vector<VectorSegment>& outline) {
    ads_name mark, made;
    // The mark has to be taken before the outline is drawn, since the selection gathers what was
    // added after it.
    MarkLastEntity(mark);
    for (const VectorSegment& s : outline) Line(s);
    SelectEntitiesAfter(mark, made);
    long count = 0;
    acedSSLength(made, &count);
    // An empty outline draws no lines, so no hatch is started on an empty selection.
    if (count > 0)
        acedCommandS(RTSTR, L"-hatch", RTSTR, L"S", RTPICKS, made, RTSTR, L"", RTSTR, L"P", RTSTR, L"S", RTSTR, L"",
                     RTNONE);
    acedSSFree(made);
}

void Draw(const VectorDrawing& drawing) {
    for (const VectorStep& step : drawing.steps) {
        switch (step.kind) {
            case VectorStep::Kind::Colour: acedCommandS(RTSTR, L"COLOR", RTSHORT, step.colour, RTNONE); break;
            case VectorStep::Kind::Line: Line(step.line); break;
            case VectorStep::Kind::Polygon: FilledPolygon(step.outline); break;
        }
    }
}

}  // namespace

int HDPTX() {
    // With running object snaps on, the endpoints passed to the line command could be pulled to
    // nearby geometry.
    acedCommandS(RTSTR, L"osmode", RTSHORT, 0, RTNONE);
    BeginLispCommand();
    ACHAR name[512] = L"";
    if (acedGetString(0, L"\n输入文件：", name, 512) == RTNORM && name[0]) {
        std::string bytes;
        if (winIsFile(name) && winReadFileBytes(name, bytes)) {
            const VectorDrawing drawing = ReadBinaryVectors(bytes);
            if (!drawing.hasHeader) acutPrintf(L"\n文件太短, 不是矢量文件.");
            Draw(drawing);
        }
    }
    EndLispCommand();
    return RTNORM;
}
