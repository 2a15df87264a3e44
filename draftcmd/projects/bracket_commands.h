// Corner brackets: on a picked straight edge the outside bracket command c:CRJM is
// prepared through "JiaoMa.prj" and JM001_INSTALL_DATA, on a curved edge the brackets
// are drawn along it from "QuXianJiaoMa.prj" (c:JM); bracket holes along a line from
// "JiaoMaKong.prj" (CRJMK_arx_Lsp).
#pragma once

#include "ads/resbuf.h"

void PrepareLineBracket(const ads_name line, const ads_point pick);
void SetBracketInstallData(const ads_point base, const ads_point other);
void DrawCurveBrackets(const ads_name curve, const ads_point pick);

int JM();
int CRJMK_arx_Lsp();
