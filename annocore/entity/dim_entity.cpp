// CZRVDimEntity: class registration, construction and destruction, and the kind lookup
// every virtual operation dispatches through.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_kinds.h"

// Drawing-format numbers of the host release line the module is built for; proxy flags:
// erase allowed (1) plus cloning allowed (128).
constexpr int kDimEntityDwgVersion = 31;
constexpr int kDimEntityMaintenanceRelease = 8;
constexpr int kDimEntityProxyFlags = 1 | 128;
ACRX_DXF_DEFINE_MEMBERS(CZRVDimEntity, AcDbEntity, kDimEntityDwgVersion, kDimEntityMaintenanceRelease,
                        kDimEntityProxyFlags, CZRVDimEntity, CZRVDimEntity)

CZRVDimEntity::CZRVDimEntity() = default;

CZRVDimEntity::~CZRVDimEntity() {
    m_properties.EndJournal();  // nothing to keep of a list that goes
    ReleaseProperties();
    acutRelRb(rbKeptGroups);
}

void CZRVDimEntity::ReleaseProperties() {
    m_properties.clear();
    m_cursor = PropertyNodes::kNoNode;
    ForgetKeyTable();
}

const DimKind* CZRVDimEntity::Kind() const { return FindBuiltDimKind(sEntityName); }
