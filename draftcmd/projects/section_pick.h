// The section of a folded panel taken from the lines the user picks and recorded in the
// section line file "test1.prj" as steps (c:jmsstfs, and the pick step of the section
// commands), and the panel parameters of "DanBanCanShu.prj" that the section commands
// read after the outside parameter dialog.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/projects/section_geometry.h"

namespace section {

// RTNORM when the pick ran to its end or stopped at the install root or the selection;
// 0 after refusing a selection that holds something other than lines.
int PickPanelSection();
// The pick that also keeps the selection (for the caller to erase and free) and the
// chain's first point; `written` when the file was written.
struct PickedSection {
    ads_name selection = {0, 0};
    Point3 start;
    bool written = false;
};
int PickSection(const ACHAR* prompt, PickedSection* picked);
int PickTopViewSection();
// The steps of the section line file (none when it cannot be read).
std::vector<Step> ReadSectionFile(const std::wstring& root);
std::wstring SectionFile(const std::wstring& root);

// Section "1#" of the panel parameters file.
struct PanelParameters {
    int direction = 2;  // 1 inward ("内"), 2 outward
    double thickness = 0, foldLength = 0, jointThickness = 0;
    int state = 0;  // 0: the dialog was cancelled
};
PanelParameters ReadPanelParameters(const std::wstring& root);
std::wstring PanelParametersFile(const std::wstring& root);

}  // namespace section

int jmsstfs();
