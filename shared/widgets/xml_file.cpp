// CXMLFile over tinyxml2, with the file read and written through the platform's file
// calls and GBK-declared files converted to UTF-8 before parsing.
#include "widgets/xml_file.h"

#include <tinyxml2.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/file_replace.h"
#include "win/file_system.h"

namespace {

// Converts between XML files in UTF-8 or a Chinese ANSI code page and a tinyxml2 tree that is
// UTF-8 in memory, with callers seeing wide strings. Load reads the bytes, converts them by their
// declaration, parses them and keeps the root's child count; Save prints the tree and converts the
// result by the declaration it finds in the printed text. Lookups with a null parent are bounded
// by that kept count, which only Load fills and ReleaseDocument zeroes. A new document therefore
// needs its parents passed explicitly when it is walked. Releasing or replacing the document ends
// the life of its node pointers.
constexpr const wchar_t* kCannotLoad = L"无法载入xml文件，请确定文件存在并且允许访问!";
constexpr const wchar_t* kFileMissing = L"文件%s不存在";
constexpr const char* kUtf8Declaration = "xml version=\"1.0\" encoding=\"UTF-8\"";

std::string Utf8(const CString& text) { return winWideToUtf8(text.GetString()); }
// A null pointer becomes an empty string, so values tinyxml2 reports as null can be passed
// straight in.
CString Wide(const char* utf8) { return CString(winUtf8ToWide(utf8 ? utf8 : "").c_str()); }

// The encoding named by the XML declaration at the start of the bytes, lower-cased;
// empty without a declaration or an encoding.
std::string DeclaredEncoding(const std::string& bytes) {
    // A UTF-8 byte order mark is stepped over, because the declaration is accepted only at the
    // very start of the text.
    size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (bytes.compare(start, 5, "<?xml") != 0) return {};
    size_t end = bytes.find("?>", start);
    if (end == std::string::npos) return {};
    std::string declaration = bytes.substr(start, end - start);
    // Searching for the quote from this key on skips the quotes of the version. In <?xml
    // version="1.0" encoding="GBK"?> the first quote after the key opens GBK, and the result is
    // gbk.
    size_t key = declaration.find("encoding");
    if (key == std::string::npos) return {};
    size_t quote = declaration.find_first_of("\"'", key);
    if (quote == std::string::npos) return {};
    // The closing quote must be the same character as the opening one, so single and double quotes
    // both work.
    size_t close = declaration.find(declaration[quote], quote + 1);
    if (close == std::string::npos) return {};
    std::string name = declaration.substr(quote + 1, close - quote - 1);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Expects the lower-case name DeclaredEncoding returns; GBK in capitals would not match.
bool IsAnsiEncoding(const std::string& encoding) {
    return encoding == "gbk" || encoding == "gb2312" || encoding == "cp936";
}

// The file's text as UTF-8: files declaring a Chinese ANSI code page are converted.
std::string AsUtf8(const std::string& bytes) {
    if (IsAnsiEncoding(DeclaredEncoding(bytes))) return winWideToUtf8(winAnsiToWide(bytes));
    return bytes;
}

// The printed document's bytes in the encoding its declaration names: GBK for a
// document declaring a Chinese ANSI code page, UTF-8 otherwise.
std::string InDeclaredEncoding(const std::string& utf8) {
    // A character the encoding lacks is written as its character reference, which any
    // reader takes back as the character.
    if (IsAnsiEncoding(DeclaredEncoding(utf8)))
        return winEncodeReplacing(CP_ACP, winUtf8ToWide(utf8), [](wchar_t ch) {
            // Eight hex digits, the most a 32-bit value needs, make 12 characters and a
            // terminator, so 16 bytes hold any reference.
            char reference[16];
            std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(ch));
            return std::string(reference);
        });
    return utf8;
}

// Walks the subtree depth first in document order. Comments add nothing, as they are neither text
// nor have children: text<Inner>more</Inner> gives textmore.
void AppendTexts(const tinyxml2::XMLNode* node, std::string& out) {
    if (const tinyxml2::XMLText* text = node->ToText()) {
        out += text->Value();
        return;
    }
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child; child = child->NextSibling())
        AppendTexts(child, out);
}

}  // namespace

CXMLFile::CXMLFile() = default;
CXMLFile::CXMLFile(const CString& filePath) : m_filePath(filePath) {}
CXMLFile::~CXMLFile() = default;

// The existence check comes before the release, so result 1 leaves an earlier document in place,
// while result 2 leaves none. The message is written only on failure.
int CXMLFile::Load(CString& message) {
    if (!winIsFile(m_filePath.GetString())) {
        message.Format(kFileMissing, m_filePath);
        return 1;
    }
    ReleaseDocument();
    std::string bytes;
    // Parsed into a local document that becomes the member only on success, so a half-parsed tree
    // is never reachable.
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (!winReadFileBytes(m_filePath.GetString(), bytes)) {
        message = kCannotLoad;
        return 2;
    }
    std::string text = AsUtf8(bytes);
    // The root is tested separately because a file holding only a declaration and a comment parses
    // without error.
    if (document->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || document->RootElement() == nullptr) {
        message = kCannotLoad;
        return 2;
    }
    m_document = std::move(document);
    m_rootChildCount = GetChildCount(Root());
    return 0;
}

// Also resets the save mode, so a document loaded or begun afterwards is saved indented and with a
// declaration unless CreateDocument sets the mode again.
void CXMLFile::ReleaseDocument() {
    m_document.reset();
    m_rootChildCount = 0;
    m_domSave = false;
}

XMLNodePtr CXMLFile::Root() const { return m_document ? m_document->RootElement() : nullptr; }

CString CXMLFile::GetRootName() const { return Root() ? Wide(Root()->Value()) : CString(); }

XMLNodePtr CXMLFile::GetChild(XMLNodePtr parent, int index) const {
    if (!m_document || index < 0) return nullptr;
    XMLNodePtr from = parent ? parent : Root();
    // The kept count limits only a null parent. Passing the root node itself reaches children
    // appended after Load.
    if (from == nullptr || (parent == nullptr && index >= m_rootChildCount)) return nullptr;
    XMLNodePtr child = from->FirstChild();
    // The walk stops at the last sibling, so an index past the end gives null even when the kept
    // count is larger than the present number of children.
    for (int i = 0; child && i < index; ++i) child = child->NextSibling();
    return child;
}

// Compares the names GetNodeName gives, so text and comment nodes can be found as #text and
// #comment. Each step walks from the first child again, which makes the cost grow with the square
// of the position.
XMLNodePtr CXMLFile::FindChild(XMLNodePtr parent, const CString& name) const {
    if (!m_document) return nullptr;
    int count = parent ? GetChildCount(parent) : m_rootChildCount;
    for (int i = 0; i < count; ++i) {
        XMLNodePtr child = GetChild(parent, i);
        if (child && winEqualNoCase(GetNodeName(child).GetString(), name.GetString())) return child;
    }
    return nullptr;
}

int CXMLFile::GetChildCount(XMLNodePtr node) const {
    if (node == nullptr) return m_rootChildCount;
    int count = 0;
    for (XMLNodePtr child = node->FirstChild(); child; child = child->NextSibling()) ++count;
    return count;
}

CString CXMLFile::GetNodeName(XMLNodePtr node) const {
    if (node == nullptr) return CString();
    if (node->ToText()) return L"#text";
    if (node->ToComment()) return L"#comment";
    return Wide(node->Value());
}

CString CXMLFile::GetNodeText(XMLNodePtr node) const {
    if (node == nullptr) return CString();
    std::string text;
    AppendTexts(node, text);
    return Wide(text.c_str());
}

int CXMLFile::GetAttributes(XMLNodePtr node, CStringArray& names, CStringArray& values) const {
    names.RemoveAll();
    values.RemoveAll();
    const tinyxml2::XMLElement* element = node ? node->ToElement() : nullptr;
    if (element == nullptr) return 0;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        names.Add(Wide(a->Name()));
        values.Add(Wide(a->Value()));
    }
    return static_cast<int>(names.GetSize());
}

// An attribute that is present but empty gives the same result as a missing one; GetAttributes
// tells them apart.
CString CXMLFile::GetAttribute(XMLNodePtr node, const CString& name) const {
    const tinyxml2::XMLElement* element = node ? node->ToElement() : nullptr;
    if (element == nullptr) return CString();
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
        if (winEqualNoCase(Wide(a->Name()).GetString(), name.GetString())) return Wide(a->Value());
    return CString();
}

int CXMLFile::NewDocument(CString& message) {
    ReleaseDocument();
    message.Empty();
    m_document = std::make_unique<tinyxml2::XMLDocument>();
    return 0;
}

int CXMLFile::CreateDocument(CString& message) {
    // Must come before the flag is set, since NewDocument releases the old document and that
    // clears the flag.
    NewDocument(message);
    m_domSave = true;
    return 0;
}

// The text has to begin with xml, since DeclaredEncoding looks for <?xml in the printed document.
// Only the first node is checked for an older declaration.
void CXMLFile::SetDeclaration(const CString& declaration) {
    if (!m_document) return;
    tinyxml2::XMLNode* first = m_document->FirstChild();
    if (first && first->ToDeclaration()) m_document->DeleteChild(first);
    m_document->InsertFirstChild(m_document->NewDeclaration(Utf8(declaration).c_str()));
}

// Pointers to the deleted nodes are invalid afterwards. A null node removes the declaration too,
// not just the root.
void CXMLFile::RemoveChildren(XMLNodePtr node) {
    if (node) node->DeleteChildren();
    else if (m_document) m_document->DeleteChildren();
}

// The document owns the element even before AppendChild links it, so the caller must not delete
// it.
XMLNodePtr CXMLFile::CreateElement(const CString& tagName) {
    return m_document ? m_document->NewElement(Utf8(tagName).c_str()) : nullptr;
}

void CXMLFile::SetAttribute(XMLNodePtr element, const CString& name, const CString& value) {
    tinyxml2::XMLElement* e = element ? element->ToElement() : nullptr;
    if (e) e->SetAttribute(Utf8(name).c_str(), Utf8(value).c_str());
}

void CXMLFile::SetNodeText(XMLNodePtr node, const CString& text) {
    tinyxml2::XMLElement* e = node ? node->ToElement() : nullptr;
    // SetText changes the first child if that is text and otherwise inserts a text in front; child
    // elements stay.
    if (e) e->SetText(Utf8(text).c_str());
    else if (node && node->ToText()) node->SetValue(Utf8(text).c_str());
}

void CXMLFile::AppendChild(XMLNodePtr child, XMLNodePtr parent) {
    if (child == nullptr) return;
    if (parent) {
        parent->InsertEndChild(child);
    } else if (m_document) {
        m_document->InsertEndChild(child);
    }
}

bool CXMLFile::Save(const CString& filePath) {
    if (!m_document) return false;
    tinyxml2::XMLNode* first = m_document->FirstChild();
    // The added declaration stays in the tree, so a second Save finds it and adds no other.
    if (!m_domSave && (first == nullptr || first->ToDeclaration() == nullptr))
        m_document->InsertFirstChild(m_document->NewDeclaration(kUtf8Declaration));
    tinyxml2::XMLPrinter printer(nullptr, m_domSave);
    m_document->Print(&printer);
    // CStrSize counts the terminating zero, which must not reach the file.
    const std::string printed(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
    // Converted after printing, so the ampersands of the character references are not escaped a
    // second time.
    return winReplaceFileBytes(filePath.GetString(), InDeclaredEncoding(printed));
}
