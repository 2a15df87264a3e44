// Typed arrays and named values of .cfg settings files.
#include "draftlib/cfg_typed_values.h"

#include <cstdarg>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "draftlib/cfg_files.h"
#include "draftlib/cfg_text.h"
#include "lispkit/install_folder_kit.h"
#include "draftlib/profile_settings.h"
#include "win/case_fold.h"
#include "win/file_system.h"

namespace {

resbuf* textChain(const std::vector<std::wstring>& texts) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const std::wstring& text : texts) {
        resbuf* rb = acutNewRb(RTSTR);
        rb->resval.rstring = acutNewString(text.c_str());
        if (tail) tail->rbnext = rb; else head = rb;
        tail = rb;
    }
    return head;
}

// Stores a text read from a file through a destination of the given type.
void storeValue(const std::wstring& text, int type, void* destination) {
    switch (type) {
    case kCfgInt: *static_cast<int*>(destination) = _wtoi(text.c_str()); break;
    case kCfgDouble: *static_cast<double*>(destination) = _wtof(text.c_str()); break;
    case kCfgCharBuffer: std::wcscpy(static_cast<ACHAR*>(destination), text.c_str()); break;
    case kCfgCString: *static_cast<CString*>(destination) = text.c_str(); break;
    default: break;
    }
}

// The text of a value passed for writing; `format` is the real number's format.
std::wstring takeValueText(int type, va_list& args, const wchar_t* realFormat) {
    switch (type) {
    case kCfgInt: return hostFormatC(L"%d", va_arg(args, int));
    case kCfgDouble: return hostFormatC(realFormat, va_arg(args, double));
    case kCfgCharBuffer: {
        const ACHAR* text = va_arg(args, const ACHAR*);
        return text ? text : L"";
    }
    case kCfgCString: {
        const CString* text = va_arg(args, const CString*);
        return text ? text->str() : L"";
    }
    default: va_arg(args, void*); return L"";
    }
}

// How the entries of a variadic list lay out their key and type.
enum class EntryOrder { KeyFirst, TypeFirst };

// Walks the entries of a variadic list: the first is given; each further one is read
// from args in `order`, then its destination when `destinations`. The list ends at a null
// key (key first) or at a type below 1. visit(key, type, destination) takes the entry's
// value from args itself where the list carries one, and returns false to end the walk.
template <class Visit>
void walkEntries(const ACHAR* key, int type, void* destination, va_list& args, EntryOrder order, bool destinations,
                 Visit visit) {
    for (bool first = true;; first = false) {
        if (!first) {
            if (order == EntryOrder::KeyFirst) {
                key = va_arg(args, const ACHAR*);
                if (!key) break;
                type = va_arg(args, int);
            } else {
                type = va_arg(args, int);
                if (type < 1) break;
                key = va_arg(args, const ACHAR*);
            }
            if (type < 1) break;
            if (destinations) destination = va_arg(args, void*);
        }
        if (type < 1 || !visit(key, type, destination)) break;
    }
}

// The file of the profile-based routines: a full path gets ".cfg"; a base name lies
// under the install root.
bool resolveProfileCfgFile(const CString& name, CString& path) {
    if (name.Find(L":\\") >= 0 || name.GetAt(0) == L'\\') {
        path = name + L".cfg";
        return true;
    }
    ACHAR root[kKitPathSize];
    if (GetInstallRootKit(root) != 1) return false;
    path.Format(L"%s\\base\\zrvParam\\%s.cfg", root, name);
    return true;
}

}  // namespace

int zrv_WriteTypeValueFromArray(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, const void* array,
                                int type, int count) {
    if (!name || !section || !prefix || !array) return 0;
    ClearPendingCfgValues();
    if (type == kCfgCharBuffer || (type != kCfgInt && type != kCfgDouble && type != kCfgCString)) {
        acedAlert(type == kCfgCharBuffer ? L"zrv_WriteTypeValueFromArray 中不能用 _TCHAR [][] !"
                                         : L"zrv_WriteTypeValueFromArray 没有的类型!");
        ClearPendingCfgValues();
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        std::wstring text;
        if (type == kCfgInt)
            text = hostFormatC(L"%d", static_cast<const int*>(array)[i]);
        else if (type == kCfgDouble)
            text = hostFormatC(L"%f", static_cast<const double*>(array)[i]);
        else
            text = static_cast<const CString*>(array)[i].str();
        AddPendingCfgValue(text.c_str());
    }
    return WriteCfgIndexedValues(name, section, prefix);
}

int zrv_ReadTypeValueToArray(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, void* array, int type,
                             int count) {
    if (!name || !section || !prefix || !array) return 0;
    resbuf* values = ReadCfgIndexedValues(name, section, prefix);
    if (!values) return 0;
    int stored = 0;
    for (const resbuf* rb = values; rb && stored < count; rb = rb->rbnext) {
        std::wstring text = rb->resval.rstring ? rb->resval.rstring : L"";
        if (type == kCfgInt) {
            static_cast<int*>(array)[stored] = _wtoi(text.c_str());
        } else if (type == kCfgDouble) {
            static_cast<double*>(array)[stored] = _wtof(text.c_str());
        } else if (type == kCfgCString) {
            static_cast<CString*>(array)[stored] = text.c_str();
        } else {
            acedAlert(type == kCfgCharBuffer ? L"zrv_ReadTypeValueToArray 中不能用 _TCHAR [][]"
                                             : L"zrv_ReadTypeValueToArray 没有的类型!");
            stored = 0;
            break;
        }
        ++stored;
    }
    acutRelRb(values);
    return stored;
}

int ReadCfgNamedValues(const ACHAR* name, const ACHAR* section, const ACHAR* key, int type, void* destination,
                       ...) {
    if (!name || !section || type < 1) return 0;
    CString path;
    bool fromRoot = false;
    if (!ResolveCfgFile(name, path, &fromRoot)) return 0;
    if (fromRoot) acutPrintf(L"\n%s", path);
    std::string bytes;
    if (!winIsFile(path.GetString()) || !winReadFileBytes(path.GetString(), bytes)) return 0;
    std::optional<CfgEntries> entries = readCfgSection(bytes, section);
    if (!entries || entries->empty()) return 0;

    va_list args;
    va_start(args, destination);
    walkEntries(key, type, destination, args, EntryOrder::KeyFirst, true,
                [&](const ACHAR* entryKey, int entryType, void* entryDestination) {
                    if (!entryKey) return true;
                    for (const CfgEntry& entry : *entries) {
                        if (winEqualNoCase(entry.key, entryKey)) {
                            storeValue(entry.value, entryType, entryDestination);
                            break;
                        }
                    }
                    return true;
                });
    va_end(args);
    return 1;
}

int WriteCfgNamedValues(const ACHAR* name, const ACHAR* section, const ACHAR* key, int type, ...) {
    if (!name || !section || type < 1) return 0;
    CString path;
    bool fromRoot = false;
    if (!ResolveCfgFile(name, path, &fromRoot)) return 0;
    if (fromRoot) acutPrintf(L"\n%s", path);

    std::vector<std::wstring> keys, values;
    bool emptyKey = false;
    va_list args;
    va_start(args, type);
    walkEntries(key, type, nullptr, args, EntryOrder::KeyFirst, false, [&](const ACHAR* entryKey, int entryType, void*) {
        std::wstring value = takeValueText(entryType, args, L"%lf");
        if (!entryKey || !*entryKey) {
            emptyKey = true;
            return false;
        }
        keys.push_back(entryKey);
        values.push_back(value);
        return true;
    });
    va_end(args);
    if (emptyKey) {
        acedAlert(L"参数名称不能为空!");
        return 0;
    }
    resbuf* keyChain = textChain(keys);
    resbuf* valueChain = textChain(values);
    int result = UpdateCfgSection(path, section, keyChain, valueChain);
    acutRelRb(keyChain);
    acutRelRb(valueChain);
    return result;
}

int ReadCfgProfileValues(CString name, CString section, int type, const ACHAR* key, void* destination, ...) {
    if (name.IsEmpty() || section.IsEmpty()) return 0;
    CString path;
    if (!resolveProfileCfgFile(name, path)) return 0;
    va_list args;
    va_start(args, destination);
    int result = 1;
    walkEntries(key, type, destination, args, EntryOrder::TypeFirst, true,
                [&](const ACHAR* entryKey, int entryType, void* entryDestination) {
                    if (!entryKey) return true;
                    int status = 0;
                    if (entryType == kCfgInt) {
                        status = ReadProfileInt(path, section, entryKey, *static_cast<int*>(entryDestination));
                    } else if (entryType == kCfgDouble) {
                        status = ReadProfileDouble(path, section, entryKey, *static_cast<double*>(entryDestination));
                    } else if (entryType == kCfgCharBuffer || entryType == kCfgCString) {
                        CString text;
                        status = ReadProfileString(path, section, entryKey, text);
                        if (status == 0) storeValue(text.str(), entryType, entryDestination);
                    } else {
                        acutPrintf(L"错误的类型!");
                        return false;
                    }
                    if (status == 0) return true;
                    result = 0;
                    return false;
                });
    va_end(args);
    return result;
}

int WriteCfgProfileValues(CString name, CString section, int type, const ACHAR* key, ...) {
    if (name.IsEmpty() || section.IsEmpty()) return 0;
    CString path;
    if (!resolveProfileCfgFile(name, path)) return 0;
    va_list args;
    va_start(args, key);
    int result = 1;
    walkEntries(key, type, nullptr, args, EntryOrder::TypeFirst, false, [&](const ACHAR* entryKey, int entryType, void*) {
        if (entryType < kCfgInt || entryType > kCfgCString) {
            acutPrintf(L"错误的类型!");
            return false;
        }
        std::wstring value = takeValueText(entryType, args, L"%.6f");
        if (!entryKey) return true;
        if (WriteProfileString(path, section, entryKey, value.c_str()) == 0) return true;
        result = 0;
        return false;
    });
    va_end(args);
    return result;
}
