// Construction, font settings and loading of AcGiTextStyle.
#include "gi/text_style.h"

#include <string_view>

#include "ge/point2d.h"
#include "gi/text_metrics.h"

// The database isn't used; every field keeps its default from the class, such as size 1.0 and x
// scale 1.0.
AcGiTextStyle::AcGiTextStyle(AcDbDatabase*) {}

AcGiTextStyle::AcGiTextStyle(const ACHAR* fontName, const ACHAR* bigFontName, double textSize,
                             double xScale, double obliqueAngle, double trackPercent,
                             Adesk::Boolean isBackward, Adesk::Boolean isUpsideDown,
                             Adesk::Boolean isVertical, Adesk::Boolean isOverlined,
                             Adesk::Boolean isUnderlined, const ACHAR* styleName) {
    // The string setters turn null into an empty string, so any of the three names may be null.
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

// The result depends on the stored names alone. A typeface counts as a font like a file name does;
// a typeface plus a big font gives 1 | 2 = 3.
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
    // fileName_ keeps its value here, so a style can hold both a file name and a typeface.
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

AcGePoint2d AcGiTextStyle::extents(const ACHAR* text, Adesk::Boolean, int len, Adesk::Boolean raw,
                                   AcGiWorldDraw*) const {
    // Null text is measured as an empty string. Other text must be zero-terminated even when len
    // is given, because the view finds its full length first.
    std::wstring_view s = text ? std::wstring_view(text) : std::wstring_view();
    // len counts typed characters, before decoding: "%%c20" with len 3 measures a single diameter
    // sign. A negative len, or one beyond the end, takes the whole string.
    if (len >= 0 && static_cast<size_t>(len) < s.size())
        s = s.substr(0, len);
    const gi::TextMeasure m = gi::measureText(s, textSize_, xScale_, raw);
    return {m.width, m.height};
}
