// Multiline text: format-code parsing, line breaking and measuring.
#include "db/entities/mtext_layout.h"

#include <algorithm>
#include <cwctype>

#include "gi/text_metrics.h"

namespace mtextlayout {

namespace {

// One shown cell: a character, or a stacked pair drawn as one cell.
struct Cell {
    wchar_t ch = 0;
    double advance = 0.0;
    double height = 0.0;
    double widthFactor = 1.0;
    bool paragraphBreak = false;
    bool breakable = false;  // a line may end before this cell
    bool space = false;
    std::wstring shown;      // what the cell shows (stacks show "a/b")
    // A stack's parts and line, from the cell's start; none for a character, drawn itself.
    std::vector<Piece> parts;
    std::vector<Stroke> strokes;
};

struct Style {
    double height;
    double widthFactor;
};

// A stacked pair at the style's height: its parts are 0.7 of it. "a^b" puts a over b
// (an empty a leaves b a subscript, an empty b a superscript) and "a/b" centres them
// over each other with a line between; both stand round the middle of the text and are
// as wide as the wider part. "a#b" puts a raised before a slash and b after it.
Cell stackCell(const std::wstring& top, const std::wstring& bottom, wchar_t form, const Style& st) {
    const double h = st.height, e = h * 0.7, wf = st.widthFactor;
    const double topWidth = gi::textWidth(top, e, wf), bottomWidth = gi::textWidth(bottom, e, wf);
    Cell cell;
    cell.shown = gi::decodedTextString(top) + L"/" + gi::decodedTextString(bottom);
    cell.height = h;
    cell.widthFactor = wf;
    const auto part = [&](const std::wstring& text, double x, double rise) {
        if (!text.empty()) cell.parts.push_back({gi::decodedTextString(text), x, rise, e, wf});
    };
    if (form == L'#') {
        const double slash = h * 0.4 * wf;
        part(top, 0.0, h - e);
        cell.strokes.push_back({topWidth, 0.0, topWidth + slash, h});
        part(bottom, topWidth + slash, 0.0);
        cell.advance = topWidth + slash + bottomWidth;
        return cell;
    }
    cell.advance = std::max(topWidth, bottomWidth);
    const double middle = h * 0.5, gap = h * 0.1;
    const bool line = form == L'/';
    part(top, line ? (cell.advance - topWidth) / 2.0 : 0.0, middle + gap);
    part(bottom, line ? (cell.advance - bottomWidth) / 2.0 : 0.0, middle - gap - e);
    if (line) cell.strokes.push_back({0.0, middle, cell.advance, middle});
    return cell;
}

class Parser {
public:
    Parser(const std::wstring& s, double height, double widthFactor) : s_(s) {
        stack_.push_back({height, widthFactor});
    }

    std::vector<Cell> parse() {
        while (i_ < s_.size()) {
            const wchar_t c = s_[i_];
            if (c == L'{' || c == L'}') {
                flush();  // what came before is in the style of its group
                if (c == L'{') stack_.push_back(stack_.back());
                else if (stack_.size() > 1) stack_.pop_back();
                ++i_;
                continue;
            }
            if (c == L'\\' && i_ + 1 < s_.size()) { escape(); continue; }
            pending_ += c;
            ++i_;
        }
        flush();
        return std::move(cells_);
    }

private:
    void flush() {
        if (pending_.empty()) return;
        const Style st = stack_.back();
        for (const gi::StyledChar& sc : gi::decodeTextControls(pending_)) addChar(sc.ch, st);
        pending_.clear();
    }

    void addChar(wchar_t ch, const Style& st) {
        Cell cell;
        cell.ch = ch;
        cell.shown = std::wstring(1, ch);
        cell.advance = gi::characterAdvance(ch, st.height, st.widthFactor);
        cell.height = st.height;
        cell.widthFactor = st.widthFactor;
        cell.space = ch == L' ';
        cell.breakable = gi::characterClass(ch) == gi::CharClass::Wide;
        cells_.push_back(cell);
    }

    std::wstring valueUpTo(wchar_t end) {
        const size_t stop = s_.find(end, i_);
        std::wstring v = s_.substr(i_, stop == std::wstring::npos ? std::wstring::npos : stop - i_);
        i_ = stop == std::wstring::npos ? s_.size() : stop + 1;
        return v;
    }

    void escape() {
        const wchar_t code = s_[i_ + 1];
        switch (code) {
        case L'P':
        case L'N':
            flush();
            i_ += 2;
            {
                Cell br;
                br.paragraphBreak = true;
                cells_.push_back(br);
            }
            return;
        case L'~':
            pending_ += L'\u00A0';
            i_ += 2;
            return;
        case L'\\':
        case L'{':
        case L'}':
            pending_ += code;
            i_ += 2;
            return;
        case L'L': case L'l': case L'O': case L'o': case L'K': case L'k':
            i_ += 2;
            return;
        case L'H':
        case L'W': {
            flush();
            i_ += 2;
            std::wstring v = valueUpTo(L';');
            const bool relative = !v.empty() && (v.back() == L'x' || v.back() == L'X');
            if (relative) v.pop_back();
            double value = 0.0;
            try { value = std::stod(v); } catch (...) { return; }
            if (value <= 0.0) return;
            double& target = code == L'H' ? stack_.back().height : stack_.back().widthFactor;
            target = relative ? target * value : value;
            return;
        }
        case L'S': {
            flush();
            i_ += 2;
            const std::wstring v = valueUpTo(L';');
            const size_t sep = v.find_first_of(L"^/#");
            const std::wstring top = v.substr(0, sep);
            const std::wstring bottom = sep == std::wstring::npos ? L"" : v.substr(sep + 1);
            cells_.push_back(stackCell(top, bottom, sep == std::wstring::npos ? L'^' : v[sep], stack_.back()));
            return;
        }
        case L'A': case L'C': case L'c': case L'F': case L'f': case L'Q': case L'T': case L'p': case L'X':
            flush();
            i_ += 2;
            valueUpTo(L';');
            return;
        default:
            // Anything else (\U+XXXX among them) is kept for the character decoder.
            pending_ += L'\\';
            ++i_;
            return;
        }
    }

    const std::wstring& s_;
    size_t i_ = 0;
    std::wstring pending_;
    std::vector<Style> stack_;
    std::vector<Cell> cells_;
};

Line finishLine(const std::vector<Cell>& cells, size_t from, size_t to, double emptyHeight) {
    Line line;
    line.height = 0.0;
    // Trailing spaces take no room at a wrap.
    size_t end = to;
    while (end > from && cells[end - 1].space) --end;
    double x = 0.0;
    bool inRun = false;  // the last piece is a run that the next character of its size joins
    for (size_t k = from; k < to; ++k) {
        const Cell& cell = cells[k];
        line.text += cell.shown;
        if (k < end) line.width += cell.advance;
        line.height = std::max(line.height, cell.height);
        if (cell.ch) {  // a character (a stack has none)
            Piece* run = inRun ? &line.pieces.back() : nullptr;
            if (!run || run->height != cell.height || run->widthFactor != cell.widthFactor) {
                line.pieces.push_back({L"", x, 0.0, cell.height, cell.widthFactor});
                run = &line.pieces.back();
            }
            run->text += cell.ch;
            inRun = true;
        } else {
            for (Piece part : cell.parts) {
                part.x += x;
                line.pieces.push_back(std::move(part));
            }
            for (Stroke s : cell.strokes)
                line.strokes.push_back({s.x0 + x, s.y0, s.x1 + x, s.y1});
            inRun = false;
        }
        x += cell.advance;
    }
    if (line.height == 0.0) line.height = emptyHeight;
    return line;
}

}  // namespace

std::wstring plainText(const std::wstring& contents) {
    std::wstring out;
    for (const Cell& c : Parser(contents, 1.0, 1.0).parse()) out += c.paragraphBreak ? L"\r\n" : c.shown;
    return out;
}

Layout layout(const std::wstring& contents, double textHeight, double widthFactor, double referenceWidth,
              double lineSpacingFactor) {
    const std::vector<Cell> cells = Parser(contents, textHeight, widthFactor).parse();
    Layout result;
    size_t lineStart = 0;
    double run = 0.0;
    size_t lastBreak = std::wstring::npos;  // index where the line may be cut
    for (size_t k = 0; k <= cells.size(); ++k) {
        if (k == cells.size() || cells[k].paragraphBreak) {
            result.lines.push_back(finishLine(cells, lineStart, k, textHeight));
            lineStart = k + 1;
            run = 0.0;
            lastBreak = std::wstring::npos;
            continue;
        }
        const Cell& c = cells[k];
        if (referenceWidth > 0.0 && !c.space && run + c.advance > referenceWidth + 1e-9 && k > lineStart) {
            // A line breaks before a wide character or at the last space or wide
            // character; a Latin word longer than the width is not broken, it overflows.
            size_t cut = std::wstring::npos;
            if (c.breakable) cut = k;
            else if (lastBreak != std::wstring::npos && lastBreak > lineStart) cut = lastBreak;
            if (cut != std::wstring::npos) {
                result.lines.push_back(finishLine(cells, lineStart, cut, textHeight));
                lineStart = cut;
                while (lineStart < k && cells[lineStart].space) ++lineStart;
                run = 0.0;
                for (size_t m = lineStart; m < k; ++m) run += cells[m].advance;
                lastBreak = std::wstring::npos;
            }
        }
        run += c.advance;
        if (c.space || c.breakable) lastBreak = k + 1;
    }
    for (const Line& l : result.lines) result.width = std::max(result.width, l.width);
    if (!result.lines.empty()) {
        result.height = result.lines.front().height;
        for (size_t k = 1; k < result.lines.size(); ++k)
            result.height += lineSpacing(result.lines[k].height, lineSpacingFactor);
    }
    return result;
}

}  // namespace mtextlayout
