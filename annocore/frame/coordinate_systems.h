// Conversions between the world, the current UCS and an entity's coordinate system
// (given by its extrusion direction), the UCS as a matrix, and the identity matrix of
// the selection-set transform layout. The displacement flag is the host's: 0 converts a
// point, non-zero a displacement vector. Each conversion returns 1 on success, else 0.
#pragma once

#include "ads/resbuf.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

int WcsToUcs(const AcGePoint3d& point, AcGePoint3d& out, int displacement);
int UcsToWcs(const AcGePoint3d& point, AcGePoint3d& out, int displacement);
int WcsToEcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement);
int UcsToEcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement);
int EcsToWcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement);
int EcsToUcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement);
// 1 and the matrix of the UCS (origin UCSORG, axes UCSXDIR, UCSYDIR and their cross
// product); 0 as soon as one of the variables cannot be read.
int GetUcsMatrixAnno(AcGeMatrix3d& matrix);
// All sixteen entries 0, then the diagonal 1.
void SetIdentityMatrixAnno(ads_matrix matrix);
