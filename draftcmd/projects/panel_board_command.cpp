// The panel-outline board command (see panel_board_command.h).
#include "draftcmd/projects/panel_board_command.h"

#include "ads/print.h"
#include "draftcmd/projects/panel_board_geometry.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/project_drawings.h"
#include "draftlib/profile_settings.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"

using namespace curtainwall;

namespace {

// Draws the panel board of the current project into the drawing. The project file's keys are
// wrapped in three reader functions, the layout is computed from them without any drawing calls,
// and the resulting segments are then drawn one by one as LINE commands. Without a project file
// the command only opens and closes its environment.
void Draw(const Segment& s) {
    ads_point a, b;
    ToAds(s.start, a);
    ToAds(s.end, b);
    CmdLine(a, b);
}

}  // namespace

int tlt1() {
    BeginLispCommand();
    acutPrintf(L"asdd");
    const std::wstring project = CurrentProjectFile();
    if (!project.empty()) {
        BoardKeys keys;
        // A nonzero status from the reader becomes an empty optional, which tells the layout to
        // keep the value it already has.
        keys.number = [&project](const std::wstring& key) -> std::optional<double> {
            double value = 0;
            if (ReadProfileDouble(project.c_str(), L"1#", key.c_str(), value) != 0) return std::nullopt;
            return value;
        };
        keys.integer = [&project](const std::wstring& key) -> std::optional<double> {
            int value = 0;
            if (ReadProfileInt(project.c_str(), L"1#", key.c_str(), value) != 0) return std::nullopt;
            return value;
        };
        keys.text = [&project](const std::wstring& key) {
            CString value;
            ReadProfileString(project.c_str(), L"1#", key.c_str(), value);
            return std::wstring(value.GetString());
        };
        for (const BoardPanel& panel : LayOutBoard(keys)) {
            // Panels that are not drawn still sit in the list, so they are passed over here.
            if (!panel.drawn) continue;
            for (const Segment& s : panel.outline) Draw(s);
            for (const std::vector<Segment>& group : panel.stiffeners) {
                SetGroupLinetype(L"DASHED");
                SetBaseLayerColor(L"虚线层");
                for (const Segment& s : group) Draw(s);
            }
            // Back to the solid layer and linetype, or the next panel's outline would come out
            // dashed.
            SetBaseLayerColor(L"粗实线层");
            SetGroupLinetype(L"continuous");
        }
    }
    EndLispCommand();
    return RTNORM;
}
