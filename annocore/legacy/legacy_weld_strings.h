// The strings the older weld entities file their content in, read and written as the
// older releases did: seven texts each ended by a TAB, fifteen mark integers separated
// by white space, and the seven text widths as "%lf" numbers joined by commas. Plain
// functions without host calls, shared by every weld format.
#pragma once

#include <array>
#include <string>

inline constexpr int kWeldTextCount = 7;
inline constexpr int kWeldMarkCount = 15;

// What each of the fifteen mark integers says, by position.
enum WeldMark : int {
    kFieldFlag,       // 1: field-weld flag at the line's start
    kAllAround,       // 1: weld-all-around circle there
    kUpperBracket,    // 1: three-sided sign on the upper side
    kLowerBracket,    // 1: the same on the lower side
    kUpperLeftText,   // shows text 0
    kLowerLeftText,   // shows text 1
    kUpperContour,    // surface contour over the upper weld symbol: 1 flat, 2 and 3 bowed
    kLowerContour,    // the same under the lower one
    kUpperSymbol,     // weld symbol code of the upper side, 1 to 18
    kLowerSymbol,     // the same of the lower side
    kUpperRightText,  // shows text 2
    kLowerRightText,  // shows text 3
    kStaggered,       // staggered mark with texts 4 and 5
    kTail,            // tail with text 6
    kDashedLine,      // identification line: 1 upper side, -1 lower side (-2: symbols straddle the line)
};

// The widths string of a symbol made by a constructor, until its first display measures
// the texts.
inline constexpr const wchar_t* kWeldUnmeasuredWidthsNote =
    L"临时的字符串，将要保存文本的长度,目的是因为在移动夹点时不能使用Wqx_GetTextLength()21341234123412341234123";
// More identification dashes than this along one line are not drawn at all: so many
// would come only from a symbol height far too small for its line.
inline constexpr int kMaxWeldDashes = 100000;

using WeldTexts = std::array<std::wstring, kWeldTextCount>;
using WeldMarks = std::array<int, kWeldMarkCount>;
using WeldTextWidths = std::array<double, kWeldTextCount>;

// The texts of a texts string: each text ends at a TAB; what follows the last TAB, and
// any text after the seventh, belongs to no text. Texts of any length are kept whole.
WeldTexts ParseWeldTexts(const std::wstring& texts);
// The fifteen integers of a marks string, read as a "%d" scan reads them: white space
// (or none) between them, each with an optional sign. The scan stops at the first item
// that is no integer; what it did not reach stays 0. Values beyond the 32-bit range are
// clamped to it.
WeldMarks ParseWeldMarks(const std::wstring& marks);
// The widths string: seven "%lf" values (six decimals) joined by commas.
std::wstring FormatWeldTextWidths(const WeldTextWidths& widths);
// Reads a widths string as a "%lf,%lf,..." scan does, into the widths it reaches; the
// scan stops at the first value that cannot be read (a value that is not finite counts
// as unreadable), and the widths after it keep their values. Returns how many were read.
int ScanWeldTextWidths(const std::wstring& text, WeldTextWidths& widths);
