// "ANSI" text files: GBK on disk, wide in memory. Readers also accept a UTF-8 or
// UTF-16LE byte-order mark and decode such a file accordingly; writers use the encoding
// asked for (GBK by default). Bytes are kept as they are: line ends are not translated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/platform_types.h"

enum class WinTextEncoding { kAnsi, kUtf8Bom, kUtf16LeBom };

// Decodes file bytes by their byte-order mark (GBK when there is none).
HOST_API std::wstring winDecodeText(std::string_view bytes, WinTextEncoding* encoding = nullptr);
// lacking, when given, gets each character GBK lacks (written as '?'), once.
HOST_API std::string winEncodeText(std::wstring_view text, WinTextEncoding encoding = WinTextEncoding::kAnsi,
                                   std::wstring* lacking = nullptr);

HOST_API bool winReadTextFile(std::wstring_view path, std::wstring& text, WinTextEncoding* encoding = nullptr);
// lacking as for winEncodeText.
HOST_API bool winWriteTextFile(std::wstring_view path, std::wstring_view text,
                               WinTextEncoding encoding = WinTextEncoding::kAnsi, std::wstring* lacking = nullptr);
// Through winAppendFileBytes: a failure leaves the file as it was.
HOST_API bool winAppendTextFile(std::wstring_view path, std::wstring_view text);

// The lines of a text file without their "\n" or "\r\n" ends.
HOST_API bool winReadTextLines(std::wstring_view path, std::vector<std::wstring>& lines);
HOST_API std::vector<std::wstring> winSplitLines(std::wstring_view text);
