// The single panel label commands (see panel_label_commands.h).
#include "draftcmd/projects/panel_label_commands.h"

#include <string>

#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/projects/block_rows.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_label_values.h"
#include "draftcmd/projects/panel_prompts.h"
#include "lispkit/command_environment_kit.h"

using namespace curtainwall;

// These LISP functions carry a label's values between the material-list parameter file and the
// attributes of a block reference. One inserts a new label from the file and lets the user drag
// it, one stores a picked label in the file and returns its entity name, and one fills a given
// reference from the file. The returned name can be passed to the last function after the file has
// been edited, which is how an existing label is changed.
int DYDBSX_LSP() {
    BeginLispCommand();
    const std::wstring file = InstallPath(kMaterialListFile);
    const ads_point origin = {0, 0, 0};
    const PanelLabelValues label = file.empty() ? PanelLabelValues() : ReadPanelLabelValues(file.c_str());
    if (!file.empty() && InsertBlockWithValues(InstallPath(kPanelLabelBlock), origin,
                                               std::vector<CString>(std::begin(label.values), std::end(label.values)))) {
        ads_name inserted, set;
        // The new reference is found as the drawing's last entity, so nothing may be drawn between
        // the insertion and this call.
        acdbEntLast(inserted);
        // With a null source set, acedSSAdd creates a new set holding just this reference; it is
        // freed once the drag ends.
        acedSSAdd(inserted, nullptr, set);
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
    // The smaller of the two counts keeps the copy inside the seven-value array, and a block with
    // three attributes then changes the keys of three values only.
    const int count = static_cast<int>(std::min<size_t>(values.size(), kPanelLabelAttributes));
    for (int i = 0; i < count; ++i) label.values[i] = values[static_cast<size_t>(i)];
    WritePanelLabelValues(file.c_str(), label, count);
    return acedRetName(picked, RTENAME);
}

int XGDBQ_LSP() {
    const resbuf* argument = acedGetArgs();
    // A missing or wrongly typed argument leaves before BeginLispCommand, so this return needs no
    // matching EndLispCommand.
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
