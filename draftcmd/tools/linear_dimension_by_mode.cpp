/*
 * Draws one linear dimension through the host's own commands while a fixed set of dimension
 * variables is in force. A scoped object notes the current layer and the listed variables, and its
 * destructor writes them back when the inner block ends. The layer and variables must therefore be
 * changed after that object is built, and the command must finish inside the block. The mode
 * selects the command and, for 3 and 4, the value of DIMTIX.
 */
#include "draftcmd/tools/linear_dimension_by_mode.h"

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/sysvar_stack_kit.h"

namespace {

// The variables the style forces, kept with their values and set back on leaving.
class KeptDimensionVariables {
public:
    KeptDimensionVariables()
        : names_(acutBuildList(RTSTR, L"CLAYER", RTSTR, L"DIMTOFL", RTSTR, L"DIMSAH", RTSTR, L"DIMJUST", RTSTR,
                               L"DIMTAD", RTSTR, L"DIMUPT", RTSTR, L"DIMSE1", RTSTR, L"DIMSE2", RTSTR, L"DIMSD1",
                               RTSTR, L"DIMSD2", RTSTR, L"DIMBLK1", RTSTR, L"DIMBLK2", RTSTR, L"DIMTIX", 0)),
          values_(GetSysVarValues(names_)) {}
    ~KeptDimensionVariables() {
        SetSysVarsExceptColor(names_, values_);
        acutRelRb(values_);
        acutRelRb(names_);
    }
    KeptDimensionVariables(const KeptDimensionVariables&) = delete;
    KeptDimensionVariables& operator=(const KeptDimensionVariables&) = delete;

private:
    // Must stay declared before `values_`: members are initialized in this order, and the values
    // are read using the names.
    resbuf* names_;
    resbuf* values_;
};

}  // namespace

int DrawLinearDimByMode(int mode) {
    {
        KeptDimensionVariables kept;
        SetBaseLayer(L"尺寸层");
        SetSysVarInt(L"DIMTOFL", 1);
        SetSysVarInt(L"DIMTAD", 1);
        for (const wchar_t* name : {L"DIMSAH", L"DIMJUST", L"DIMUPT", L"DIMSE1", L"DIMSE2", L"DIMSD1", L"DIMSD2", L"CMDECHO"})
            SetSysVarInt(name, 0);
        SetSysVarString(L"DIMBLK1", L".");
        SetSysVarString(L"DIMBLK2", L".");
        acutPrintf(L"\n请指定尺寸的起点、终点和标注位置:");
        // A backslash makes the command wait for the user's input.
        const wchar_t* pause = L"\\";
        if (mode == 1 || mode == 2) {
            acedCommandS(RTSTR, L"._dim1", RTSTR, mode == 1 ? L"hor" : L"ver", RTSTR, pause, RTSTR, pause, RTSTR, L"t",
                         RTSTR, L"", RTSTR, pause, RTNONE);
        } else if (mode == 3 || mode == 4) {
            SetSysVarInt(L"DIMTIX", mode == 3 ? 1 : 0);
            acedCommandS(RTSTR, L"._dimlinear", RTSTR, pause, RTSTR, pause, RTSTR, pause, RTNONE);
        }
    }
    SetSysVarInt(L"CMDECHO", 0);
    return RTNORM;
}
