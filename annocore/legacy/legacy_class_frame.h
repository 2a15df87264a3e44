// What the older entity classes of the annotation module have in common: they derive
// from AcDbEntity and register with the host under the drawing-format version 31,
// maintenance release 8 and every proxy operation allowed (3071), each with the DXF name
// and application name of its row below. LEGACY_ENTITY_DEFINE_MEMBERS gives a class its
// descriptor cache, desc, isA, both rxInit forms and the factory from its row.
#pragma once

#include <new>

#include "db/db_entity.h"
#include "rx/rx_class.h"

inline constexpr int kLegacyDwgVersion = 31;
inline constexpr int kLegacyMaintenanceRelease = 8;
inline constexpr int kLegacyProxyFlags = 3071;

struct LegacyClassRow {
    const ACHAR* className;
    const ACHAR* dxfName;
    // The whole text as registered, the _T( and the quotes included.
    const ACHAR* appName;
};

inline constexpr LegacyClassRow kMXBLineV2Row{L"AcDbMXBLineV2", L"ZrvMXBLineV2", L"_T(\"AutoCAD zrv MXBLineV2\")"};
// The second-format balloon's DXF name begins with a lower-case letter.
inline constexpr LegacyClassRow kDoRevV2Row{L"AcDbDoRevV2", L"zrvDoRevV2", L"_T(\"AutoCAD zrv DoRevV2\")"};
inline constexpr LegacyClassRow kMXBLineRow{L"AcDbMXBLine", L"ZrvMXBLine", L"_T(\"AutoCAD zrv MXBLine\")"};
inline constexpr LegacyClassRow kDoRevRow{L"AcDbDoRev", L"ZrvDoRev", L"_T(\"AutoCAD zrv DoRev\")"};
inline constexpr LegacyClassRow kHanJieRow{L"AcDbHanJie", L"ZrvHanJie", L"_T(\"AutoCAD zrv HanJie\")"};
inline constexpr LegacyClassRow kHanJieV2Row{L"AcDbHanJieV2", L"ZrvHanJieV2", L"_T(\"AutoCAD zrv HanJieV2\")"};
inline constexpr LegacyClassRow kHanJieV3Row{L"AcDbHanJieV3", L"ZrvHanJieV3", L"_T(\"AutoCAD zrv HanJieV3\")"};
inline constexpr LegacyClassRow kXingWeiV2Row{L"AcDbXingWeiV2", L"ZrvXingWeiV2", L"_T(\"AutoCAD zrv XingWeiV2\")"};
inline constexpr LegacyClassRow kXingWeiRow{L"AcDbXingWei", L"ZrvXingWei", L"_T(\"AutoCAD zrv XingWei\")"};
inline constexpr LegacyClassRow kJiZhunV2Row{L"AcDbJiZhunV2", L"ZrvJiZhunV2", L"_T(\"AutoCAD zrv JiZhunV2\")"};
inline constexpr LegacyClassRow kJiZhunRow{L"AcDbJiZhun", L"ZrvJiZhun", L"_T(\"AutoCAD zrv JiZhun\")"};
// Both roughness formats register under one application name.
inline constexpr LegacyClassRow kCucaoRow{L"AcDbCucao", L"ZrvCucao", L"_T(\"AutoCAD zrv CuCaoDu\")"};
inline constexpr LegacyClassRow kCucaoV2Row{L"AcDbCucaoV2", L"ZrvCucaoV2", L"_T(\"AutoCAD zrv CuCaoDu\")"};

// In the class's source file; ROW is its LegacyClassRow, whose class name must be the
// class's own. The factory gives null when the allocation fails.
#define LEGACY_ENTITY_DEFINE_MEMBERS(CLASS_NAME, ROW)                                                         \
    ACRX_DEFINE_MEMBERS_WITH_(CLASS_NAME, AcDbEntity, kLegacyDwgVersion, kLegacyMaintenanceRelease,           \
                              kLegacyProxyFlags, return new (std::nothrow) CLASS_NAME();,                     \
                              &CLASS_NAME::pseudoConstructor, (ROW).dxfName, (ROW).appName)
