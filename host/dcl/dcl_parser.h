// Reads DCL text into its parsed form. The first syntax error stops the reading and is
// reported with its line; definitions read before it are kept.
//
//   file       := { "@include" string [";"] | name ":" name body | ";" }
//   body       := "{" { name "=" value ";" | name ";" | ":" name body | ";" } "}"
//   value      := string | number | name
#pragma once

#include <string>

#include "dcl/dcl_syntax.h"

DclParsedFile dclParseText(const std::wstring& text, const std::wstring& fileName);
