/*
 * Drives the border table fills and the title refresh. The column fill and the refresh mark the
 * drawing's last entity, let EditBorderTableData draw, and collect whatever came after the mark.
 * In block mode those texts go to PlaceTableTextsInBorder; in plain mode the fill drops the
 * selection set, while the refresh keeps it in a LISP symbol. The mark column leaves its steps to
 * FillMarkColumn.
 */
#include "draftcmd/tools/border_columns.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/tools/border_data_blocks.h"
#include "draftcmd/tools/border_records.h"
#include "draftcmd/tools/border_settings.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftcmd/tools/title_fill.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"

namespace {

int FillBorderColumn(const BorderTableKind& kind, const wchar_t* marker) {
    BeginLispCommand();
    MakeFrameLayerCurrent();
    ads_name mark;
    // The mark has to be taken before the table is drawn; set later, it would leave the new texts
    // out of the set.
    MarkLastEntity(mark);
    ads_name border = {0, 0};
    EditBorderTableData(kind.tableApp, kind.dataApp, border, true, true);
    ads_name texts;
    if (NewEntitiesAfter(mark, texts)) {
        if (BorderTablesInBlock())
            PlaceTableTextsInBorder(texts, border, marker);
        else
            acedSSFree(texts);
    }
    EndLispCommand();
    return RTNORM;
}

}  // namespace

int ZRVfjl() { return FillBorderColumn(kBorderLeftTable, kBorderLeftDataApp); }

int ZRVcsl() { return FillBorderColumn(kBorderTopRightTable, kBorderTopRightDataApp); }

int ZRVdhl() {
    BeginLispCommand();
    ads_name border = {0, 0};
    FillMarkColumn(border, true);
    EndLispCommand();
    return RTNORM;
}

namespace {

void RefillTitleTexts(const resbuf* args) {
    if (!args || args->restype != RTENAME) {
        acutPrintf(L"\n找不到图框，不能填写比例。");
        return;
    }
    ads_name border;
    ads_name_set(args->resval.rlname, border);
    MakeFrameLayerCurrent();
    ads_name mark;
    MarkLastEntity(mark);
    // The border is known here, so it goes in filled and both flags are false, where the column
    // fill passes a zero name and true for both.
    EditBorderTableData(kTitleBlockTable.tableApp, kTitleBlockTable.dataApp, border, false, false);
    ads_name texts;
    // When nothing was drawn, the symbol keeps the set of an earlier refresh.
    if (!NewEntitiesAfter(mark, texts)) return;
    if (BorderTablesInBlock()) {
        PlaceTableTextsInBorder(texts, border, kTitleBlockDataApp);
        return;
    }
    // The set stays alive in the symbol until the next border change erases its texts.
    resbuf* value = acutNewRb(RTPICKS);
    ads_name_set(texts, value->resval.rlname);
    lispkit::PutSymbolChain(kLastTitleTextsSymbol, value);
    acutRelRb(value);
}

}  // namespace

// The value is nil: what the commands run inside left behind is not handed to LISP.
int zrv_txbtl_scale_lsp() {
    RefillTitleTexts(acedGetArgs());
    acedRetNil();
    return RTNORM;
}
