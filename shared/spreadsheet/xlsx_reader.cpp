// The first sheet of an .xlsx workbook: the package is opened with libzip, its parts
// (package and workbook relations, workbook, shared strings, sheet) parsed with
// tinyxml2. Element names are compared without their namespace prefix, as some
// writers prefix every element.
#include <tinyxml2.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "spreadsheet/sheet_reader.h"
#include "win/code_pages.h"

namespace {

// No part of a workbook the suite reads comes near this; a larger one is refused
// rather than unpacked.
constexpr zip_uint64_t kLargestPart = 256u * 1024u * 1024u;
// The most characters a cell holds in the programs that write workbooks: a longer text
// is no cell of a real workbook, and the workbook is refused as damaged.
constexpr size_t kLongestCellText = 32767;

struct Package {
    zip_t* zip = nullptr;
    ~Package() {
        if (zip) zip_discard(zip);
    }
};

enum class PartRead { kRead, kAbsent, kFailed };

PartRead ReadPart(zip_t* zip, const std::string& name, std::string& bytes) {
    bytes.clear();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip, name.c_str(), ZIP_FL_NOCASE, &stat) != 0) return PartRead::kAbsent;
    if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kLargestPart) return PartRead::kFailed;
    zip_file_t* file = zip_fopen(zip, name.c_str(), ZIP_FL_NOCASE);
    if (file == nullptr) return PartRead::kFailed;
    bytes.resize(static_cast<size_t>(stat.size));
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) return PartRead::kFailed;
    return PartRead::kRead;
}

const char* LocalName(const tinyxml2::XMLElement* e) {
    const char* name = e->Name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool Is(const tinyxml2::XMLElement* e, const char* name) { return std::strcmp(LocalName(e), name) == 0; }

const tinyxml2::XMLElement* Child(const tinyxml2::XMLElement* parent, const char* name) {
    for (auto* e = parent ? parent->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
        if (Is(e, name)) return e;
    return nullptr;
}

// An attribute by its local name (r:id and id are both found as "id" when asked for
// with the prefix left out).
const char* Attribute(const tinyxml2::XMLElement* e, const char* name) {
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        const char* colon = std::strrchr(a->Name(), ':');
        if (std::strcmp(colon ? colon + 1 : a->Name(), name) == 0) return a->Value();
    }
    return nullptr;
}

bool Parse(tinyxml2::XMLDocument& doc, const std::string& bytes) {
    return doc.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS && doc.RootElement() != nullptr;
}

// "_xHHHH_" stands for the character HHHH in the workbook's texts (a "_" written as
// "_x005F_" keeps a literal "_xHHHH_").
std::string DecodeEscapes(const std::string& text) {
    if (text.find("_x") == std::string::npos) return text;
    const std::wstring wide = winUtf8ToWide(text);
    std::wstring out;
    auto hex = [](wchar_t ch) -> int {
        if (ch >= L'0' && ch <= L'9') return ch - L'0';
        if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
        if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < wide.size(); ++i) {
        if (i + 6 < wide.size() && wide[i] == L'_' && wide[i + 1] == L'x' && wide[i + 6] == L'_') {
            int code = 0;
            for (size_t k = 2; k < 6 && code >= 0; ++k) code = hex(wide[i + k]) < 0 ? -1 : code * 16 + hex(wide[i + k]);
            // NUL and halves of surrogate pairs stay as written: no text of the suite holds them.
            if (code > 0 && (code < 0xD800 || code > 0xDFFF)) {
                out += static_cast<wchar_t>(code);
                i += 6;
                continue;
            }
        }
        out += wide[i];
    }
    return winWideToUtf8(out);
}

// Whether UTF-8 text of that many bytes may still be a cell's text (a character takes
// at most four): a longer one is refused before it is converted.
bool MayFitInCell(size_t utf8Bytes) { return utf8Bytes <= 4 * kLongestCellText; }

// The text of a string item: its own <t> and the <t> of its runs, phonetic runs left out;
// false when it is longer than a cell holds.
bool ItemText(const tinyxml2::XMLElement* item, std::wstring& text) {
    std::string utf8;
    for (auto* e = item->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (Is(e, "t")) {
            if (e->GetText()) utf8 += e->GetText();
        } else if (Is(e, "r")) {
            if (const auto* t = Child(e, "t"); t && t->GetText()) utf8 += t->GetText();
        }
        if (!MayFitInCell(utf8.size())) return false;
    }
    text = winUtf8ToWide(DecodeEscapes(utf8));
    return text.size() <= kLongestCellText;
}

// A part name resolved against the folder of the part that refers to it.
std::string Resolve(const std::string& folder, const std::string& target) {
    std::vector<std::string> parts;
    std::string path = target.empty() || target[0] != '/' ? folder + target : target.substr(1);
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string piece = path.substr(start, slash - start);
        if (piece == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        start = slash + 1;
    }
    std::string joined;
    for (const std::string& piece : parts) joined += (joined.empty() ? "" : "/") + piece;
    return joined;
}

std::string FolderOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// The relations of a part: id -> target and type -> target, both resolved.
struct Relations {
    std::map<std::string, std::string> byId;
    std::map<std::string, std::string> byTypeEnd;  // the type's last path segment
};

Relations ReadRelations(zip_t* zip, const std::string& part) {
    Relations relations;
    const std::string folder = FolderOf(part);
    std::string bytes;
    if (ReadPart(zip, folder + "_rels/" + part.substr(folder.size()) + ".rels", bytes) != PartRead::kRead)
        return relations;
    tinyxml2::XMLDocument doc;
    if (!Parse(doc, bytes)) return relations;
    for (auto* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* id = Attribute(e, "Id");
        const char* target = Attribute(e, "Target");
        const char* type = Attribute(e, "Type");
        if (!Is(e, "Relationship") || !target) continue;
        const std::string resolved = Resolve(folder, target);
        if (id) relations.byId[id] = resolved;
        if (type) {
            const char* slash = std::strrchr(type, '/');
            relations.byTypeEnd.emplace(slash ? slash + 1 : type, resolved);
        }
    }
    return relations;
}

// "B12" -> column 1, row 11; false when the text is no cell reference.
bool ParseReference(const char* ref, unsigned& column, unsigned& row) {
    unsigned c = 0, r = 0;
    const char* p = ref;
    for (; *p >= 'A' && *p <= 'Z'; ++p) {
        c = c * 26 + static_cast<unsigned>(*p - 'A' + 1);
        if (c > 16384) return false;
    }
    if (p == ref || *p < '1' || *p > '9') return false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r = r * 10 + static_cast<unsigned>(*p - '0');
        if (r > 1048576) return false;
    }
    if (*p != '\0') return false;
    column = c - 1;
    row = r - 1;
    return true;
}

// A cell's text; kDamaged in status when it is longer than a cell may hold.
SheetText ValueText(const tinyxml2::XMLElement* cell, const std::vector<SheetText>& shared, SheetReadStatus& status) {
    const char* type = Attribute(cell, "t");
    const auto* v = Child(cell, "v");
    const char* value = v && v->GetText() ? v->GetText() : "";
    const std::string kind = type ? type : "n";
    if (kind == "s") {
        char* end = nullptr;
        const unsigned long index = std::strtoul(value, &end, 10);
        return end != value && index < shared.size() ? shared[index] : SheetText();
    }
    std::wstring text;
    bool fits = true;
    if (kind == "inlineStr") {
        const auto* item = Child(cell, "is");
        if (item) fits = ItemText(item, text);
    } else if (kind == "b") {
        text = std::strcmp(value, "1") == 0 ? L"TRUE" : std::strcmp(value, "0") == 0 ? L"FALSE" : L"";
    } else if (!MayFitInCell(std::strlen(value))) {
        fits = false;
    } else {
        char* end = nullptr;
        const double number = kind == "n" && *value ? std::strtod(value, &end) : 0.0;
        text = end && *end == '\0' ? SheetNumberText(number) : winUtf8ToWide(DecodeEscapes(value));
        fits = text.size() <= kLongestCellText;
    }
    if (!fits) status = SheetReadStatus::kDamaged;
    return text.empty() || status != SheetReadStatus::kRead ? SheetText() : std::make_shared<const std::wstring>(std::move(text));
}

}  // namespace

SheetReadStatus ReadXlsxFirstSheet(const std::string& nativePath, SheetRows& rows) {
    rows.clear();
    int error = 0;
    Package package;
    package.zip = zip_open(nativePath.c_str(), ZIP_RDONLY, &error);
    if (package.zip == nullptr) return error == ZIP_ER_NOENT ? SheetReadStatus::kMissing : SheetReadStatus::kNotWorkbook;

    const Relations root = ReadRelations(package.zip, "");
    auto office = root.byTypeEnd.find("officeDocument");
    const std::string workbookPart = office != root.byTypeEnd.end() ? office->second : "xl/workbook.xml";
    std::string bytes;
    if (ReadPart(package.zip, workbookPart, bytes) != PartRead::kRead) return SheetReadStatus::kNotWorkbook;
    tinyxml2::XMLDocument workbook;
    if (!Parse(workbook, bytes)) return SheetReadStatus::kDamaged;
    const auto* sheet = Child(Child(workbook.RootElement(), "sheets"), "sheet");
    if (sheet == nullptr) return SheetReadStatus::kNotWorkbook;
    const Relations links = ReadRelations(package.zip, workbookPart);
    const char* sheetId = Attribute(sheet, "id");
    auto sheetLink = sheetId ? links.byId.find(sheetId) : links.byId.end();
    const std::string sheetPart =
        sheetLink != links.byId.end() ? sheetLink->second : FolderOf(workbookPart) + "worksheets/sheet1.xml";

    // Each shared string is converted once; the cells that use it share that text.
    std::vector<SheetText> shared;
    auto strings = links.byTypeEnd.find("sharedStrings");
    const std::string stringsPart =
        strings != links.byTypeEnd.end() ? strings->second : FolderOf(workbookPart) + "sharedStrings.xml";
    switch (ReadPart(package.zip, stringsPart, bytes)) {
        case PartRead::kFailed: return SheetReadStatus::kDamaged;
        case PartRead::kAbsent: break;
        case PartRead::kRead: {
            tinyxml2::XMLDocument doc;
            if (!Parse(doc, bytes)) return SheetReadStatus::kDamaged;
            bytes = std::string();  // the parse holds its own copy
            for (auto* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
                if (!Is(e, "si")) continue;
                std::wstring text;
                if (!ItemText(e, text)) return SheetReadStatus::kDamaged;
                shared.push_back(std::make_shared<const std::wstring>(std::move(text)));
            }
        }
    }

    if (ReadPart(package.zip, sheetPart, bytes) != PartRead::kRead) return SheetReadStatus::kDamaged;
    tinyxml2::XMLDocument doc;
    if (!Parse(doc, bytes)) return SheetReadStatus::kDamaged;
    bytes = std::string();
    SheetReadStatus status = SheetReadStatus::kRead;
    const auto* data = Child(doc.RootElement(), "sheetData");
    unsigned nextRow = 0;
    for (auto* rowElement = data ? data->FirstChildElement() : nullptr; rowElement;
         rowElement = rowElement->NextSiblingElement()) {
        if (!Is(rowElement, "row")) continue;
        unsigned rowIndex = nextRow;
        if (const char* r = Attribute(rowElement, "r")) {
            char* end = nullptr;
            const unsigned long number = std::strtoul(r, &end, 10);
            if (end != r && number >= 1 && number <= 1048576) rowIndex = static_cast<unsigned>(number - 1);
        }
        nextRow = rowIndex + 1;
        unsigned nextColumn = 0;
        for (auto* cell = rowElement->FirstChildElement(); cell; cell = cell->NextSiblingElement()) {
            if (!Is(cell, "c")) continue;
            unsigned column = nextColumn, row = rowIndex;
            if (const char* ref = Attribute(cell, "r"); ref && !ParseReference(ref, column, row)) {
                column = nextColumn;
                row = rowIndex;
            }
            nextColumn = column + 1;
            SheetText text = ValueText(cell, shared, status);
            if (status != SheetReadStatus::kRead) {
                rows.clear();
                return status;
            }
            if (!text) continue;
            if (rows.size() <= row) rows.resize(row + 1u);
            rows[row].set(column, std::move(text));
        }
    }
    return SheetReadStatus::kRead;
}
