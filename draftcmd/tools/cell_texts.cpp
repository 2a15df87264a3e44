// Cell texts are drawn with host commands ("._text", "._scale", "ROTATE") and adjusted
// through entity lists; the marked texts of a table are selected once per call.
#include "draftcmd/tools/cell_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/table_cells.h"
#include "draftcmd/tools/border_settings.h"
#include "draftcmd/tools/field_data.h"
#include "draftcmd/tools/frame_scale.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/table_queries.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/view_queries_kit.h"
#include "lispkit/xdata_kit.h"
#include "win/case_fold.h"

namespace {

constexpr double kTolerance = 1e-4;

bool Near(double a, double b) { return std::fabs(a - b) < kTolerance; }
bool SamePlace(const AcGePoint3d& a, const AcGePoint3d& b) { return Near(a.x, b.x) && Near(a.y, b.y); }

struct Box {
    double x0, y0, x1, y1;
};

Box CellBox(const CellField& field) {
    return {std::min(field.corner1.x, field.corner2.x), std::min(field.corner1.y, field.corner2.y),
            std::max(field.corner1.x, field.corner2.x), std::max(field.corner1.y, field.corner2.y)};
}

// Strictly inside, and more than the margin away from every edge.
bool Inside(const Box& box, const AcGePoint3d& point, double margin) {
    return point.x > box.x0 + margin && point.x < box.x1 - margin && point.y > box.y0 + margin &&
           point.y < box.y1 - margin;
}

// A marked entity of the table with its alignment point and content.
struct MarkedText {
    ads_name name{};
    AcGePoint3d at;
    std::wstring text;
    bool placed = false;  // it has an alignment point
};

double FieldHeight(const CellField& field) { return std::wcstod(field.height.c_str(), nullptr); }

// The box of every cell of the layout, reaching a split pitch (text height by the factor
// and the scale) past them above and below, where a split cell's bands may lie; empty
// (x0 > x1) for an empty layout.
Box SearchBox(const std::vector<CellField>& layout, double pitchFactor) {
    Box box{1.0, 1.0, 0.0, 0.0};
    double reach = 0.0;
    for (size_t i = 0; i < layout.size(); ++i) {
        const Box cell = CellBox(layout[i]);
        box = i == 0 ? cell
                     : Box{std::min(box.x0, cell.x0), std::min(box.y0, cell.y0), std::max(box.x1, cell.x1),
                           std::max(box.y1, cell.y1)};
        reach = std::max(reach, std::fabs(FieldHeight(layout[i]) * pitchFactor));
    }
    if (box.x0 > box.x1) return box;
    reach += kTolerance;
    return {box.x0 - kTolerance, box.y0 - reach, box.x1 + kTolerance, box.y1 + reach};
}

// The suite's data layer: made frozen and off and never made current, so no cell text is
// drawn on it.
constexpr const wchar_t* kDataLayer = L"QDN_BASE";

// A layer turned off or frozen (but the data layer): the crossing selection passes over
// its entities.
bool SomeLayerHidden() {
    CStringArray names;
    GetLayerNames(names);
    for (int i = 0; i < names.GetSize(); ++i)
        if (!winEqualNoCase(names[i].GetString(), kDataLayer) && (IsLayerOff(names[i]) || IsLayerFrozen(names[i])))
            return true;
    return false;
}

// Model space is the current space and the paper space holds no entity.
bool OnlyModelSpaceDrawn() {
    int tilemode = 1;
    GetSysVarInt(L"TILEMODE", tilemode);
    if (tilemode != 1) return false;
    resbuf* paper = acdbTblSearch(L"BLOCK", L"*Paper_Space", 0);
    const bool paperDrawn = paper && FindResbufByCode(paper, -2);
    acutRelRb(paper);
    return !paperDrawn;
}

// The marked entities whose drawing meets the box: a crossing selection over the box in
// user coordinates (the corners of the world box, so a turned UCS still covers it).
bool SelectMarkedInBox(const resbuf* filter, const Box& box, ads_name set) {
    const AcGePoint3d corners[4] = {{box.x0, box.y0, 0}, {box.x1, box.y0, 0}, {box.x1, box.y1, 0}, {box.x0, box.y1, 0}};
    resbuf world{}, user{};
    world.restype = user.restype = RTSHORT;
    world.resval.rint = 0;
    user.resval.rint = 1;
    resbuf* polygon = nullptr;
    resbuf* last = nullptr;
    for (const AcGePoint3d& corner : corners) {
        const ads_point from = {corner.x, corner.y, corner.z};
        ads_point to = {corner.x, corner.y, corner.z};
        acedTrans(from, &world, &user, 0, to);
        resbuf* item = acutBuildList(RT3DPOINT, to, 0);
        (last ? last->rbnext : polygon) = item;
        last = item;
    }
    const bool found = acedSSGet(L"CP", polygon, nullptr, filter, set) == RTNORM;
    acutRelRb(polygon);
    return found;
}

// The marked entities of the table whose alignment point may lie in the box, newest
// first as the whole-drawing selection gives them. Only what is drawn in the box can be
// there, so a crossing selection over it answers, unless a hidden layer or the paper
// space may hold marked entities that it does not see: then the whole drawing is searched.
std::vector<MarkedText> SelectMarkedTexts(const std::wstring& app, const Box& box) {
    std::vector<MarkedText> texts;
    if (box.x0 > box.x1) return texts;
    acdbRegApp(app.c_str());
    resbuf* filter = acutBuildList(-3, 1001, app.c_str(), 0);
    ads_name set;
    const bool inBox = !SomeLayerHidden() && OnlyModelSpaceDrawn();
    const bool found = inBox ? SelectMarkedInBox(filter, box, set)
                             : acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
    acutRelRb(filter);
    if (!found) return texts;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    std::vector<unsigned long long> handles;
    for (Adesk::Int32 i = 0; i < length; ++i) {
        MarkedText marked;
        if (acedSSName(set, i, marked.name) != RTNORM) continue;
        resbuf* list = acdbEntGet(marked.name);
        if (const resbuf* at = FindResbufByCode(list, 11)) {
            marked.at.set(at->resval.rpoint[0], at->resval.rpoint[1], at->resval.rpoint[2]);
            marked.placed = true;
        }
        if (const resbuf* content = FindResbufByCode(list, 1); content && content->resval.rstring)
            marked.text = content->resval.rstring;
        const resbuf* handle = FindResbufByCode(list, 5);
        handles.push_back(handle && handle->resval.rstring ? std::wcstoull(handle->resval.rstring, nullptr, 16) : 0);
        acutRelRb(list);
        texts.push_back(marked);
    }
    acedSSFree(set);
    // The crossing selection goes by the space's order; the whole drawing's goes by handle.
    if (inBox) {
        std::vector<size_t> order(texts.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return handles[a] > handles[b]; });
        std::vector<MarkedText> sorted;
        for (size_t i : order) sorted.push_back(texts[i]);
        texts = std::move(sorted);
    }
    return texts;
}

// The field and the next one lie on one cell (each corner of this field on one of the
// next field's corners) and the next field's corners differ.
bool SharesCellWithNext(const std::vector<CellField>& layout, size_t i) {
    if (i + 1 >= layout.size()) return false;
    const CellField& field = layout[i];
    const CellField& next = layout[i + 1];
    if (SamePlace(next.corner1, next.corner2)) return false;
    auto onNext = [&](const AcGePoint3d& p) { return SamePlace(p, next.corner1) || SamePlace(p, next.corner2); };
    return onNext(field.corner1) && onNext(field.corner2);
}

// The next field of a split cell takes the band from m - pitch up to m.
void MoveToLowerBand(CellField& next, double middle, double pitch) {
    const bool firstHigher = next.corner1.y >= next.corner2.y;
    (firstHigher ? next.corner1 : next.corner2).y = middle;
    (firstHigher ? next.corner2 : next.corner1).y = middle - pitch;
}

void SetIntGroup(resbuf* list, int code, int value) {
    if (resbuf* item = FindResbufByCode(list, code)) item->resval.rint = static_cast<short>(value);
    else AppendResbufs(list, acutBuildList(code, value, 0));
}

struct TableStyle {
    std::wstring marker;
    bool borderRules = false;  // per-field colour and alignment, document code
};

bool SameEntity(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }

void DrawAndMark(const TableStyle& style, const AcGePoint3d& corner, double width, double height, double largest,
                 double textHeight, const std::wstring& text, bool centred, bool turned) {
    ads_name before{}, after{};
    acdbEntLast(before);
    DrawCellText(corner, width, height, largest, textHeight, text, centred, turned);
    if (acdbEntLast(after) == RTNORM && !SameEntity(before, after))
        SetXDataKit(CellTextMarkerGroup(), after, style.marker.c_str());
}

int WriteCellTexts(const TableStyle& style, const std::vector<std::wstring>& lines, std::vector<CellField> layout,
                   bool turned) {
    const double factor = SplitCellPitchFactor();
    const bool profileStyle = CellTextsUseProfileStyle();
    ACHAR root[kKitPathSize] = L"";
    if ((style.borderRules || profileStyle) && !GetInstallRootKit(root)) return RTNORM;
    if (profileStyle) {
        const std::wstring textStyle = BorderProfileValue(kProfileTextStyleKey);
        if (!textStyle.empty()) SetCurrentTextStyle(textStyle.c_str());
        const std::wstring color = BorderProfileValue(kProfileTextColorKey);
        if (!color.empty()) SetSysVarString(L"CECOLOR", color.c_str());
    } else {
        CmdColorFromVar(L"dimclrt");
    }
    CString startColor;
    GetSysVarString(L"CECOLOR", startColor);
    const double scale = WorkingDrawingScale();
    std::vector<MarkedText> marked = SelectMarkedTexts(style.marker, SearchBox(layout, factor * scale));

    for (size_t li = 1; li < lines.size(); ++li) {
        const FieldLine line = SplitFieldLine(lines[li]);
        bool centred = true;
        if (style.borderRules) {
            const std::wstring color = BorderProfileValue(FieldColorKey(line.name));
            SetSysVarString(L"CECOLOR", color.empty() ? startColor : CString(color.c_str()));
            centred = BorderProfileValue(FieldAlignKey(line.name)).empty();
        }
        const bool nextHasValue = li + 1 < lines.size() && !SplitFieldLine(lines[li + 1]).value.empty();
        for (size_t i = 0; i < layout.size(); ++i) {
            if (!winEqualNoCase(layout[i].name, line.name)) continue;
            const CellField& field = layout[i];
            const double textHeight = FieldHeight(field);
            const Box cell = CellBox(field);
            Box band = cell;
            if (!line.value.empty() && nextHasValue && SharesCellWithNext(layout, i)) {
                const double middle = (cell.y0 + cell.y1) / 2.0;
                const double pitch = textHeight * factor * scale;
                band.y0 = middle;
                band.y1 = middle + pitch;
                MoveToLowerBand(layout[i + 1], middle, pitch);
            }
            std::erase_if(marked, [&](const MarkedText& text) {
                if (!text.placed || !Inside(cell, text.at, 0.0)) return false;
                acdbEntDel(text.name);
                return true;
            });
            double width = band.x1 - band.x0, height = band.y1 - band.y0;
            AcGePoint3d corner(band.x0, turned ? band.y1 : band.y0, field.corner1.z);
            if (turned) std::swap(width, height);
            if (style.borderRules && winEqualNoCase(line.name, kDocumentCodeField) && !line.value.empty()) {
                const double part = width / static_cast<double>(line.value.size());
                for (wchar_t character : line.value) {
                    DrawAndMark(style, corner, part, height, 0.9 * part, textHeight * scale,
                                std::wstring(1, character), centred, turned);
                    corner.x += part;
                }
            } else {
                DrawAndMark(style, corner, width, height, 0.9 * width, textHeight * scale, line.value, centred, turned);
            }
        }
    }
    return 1;
}

// The first marked text inside the box, taken out of the set and erased when asked.
std::optional<std::wstring> TakeText(std::vector<MarkedText>& marked, const Box& box, double margin, bool erase) {
    for (auto it = marked.begin(); it != marked.end(); ++it) {
        if (!it->placed || !Inside(box, it->at, margin)) continue;
        std::wstring text = it->text;
        if (erase) {
            acdbEntDel(it->name);
            marked.erase(it);
        }
        return text;
    }
    return std::nullopt;
}

std::wstring FieldLineText(const std::wstring& name, const std::wstring& value) { return name + L"     " + value; }

}  // namespace

int DrawCellText(const AcGePoint3d& corner, double width, double height, double largest, double textHeight,
                 const std::wstring& text, bool centred, bool turned) {
    int osmode = 0;
    GetSysVarInt(L"OSMODE", osmode);
    acedCommandS(RTSTR, L"osnap", RTSTR, L"", RTNONE);
    const ads_point middle = {corner.x + width / 2.0, corner.y + height / 2.0, corner.z};
    resbuf* item = acutBuildList(RTPOINT, middle, 0);
    ZoomOutToPoint(item);
    acutRelRb(item);
    if (text.empty()) {
        SetSysVarInt(L"OSMODE", osmode);
        return 1;
    }
    WriteCentredCellText(middle, textHeight, largest, text);
    ads_name entity;
    acdbEntLast(entity);
    if (!centred) {
        resbuf* list = acdbEntGet(entity);
        if (resbuf* alignment = FindResbufByCode(list, 11)) {
            alignment->resval.rpoint[0] = corner.x + (width - largest) / 2.0;
            SetIntGroup(list, 72, 0);
            SetIntGroup(list, 73, 2);
            acdbEntMod(list);
        }
        acutRelRb(list);
    }
    if (turned) {
        const ads_point base = {corner.x, corner.y, corner.z};
        acedCommandS(RTSTR, L"ROTATE", RTENAME, entity, RTSTR, L"", RT3DPOINT, base, RTREAL, -90.0, RTNONE);
    }
    SetSysVarInt(L"OSMODE", osmode);
    return 1;
}

void SortTextsByX(std::vector<AcGePoint3d>& points, std::vector<std::wstring>& texts) {
    for (size_t i = 0; i < points.size() && i < texts.size(); ++i) {
        size_t smallest = i;
        for (size_t j = i + 1; j < points.size() && j < texts.size(); ++j)
            if (points[j].x < points[smallest].x) smallest = j;
        std::swap(points[i], points[smallest]);
        std::swap(texts[i], texts[smallest]);
    }
}

int WriteBorderCellTexts(const std::vector<std::wstring>& lines, std::vector<CellField> layout, bool turned) {
    return WriteCellTexts({kBorderTextMarkerApp, true}, lines, std::move(layout), turned);
}

int WriteTypedCellTexts(const std::wstring& dataApp, const std::vector<std::wstring>& lines,
                        std::vector<CellField> layout, bool turned) {
    return WriteCellTexts({dataApp + L"_data", false}, lines, std::move(layout), turned);
}

int ReadBorderCellTexts(std::vector<std::wstring>& lines, std::vector<CellField> layout, bool erase) {
    const double factor = SplitCellPitchFactor();
    const double scale = WorkingDrawingScale();
    std::vector<MarkedText> marked = SelectMarkedTexts(kBorderTextMarkerApp, SearchBox(layout, factor * scale));
    if (marked.empty()) {
        for (const CellField& field : layout) lines.push_back(FieldLineText(field.name, L""));
        return 1;
    }
    for (size_t i = 0; i < layout.size(); ++i) {
        const CellField& field = layout[i];
        const Box cell = CellBox(field);
        if (winEqualNoCase(field.name, kDocumentCodeField)) {
            std::vector<AcGePoint3d> points;
            std::vector<std::wstring> texts;
            for (auto it = marked.begin(); it != marked.end();) {
                if (!it->placed || !Inside(cell, it->at, 0.0)) {
                    ++it;
                    continue;
                }
                points.push_back(it->at);
                texts.push_back(it->text);
                if (erase) {
                    acdbEntDel(it->name);
                    it = marked.erase(it);
                } else {
                    ++it;
                }
            }
            SortTextsByX(points, texts);
            std::wstring joined;
            for (const std::wstring& text : texts) joined += text;
            lines.push_back(FieldLineText(field.name, joined));
            continue;
        }
        Box first = cell;
        const bool split = SharesCellWithNext(layout, i);
        if (split) {
            const double middle = (cell.y0 + cell.y1) / 2.0;
            const double pitch = FieldHeight(field) * factor * scale;
            first.y0 = middle;
            first.y1 = middle + pitch;
            MoveToLowerBand(layout[i + 1], middle, pitch);
        }
        std::optional<std::wstring> value = TakeText(marked, first, kTolerance, erase);
        if (!value && split) value = TakeText(marked, cell, kTolerance, erase);
        lines.push_back(FieldLineText(field.name, value.value_or(L"")));
    }
    return 1;
}

int ReadTypedCellTexts(const std::wstring& dataApp, std::vector<std::wstring>& lines,
                       const std::vector<CellField>& layout, bool erase) {
    std::vector<MarkedText> marked = SelectMarkedTexts(dataApp + L"_data", SearchBox(layout, 0.0));
    for (const CellField& field : layout) {
        const std::optional<std::wstring> value =
            marked.empty() ? std::nullopt : TakeText(marked, CellBox(field), 0.0, erase);
        lines.push_back(FieldLineText(field.name, value.value_or(L"")));
    }
    return 1;
}
