// Prompts and small drawing steps the curtain-wall commands share: a prompt that prints
// its default and reads the answer bare, lines moved onto a layer, the last entity, and
// points handed to the host.
#pragma once

#include <string>

#include "ads/resbuf.h"
#include "draftcmd/projects/region_fill_geometry.h"

namespace curtainwall {

// Prints the prompt (a format with one %f or %d for the default) and reads the answer:
// a typed number replaces the value; Enter keeps it. False for any other outcome (ESC,
// an error), the value then unchanged.
bool AskRealKeeping(const ACHAR* promptFormat, double& value);
bool AskIntKeeping(const ACHAR* promptFormat, int& value);

// The drawing's last main entity; false in an empty drawing.
bool LastEntity(ads_name entity);
// Changes the entity's layer in its data (group 8).
void MoveToLayer(const ads_name entity, const ACHAR* layer);
// Draws the line with the host's LINE command and returns it as the last entity.
bool DrawLine(Point start, Point end, ads_name line);
// Draws the line and moves it onto the layer.
bool DrawLineOnLayer(Point start, Point end, const ACHAR* layer, ads_name line);

void ToAds(Point p, ads_point out);
Point FromAds(const ads_point p);

// The install root followed directly by the relative path; empty when there is none
// (the kit has printed why).
std::wstring InstallPath(const ACHAR* relative);

}  // namespace curtainwall
