// Material weights by formula and by kind table (see material_weight.h).
#include "partlist/material/material_weight.h"

#include <cmath>
#include <numbers>

#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "partlist/frame/partlist_folders.h"

namespace {

// Turns a size designation such as "φ60X3" into a unit weight and a piece weight.
// CalcMaterialWeightIn tries the two pipe standards first, then a size that begins with "-", and
// falls back to the kind tables, where matchRow tests one row at a time and the first match ends
// the search. The unit weight is per mm for pipes and per mm² for plates, while table values are
// scaled as weights per metre. Nothing is cached: a table search reads its files from disk again.
constexpr double kSteelDensity = 7.85;

bool isSeparator(wchar_t ch) {
    return ch == L'-' || ch == L'_' || ch == L'*' || ch == L' ' || ch == L'\u00D7' || ch == L'\u00B7';
}

// The number tokens of a size designation, in order ("." reads as 0).
std::vector<double> numbersOf(const CString& sizeText) {
    // "-10X200X300" gives 10, 200 and 300; the X tokens do not read as numbers and drop out.
    CStringArray tokens;
    SplitSpecTokens(sizeText, tokens);
    std::vector<double> numbers;
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i) {
        double value = 0;
        if (TextToDouble(tokens[i], value)) numbers.push_back(value);
    }
    return numbers;
}

// The text after the first "=" when it stands after at least one character.
CString afterEquals(const CString& text) {
    int eq = text.Find(L'=');
    return eq >= 1 ? text.Mid(eq + 1) : text;
}

// A length or width factor: only a non-empty text that reads as a number counts.
bool factorOf(const CString& text, double& value) { return !text.IsEmpty() && TextToDouble(text, value); }

// Matches a row of a kind's table against the size designation; on a match the weight per
// unit from the weight expression.
bool matchRow(const CStringArray& fields, const CString& namePattern, const CString& weightExpression,
              const CString& sizeText, const CString& length, const CString& width, double& unitWeight) {
    CString text = namePattern;
    bool match = false;
    // Fields go in one by one and the text is compared after each, so matching can end before the
    // last field. "扁钢\2\X\3\" with the row 扁钢|3|20|0.47 becomes "扁钢3X20" at n = 3.
    for (INT_PTR n = 1; n <= fields.GetSize() && !match; ++n) {
        text.Replace(MaterialFieldPlaceholder(static_cast<int>(n)), fields[n - 1]);
        match = text.CompareNoCase(sizeText) == 0;
    }
    // Length, then width, goes in only while there is no match yet, so a pattern holding "\L\"
    // needs a length to match.
    if (!match && !length.IsEmpty()) {
        text.Replace(L"\\L\\", length);
        match = text.CompareNoCase(sizeText) == 0;
    }
    if (!match && !width.IsEmpty()) {
        text.Replace(L"\\W\\", width);
        match = text.CompareNoCase(sizeText) == 0;
    }
    if (!match) return false;
    unitWeight = 0;
    CString expression = weightExpression;
    // Filling stops as soon as the expression reads as a number, which "\4\" does at n = 4 with
    // 0.47. If it does not become one, the row still counts as matched, with weight 0.
    for (INT_PTR n = 1; n <= fields.GetSize(); ++n) {
        expression.Replace(MaterialFieldPlaceholder(static_cast<int>(n)), fields[n - 1]);
        double value = 0;
        if (TextToDouble(expression, value)) {
            unitWeight = value;
            break;
        }
    }
    return true;
}

}  // namespace

void SplitSpecTokens(const CString& text, CStringArray& tokens) {
    tokens.RemoveAll();
    CString token;
    bool numberToken = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t ch = text[i];
        if (isSeparator(ch)) {
            if (!token.IsEmpty()) tokens.Add(token);
            token.Empty();
            continue;
        }
        bool digit = ch >= L'0' && ch <= L'9';
        // After a separator numberToken still describes the previous token, so it is compared only
        // while the current token holds characters.
        if (!token.IsEmpty() && digit != numberToken) {
            tokens.Add(token);
            token.Empty();
        }
        numberToken = digit;
        token += ch;
    }
    if (!token.IsEmpty()) tokens.Add(token);
}

// The closing backslash keeps field 1 from being replaced inside "\12\".
CString MaterialFieldPlaceholder(int n) {
    CString placeholder;
    placeholder.Format(L"\\%d\\", n);
    return placeholder;
}

bool SplitMaterialKindLine(const CString& line, CString& displayName, CString& kind) {
    // The cut is at the first "|", so further bars stay in the kind; on false both outputs keep
    // their old values.
    int bar = line.Find(L'|');
    if (bar < 1) return false;
    displayName = line.Left(bar);
    kind = line.Mid(bar + 1);
    return true;
}

CString MaterialKindFolder(const CString& baseFolder) { return baseFolder + L"\\MatWeight"; }

void ReadMaterialKindConfigIn(const CString& baseFolder, const CString& kind, CString& namePattern,
                              CString& standardCode, CString& weightExpression) {
    // Emptied first because a caller may pass variables that still hold another kind's values, as
    // the material-choice dialog does with its members.
    namePattern.Empty();
    standardCode.Empty();
    weightExpression.Empty();
    CStringArray lines;
    ReadTextFileLines(MaterialKindFolder(baseFolder) + L"\\" + kind + L".cfg", lines);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        int space = lines[i].Find(L' ');
        // Skips a line without a space and one that begins with a space, as neither yields a key.
        if (space < 1) continue;
        CString key = lines[i].Left(space), value = lines[i].Mid(space + 1);
        value.Trim();
        if (key == L"名称") namePattern = value;
        else if (key == L"代号") standardCode = value;
        else if (key == L"重量") weightExpression = value;
        // A repeated key overwrites the earlier value until all three are set; reading then ends.
        if (!namePattern.IsEmpty() && !standardCode.IsEmpty() && !weightExpression.IsEmpty()) break;
    }
}

void ReadMaterialKindConfig(const CString& kind, CString& namePattern, CString& standardCode,
                            CString& weightExpression) {
    ReadMaterialKindConfigIn(GetBaseFolder(), kind, namePattern, standardCode, weightExpression);
}

int CalcMaterialWeightIn(const CString& baseFolder, CString sizeText, CString standard, CString length,
                         CString width, double& unitWeight, double& weight) {
    // Done before the branches because the bare number is wanted both by the formulas and for
    // "\L\" and "\W\" in the name patterns.
    length = afterEquals(length);
    width = afterEquals(width);

    if (standard.CompareNoCase(L"GB/T 3091-1993") == 0 || standard.CompareNoCase(L"GB/T 8162-2008") == 0) {
        double pipeLength = 0;
        if (!TextToDouble(length, pipeLength)) pipeLength = 0;
        std::vector<double> numbers = numbersOf(sizeText);
        // Missing numbers count as 0, so "φ60" weighs 0 and is still reported as found.
        double diameter = numbers.size() > 0 ? numbers[0] : 0, wall = numbers.size() > 1 ? numbers[1] : 0;
        // A third number in the size takes the place of the length argument.
        if (numbers.size() > 2) pipeLength = numbers[2];
        // Ring area times density, from mm to kg per mm: 60 and 3 give π × 57 × 3 × 7.85 / 1000000
        // = 0.0042171, or 4.217 kg at 1000 mm.
        unitWeight = std::numbers::pi * (diameter - wall) * wall * kSteelDensity / 1000000;
        weight = unitWeight * pipeLength;
        return kMaterialWeightFound;
    }

    // Tested on the raw text, since splitting drops the leading "-".
    if (sizeText.Left(1) == L"-") {
        std::vector<double> numbers = numbersOf(sizeText);
        // Padding to three keeps the indexing valid for short sizes: "-10X200" gets b = 0, fails
        // the test below and goes on to the kind tables.
        numbers.resize(std::max<size_t>(numbers.size(), 3), 0);
        double thickness = numbers[0], a = numbers[1], b = numbers[2];
        if (std::fabs(thickness) >= 0.000001 && std::fabs(a) >= 0.000001 && std::fabs(b) >= 0.000001) {
            // 10 × 7.85 / 1000000 = 0.0000785 kg per mm², and times 200 × 300 that is 4.71 kg. The
            // length and width arguments play no part here.
            unitWeight = thickness * kSteelDensity / 1000000;
            weight = unitWeight * a * b;
            return kMaterialWeightFound;
        }
    }

    unitWeight = weight = 0;
    CStringArray kinds;
    ReadTextFileLines(MaterialKindFolder(baseFolder) + L"\\MatDefine.lst", kinds);
    for (INT_PTR k = 0; k < kinds.GetSize(); ++k) {
        CString displayName, kind, namePattern, standardCode, weightExpression;
        if (!SplitMaterialKindLine(kinds[k], displayName, kind)) continue;
        ReadMaterialKindConfigIn(baseFolder, kind, namePattern, standardCode, weightExpression);
        // An empty standard lets every listed kind take part, in list order.
        if (!standard.IsEmpty() && standard.CompareNoCase(standardCode) != 0) continue;
        CStringArray rows;
        ReadTextFileLines(MaterialKindFolder(baseFolder) + L"\\" + kind + L".dat", rows);
        // Row 0 holds the column headings.
        for (INT_PTR r = 1; r < rows.GetSize(); ++r) {
            CStringArray fields;
            SplitString(rows[r], L'|', fields);
            double perUnit = 0;
            if (!matchRow(fields, namePattern, weightExpression, sizeText, length, width, perUnit)) continue;
            unitWeight = weight = perUnit;
            double factor = 0;
            // Factors are in mm, hence / 1000: 0.47 with a length of 2000 gives 0.94. An empty or
            // non-numeric factor leaves the weight unchanged.
            if (factorOf(length, factor)) weight = weight * factor / 1000;
            if (factorOf(width, factor)) weight = weight * factor / 1000;
            return kMaterialWeightFound;
        }
    }
    return kMaterialWeightNotFound;
}

int CalcMaterialWeight(CString sizeText, CString standard, CString length, CString width, double& unitWeight,
                       double& weight) {
    return CalcMaterialWeightIn(GetBaseFolder(), sizeText, standard, length, width, unitWeight, weight);
}
