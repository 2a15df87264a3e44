// The export: a skeleton file first, then the parts list (the suite's rows, else the
// other add-on's part blocks "TH_DOREV") and the title data (the suite's title data,
// else the other add-on's "PC_TITLE_BLOCK" blocks), each source rewriting its element.
#include <functional>

#include "ads/print.h"
#include "ads/resbuf.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/parameter_blocks.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/block_attributes.h"
#include "annocore/frame/selection_ids.h"
#include "annocore/publish/frame_data.h"
#include "annocore/publish/model_space_annotations.h"
#include "annocore/publish/plm_exchange.h"
#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "widgets/xml_file.h"
#include "win/last_error.h"

namespace {

constexpr const wchar_t* kDeclaration = L"xml version=\"1.0\" encoding=\"GBK\"";

// Makes one detached "properties" element, such as propertyName 材质 with propertyValue Q235. It
// shows up in the file only once the caller appends it to a parent.
XMLNodePtr Property(CXMLFile& file, const CString& name, const CString& value) {
    XMLNodePtr element = file.CreateElement(L"properties");
    file.SetAttribute(element, L"propertyName", name);
    file.SetAttribute(element, L"propertyValue", value);
    return element;
}

// The entities of the list in order, each opened for read.
void ForEntities(const AcDbObjectIdArray& ids, const std::function<void(AcDbEntity*)>& visit) {
    // An entity that cannot be opened is skipped without a word. The pointer is good only during
    // the visit, and the visitor must not close it, since the loop does.
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        visit(entity);
        entity->close();
    }
}

// The block references of the whole drawing that the filter selects.
AcDbObjectIdArray SelectReferences(resbuf* filter) {
    AcDbObjectIdArray ids;
    SelectIds(L"X", filter, ids);
    // The filter is released here, so callers can pass a freshly built list and must not use or
    // free it afterwards.
    acutRelRb(filter);
    return ids;
}

// The attributes of a reference as properties appended to the parent.
void AppendAttributes(CXMLFile& file, AcDbObjectId reference, XMLNodePtr parent) {
    AcDbObjectIdArray attributes;
    CollectAttributeIds(reference, attributes);
    for (int i = 0; i < attributes.length(); ++i) {
        AcDbAttribute* attribute = nullptr;
        if (acdbOpenObject(attribute, attributes[i], AcDb::kForRead) != Acad::eOk) continue;
        // The tag goes out as the property name unchanged; PlmPropertyName is applied only to the
        // columns of parts-list rows.
        file.AppendChild(Property(file, attribute->tagConst(), attribute->textStringConst()), parent);
        attribute->close();
    }
}

// Loads the file, empties the element and lets `fill` add the content; saved only when
// fill added something. The load failure is told once per run.
class ExchangeWriter {
public:
    explicit ExchangeWriter(CString path) : m_path(std::move(path)) {}

    // Each call loads the file afresh, so rewriting "title" keeps the "bom" saved just before it.
    // When `fill` returns false nothing is saved and the file on disk keeps what it had, which
    // lets the caller try another source for the same element.
    bool Rewrite(const wchar_t* elementName, const std::function<bool(CXMLFile&, XMLNodePtr)>& fill) {
        CXMLFile file(m_path);
        CString message;
        if (file.Load(message) != 0) {
            // Up to four calls share one writer, so the flag keeps one unreadable file from
            // raising the same alert each time.
            if (!m_loadFailureTold) acedAlert(L"xml文档初始化失败！");
            m_loadFailureTold = true;
            return false;
        }
        if (file.GetRootName().IsEmpty()) {
            acedAlert(L"xml中未找到指定节点！");
            return false;
        }
        XMLNodePtr element = file.FindChild(nullptr, elementName);
        if (!element) {
            CString text;
            text.Format(L"xml中未找到<%s>节点！", elementName);
            acedAlert(text.GetString());
            return false;
        }
        file.RemoveChildren(element);
        if (!fill(file, element)) return false;
        if (file.Save(m_path)) return true;
        // The file stays as it was; the user is told once why, and of nothing else.
        if (!m_saveFailed) {
            CString text;
            text.Format(L"无法写入文件%s：%s。", m_path.GetString(), winLastSystemErrorText().c_str());
            acedAlert(text.GetString());
        }
        m_saveFailed = true;
        return false;
    }
    // Lets the caller tell a failed save from a source without data, as Rewrite returns false for
    // both.
    bool SaveFailed() const { return m_saveFailed; }

private:
    CString m_path;
    bool m_loadFailureTold = false;
    bool m_saveFailed = false;
};

bool WriteBomFromRows(CXMLFile& file, XMLNodePtr bom) {
    bool any = false;
    ForEntities(ModelSpaceAnnotations(kTableRowKind), [&](AcDbEntity* entity) {
        auto* row = CZRVDimEntity::cast(entity);
        if (!row) return;
        // The row itself counts as data: one without usable fields still gives an empty bomline
        // and makes the result true.
        any = true;
        TableRowParam param;
        row->GetTableRowParam(param);
        CStringArray fields;
        SplitBraceFields(param.sColumnDetail, fields);
        XMLNodePtr line = file.CreateElement(L"bomline");
        for (int i = 0; i < fields.GetSize(); ++i) {
            // For "[材料]|Q235|20|0|1" the bars are at 4 and 9, so the title is 材料, written as 材质,
            // and the value is the 4 characters from 5, Q235. A field without a bar is dropped;
            // one with a single bar, such as "名称|轴", goes out with an empty value.
            const int bar = fields[i].Find(L'|');
            if (bar < 0) continue;
            const CString title = WithoutBrackets(fields[i].Left(bar));
            const int second = fields[i].Find(L'|', bar + 1);
            const CString value = second < 0 ? CString() : fields[i].Mid(bar + 1, second - bar - 1);
            file.AppendChild(Property(file, PlmPropertyName(title), value), line);
        }
        file.AppendChild(line, bom);
    });
    return any;
}

bool WriteBomFromTaggedBlocks(CXMLFile& file, XMLNodePtr bom) {
    // Picks block references by their "TH_DOREV" extended data, whatever the block is called; each
    // gives one bomline holding its attributes.
    const AcDbObjectIdArray blocks = SelectReferences(acutBuildList(RTDXF0, L"INSERT", -3, 1001, L"TH_DOREV", 0));
    for (int i = 0; i < blocks.length(); ++i) {
        XMLNodePtr line = file.CreateElement(L"bomline");
        AppendAttributes(file, blocks[i], line);
        file.AppendChild(line, bom);
    }
    return blocks.length() > 0;
}

bool WriteTitleFromTitleData(CXMLFile& file, XMLNodePtr title) {
    bool any = false;
    ForEntities(ModelSpaceEntities(), [&](AcDbEntity* entity) {
        auto* reference = AcDbBlockReference::cast(entity);
        resbuf* data = reference ? reference->xData(L"qdn_title_table_data") : nullptr;
        if (!data) return;
        any = true;
        for (resbuf* item = data; item; item = item->rbnext) {
            // Only the string items carry fields; the application name (1001) and the braces
            // (1002) in the same chain are passed over.
            if (item->restype != 1000) continue;
            CString text = item->resval.rstring;
            text.Trim();
            // Only the first blank divides name from value, so a value may hold blanks itself.
            // "图样名称   齿轮轴" splits at 4, and trimming the remainder gives 齿轮轴. Text without a
            // blank, such as "审核", becomes a name with an empty value.
            const int blank = text.Find(L' ');
            CString value = blank < 0 ? CString() : text.Mid(blank + 1);
            value.Trim();
            file.AppendChild(Property(file, blank < 0 ? text : text.Left(blank), value), title);
        }
        acutRelRb(data);
        // The empty bomline closes the properties of one title block, which otherwise would run
        // into those of the next under the same parent.
        file.AppendChild(file.CreateElement(L"bomline"), title);
    });
    return any;
}

bool WriteTitleFromTitleBlocks(CXMLFile& file, XMLNodePtr title) {
    // Here the block name selects the references, not extended data as for the parts list.
    const AcDbObjectIdArray blocks = SelectReferences(acutBuildList(RTDXF0, L"INSERT", 2, L"PC_TITLE_BLOCK", 0));
    for (int i = 0; i < blocks.length(); ++i) {
        AppendAttributes(file, blocks[i], title);
        file.AppendChild(file.CreateElement(L"bomline"), title);
    }
    return blocks.length() > 0;
}

// Replaces an earlier export with empty "title" and "bom" elements. It has to run before the
// writer, whose Rewrite loads an existing file and gives up when the element is not in it.
bool WriteSkeleton(const CString& path) {
    CXMLFile file(path);
    CString message;
    file.NewDocument(message);
    file.SetDeclaration(kDeclaration);
    XMLNodePtr root = file.CreateElement(L"root");
    file.AppendChild(file.CreateElement(L"title"), root);
    file.AppendChild(file.CreateElement(L"bom"), root);
    // A null parent makes "root" the top element of the document.
    file.AppendChild(root, nullptr);
    return file.Save(path);
}

}  // namespace

bool ExportPlmData() {
    const CString path = PlmExchangeFile();
    if (path.IsEmpty()) return false;
    if (!WriteSkeleton(path)) {
        // Nothing can be written there: saying the drawing has no data would mislead.
        CString message;
        message.Format(L"文件%ls无法写入。", path.GetString());
        acutPrintf(L"\n %ls", message.GetString());
        acedAlert(message.GetString());
        return false;
    }
    ExchangeWriter writer(path);
    // The second source is tried only when the first returns false, so the two are never merged in
    // one element.
    const bool bom = writer.Rewrite(L"bom", WriteBomFromRows) || writer.Rewrite(L"bom", WriteBomFromTaggedBlocks);
    const bool title =
        writer.Rewrite(L"title", WriteTitleFromTitleData) || writer.Rewrite(L"title", WriteTitleFromTitleBlocks);
    // Checked ahead of the messages below, because a failed save would otherwise be reported as a
    // drawing without data.
    if (writer.SaveFailed()) return false;
    if (bom && title) {
        acedAlert(L"标题栏和明细表的数据 输出 成功。");
        return true;
    }
    // With only one part present, that part stays in the file and is reported as written, yet the
    // function returns false.
    if (bom) {
        acutPrintf(L"\n 明细表的数据 输出 成功。");
    } else {
        acutPrintf(L"\n 图形没有明细表数据。");
        acedAlert(L"图形没有明细表数据。");
    }
    if (title) {
        acutPrintf(L"\n 标题栏的数据 输出 成功。");
    } else {
        acutPrintf(L"\n 图形没有标题栏数据数据。");
        acedAlert(L"图形没有标题栏数据数据。");
    }
    return false;
}

int ZrvGetData() {
    // The result is dropped: the user has been told by message, and the command ends with RTNORM
    // either way.
    ExportPlmData();
    return RTNORM;
}
