// The first-format tolerance frame's primitives.
#include "annocore/legacy/xing_wei_picture.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "annocore/legacy/legacy_leader_angles.h"

namespace {

// Turns tolerance data that is already laid out into a list of primitives; it draws nothing and
// leaves the data unchanged. One painter is made for each call: the frame pass gives leader,
// all-around circle, cell borders, texts and arrowhead, and the marks pass gives symbols and
// circled modifiers. Both read the cell corners in m_ptRow, so the layout must have run first. The
// frame pass follows the side stored in the data, while the marks pass follows the row direction
// its caller gives, so the two must agree.
constexpr double kPi = std::numbers::pi;

// Row-local axes: X along the row, Y across it towards the row's first edge.
struct RowAxes {
    AcGeVector3d X;
    AcGeVector3d Y;
    double h;
    AcGePoint3d at(const AcGePoint3d& from, double x, double y) const {
        // x and y are fractions of the row height: with h = 5, (0.32, 0) lies 1.6 to the right for
        // rows along x and 1.6 up for rows along y.
        AcGePoint3d p = from + X * (x * h) + Y * (y * h);
        p.z = 0.0;
        return p;
    }
};

// Holds the data by reference, so a painter must not outlive the data it was made from.
class FirstFormatPainter {
public:
    // The marks are drawn with rows along x (else along y, read upward) and with their
    // letters centred by the measured widths (else at the older fixed offsets).
    FirstFormatPainter(const LegacyToleranceData& d, bool forExplode, bool marksAlongX, bool measuredLetters)
        : d_(d),
          explode_(forExplode),
          newer_(d.m_iFormat > kLegacyFormatBoundary),
          across_(d.m_iSide == 1 || d.m_iSide == 3),
          upright_(d.m_iSide == 2 || d.m_iSide == 4),
          marksAlongX_(marksAlongX),
          measuredLetters_(measuredLetters),
          rows_(d.rowsInUse()),
          h_(d.m_dRowHeight),
          t_(d.m_dTxtHeight),
          border_(static_cast<Adesk::Int16>(d.m_iBorColor)),
          axes_{marksAlongX ? AcGeVector3d(1, 0, 0) : AcGeVector3d(0, 1, 0),
                marksAlongX ? AcGeVector3d(0, 1, 0) : AcGeVector3d(-1, 0, 0), d.m_dRowHeight} {}

    LegacyPicture paintFrame() {
        lines({d_.m_ptArrow, d_.m_ptMid, d_.m_ptBase});
        if (d_.m_iAllAround == 1) circle(d_.m_ptMid, 0.4 * h_);
        frame();
        texts();
        arrowhead();
        // A returned member is copied unless moved; the move empties the painter, which therefore
        // serves one pass only.
        return std::move(picture_);
    }

    LegacyPicture paintMarks() {
        // Marks are grouped by kind and not by row, which is also the order in which exploded
        // entities are appended.
        for (int r = 0; r < rows_; ++r) symbol(r);
        for (int r = 0; r < rows_; ++r) valueModifier(r);
        for (int r = 0; r < rows_; ++r)
            for (int j = 1; j <= 3; ++j) datumModifier(r, j);
        return std::move(picture_);
    }

private:
    // Corners 0 to 5 run along the row's first edge and 6 to 11 along its far edge, so k and k + 6
    // face each other across the row.
    const AcGePoint3d& corner(int r, int k) const { return d_.m_ptRow[r][k]; }
    double textRotation() const { return upright_ ? kPi / 2 : 0.0; }

    void lines(std::vector<AcGePoint3d> points) { picture_.push_back(LegacyChain(std::move(points), border_)); }
    void circle(const AcGePoint3d& centre, double radius) {
        picture_.push_back(LegacyCircle(centre, radius, d_.m_vecNormal, border_));
    }
    void arc(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
        LegacyPrimitive p;
        p.kind = LegacyPrimitive::Kind::Arc3P;
        p.colour = border_;
        p.points = {a, b, c};
        picture_.push_back(std::move(p));
    }
    void text(const AcGePoint3d& at, const std::wstring& value, double widthFactor, Adesk::Int16 colour) {
        LegacyPrimitive p = LegacyText(at, value, t_, widthFactor, colour);
        p.rotation = textRotation();
        picture_.push_back(std::move(p));
    }

    void frame() {
        // The display of an older record stops the boundaries at a wider gap.
        const double epsilon = (newer_ || explode_) ? 1e-5 : 0.01;
        // On these sides the base point lies beyond the rows' far ends, so a line has to join it
        // to the middle row.
        const bool tied = d_.m_iSide == 1 || d_.m_iSide == 4;
        AcGePoint3d tie;
        for (int r = 0; r < rows_; ++r) {
            // The middle row by whole division: row 0 of one, row 1 of two or of three.
            if (tied && r == rows_ / 2) tie = corner(r, 5);
            lines({corner(r, 0), corner(r, 5)});
            lines({corner(r, 5), corner(r, 11)});
            if (r + 1 == rows_) {
                lines({corner(r, 11), corner(r, 6)});
            } else {
                const AcGePoint3d& next = corner(r + 1, 5);
                // The next row's first edge already closes this row as far as that row reaches, so
                // only the part beyond it is added. With row ends at 30 and then 20, a line of 10
                // is drawn; with 20 and then 30, none.
                const bool beyond = across_ ? corner(r, 11).x > next.x : corner(r, 11).y > next.y;
                if (beyond) lines({corner(r, 11), next});
            }
            // Stops at the first cell narrower than the limit, so unused cells draw no boundary;
            // the line from corner 5 to corner 11 above has already closed the row's end.
            for (int k = 0; k < kToleranceCells && d_.m_fCellWidth[r][k] >= epsilon; ++k)
                lines({corner(r, k), corner(r, k + 6)});
        }
        if (!tied || rows_ == 0) return;  // no middle row to tie to the base point
        // The tie point keeps the row end's position along the row and takes the base point's
        // other coordinate, so the joining line is exactly level or upright.
        if (d_.m_iSide == 1)
            tie.y = d_.m_ptBase.y;
        else
            tie.x = d_.m_ptBase.x;
        lines({tie, d_.m_ptBase});
    }

    void texts() {
        const auto colour = static_cast<Adesk::Int16>(d_.m_iTxtColor);
        const bool measured = newer_ || explode_;
        for (int r = 0; r < rows_; ++r)
            for (int c = 1; c <= kToleranceTextCells; ++c) {
                // Cell 0 holds the symbol and has no text, so the text of cell c is stored at c -
                // 1.
                const std::wstring& value = d_.m_szCell[r][c - 1];
                if (value.empty()) continue;
                const AcGePoint3d& F = corner(r, c);
                const AcGePoint3d& S = corner(r, c + 6);
                AcGePoint3d at;
                // Texts start 0.3 h into the cell and are centred across it by their height. With
                // h = 8 and t = 5 the baseline lies 1.5 above the lower edge, against a fixed 1.6
                // in the older form. Upright text stands to the left of its baseline, which
                // therefore lies 6.5 from the left edge and leaves 1.5 free on both sides.
                if (across_)
                    at = measured ? AcGePoint3d(S.x + 0.3 * h_ - d_.m_dROffset, S.y + 0.5 * (h_ - t_), 0)
                                  : AcGePoint3d(S.x + 0.3 * h_, S.y + 0.2 * h_, 0);
                else
                    at = measured ? AcGePoint3d(F.x + 0.5 * (h_ + t_), F.y + 0.3 * h_ - d_.m_dROffset, 0)
                                  : AcGePoint3d(F.x + 0.8 * h_, F.y + 0.3 * h_, 0);
                text(at, value, d_.m_dWidthFactor, colour);
            }
    }

    void arrowhead() {
        const AcGePoint3d& A = d_.m_ptArrow;
        const double alpha = LeaderAngle(AcGePoint3d(A.x, A.y, 0), AcGePoint3d(d_.m_ptMid.x, d_.m_ptMid.y, 0));
        // The wings start at the tip and run back towards the middle point, 0.4 h long and 0.175
        // rad (about 10 degrees) to either side of the leg.
        const AcGePoint3d w1(A.x + 0.4 * h_ * std::cos(alpha + 0.175), A.y + 0.4 * h_ * std::sin(alpha + 0.175), 0);
        const AcGePoint3d w2(A.x + 0.4 * h_ * std::cos(alpha - 0.175), A.y + 0.4 * h_ * std::sin(alpha - 0.175), 0);
        if (d_.m_iArrow != 1) {
            lines({w1, A, w2});
            return;
        }
        picture_.push_back(LegacyFilled({w1, A, w2}, border_));
    }

    void symbol(int r) {
        // Corners 0 and 7 are opposite corners of the symbol cell, so halfway between them is its
        // centre.
        const AcGePoint3d C = corner(r, 0) + (corner(r, 7) - corner(r, 0)) / 2;
        auto at = [&](double x, double y) { return axes_.at(C, x, y); };
        auto line = [&](double x1, double y1, double x2, double y2) { lines({at(x1, y1), at(x2, y2)}); };
        // Rows along y have a shorter perpendicularity base and higher run-out corners.
        const double low = marksAlongX_ ? -0.35 : -0.3;
        // Offsets are fractions of the row height from the cell's centre. A code outside 1 to 14
        // paints nothing, so an empty row needs no test before the call.
        switch (d_.m_iRowCode[r][0]) {
            case 1: line(-0.32, 0, 0.32, 0); break;
            // A chain is not closed by itself, so the first point is repeated at the end; case 9
            // leaves it out to stay an open angle.
            case 2: lines({at(-0.3, -0.2), at(-0.2, 0.2), at(0.3, 0.2), at(0.2, -0.2), at(-0.3, -0.2)}); break;
            case 3: circle(C, 0.32 * h_); break;
            case 4:
                circle(C, 0.2 * h_);
                line(-0.1, 0.35, -0.3, -0.35);
                line(0.3, 0.35, 0.1, -0.35);
                break;
            case 5: arc(at(-0.37, -0.14), at(0, 0.2), at(0.37, -0.14)); break;
            case 6:
                arc(at(-0.37, -0.14), at(0, 0.2), at(0.37, -0.14));
                line(-0.37, -0.14, 0.37, -0.14);
                break;
            case 7:
                line(-0.1, 0.35, -0.3, -0.35);
                line(0.3, 0.35, 0.1, -0.35);
                break;
            case 8:
                line(0, 0.3, 0, -0.3);
                line(low, -0.3, -low, -0.3);
                break;
            case 9: lines({at(0.3, 0.3), at(-0.3, -0.3), at(0.3, -0.3)}); break;
            case 10:
                circle(C, 0.2 * h_);
                line(0, 0.35, 0, -0.35);
                line(-0.35, 0, 0.35, 0);
                break;
            case 11:
                circle(C, 0.35 * h_);
                circle(C, 0.2 * h_);
                break;
            case 12:
                line(-0.35, 0, 0.35, 0);
                line(-0.18, 0.18, 0.18, 0.18);
                line(-0.18, -0.18, 0.18, -0.18);
                break;
            case 13:
                line(-0.1, -0.35, 0.1, 0.35);
                line(0.1, 0.173, 0.1, 0.35);
                line(0.005, 0.19, 0.1, 0.35);
                break;
            case 14:
                lines({at(-0.15, 0.35), at(-0.3, low), at(0.15, low), at(0.3, 0.35)});
                line(-0.15, 0.35, -0.25, 0.15);
                line(-0.15, 0.35, -0.15, 0.136);
                line(0.3, 0.35, 0.3, 0.136);
                line(0.3, 0.35, 0.2, 0.155);
                break;
            default: break;
        }
    }

    // The circled letter at the end of a text cell whose far end is E (first edge) and
    // Bf (far edge); `fixed` the old display's letter position relative to Bf.
    void circledLetter(const AcGePoint3d& E, const AcGePoint3d& Bf, int code, const wchar_t* letter, double fixedX,
                       double fixedY) {
        // The centre lies 0.55 h back from the cell's end and halfway across the row. With h = 5
        // and E at (30, 10) in a row along x it is (27.25, 7.5), and the radius is 1.9.
        const AcGePoint3d centre = axes_.at(E, -0.55, -0.5);
        circle(centre, 0.38 * h_);
        AcGePoint3d at;
        if (measuredLetters_) {
            // Only the letter of code 1 has a width of its own; the others are all centred with
            // the one width in m_dRWidth.
            const double width = code == 1 ? d_.m_dMWidth : d_.m_dRWidth;
            // Steps back from the centre to the text's insertion point: half the letter's width
            // plus its left offset along the row, and half the text height across it. A width of 3
            // with an offset of 0.2 moves it back by 1.7.
            at = centre - axes_.X * (0.5 * width + d_.m_dROffset) - axes_.Y * (0.5 * t_);
            at.z = 0.0;
        } else {
            at = axes_.at(Bf, fixedX, fixedY);
        }
        // Unlike the cell texts, the letter takes the border colour and a width factor of 1.
        text(at, letter, 1.0, border_);
    }

    void valueModifier(int r) {
        static const wchar_t* const kLetters[] = {L"M", L"L", L"F", L"R", L"P", L"E"};
        const int code = d_.m_iRowCode[r][2];
        if (code == 0) return;
        // The value is cell 1, so its end is corner 2 on the first edge and corner 8 on the far
        // edge.
        const AcGePoint3d& E = corner(r, 2);
        if (code >= 1 && code <= 6) {
            circledLetter(E, corner(r, 8), code, kLetters[code - 1], marksAlongX_ ? -0.73 : -0.70,
                          marksAlongX_ ? 0.28 : 0.26);
            return;
        }
        auto at = [&](double x, double y) { return axes_.at(E, x, y); };
        // From here the mark is not a letter: two arcs bulge outwards as the ends of an open ring
        // and the code picks what goes between them. A code above 10 leaves the arcs alone.
        arc(at(-0.30, -0.28), at(-0.21, -0.5), at(-0.30, -0.72));
        arc(at(-0.85, -0.28), at(-0.94, -0.5), at(-0.85, -0.72));
        switch (code) {
            case 7: lines({at(-0.32, -0.5), at(-0.83, -0.5)}); break;
            case 8:
                lines({at(-0.32, -0.5), at(-0.83, -0.5)});
                lines({at(-0.575, -0.3), at(-0.575, -0.7)});
                break;
            case 9: lines({at(-0.28, -0.5), at(-0.83, -0.34), at(-0.83, -0.66), at(-0.28, -0.5)}); break;
            case 10: lines({at(-0.87, -0.5), at(-0.32, -0.34), at(-0.32, -0.66), at(-0.87, -0.5)}); break;
            default: break;
        }
    }

    void datumModifier(int r, int j) {
        // Codes 1-5 are circled letters; 6, and any code beyond the table, the circle with
        // an empty text.
        static const wchar_t* const kLetters[] = {L"M", L"L", L"F", L"R", L"P"};
        // Datum cell j has its code at 2 + j and its end at corners 2 + j and 8 + j: for j = 2
        // that is code 4 and corners 4 and 10.
        const int code = d_.m_iRowCode[r][2 + j];
        if (code == 0) return;
        const wchar_t* letter = code >= 1 && code <= 5 ? kLetters[code - 1] : L"";
        circledLetter(corner(r, 2 + j), corner(r, 8 + j), code, letter, -0.70, marksAlongX_ ? 0.24 : 0.26);
    }

    const LegacyToleranceData& d_;
    const bool explode_;
    const bool newer_;
    const bool across_;
    const bool upright_;
    const bool marksAlongX_;
    const bool measuredLetters_;
    const int rows_;
    const double h_;
    const double t_;
    const Adesk::Int16 border_;
    const RowAxes axes_;
    LegacyPicture picture_;
};

}  // namespace

LegacyPicture ToleranceFirstFormatFrame(const LegacyToleranceData& data, bool forExplode) {
    // The last two arguments only steer the marks, so their values make no difference to the
    // frame.
    return FirstFormatPainter(data, forExplode, true, true).paintFrame();
}

LegacyPicture ToleranceFirstFormatMarks(const LegacyToleranceData& data, bool rowsAlongX, bool measuredLetters) {
    // The explode flag is read only by the frame and its texts, so false serves both drawing and
    // exploding marks.
    return FirstFormatPainter(data, false, rowsAlongX, measuredLetters).paintMarks();
}
