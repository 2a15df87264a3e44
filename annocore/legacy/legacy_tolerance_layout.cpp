// Measuring, cell widths and corner points of the older tolerance frame.
#include "annocore/legacy/legacy_tolerance_layout.h"

#include <algorithm>
#include <cmath>

#include "annocore/legacy/working_drawing_lookups.h"
#include "draftlib/text_width.h"

// Turns unpacked cell texts and codes into cell widths, and widths into corner points around the
// base point. Measuring is handed in as two functions, so the arithmetic itself needs no drawing.
// Cells must be unpacked first, and m_dCharWidth measured before the widths that multiply it by
// letter counts. The first format's path can keep saved widths and ends by placing the corners.
ToleranceMeasures StandardToleranceMeasures() {
    ToleranceMeasures measures;
    measures.extents = [](const std::wstring& text, double height) {
        return GetTextExtents(text.c_str(), L"standard", height);
    };
    measures.boxWidth = StandardTextMeasure();
    return measures;
}

void MeasureToleranceSamples(LegacyToleranceData& d, const ToleranceMeasures& measures, bool letters) {
    // The mean width of ten characters mixing digits, capitals and small letters.
    d.m_dCharWidth = measures.extents(L"12345ASDea", d.m_dTxtHeight) / 10.0;
    if (!letters) return;
    d.m_dMWidth = measures.extents(L"M", d.m_dTxtHeight);
    // The same call also fills m_dROffset through its last argument.
    d.m_dRWidth = measures.boxWidth(L"R", d.m_dTxtHeight, d.m_dROffset);
}

void ComputeToleranceCellWidths(LegacyToleranceData& d, const ToleranceMeasures& measures) {
    const double h = d.m_dRowHeight;
    const int rows = d.rowsInUse();
    for (int r = 0; r < rows; ++r) {
        float* width = d.m_fCellWidth[r];
        width[0] = static_cast<float>(h);
        const bool valueModifier = d.m_iRowCode[r][2] != 0;
        // The value cell is measured as a whole and has a width even when empty. With h 5, a text
        // 9.8 wide and a modifier it becomes 9.8 + 8 = 17.8.
        width[1] = static_cast<float>(measures.extents(d.m_szCell[r][0], d.m_dTxtHeight) +
                                      h * (valueModifier ? 1.6 : 0.65));
        for (int c = 2; c < kToleranceCells; ++c) {
            const std::wstring& text = d.m_szCell[r][c - 1];
            // Column c takes text c - 1 but modifier code c + 1, because codes 0 and 1 are the
            // symbol and the diameter flag.
            const bool modifier = d.m_iRowCode[r][c + 1] != 0;
            double w = 0.0;
            if (!text.empty())
                w = h * (modifier ? 1.5 : 0.6) + static_cast<double>(text.size()) * d.m_dCharWidth;
            else if (modifier)
                w = h * 1.1;
            width[c] = static_cast<float>(w);
        }
    }
    // Every cell of a column as wide as the column's widest; empty cells stay 0.
    for (int c = 0; c < kToleranceCells; ++c) {
        float widest = 0.0f;
        for (int r = 0; r < rows; ++r) widest = std::max(widest, d.m_fCellWidth[r][c]);
        // Widening a zero would make an absent cell appear, so rows may differ in length.
        for (int r = 0; r < rows; ++r)
            if (d.m_fCellWidth[r][c] > 0.0f) d.m_fCellWidth[r][c] = widest;
    }
    // Keeps the packed string in step with the array; all 20 entries are written, unused rows with
    // whatever they hold.
    d.m_pszCellWidths = FormatToleranceWidths(d.m_fCellWidth);
}

void LayoutToleranceCells(LegacyToleranceData& d, const ToleranceMeasures& measures) {
    MeasureToleranceSamples(d, measures, true);
    ComputeToleranceCellWidths(d, measures);
}

void LayoutToleranceCellsFirstFormat(LegacyToleranceData& d, const ToleranceMeasures& measures, bool newer) {
    if (d.m_iGripEdited != 1) {
        // Must be read before measuring overwrites it. A remembered 0 means there is nothing to
        // compare with, so the saved widths stay.
        const double remembered = d.m_dCharWidth;
        MeasureToleranceSamples(d, measures, newer);
        // The widths saved with the frame stay until the font metrics of "standard" change.
        if (std::fabs(d.m_dCharWidth - remembered) > 1e-5 && std::fabs(remembered) > 1e-5)
            ComputeToleranceCellWidths(d, measures);
    }
    PlaceToleranceCorners(d);
}

void PlaceToleranceCorners(LegacyToleranceData& d) {
    const int rows = d.rowsInUse();
    const double h = d.m_dRowHeight;
    double longest = 0.0;
    for (int r = 0; r < rows; ++r) {
        double length = 0.0;
        for (float w : d.m_fCellWidth[r]) length += w;
        longest = std::max(longest, length);
    }
    const AcGePoint3d& B = d.m_ptBase;
    const bool across = d.m_iSide == 1 || d.m_iSide == 3;
    // Any other side leaves the corners as they were.
    if (!across && d.m_iSide != 2 && d.m_iSide != 4) return;
    for (int r = 0; r < rows; ++r) {
        double along = 0.0;
        for (int k = 0; k < 6; ++k) {
            // Corner k lies after the first k cells, so k = 5 is the row's end.
            if (k > 0) along += d.m_fCellWidth[r][k - 1];
            if (across) {
                // Multiplying by h first keeps the halving in floating point: 3 rows of 5 around y
                // = 50 start at 57.5.
                const double y = B.y + h * rows / 2 - r * h;
                // On side 1 all rows start together at the longest row's start: with B.x 100 and
                // longest 40 that is 60, so a row of 25 ends at 85.
                const double x = (d.m_iSide == 3 ? B.x : B.x - longest) + along;
                d.m_ptRow[r][k] = AcGePoint3d(x, y, 0);
                d.m_ptRow[r][k + 6] = AcGePoint3d(x, y - h, 0);
            } else {
                // Rows stand side by side here, the first leftmost, and the second edge lies h to
                // the right.
                const double x = B.x - h * rows / 2 + r * h;
                const double y = (d.m_iSide == 2 ? B.y : B.y - longest) + along;
                d.m_ptRow[r][k] = AcGePoint3d(x, y, 0);
                d.m_ptRow[r][k + 6] = AcGePoint3d(x + h, y, 0);
            }
        }
    }
}
