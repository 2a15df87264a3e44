// The data of the ceramic-housing sheets, free of host calls: a line of the sheet list
// with its array parameters, the format table, the sheet table, the requirement texts,
// the array positions and the paths under the install root.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ceramic {

struct ArrayParams {
    double gY = 0, pY = 0, gX = 0, pX = 0, eY = 0, eX = 0;
    std::wstring plateSize;  // spaces removed
};

struct SheetLine {
    std::wstring title, drawingName, drawingNumber, material, plating, requirements, format, firedFactor, array;
    std::optional<ArrayParams> arrayParams;
    // Field 6 asks for the sheet's requirements file.
    bool wantsRequirements() const;
    // Field 8 as a number; 0 for its blank forms or a text that is no number.
    double firedPartFactor() const;
};

// Why a line gives no sheet: empty, void (title, drawing name or format " "), or of too
// few fields or array items.
enum class LineResult { Sheet, Empty, Void, TooFewFields, TooFewArrayItems };
LineResult ParseSheetLine(const std::wstring& text, SheetLine& line);

struct Format {
    const wchar_t* word;
    const wchar_t* templateFile;
    int number;
    double baseX, baseY;
    double boxX1, boxY1, boxX2, boxY2;
};
const Format* FindFormat(const std::wstring& word);
const Format* FindFormatByNumber(int number);
// The base point of a format number: 3 and 4 are the horizontal sheets.
void BasePointOf(int formatNumber, double& x, double& y);

enum class SheetKind { Unit, Array, GreenPart, FiredPart };
struct SheetPlan {
    const wchar_t* title;
    SheetKind kind;
    int mainBlock;
    bool outline;     // block 14
    bool centreLine;  // block 15
    int extraBlock;   // 0: none
    const wchar_t* plateTemplate;  // Array sheets
    // The blocks in placing order: main, 14, 15, extra.
    std::vector<int> blocks() const;
};
const SheetPlan* FindSheetPlan(const std::wstring& title);

// The text of a requirement line: what follows its first "." (the whole line without one).
std::wstring RequirementText(const std::wstring& line);
// The numbered requirements: "n、text\n" per non-empty line, n counting every line.
std::wstring NumberedRequirements(const std::vector<std::wstring>& lines);

struct Position {
    double x, y;
};
// The units of an array around the base point, quadrant by quadrant (+,+), (-,+), (-,-),
// (+,-), column by column; none when a side has no column or row.
std::vector<Position> ArrayPositions(const ArrayParams& params, double baseX, double baseY);

// Paths after the install root (each begins with a backslash).
std::wstring BlockFile(int n);
std::wstring TemplateFile(const Format& format);
// None for a plate size other than "5寸板" and "8寸板".
std::optional<std::wstring> PlateTemplateFile(const std::wstring& plateSize, const wchar_t* stem);
std::wstring OutputFile(const std::wstring& drawingName);
std::wstring RequirementsFile(const std::wstring& title);
extern const wchar_t* const kOutputFolder;
extern const wchar_t* const kBlockFolder;
extern const wchar_t* const kSheetList;
extern const wchar_t* const kDoneFlag;

// Whether a file name ends in exactly "dwg" (lower case), as the folder emptying wants.
bool IsDrawingFileName(const std::wstring& name);

}  // namespace ceramic
