// System strings (BSTR) of the OS stand-in, laid out as the platform does: a 32-bit byte
// count stands just before the characters, and a NUL follows them. The pointer handed
// out points at the first character, so a BSTR reads as a NUL-terminated wide text.
#pragma once

#include "base/platform_types.h"

using OLECHAR = wchar_t;
using BSTR = OLECHAR*;

// A copy of the NUL-terminated text; null for a null text.
HOST_API BSTR SysAllocString(const OLECHAR* text);
// length characters copied from text (null text: left as zeros).
HOST_API BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
HOST_API void SysFreeString(BSTR text);
// The number of characters (0 for null).
HOST_API UINT SysStringLen(BSTR text);
HOST_API UINT SysStringByteLen(BSTR text);
