// AcDbSequenceEnd: class registration.
#include "db/entities/sequence_end.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSequenceEnd, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, SEQEND, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbSequenceEnd)
