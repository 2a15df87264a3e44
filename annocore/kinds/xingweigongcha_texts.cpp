// The tolerance frame's text style and prefixed value texts.
#include "annocore/kinds/xingweigongcha_texts.h"

#include "annocore/frame/symbol_lookups.h"

AcDbObjectId ToleranceTextStyle(const XingWeiGongChaParam& p) {
    AcDbObjectId id;
    // The lookup returns 0 on success, so "standard" is tried only after the named style has
    // failed.
    if (GetTextStyleId(p.sTextStyle, id) != 0 && GetTextStyleId(L"standard", id) != 0) return AcDbObjectId::kNull;
    return id;
}

CString PrefixedToleranceValue(const XingWeiGongChaParam& p, int row) {
    const CString& value = p.*XingWeiGongChaParam::kValue[row];
    // With code 1 the value 0.02 becomes "%%C0.02" when iCad_D is 0 and "φ0.02" otherwise.
    const bool codes = p.iCad_D == 0;
    switch (p.*XingWeiGongChaParam::kValueC[row]) {
    case 1:
        return CString(codes ? L"%%C" : L"φ") + value;
    case 2:
        return CString(codes ? L"S%%C" : L"Sφ") + value;
    default:
        return value;
    }
}
