// The rows of the drafting-command module's LISP table, their per-drawing definition
// and the dispatcher with the module's command environment. Row 316 (kv_auto_load_arg),
// a function with no behaviour of its own, answers through NotProvidedYet.
#include "draftcmd/frame/draftcmd_lisp_table.h"

#include <cstring>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftcmd/tools/developments/development_commands.h"
#include "draftcmd/tools/draw_order.h"
#include "draftcmd/tools/duplicate_removal.h"
#include "draftcmd/tools/developments/intersection_commands.h"
#include "draftcmd/frame/dimdrive/linear_dimension_drive.h"
#include "draftcmd/frame/dimdrive/radial_dimension_drive.h"
#include "draftcmd/frame/dimdrive/resize_by_dimension.h"
#include "draftcmd/frame/dimdrive/symmetric_dimension_drive.h"
#include "draftcmd/frame/dimtools/appearance_switches.h"
#include "draftcmd/frame/dimtools/chain_dimensions.h"
#include "draftcmd/frame/dimtools/dimension_break_merge.h"
#include "draftcmd/frame/dimtools/dimension_value_check.h"
#include "draftcmd/frame/dimtools/format_clearing.h"
#include "draftcmd/frame/dimtools/hollow_arrow.h"
#include "draftcmd/frame/dimtools/label_masking.h"
#include "draftcmd/frame/dimtools/line_length.h"
#include "draftcmd/frame/dimtools/linear_dimensions.h"
#include "draftcmd/frame/dimtools/scale_restore.h"
#include "draftcmd/frame/attribute_explode.h"
#include "draftcmd/frame/balloons/balloon_commands.h"
#include "draftcmd/frame/dim_value_text.h"
#include "draftcmd/frame/drawing_library.h"
#include "draftcmd/frame/first_use.h"
#include "draftcmd/frame/forwarding_rows.h"
#include "draftcmd/frame/standard_part_rows.h"
#include "draftcmd/frame/table_cells.h"
#include "draftcmd/frame/text_replacement.h"
#include "draftcmd/frame/weld/weld_symbol.h"
#include "draftcmd/frame/windows_command.h"
#include "draftcmd/parts/gear_pair_commands.h"
#include "draftcmd/projects/block_array_commands.h"
#include "draftcmd/projects/attribute_table_commands.h"
#include "draftcmd/projects/automatic_drawing_run.h"
#include "draftcmd/projects/border_sheets.h"
#include "draftcmd/projects/ceramic_layer_split.h"
#include "draftcmd/projects/ceramic_sheet_run.h"
#include "draftcmd/projects/fold_development_commands.h"
#include "draftcmd/projects/fold_edge_commands.h"
#include "draftcmd/projects/frame_grid_command.h"
#include "draftcmd/projects/label_list_commands.h"
#include "draftcmd/projects/line_checks.h"
#include "draftcmd/projects/panel_board_command.h"
#include "draftcmd/projects/panel_extraction_command.h"
#include "draftcmd/projects/panel_grid_labels.h"
#include "draftcmd/projects/panel_label_commands.h"
#include "draftcmd/projects/panel_outline_commands.h"
#include "draftcmd/projects/parts_count_commands.h"
#include "draftcmd/projects/project_drawings.h"
#include "draftcmd/projects/bracket_commands.h"
#include "draftcmd/projects/loose_edge_command.h"
#include "draftcmd/projects/panel_tools.h"
#include "draftcmd/projects/section_pick.h"
#include "draftcmd/projects/corner_panel.h"
#include "draftcmd/projects/fold_band.h"
#include "draftcmd/projects/section_commands.h"
#include "draftcmd/projects/region_commands.h"
#include "draftcmd/projects/row_file_table.h"
#include "draftcmd/projects/section_area_tables.h"
#include "draftcmd/parts/spline_dialog.h"
#include "draftcmd/parts/outside_standard_parts.h"
#include "draftcmd/parts/shaft/shaft_commands.h"
#include "draftcmd/parts/shaft/shaft_designer.h"
#include "draftcmd/parts/shaft/shaft_end_view.h"
#include "draftcmd/parts/steel/angle_steel_command.h"
#include "draftcmd/parts/steel/channel_steel_command.h"
#include "draftcmd/parts/steel/steel_side_functions.h"
#include "draftcmd/parts/steel/steel_weight.h"
#include "draftcmd/parts/sprocket_dialogs.h"
#include "draftcmd/parts/spur_gear_dialogs.h"
#include "draftcmd/tools/batch_title_commands.h"
#include "draftcmd/tools/border_change.h"
#include "draftcmd/tools/border_columns.h"
#include "draftcmd/tools/block_layer_utilities.h"
#include "draftcmd/tools/border_data_blocks.h"
#include "draftcmd/tools/border_restore.h"
#include "draftcmd/tools/clb_settings.h"
#include "draftcmd/tools/construction_lines.h"
#include "draftcmd/tools/copies_by_distance.h"
#include "draftcmd/tools/circle_count_and_boxes.h"
#include "draftcmd/tools/copy_along.h"
#include "draftcmd/tools/data_text_editor.h"
#include "draftcmd/tools/equipment_data.h"
#include "draftcmd/tools/csv_table.h"
#include "draftcmd/tools/curve_division.h"
#include "draftcmd/tools/cut_and_double_lines.h"
#include "draftcmd/tools/feature_lines.h"
#include "draftcmd/tools/help_page_rows.h"
#include "draftcmd/tools/hide_commands.h"
#include "draftcmd/tools/hole_break_lines.h"
#include "draftcmd/tools/insertion_between_lines.h"
#include "draftcmd/tools/layer_changes.h"
#include "draftcmd/tools/layout_dialog.h"
#include "draftcmd/tools/line_edits.h"
#include "draftcmd/tools/located_moves.h"
#include "draftcmd/tools/marker_blocks.h"
#include "draftcmd/tools/osnap_memory.h"
#include "draftcmd/tools/parts_list_data.h"
#include "draftcmd/tools/panels.h"
#include "draftcmd/tools/polyline_dimensions.h"
#include "draftcmd/tools/property_changes.h"
#include "draftcmd/tools/quick_dimensions.h"
#include "draftcmd/tools/temporary_edge.h"
#include "draftcmd/tools/text_attribute_commands.h"
#include "draftcmd/tools/vector_import/vector_import_command.h"
#include "draftcmd/tools/wave_line.h"
#include "draftcmd/tools/text_edits.h"
#include "draftcmd/tools/title_fill.h"
#include "draftcmd/tools/typed_tables.h"
#include "draftcmd/tools/word_functions.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/anonymous_block_kit.h"

namespace {

std::wstring WideName(const char* name) {
    std::vector<wchar_t> wide(std::strlen(name) + 1);
    AnsiToWide(name, wide.data());
    return std::wstring(wide.data());
}

// The command environment of a flag-0 row: what the dispatcher runs before and after
// the handler. Only object snap is saved; CMDECHO stays 0 afterwards.
int OpenCommandEnvironment() {
    SetSysVarInt(L"CMDECHO", 0);
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"G", RTNONE);
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    SetSysVarInt(L"CMDECHO", 0);
    return osmode;
}

void CloseCommandEnvironment(int osmode) {
    SetSysVarInt(L"OSMODE", osmode);
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"E", RTNONE);
}

}  // namespace

const LispFunctionEntry kDraftLispFunctionTable[kDraftLispFunctionCount + 1] = {
    {"", nullptr, 0},
    {"ZrvAddDhlDataToBorder", ZrvAddDhlDataToBorder, 0},           // 1
    {"ZrvAddBtlDataToBorder", ZrvAddBtlDataToBorder, 0},           // 2
    {"ZrvAddFjlDataToBorder", ZrvAddFjlDataToBorder, 0},           // 3
    {"ZrvAddCslDataToBorder", ZrvAddCslDataToBorder, 0},           // 4
    {"c:CCWZJZ", CCWZJZ, 0},                                // 5
    {"c:CCWZJY", CCWZJY, 0},                                // 6
    {"c:Publish", Publish, 0},                              // 7
    {"ChangeDim", ChangeDim, 0},                            // 8
    {"ChangeText", ChangeText, 0},                          // 9
    {"C:HDPTX", HDPTX, 0},                                  // 10
    {"c:BLHY", RestoreDrawingScale, 0},                     // 11
    {"c:XXHY", XXHY, 0},                                    // 12
    {"c:JXHY", JXHY, 0},                                    // 13
    {"c:CCJC", CheckDimensionValues, 0},                    // 14
    {"c:QCGS", ClearDimensionFormatting, 0},                // 15
    {"c:SCCCJCX", EraseDimensionCheckMarks, 0},             // 16
    {"c:XYHQD", ResizeByDimension, 0},                      // 17
    {"c:ZKSXK", ZKSXK, 0},                                  // 18
    {"c:getbox", getbox, 0},                                // 19
    {"c:tjy", tjy, 0},                                      // 20
    {"c:tzxk", tzxk, 0},                                    // 21
    {"c:tiqu", tiqu, 0},                                    // 22
    {"c:CPT", CPT, 0},                                      // 23
    {"c:CNE", CNE, 0},                                      // 24
    {"c:DDC", DDC, 0},                                      // 25
    {"c:insertfangwei", insertfangwei, 0},                  // 26
    {"c:NFL", NFL, 0},                                      // 27
    {"c:FL", FL, 0},                                        // 28
    {"c:DAL", DAL, 0},                                      // 29
    {"c:PLTK", PLTK, 0},                                    // 30
    {"c:ITMD", ITMD, 0},                                    // 31
    {"c:RNDN", RNDN, 0},                                    // 32
    {"c:PLBCBTL", PLBCBTL, 0},                              // 33
    {"TJ_LSP", SDTT_LSP1, 0},                               // 34
    {"CountMingXiBiao_LSP", CountMingXiBiao_LSP, 0},             // 35
    {"CountMingXiBiao_1_LSP", CountMingXiBiao_1_LSP, 0},           // 36
    {"HuiTuLeiXing0_LSP", HuiTuLeiXing0_LSP, 0},               // 37
    {"HuiTuLeiXing1_LSP", HuiTuLeiXing1_LSP, 0},               // 38
    {"HuiTuLeiXing2_LSP", HuiTuLeiXing2_LSP, 0},               // 39
    {"HuiTuLeiXing3_LSP", HuiTuLeiXing3_LSP, 0},               // 40
    {"ReplaceFile_LSP", ReplaceFile_LSP, 0},                // 41
    {"c:CFTZ", CFTZ, 0},                                    // 42
    {"c:TTK", TTK, 0},                                      // 43
    {"jmsstfs2_lsp", jmsstfs2_lsp, 0},                      // 44
    {"jmsstcs2_lsp", jmsstcs2_lsp, 0},                      // 45
    {"TJZB_lsp", TJZB_lsp, 0},                              // 46
    {"jmsstcs1_lsp", jmsstcs1_lsp, 0},                      // 47
    {"jmsstfs1_lsp", jmsstfs1_lsp, 0},                      // 48
    {"ZJB_lsp", ZJB_lsp, 0},                                // 49
    {"c:YHJMSSTFS", YHJMSSTFS, 0},                          // 50
    {"c:YHJMSSTCS", YHJMSSTCS, 0},                          // 51
    {"c:TQTX", TQTX, 0},                                    // 52
    {"ZL22_LSP", ZL22_LSP, 0},                              // 53
    {"XGZL_LSP", XGZL_LSP, 0},                              // 54
    {"c:CFTC", CFTC, 0},                                   // 55
    {"ITK_LSP", ITK_LSP, 0},                                // 56
    {"c:CFTZ", CFTZ, 0},                                    // 57
    {"erasedrawing_LSP", erasedrawing_LSP, 0},                // 58
    {"ZrvSaveAs_LSP", ZrvSaveAs_LSP, 0},                    // 59
    {"ITK_LSP", ITK_LSP, 0},                                // 60
    {"c:TQTX", TQTX, 0},                                    // 61
    {"ZL22_LSP", ZL22_LSP, 0},                              // 62
    {"XGZL_LSP", XGZL_LSP, 0},                              // 63
    {"c:SFZLT", SFZLT, 0},                                  // 64
    {"c:SFDYT", SFDYT, 0},                                  // 65
    {"c:JCCD", JCCD, 0},                                    // 66
    {"c:JCBH", JCBH, 0},                                    // 67
    {"c:SLJS", SLJS, 0},                                    // 68
    {"c:LTPL", LTPL, 0},                                    // 69
    {"PL_Plot_LSP", PL_Plot_LSP, 0},                        // 70
    {"ChuLiShuJu_LSP", ChuLiShuJu_LSP, 0},                  // 71
    {"c:YHZY", YHZY, 0},                                    // 72
    {"c:CFX", CFX, 0},                                      // 73
    {"c:BJ", BJ, 0},                                       // 74
    {"c:JM", JM, 0},                                        // 75
    {"SDTET_LSP", SDTET_LSP, 0},                            // 76
    {"c:QYTC2", VHTC2, 0},                                  // 77
    {"c:pbscsst", pbscsst, 0},                              // 78
    {"c:autodraw", autodraw, 0},                            // 79
    {"c:ZKTBLOCK", ZKTBLOCK, 0},                            // 80
    {"c:xgy", xgy, 0},                                      // 81
    {"c:LSC", LSC, 0},                                      // 82
    {"c:plsbx", plsbx, 0},                                  // 83
    {"c:sbxcc", sbxcc, 0},                                  // 84
    {"c:dec", dec, 0},                                      // 85
    {"c:CT", CT, 0},                                        // 86
    {"c:FT", FT, 0},                                        // 87
    {"c:CVV", CVV, 0},                                      // 88
    {"c:TTR", TTR, 0},                                      // 89
    {"c:VW", VW, 0},                                        // 90
    {"c:VE", VE, 0},                                        // 91
    {"c:CW", CW, 0},                                        // 92
    {"c:CE", CE, 0},                                        // 93
    {"c:WW", WW, 0},                                        // 94
    {"c:EE", EE, 0},                                        // 95
    {"c:SELC", SELC, 0},                                    // 96
    {"c:BM", BM, 0},                                        // 97
    {"c:YM", YM, 0},                                        // 98
    {"c:CY", CY, 0},                                        // 99
    {"c:SEA", SEA, 0},                                      // 100
    {"c:SFA", SFA, 0},                                      // 101
    {"c:GAT", GAT, 0},                                      // 102
    {"c:XAA", XAA, 0},                                      // 103
    {"c:XV", XV, 0},                                        // 104
    {"c:XH", XH, 0},                                        // 105
    {"c:FF", FF, 0},                                        // 106
    {"c:BB", BB, 0},                                        // 107
    {"c:ERY", ERY, 0},                                      // 108
    {"c:ERN", ERN, 0},                                      // 109
    {"c:WE", WE, 0},                                        // 110
    {"c:SC1", SC1, 0},                                      // 111
    {"c:CAV", CAV, 0},                                      // 112
    {"c:GE", GE, 0},                                        // 113
    {"c:ZO", ZO, 0},                                        // 114
    {"c:PAG", PAG, 0},                                      // 115
    {"c:A1", A1, 0},                                        // 116
    {"c:A2", A2, 0},                                        // 117
    {"c:A3", A3, 0},                                        // 118
    {"c:DA1", DA1, 0},                                      // 119
    {"c:QQ", QQ, 0},                                        // 120
    {"c:XG", XG, 0},                                        // 121
    {"c:WQ", WQ, 0},                                        // 122
    {"c:DIVCRV", DIVCRV, 0},                                // 123
    {"c:tlt1", tlt1, 0},                                    // 124
    {"ZrvSaveAs_1_LSP", ZrvSaveAs_1_LSP, 0},                 // 125
    {"c:jmsstfs", jmsstfs, 0},                              // 126
    {"c:MQFG", MQFG, 0},                                   // 127
    {"c:MQDB", MQDB, 0},                                   // 128
    {"CRJMK_arx_Lsp", CRJMK_arx_Lsp, 0},                    // 129
    {"c:CRZB", CRZB, 0},                                   // 130
    {"c:ZBBSB", ZBBSB, 0},                                  // 131
    {"c:ZrvCutTool", ZrvCutTool, 0},                        // 132
    {"c:ZrvCutTool2", ZrvCutTool2, 0},                      // 133
    {"c:ZrvCutTool3", ZrvCutTool3, 0},                      // 134
    {"PLSCLB_lsp", PLSCLB_lsp, 0},                          // 135
    {"PLSCLB_lsp", PLSCLB_lsp, 0},                          // 136
    {"ZBZK_lsp", ZBZK_lsp, 0},                             // 137
    {"DYDBSX_LSP", DYDBSX_LSP, 0},                          // 138
    {"XGDBC_lsp", XGDBC_lsp, 0},                            // 139
    {"XGDBQ_LSP", XGDBQ_LSP, 0},                            // 140
    {"SDTE_LSP", SDTE_LSP, 0},                              // 141
    {"GTDA_LSP", GTDA_LSP, 0},                             // 142
    {"c:ZrvCutTool", ZrvCutTool, 0},                        // 143
    {"c:ZrvCutTool2", ZrvCutTool2, 0},                      // 144
    {"c:ZrvCutTool3", ZrvCutTool3, 0},                      // 145
    {"c:SJCC", SJCC, 0},                                   // 146
    {"c:QYHF", VHHF, 0},                                   // 147
    {"c:QYTC", VHTC, 0},                                   // 148
    {"SDTET_LSP2", SDTET_LSP2, 0},                          // 149
    {"PL_Plot_1_LSP", PL_Plot_1_LSP, 0},                    // 150
    {"ExcelDataToAtt_LSP1", ExcelDataToAtt_LSP1, 0},             // 151
    {"SDTT_LSP1", SDTT_LSP1, 0},                            // 152
    {"SDTT_LSP2", SDTT_LSP2, 0},                            // 153
    {"CRTX_LSP", CRTX_LSP, 0},                              // 154
    {"ZrvPIDDataCount_lsp", ZrvPIDDataCount_lsp, 0},        // 155
    {"ZrvPIDSaveData_lsp", ZrvPIDSaveData_lsp, 0},          // 156
    {"SetTKTextByTitle_Lsp", SetTKTextByTitle_Lsp, 0},      // 157
    {"c:ZrvCLCSB1", ForwardToLispCommand, 0},               // 158
    {"c:ZrvBWXS1", ForwardToLispCommand, 0},                // 159
    {"c:ZrvCLCK21", ForwardToLispCommand, 0},               // 160
    {"c:ZRVccd1", ForwardToLispCommand, 0},                 // 161
    {"c:ZRVccdv21", ForwardToLispCommand, 0},               // 162
    {"c:ZRVjzbz1", ForwardToLispCommand, 0},                // 163
    {"c:ZRVhjbz1", ForwardToLispCommand, 0},                // 164
    {"c:ZRVyxbz1", ForwardToLispCommand, 0},                // 165
    {"c:ZRVxwgc1", ForwardToLispCommand, 0},                // 166
    {"c:ZRVgcph1", ForwardToLispCommand, 0},                // 167
    {"c:ZrvTK1", ForwardToLispCommand, 0},                  // 168
    {"qdn_kvdata11", qdn_kvdata11, 0},                      // 169
    {"C:KxJt", DrawHollowArrow, 0},                         // 170
    {"C:XXQD", XXQD, 0},                                    // 171
    {"C:DCQD", SymmetricDimensionDrive, 0},                 // 172
    {"C:JXQD", JXQD, 0},                                    // 173
    {"upd_bolt_nut_e_data", upd_bolt_nut_e_data, 2},        // 174
    {"ZrvCallWindowsSytem", ZrvCallWindowsSytem, 0},        // 175
    {"ZrvOpenHtml", ZrvOpenHtml, 0},                        // 176
    {"Zrv_Upd_Steel_Weight", Zrv_Upd_Steel_Weight, 2},      // 177
    {"qdn_angle_steel", qdn_angle_steel, 2},                // 178
    {"qdn_angle_steel_side_lsp", qdn_angle_steel_side_lsp, 2},  // 179
    {"qdn_channel_steel_side_lsp", qdn_channel_steel_side_lsp, 2},  // 180
    {"qdn_channel_steel", qdn_channel_steel, 2},            // 181
    {"c:zsttzx", zsttzx, 0},                                // 182
    {"c:fsttzx", fsttzx, 0},                                // 183
    {"c:csttzx", csttzx, 0},                                // 184
    {"c:cctzx", cctzx, 0},                                  // 185
    {"C:yztyt", yztyt, 0},                                  // 186
    {"C:xgyz", xgyz, 0},                                    // 187
    {"C:ZKT1", ZKT1, 0},                                    // 188
    {"C:ZKT2", ZKT2, 0},                                    // 189
    {"C:ZKT3", ZKT3, 0},                                    // 190
    {"C:ZKT4", ZKT4, 0},                                    // 191
    {"c:djyg", djyg, 0},                                    // 192
    {"ZrvSetDimTextHeight", ZrvSetDimTextHeight, 2},        // 193
    {"c:dytk_class", dytk_class, 0},                        // 194
    {"ZRV_first_use", ZRV_first_use, 2},                    // 195
    {"c:ZRVdy", ZRVdy, 0},                                  // 196
    {"c:zrvgbzxcd", ChangeLineLength, 0},                   // 197
    {"c:zrvyzxfz", zrvyzxfz, 0},                            // 198
    {"c:zrvyyzfz", zrvyyzfz, 0},                            // 199
    {"c:zrvspyd", zrvspyd, 0},                              // 200
    {"c:zrvczyd", zrvczyd, 0},                              // 201
    {"c:zrvxfxdw", zrvxfxdw, 0},                            // 202
    {"c:zrvyfxdw", zrvyfxdw, 0},                            // 203
    {"c:zrvrxfxdw", zrvrxfxdw, 0},                          // 204
    {"c:ZRXTextAlongLineDim", TextAlongLineDim, 0},         // 205
    {"c:ZRVTextHorDim", TextHorDim, 0},                     // 206
    {"c:ZRVMechArrowDim", MechArrowDim, 0},                 // 207
    {"c:ArchArrowDim", ArchArrowDim, 0},                    // 208
    {"c:ZRVDotArrowDim", DotArrowDim, 0},                   // 209
    {"c:ZRVTextOnLine", TextOnLine, 0},                     // 210
    {"c:ZRVDecimalDim", DecimalDim, 0},                     // 211
    {"c:ZRVzxcc1", ZRVzxcc1, 0},                           // 212
    {"c:ZRVzxcc2", ZRVzxcc2, 0},                           // 213
    {"c:ZRVzxcc3", ZRVzxcc3, 0},                           // 214
    {"c:ZRVzxcc4", ZRVzxcc4, 0},                           // 215
    {"c:ZRVzxcc5", PointToLineDistance, 0},                // 216
    {"c:ZRVcyhj", InsertCommonWeldSymbol, 0},               // 217
    {"c:ZRVhj", ZRVhj, 0},                                  // 218
    {"c:ZRVjzcc", FramedDimensionText, 0},                  // 219
    {"c:ZRVspdq", AlignBalloonsHorizontally, 0},            // 220
    {"c:ZRVczdq", AlignBalloonsVertically, 0},              // 221
    {"c:ZRVydbzwz", MoveBalloonHead, 0},                    // 222
    {"c:ZRVydycwz", MoveBalloonLeaderStart, 0},             // 223
    {"c:ZRVhhxh", SwapBalloonNumbers, 0},                   // 224
    {"c:ZRVcrxh", WriteBalloonNumber, 0},                   // 225
    {"c:ZRVTextAlongLineDim", TextAlongLineDim, 0},         // 226
    {"c:ZRVTextHorDim", TextHorDim, 0},                     // 227
    {"c:ZRVMechArrowDim", MechArrowDim, 0},                 // 228
    {"c:ZRVArchArrowDim", ArchArrowDim, 0},                 // 229
    {"c:ZRVDotArrowDim", DotArrowDim, 0},                   // 230
    {"c:ZRVTextOnLine", TextOnLine, 0},                     // 231
    {"c:ZRVDecimalDim", DecimalDim, 0},                     // 232
    {"get_dim_va_lsp", get_dim_va_lsp, 2},                  // 233
    {"qdnmakelist", qdnmakelist, 2},                        // 234
    {"qdnmakelist2", qdnmakelist2, 2},                      // 235
    {"c:ZRVqcccwz", TrimDimensionZeros, 0},                 // 236
    {"c:ZRVyzjt", ZRVyzjt, 0},                             // 237
    {"c:ZRVyzyd", ZRVyzyd, 0},                             // 238
    {"c:ZRVccdk", BreakDimension, 0},                       // 239
    {"c:ZRVcchb", MergeTwoDimensions, 0},                   // 240
    {"C:ZRVhbl", MergeTexts, 0},                            // 241
    {"arx_yzcl", arx_yzcl, 2},                              // 242
    {"arx_wl", arx_wl, 2},                                  // 243
    {"zrvsetallhzstyle", zrvsetallhzstyle, 2},              // 244
    {"qdn_delete_lsp", qdn_delete_lsp, 2},                  // 245
    {"c:ZrvTKK", ZrvTKK, 2},                                // 246
    {"c:ZrvDKX", ZrvDKX, 2},                                // 247
    {"c:ZrvXGX", xgyz, 0},                                  // 248
    {"qdngear_tooth", qdngear_tooth, 2},                    // 249
    {"qdngear3", qdngear3, 2},                              // 250
    {"qdngear4", qdngear4, 2},                              // 251
    {"qdngear5", qdngear5, 2},                              // 252
    {"qdngear6", qdngear6, 2},                              // 253
    {"qdngear7", qdngear7, 2},                              // 254
    {"qdnsprocket_tooth", qdnsprocket_tooth, 2},               // 255
    {"qdnsprocket3", qdnsprocket3, 2},                      // 256
    {"qdnsprocket4", qdnsprocket4, 2},                      // 257
    {"qdnsprocket5", qdnsprocket5, 2},                      // 258
    {"qdnsprocket6", qdnsprocket6, 2},                      // 259
    {"c:ZRVctz", ZRVctz, 0},                                // 260
    {"c:ZRVtjzd", ShaftCommand<5>, 0},                      // 261
    {"c:ZRVxgzd", ShaftCommand<1>, 0},                      // 262
    {"c:ZRVsczd", ShaftCommand<6>, 0},                      // 263
    {"c:ZRVzddj", ShaftCommand<2>, 0},                      // 264
    {"c:ZRVscdj", ShaftCommand<7>, 0},                      // 265
    {"c:ZRVykdj", ShaftCommand<3>, 0},                      // 266
    {"c:ZRVzddy", ShaftCommand<4>, 0},                      // 267
    {"c:ZRVscdy", ShaftCommand<8>, 0},                      // 268
    {"c:ZRVbzzdcc", ShaftCommand<9>, 0},                    // 269
    {"c:ZRVzdny", ShaftCommand<10>, 0},                     // 270
    {"c:ZRVzcst", ZRVzcst, 0},                              // 271
    {"c:ZRVzsj", ZRVzsj, 0},                                // 272
    {"c:ZRVqbdj", ShaftCommand<11>, 0},                     // 273
    {"c:ZRVqbdy", ShaftCommand<12>, 0},                     // 274
    {"c:ZRVJTDC", ShaftCommand<13>, 0},                     // 275
    {"c:ZRVJDQC", ShaftCommand<14>, 0},                     // 276
    {"c:ZRVQBBZ", ShaftCommand<16>, 0},                     // 277
    {"c:ZRVJJC", ShaftCommand<15>, 0},                      // 278
    {"c:ZRVDDZ", ShaftCommand<17>, 0},                      // 279
    {"c:ZRVJLW", ShaftCommand<18>, 0},                      // 280
    {"c:ZRVJZXK", ShaftCommand<19>, 0},                     // 281
    {"c:ZRVJCL", ShaftCommand<24>, 0},                      // 282
    {"c:ZRVJWG", ShaftCommand<26>, 0},                      // 283
    {"c:ZRVJJXHJ", ShaftCommand<28>, 0},                    // 284
    {"c:ZRVSCJC", ShaftCommand<20>, 0},                     // 285
    {"c:ZRVSCDD", ShaftCommand<21>, 0},                     // 286
    {"c:ZRVSCLW", ShaftCommand<22>, 0},                     // 287
    {"c:ZRVSCZXK", ShaftCommand<23>, 0},                    // 288
    {"c:ZRVSCCL", ShaftCommand<25>, 0},                     // 289
    {"c:ZRVSCWG", ShaftCommand<27>, 0},                     // 290
    {"c:ZRVSCJXHJ", ShaftCommand<29>, 0},                   // 291
    {"ins_dwg_two_line_1", ins_dwg_two_line_1, 2},          // 292
    {"ins_dwg_two_line", ins_dwg_two_line, 2},              // 293
    {"ins_dwg_three_line", ins_dwg_three_line, 2},          // 294
    {"c:ZRVcczdtx", MaskUnderLabel, 0},                     // 295
    {"c:ZRVlkzdtx", ZRVlkzdtx, 0},                          // 296
    {"qdn_text_edit", qdn_text_edit, 2},                    // 297
    {"c:pzcs", pzcs, 2},                                    // 298
    {"c:tsj", tsj, 2},                                      // 299
    {"change_layer", change_layer, 2},                      // 300
    {"qdn_save_str_xdata_ads", qdn_save_str_xdata_ads, 2},  // 301
    {"c:ZRVhfbtl", ZRVhfbtl, 0},                            // 302
    {"c:ZRVljg", ZRVljg, 0},                                // 303
    {"c:ZRVbtl", ZRVbtl, 0},                                // 304
    {"arx_ZRVbtl", ZRVbtl, 0},                              // 305
    {"c:ZRVfjl", ZRVfjl, 0},                                // 306
    {"c:ZRVcsl", ZRVcsl, 0},                                // 307
    {"c:ZRVdhl", ZRVdhl, 0},                                // 308
    {"arx_xgtk", arx_xgtk, 2},                              // 309
    {"zrv_txbtl_scale_lsp", zrv_txbtl_scale_lsp, 2},        // 310
    {"ZrvTxBg", ZrvTxBg, 0},                                // 311
    {"ZrvXgBg", ZrvXgBg, 0},                                // 312
    {"qdn_make_unnamed_blk", qdn_make_unnamed_blk, 2},      // 313
    {"c:ZrvZXXJ", ZrvZXXJ, 0},                              // 314
    {"c:ZRVzxxsx", ZRVzxxsx, 0},                            // 315
    {"kv_auto_load_arg", NotProvidedYet, 2},                // 316
    {"psubstr_xhbz", psubstr, 2},                           // 317
    {"psubstr", psubstr, 2},                                // 318
    {"qdnwaveline", qdnwaveline, 2},                        // 319
    {"change_layer", change_layer, 2},                      // 320
    {"c:ZRVxgbl", ZRVxgbl, 0},                              // 321
    {"c:ZRVxgtc", ZRVxgtc, 0},                              // 322
    {"c:ZRVxgys", ZRVxgys, 0},                              // 323
    {"c:ZRVxgxx", ZRVxgxx, 0},                              // 324
    {"c:ZRVxgbl1", ZRVxgbl1, 0},                            // 325
    {"c:ZRVxgtc1", ZRVxgtc1, 0},                            // 326
    {"c:ZRVxgys1", ZRVxgys1, 0},                            // 327
    {"c:ZRVxgxx1", ZRVxgxx1, 0},                            // 328
    {"qdn_change_blk_ltscale", qdn_change_blk_ltscale, 2},  // 329
    {"arx_save_osmode", arx_save_osmode, 2},                // 330
    {"arx_restore_osmode", arx_restore_osmode, 2},          // 331
    {"C:ZrvJlsj", OutsidePartCommand<0>, 0},                // 332
    {"C:ZrvClsj", OutsidePartCommand<1>, 0},                // 333
    {"C:ZrvLsth", OutsidePartCommand<2>, 0},                // 334
    {"C:ZrvYsth", OutsidePartCommand<3>, 0},                // 335
    {"C:ZrvVDLC", OutsidePartCommand<4>, 0},                // 336
    {"C:ZrvSXV2", OutsidePartCommand<5>, 0},                // 337
    {"C:ZrvSXV1", OutsidePartCommand<6>, 0},                // 338
    {"C:ZrvVXDL", OutsidePartCommand<7>, 0},                // 339
    {"C:ZrvTBDL", OutsidePartCommand<8>, 0},                // 340
    {"C:ZrvTBDL1", OutsidePartCommand<9>, 0},               // 341
    {"C:ZrvTBDL2", OutsidePartCommand<10>, 0},              // 342
    {"C:ZrvTBDL3", OutsidePartCommand<11>, 0},              // 343
    {"C:ZrvJZCL", OutsidePartCommand<12>, 0},               // 344
    {"C:ZrvDZCL", OutsidePartCommand<13>, 0},               // 345
    {"C:ZrvSZCL", OutsidePartCommand<14>, 0},               // 346
    {"C:ZrvFZCL", OutsidePartCommand<15>, 0},               // 347
    {"c:ZrvJBYHCL", OutsidePartCommand<16>, 0},             // 348
    {"c:ZrvSXYHCL", OutsidePartCommand<17>, 0},             // 349
    {"c:ZrvFBYHCL", OutsidePartCommand<18>, 0},             // 350
    {"c:ZrvJBCL", OutsidePartCommand<19>, 0},               // 351
    {"c:ZrvSXCL", OutsidePartCommand<20>, 0},               // 352
    {"c:ZrvFBCL", OutsidePartCommand<21>, 0},               // 353
    {"c:ZrvJBWL", OutsidePartCommand<22>, 0},               // 354
    {"c:ZrvSXWL", OutsidePartCommand<23>, 0},               // 355
    {"c:ZrvJBLL", OutsidePartCommand<24>, 0},               // 356
    {"c:ZrvDCLL", OutsidePartCommand<25>, 0},               // 357
    {"c:ZrvSCLL", OutsidePartCommand<26>, 0},               // 358
    {"c:ZrvJBLL1", OutsidePartCommand<27>, 0},              // 359
    {"c:ZrvDCLL1", OutsidePartCommand<25>, 0},              // 360
    {"c:ZrvLLCK", OutsidePartCommand<29>, 0},               // 361
    {"c:ZrvNLJ", OutsidePartCommand<30>, 0},                // 362
    {"c:ZrvWLJ", OutsidePartCommand<31>, 0},                // 363
};

int DefineDraftLispFunctions() {
    int status = RTNORM;
    for (int code = 1; code <= kDraftLispFunctionCount; ++code) {
        const std::wstring name = WideName(kDraftLispFunctionTable[code].name);
        if (acedDefun(name.c_str(), code) == RTNORM) continue;
        acutPrintf(L"\n定义函数%s失败。", name.c_str());
        status = RTERROR;
    }
    return status;
}

int UndefineDraftLispFunctions() {
    for (int code = 1; code <= kDraftLispFunctionCount; ++code)
        acedUndef(WideName(kDraftLispFunctionTable[code].name).c_str(), code);
    return RTNORM;
}

int DispatchDraftLispFunction() {
    const int code = acedGetFunCode();
    if (code < 1 || code > kDraftLispFunctionCount) return RTERROR;
    const LispFunctionEntry& row = kDraftLispFunctionTable[code];
    const bool command = row.kind == 0;
    const int osmode = command ? OpenCommandEnvironment() : 0;
    row.handler();
    if (command) CloseCommandEnvironment(osmode);
    return 1;
}

int NotProvidedYet() {
    acutPrintf(L"\n该命令尚未提供。");
    return RTNORM;
}
