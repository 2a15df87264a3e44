#include "db/plot/plot_devices.h"

#include "win/case_fold.h"

namespace {

PlotMedia millimetres(const wchar_t* label, const wchar_t* sizeName, double w, double h) {
    wchar_t size[64];
    swprintf(size, 64, L"%.2f x %.2f", w, h);
    std::wstring canonical = std::wstring(label) + L"_" + sizeName + L"_(" + size + L"_MM)";
    for (wchar_t& c : canonical)
        if (c == L' ') c = L'_';
    return {canonical, std::wstring(L"ISO 全页 ") + sizeName + L" (" + size + L" 毫米)", w, h};
}

PlotMedia pixels(const wchar_t* sizeName, double w, double h) {
    wchar_t size[64];
    swprintf(size, 64, L"%.2f x %.2f", w, h);
    std::wstring canonical = std::wstring(sizeName) + L"_(" + size + L"_Pixels)";
    for (wchar_t& c : canonical)
        if (c == L' ') c = L'_';
    return {canonical, std::wstring(sizeName) + L" (" + size + L" 像素)", w, h};
}

const std::vector<PlotDevice>& devices() {
    static const std::vector<PlotDevice> table = {
        {L"DWG To PDF.pc3", false, L".pdf",
         {millimetres(L"ISO full bleed", L"A4", 297, 210), millimetres(L"ISO full bleed", L"A3", 420, 297),
          millimetres(L"ISO full bleed", L"A2", 594, 420), millimetres(L"ISO full bleed", L"A1", 841, 594),
          millimetres(L"ISO full bleed", L"A0", 1189, 841)}},
        {L"TIFF Version 6 (不压缩).pc3", true, L".tif",
         {pixels(L"VGA", 640, 480), pixels(L"SVGA", 800, 600), pixels(L"XGA", 1024, 768),
          pixels(L"Sun Hi-Res", 1600, 1280), pixels(L"ISO A4", 1123, 794), pixels(L"ISO A3", 1587, 1123)}},
    };
    return table;
}

}  // namespace

const PlotDevice* findPlotDevice(const std::wstring& name) {
    for (const PlotDevice& d : devices())
        if (winEqualNoCase(d.name, name)) return &d;
    return nullptr;
}

const PlotMedia* findPlotMedia(const PlotDevice& device, const std::wstring& name) {
    for (const PlotMedia& m : device.media)
        if (winEqualNoCase(m.canonicalName, name) || winEqualNoCase(m.localName, name)) return &m;
    return nullptr;
}
