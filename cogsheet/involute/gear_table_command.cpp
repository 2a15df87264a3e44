// C:ZRVCLCSB: the involute gear table dialog, then what it chose placed in the drawing.
#include "cogsheet/involute/gear_table_command.h"

#include "ads/resbuf.h"
#include "cogsheet/frame/attribute_block_placement.h"
#include "cogsheet/frame/block_layer_mapping.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "cogsheet/involute/gear_table_dialog.h"
#include "cogsheet/involute/table_drawing.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/undo_osnap_kit.h"

int ZrvClcsb() {
    INT_PTR answer = IDCANCEL;
    CDlgJkxcl::ToleranceTable tolerances;
    CString tolFolder;
    {
        CogsheetResourceScope resources;
        CDlgJkxcl dialog;
        answer = dialog.DoModal();
        tolerances.block = dialog.m_toleranceTable.block;
        tolerances.tags.Copy(dialog.m_toleranceTable.tags);
        tolerances.values.Copy(dialog.m_toleranceTable.values);
        tolFolder = dialog.m_strTolFolder;
    }
    if (answer != IDOK) return RTNORM;
    BeginLispCommand();
    ResumeOsnap();
    int osmode = 0;
    if (GetSysVarInt(L"OSMODE", osmode) != RTNORM) osmode = 0;
    SetSysVarInt(L"OSMODE", 0);
    if (tolerances.block.IsEmpty()) {
        DrawJkxclTable();
    } else {
        // The layers the table drawing brings in go again when nothing uses them after
        // the layer mapping (or after a cancelled placement).
        const AcDbObjectIdArray before = CollectLayerIds();
        PlaceAttributeBlock(tolFolder, tolerances.block, tolerances.tags, tolerances.values);
        PurgeNewLayers(before, CollectLayerIds());
    }
    SetSysVarInt(L"OSMODE", osmode);
    EndLispCommand();
    return RTNORM;
}
