// The plotter configurations the stand-in knows, with their paper sizes: canonical media
// names (as stored in plot settings and typed at the plot command) and the localized
// names a Chinese host shows. "DWG To PDF.pc3" prints pages in millimetres; the TIFF
// device is a raster device whose sizes are pixels.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

struct PlotMedia {
    std::wstring canonicalName;
    std::wstring localName;
    double width = 0;   // millimetres, or pixels on a raster device; the longer side
    double height = 0;
};

struct PlotDevice {
    std::wstring name;
    bool raster = false;
    std::wstring extension;  // of the files it writes, with its dot
    std::vector<PlotMedia> media;  // the first is the device's default
};

// The device of that name (without regard to case), or null.
HOST_API const PlotDevice* findPlotDevice(const std::wstring& name);
// The paper of the device named by its canonical or its localized name (without regard
// to case), or null.
HOST_API const PlotMedia* findPlotMedia(const PlotDevice& device, const std::wstring& name);
