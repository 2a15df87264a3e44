// Reading the grid settings file.
#include "draftlib/grid_parameters.h"

#include <cwchar>
#include <string>
#include <vector>

#include "draftlib/install_root.h"
#include "draftlib/text_file_lines.h"
#include "base/format.h"

GridParameters& CurrentGridParameters() {
    static GridParameters parameters;
    return parameters;
}

int ReadGridParameters() {
    GridParameters& grid = CurrentGridParameters();
    grid.spacingX = 1.0;
    grid.spacingY = 1.0;
    ACHAR root[kInstallRootBufferChars];
    if (!GetInstallRoot(root, 1)) return 0;
    std::vector<std::wstring> lines;
    if (!ReadTextLinePieces(hostFormat(L"%s\\base\\elec\\grid\\gridparam.cfg", root).c_str(), 1023, lines))
        return 0;
    if (!lines.empty()) {
        std::swscanf(lines.front().c_str(), L"%d\t%d\t%d\t%d\t%lf\t%lf", &grid.flagA, &grid.flagB,
                     &grid.colourEven, &grid.colourOdd, &grid.spacingX, &grid.spacingY);
    }
    if (grid.flagA == 1 && grid.flagB == 1)
        grid.mode = 3;
    else if (grid.flagA == 1)
        grid.mode = 1;
    else if (grid.flagA == 0 && grid.flagB == 0)
        grid.mode = 0;
    else
        grid.mode = 2;
    return 1;
}
