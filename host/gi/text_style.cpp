// Construction, font settings and loading of AcGiTextStyle.
#include "gi/text_style.h"

AcGiTextStyle::AcGiTextStyle(AcDbDatabase*) {}

AcGiTextStyle::AcGiTextStyle(const ACHAR* fontName, const ACHAR* bigFontName, double textSize,
                             double xScale, double obliqueAngle, double trackPercent,
                             Adesk::Boolean isBackward, Adesk::Boolean isUpsideDown,
                             Adesk::Boolean isVertical, Adesk::Boolean isOverlined,
                             Adesk::Boolean isUnderlined, const ACHAR* styleName) {
    setFileName(fontName);
    setBigFontFileName(bigFontName);
    setTextSize(textSize);
    setXScale(xScale);
    setObliquingAngle(obliqueAngle);
    setTrackingPercent(trackPercent);
    setBackward(isBackward);
    setUpsideDown(isUpsideDown);
    setVertical(isVertical);
    setOverlined(isOverlined);
    setUnderlined(isUnderlined);
    setStyleName(styleName);
}

int AcGiTextStyle::loadStyleRec(AcDbDatabase*) const {
    int loaded = 0;
    if (!fileName_.empty() || !typeface_.empty())
        loaded |= 1;
    if (!bigFontFileName_.empty())
        loaded |= 2;
    return loaded;
}

void AcGiTextStyle::setFont(const ACHAR* typeface, Adesk::Boolean bold, Adesk::Boolean italic,
                            int charset, int pitchAndFamily) {
    typeface_ = typeface ? typeface : L"";
    bold_ = bold;
    italic_ = italic;
    charset_ = charset;
    pitchAndFamily_ = pitchAndFamily;
}

void AcGiTextStyle::font(std::wstring& typeface, bool& bold, bool& italic, int& charset,
                         int& pitchAndFamily) const {
    typeface = typeface_;
    bold = bold_;
    italic = italic_;
    charset = charset_;
    pitchAndFamily = pitchAndFamily_;
}
