// The fixture of the layout tests: the data-model fixture with standard rows in a list,
// header drawings written as DXF files into the install copy's support folder (a
// rectangle of the table's width with attribute definitions, one line on a frozen
// layer), frames carrying layout records, and the rows' corners read back.
#pragma once

#include <string>
#include <vector>

#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"
#include "partlist/model/model_test_fixture.h"

class LayoutTest : public ModelTest {
protected:
    // A header drawing of width by height; `attributes` adds a shown title, an invisible
    // one with an empty default and a constant one. Its full path.
    CString writeHeaderDrawing(const std::wstring& name, double width, double height, bool attributes = true) {
        AcDbDatabase drawing(true);
        AcDbObjectId frozen;
        {
            AcDbLayerTable* layers = nullptr;
            drawing.getLayerTable(layers, AcDb::kForWrite);
            auto* layer = new AcDbLayerTableRecord();
            layer->setName(L"冻结");
            layer->setIsFrozen(true);
            layers->add(frozen, layer);
            layer->close();
            layers->close();
        }
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite);
        auto append = [&](AcDbEntity* entity) {
            space->appendAcDbEntity(entity);
            entity->close();
        };
        const AcGePoint3d c[4] = {{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}};
        for (int i = 0; i < 4; ++i) append(new AcDbLine(c[i], c[(i + 1) % 4]));
        auto* hidden = new AcDbLine({0, height / 2, 0}, {width, height / 2, 0});
        hidden->setLayer(frozen);
        append(hidden);
        if (attributes) {
            append(new AcDbAttributeDefinition({2, 2, 0}, L"名称", L"TITLE", L"标题", AcDbObjectId()));
            auto* invisible = new AcDbAttributeDefinition({4, 2, 0}, L"", L"NOTE", L"备注", AcDbObjectId());
            invisible->setInvisible(true);
            append(invisible);
            auto* fixed = new AcDbAttributeDefinition({6, 2, 0}, L"固定", L"FIXED", L"", AcDbObjectId());
            fixed->setConstant(true);
            append(fixed);
        }
        space->close();
        // DXF text under the drawing's own extension: the drawing reader takes either.
        const std::filesystem::path file = support() / (name + L".dwg");
        const CString path = winPathFromNative(file.string()).c_str();
        drawing.dxfOut(path.GetString());
        return path;
    }

    // `count` standard rows numbered from 1, stacked anywhere.
    static AcDbObjectIdArray makeRows(int count, AcGePoint3d at = {1000, 1000, 0}) {
        AcDbObjectIdArray rows;
        for (int i = 0; i < count; ++i) rows.append(addStandardRow(i + 1, 0, L"<标准>", at + AcGeVector3d(0, 10.0 * i, 0)));
        return rows;
    }
    static double rowHeight(AcDbObjectId row) {
        const TableRowParam p = rowBlock(row);
        return p.ptBase0.distanceTo(p.ptBase3);
    }
    static double rowWidth(AcDbObjectId row) {
        const TableRowParam p = rowBlock(row);
        return p.ptBase0.distanceTo(p.ptBase1);
    }
    static AcGePoint3d lowerLeft(AcDbObjectId row) { return rowBlock(row).ptBase0; }

    // Sets the frame's extended data of the chain's application (released here).
    static void setFrameData(AcDbObjectId frame, resbuf* data) {
        acdbRegApp(data->resval.rstring);
        AcDbObject* object = nullptr;
        acdbOpenObject(object, frame, AcDb::kForWrite);
        object->setXData(data);
        object->close();
        acutRelRb(data);
    }

    // The header inserts of the drawing: the extents of each, by the tag's order (0 first).
    struct Header {
        int later = 0;
        AcGePoint3d min, max;
        int attributes = 0;
    };
    static std::vector<Header> headers() {
        std::vector<Header> found;
        AcDbObjectIdArray ids = selectAll(acutBuildList(1001, L"_ZRV_TABLE_LAYOUT_TITLE", 0));
        for (int i = 0; i < ids.length(); ++i) {
            AcDbBlockReference* reference = nullptr;
            if (acdbOpenObject(reference, ids[i], AcDb::kForRead) != Acad::eOk) continue;
            resbuf* tag = reference->xData(L"_ZRV_TABLE_LAYOUT_TITLE");
            Header header;
            for (resbuf* item = tag; item; item = item->rbnext)
                if (item->restype == 1070) header.later = item->resval.rint;
            acutRelRb(tag);
            AcDbExtents extents;
            reference->getGeomExtents(extents);
            header.min = extents.minPoint();
            header.max = extents.maxPoint();
            AcDbObjectIterator* it = reference->attributeIterator();
            for (; !it->done(); it->step()) ++header.attributes;
            delete it;
            reference->close();
            found.push_back(header);
        }
        return found;
    }
};
