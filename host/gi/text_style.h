// AcGiTextStyle: the description of a text style used for drawing and measuring text:
// font and big-font file names, text size, width factor (x scale), obliquing angle and
// the style flags. Its extents come from the host's single text-metrics model
// (gi/text_metrics.h), so a text measured here has the size it is drawn with.
#pragma once

#include <string>

#include "base/error_status.h"
#include "gi/gi_types.h"

class AcDbDatabase;
class AcGiWorldDraw;

class HOST_API AcGiTextStyle {
public:
    explicit AcGiTextStyle(AcDbDatabase* database = nullptr);
    AcGiTextStyle(const ACHAR* fontName, const ACHAR* bigFontName, double textSize,
                  double xScale, double obliqueAngle, double trackPercent,
                  Adesk::Boolean isBackward, Adesk::Boolean isUpsideDown,
                  Adesk::Boolean isVertical, Adesk::Boolean isOverlined,
                  Adesk::Boolean isUnderlined, const ACHAR* styleName = nullptr);

    // Makes the style ready for drawing and measuring. Returns a bit set of what it has:
    // 1 a font file, 2 a big-font file; 0 when neither is named.
    int loadStyleRec(AcDbDatabase* database = nullptr) const;

    // Size of the string in this style: x the advance width, y the text size. penups
    // is accepted for compatibility and has no effect (the model has no pen moves);
    // len -1 means up to the terminating zero; raw leaves control codes undecoded.
    AcGePoint2d extents(const ACHAR* text, Adesk::Boolean penups, int len,
                        Adesk::Boolean raw, AcGiWorldDraw* context = nullptr) const;

    void setFileName(const ACHAR* fileName) { fileName_ = fileName ? fileName : L""; }
    void setBigFontFileName(const ACHAR* fileName) { bigFontFileName_ = fileName ? fileName : L""; }
    void setStyleName(const ACHAR* name) { styleName_ = name ? name : L""; }
    void setTextSize(double size) { textSize_ = size; }
    void setXScale(double xScale) { xScale_ = xScale; }
    void setObliquingAngle(double angle) { obliquingAngle_ = angle; }
    void setTrackingPercent(double percent) { trackingPercent_ = percent; }
    void setBackward(Adesk::Boolean backward) { backward_ = backward; }
    void setUpsideDown(Adesk::Boolean upsideDown) { upsideDown_ = upsideDown; }
    void setVertical(Adesk::Boolean vertical) { vertical_ = vertical; }
    void setUnderlined(Adesk::Boolean underlined) { underlined_ = underlined; }
    void setOverlined(Adesk::Boolean overlined) { overlined_ = overlined; }
    // A TrueType face instead of a font file.
    void setFont(const ACHAR* typeface, Adesk::Boolean bold, Adesk::Boolean italic,
                 int charset, int pitchAndFamily);

    const ACHAR* fileName() const { return fileName_.c_str(); }
    const ACHAR* bigFontFileName() const { return bigFontFileName_.c_str(); }
    const ACHAR* styleName() const { return styleName_.c_str(); }
    double textSize() const { return textSize_; }
    double xScale() const { return xScale_; }
    double obliquingAngle() const { return obliquingAngle_; }
    double trackingPercent() const { return trackingPercent_; }
    Adesk::Boolean isBackward() const { return backward_; }
    Adesk::Boolean isUpsideDown() const { return upsideDown_; }
    Adesk::Boolean isVertical() const { return vertical_; }
    Adesk::Boolean isUnderlined() const { return underlined_; }
    Adesk::Boolean isOverlined() const { return overlined_; }
    void font(std::wstring& typeface, bool& bold, bool& italic, int& charset,
              int& pitchAndFamily) const;

private:
    std::wstring fileName_;
    std::wstring bigFontFileName_;
    std::wstring styleName_;
    std::wstring typeface_;
    bool bold_ = false;
    bool italic_ = false;
    int charset_ = 0;
    int pitchAndFamily_ = 0;
    double textSize_ = 1.0;
    double xScale_ = 1.0;
    double obliquingAngle_ = 0.0;
    double trackingPercent_ = 1.0;
    bool backward_ = false;
    bool upsideDown_ = false;
    bool vertical_ = false;
    bool underlined_ = false;
    bool overlined_ = false;
};

// Fills a text style description from a text-style record of a database (font, big font,
// size, width factor, obliquing angle, flags). Returns eOk or the status of opening the
// record.
HOST_API Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle,
                                             const AcDbObjectId& textStyleId);
