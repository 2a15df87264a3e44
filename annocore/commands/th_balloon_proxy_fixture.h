// Test support: a proxy standing for another add-on's balloon ("TH_XHEntity"), with the
// graphics the add-on saves for it: a polyline through the points, a head circle when
// asked, and the number text.
#pragma once

#include <initializer_list>

#include "db/entities/entities.h"
#include "db/entities/proxy_entity.h"

inline AcDbProxyEntity* NewTHBalloonProxy(std::initializer_list<AcGePoint2d> points, bool head, const wchar_t* number,
                                          const AcGePoint3d& textAt) {
    auto* proxy = new AcDbProxyEntity();
    proxy->hostSetOriginal(L"TH_XHEntity", L"TH_XHENTITY", L"TH add-on", 0);
    auto* outline = new AcDbPolyline();
    unsigned i = 0;
    for (const AcGePoint2d& p : points) outline->addVertexAt(i++, p);
    outline->setColorIndex(2);
    AcDbVoidPtrArray graphics;
    graphics.append(outline);
    if (head) graphics.append(new AcDbCircle(textAt, AcGeVector3d::kZAxis, 4));
    auto* text = new AcDbText(textAt, number, AcDbObjectId::kNull, 3.5, 0);
    text->setColorIndex(3);
    graphics.append(text);
    proxy->hostSetGraphics(graphics);
    return proxy;
}
