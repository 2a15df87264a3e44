// c:BLHY: a drawing drawn at a scale back to full size: everything scaled about INSBASE
// by the factor the user gives, and every dimension style in use saved again with
// DIMLFAC 1.
#pragma once

int RestoreDrawingScale();
