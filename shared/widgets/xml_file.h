// CXMLFile: the suite's small wrapper around an XML document: it loads one file, walks
// its elements by index or by name, reads names, texts and attributes, and builds and
// saves a new document. Files are read as UTF-8, or converted from the ANSI code page
// first when their declaration names GBK or GB2312; documents are saved in the encoding
// their declaration names (a new document gets a UTF-8 one). Whitespace between elements makes no node; comments are nodes.
//
// Nodes are handed in and out as node pointers owned by the document; a null node stands
// for the absence of a node and, where a parent is expected, for the root element.
#pragma once

#include <memory>

#include "mfc/collections.h"
#include "mfc/cstring.h"

namespace tinyxml2 {
class XMLDocument;
class XMLNode;
}  // namespace tinyxml2

using XMLNodePtr = tinyxml2::XMLNode*;

class CXMLFile {
public:
    CXMLFile();
    explicit CXMLFile(const CString& filePath);
    virtual ~CXMLFile();
    CXMLFile(const CXMLFile&) = delete;
    CXMLFile& operator=(const CXMLFile&) = delete;

    // 0 loaded; 1 with "文件%s不存在" when the file does not exist (or the document
    // cannot be created); 2 with "无法载入xml文件，请确定文件存在并且允许访问!" when the
    // file cannot be read or parsed or has no root element (no document is kept then).
    // Keeps the root element's child count.
    int Load(CString& message);
    void ReleaseDocument();

    CString GetRootName() const;
    // With a null parent the index-th child of the root element, for 0 <= index < the
    // child count kept by Load; with a parent its index-th child. Null otherwise.
    XMLNodePtr GetChild(XMLNodePtr parent, int index) const;
    // The first child whose name equals the name without regard to case (of the root
    // element within the kept child count for a null parent).
    XMLNodePtr FindChild(XMLNodePtr parent, const CString& name) const;
    // The kept child count for a null node, else the node's number of children.
    int GetChildCount(XMLNodePtr node) const;
    CString GetNodeName(XMLNodePtr node) const;
    // The texts of the node and its descendants joined.
    CString GetNodeText(XMLNodePtr node) const;
    // Empties both arrays and appends each attribute's name and value in document
    // order; the number of names (0 for a node that is no element).
    int GetAttributes(XMLNodePtr node, CStringArray& names, CStringArray& values) const;
    // The value of the first attribute of that name (without regard to case); empty
    // when there is none.
    CString GetAttribute(XMLNodePtr node, const CString& name) const;

    // Replaces any document by a new empty one and clears the message; 0.
    int NewDocument(CString& message);
    // The same for a document saved as the DOM saves it: with no declaration unless one
    // is set (SetDeclaration), in UTF-8 and with nothing between the elements.
    int CreateDocument(CString& message);
    // Puts the declaration (the text between "<?" and "?>") first in the document,
    // replacing one it has; its encoding is the one Save writes.
    void SetDeclaration(const CString& declaration);
    // Deletes every child of the node (of the document for a null node).
    void RemoveChildren(XMLNodePtr node);
    // A new element of the document, not yet in the tree; null without a document.
    XMLNodePtr CreateElement(const CString& tagName);
    void SetAttribute(XMLNodePtr element, const CString& name, const CString& value);
    void SetNodeText(XMLNodePtr node, const CString& text);
    // Appends the child to the parent, or to the document itself for a null parent.
    void AppendChild(XMLNodePtr child, XMLNodePtr parent);
    // Writes the document in the encoding of its declaration (UTF-8 when it has none, and
    // then a UTF-8 declaration is added); the file is replaced only by a complete new
    // one. False when there is no document, or when the file cannot be written: the old
    // file then stays as it was and the system's reason is the last error.
    bool Save(const CString& filePath);

private:
    XMLNodePtr Root() const;

    CString m_filePath;
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    int m_rootChildCount = 0;
    bool m_domSave = false;
};
