// Owner-only files through the safe writer.
#include "win/private_files.h"

#include "win/file_replace.h"

bool winWriteOwnerOnlyFile(std::wstring_view path, std::string_view bytes) {
    WinFileReplacement file(path, WinFileFlush::kToDisk, WinFilePermissions::kOwnerOnly);
    file.write(bytes);
    return file.commit();
}
