// Part drawings whose dimensions are driven to given values (keyways, grooves, centre
// holes, break marks): the suite's outside LISP function qdn_ch_alldim_2008 inserts the
// drawing and drives it; this wrapper hands over the values, rewrites or erases the
// dimensions it reports, moves and turns the new entities into place, gives the newest
// one its base point and can hide the lines under the part. Also the texts of the driven
// dimensions.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"

struct DrivenDrawing {
    ads_point place = {0, 0, 0};
    double angle = 0;  // degrees about the place
    bool hide = false;
    std::wstring drawing;
    std::vector<std::wstring> values;  // each reduced to its first number
    std::vector<std::wstring> texts;   // one per driven dimension
    bool display = true;               // dimdrv_dsp_dim nil when on, 0 when off
    double scale = 1.0;
    int keep = 0;  // -1: the driven dimensions are erased; else their texts rewritten
};

// 1 and the newest entity after the insertion in `result`; 0 after "\n尺寸驱动没有成功."
// when the outside function did not succeed (nothing moved or hidden).
int InsertDrivenDrawing(const DrivenDrawing& part, const ads_name mark, ads_name result);

// The first number of the text: digits and points from the first digit on; 0 without.
double FirstNumberInText(const std::wstring& text);
// "main{upper,lower}" as a stacked tolerance text; other texts as they stand.
std::wstring FormatDimTextWithTolerance(const std::wstring& text);
std::wstring FormatStackedTolerance(const std::wstring& main, const std::wstring& upper, const std::wstring& lower);

// Loads the hide-lines module and hides what of the set `covered` lies behind the
// entities of `cover`; the outside function's result is not used.
void HideBehind(const ads_name cover, const ads_name covered);
