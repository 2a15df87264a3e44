// The single panel label commands (see panel_label_commands.h).
#include "draftcmd/projects/panel_label_commands.h"

#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_label_values.h"
#include "draftcmd/projects/panel_prompts.h"
#include "lispkit/command_environment_kit.h"

using namespace curtainwall;

namespace {

// The label block at the origin, scale 1 and rotation 0, its values answering the
// attribute prompts in order. True when a new reference was made.
bool InsertLabelAtOrigin(const std::wstring& block, const PanelLabelValues& label) {
    ads_name before;
    if (acdbEntLast(before) != RTNORM) ads_name_clear(before);
    const ads_point origin = {0, 0, 0};
    resbuf* run = acutBuildList(RTSTR, L"._INSERT", RTSTR, block.c_str(), RT3DPOINT, origin, RTREAL, 1.0, RTREAL, 1.0,
                                RTREAL, 0.0, 0);
    resbuf* last = run;
    while (last->rbnext) last = last->rbnext;
    for (const CString& value : label.values) {
        last->rbnext = acutBuildList(RTSTR, value.GetString(), 0);
        last = last->rbnext;
    }
    acedCmdS(run);
    acutRelRb(run);
    ads_name after;
    return acdbEntLast(after) == RTNORM && !ads_name_equal(after, before);
}

}  // namespace

int DYDBSX_LSP() {
    BeginLispCommand();
    const std::wstring file = InstallPath(kMaterialListFile);
    if (!file.empty() && InsertLabelAtOrigin(InstallPath(kPanelLabelBlock), ReadPanelLabelValues(file.c_str()))) {
        ads_name label, set;
        acdbEntLast(label);
        acedSSAdd(label, nullptr, set);
        const ads_point origin = {0, 0, 0};
        ads_point placed;
        RunInsertJig(set, origin, L"", 1, placed);
        acedSSFree(set);
    }
    EndLispCommand();
    return RTNORM;
}

int XGDBC_lsp() {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n选择需要修改的属性块:", picked, at) != RTNORM) return acedRetNil();
    const std::wstring file = InstallPath(kMaterialListFile);
    if (file.empty()) return acedRetNil();
    const std::vector<CString> values = AttributeValuesOf(picked);
    PanelLabelValues label;
    const int count = static_cast<int>(std::min<size_t>(values.size(), kPanelLabelAttributes));
    for (int i = 0; i < count; ++i) label.values[i] = values[static_cast<size_t>(i)];
    WritePanelLabelValues(file.c_str(), label, count);
    return acedRetName(picked, RTENAME);
}

int XGDBQ_LSP() {
    const resbuf* argument = acedGetArgs();
    if (!argument || argument->restype != RTENAME) return RTNORM;
    ads_name reference;
    ads_name_set(argument->resval.rlname, reference);
    BeginLispCommand();
    const std::wstring file = InstallPath(kMaterialListFile);
    if (!file.empty()) {
        const PanelLabelValues label = ReadPanelLabelValues(file.c_str());
        SetAttributeValues(reference, std::vector<CString>(std::begin(label.values), std::end(label.values)));
    }
    EndLispCommand();
    return RTNORM;
}
