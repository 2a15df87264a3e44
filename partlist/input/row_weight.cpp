// Total weights of rows.
#include "partlist/input/row_weight.h"

#include "ads/conversions.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"

bool ComputeTotalWeight(const CString& unitWeight, const CString& quantity, int decimals, CString& total) {
    ads_real unit = 0, count = 0;
    if (acdbDisToF(unitWeight.GetString(), 2, &unit) != RTNORM || acdbDisToF(quantity.GetString(), 2, &count) != RTNORM)
        return false;
    CString format = L"%.8f";
    if (decimals >= 0) format.Format(L"%%.%df", decimals);
    CString product;
    // Passing the product through text with ten decimals drops the binary noise of the
    // multiplication before the final rounding: 1.2345 times 3 is read back as 3.7035, written as
    // 3.70 with two decimals and trimmed to 3.7.
    product.Format(L"%.10f", unit * count);
    double rounded = 0;
    TextToDouble(product, rounded);
    CString text;
    text.Format(format, rounded);
    total = TrimNumberText(text);
    return true;
}

int ReadWeightDecimals(const CString& settingsFile) {
    int decimals = -1;
    // Missing and negative settings share -1, on which ComputeTotalWeight keeps its eight
    // decimals.
    if (ReadProfileInt(settingsFile, L"DimDoRev", L"CalWeightBit", decimals) != 0 || decimals < 0) return -1;
    return decimals;
}
