// Readers, writers and makers that move the entity-data records between the drawing
// and the records, through entity lists: read an entity's list into a record, write a
// record back into an existing entity of its kind, make a new entity from a record.
//
// Results are the host's codes: RTNORM; RTNONE for an entity of another kind or one
// that cannot be read (RTERROR for the TEXT reader and writer); otherwise the status
// of the host call that failed. Properties at their defaults (colour 256, linetype
// "ByLayer", thickness 0, elevation 0, empty layer) are not written.
//
// SOLID records keep their corners in outline order: the corners of groups 10, 11, 13
// and 12, so that a record read and written back leaves the solid as it was and a
// record built as a polygon fills it.
#pragma once

#include "ads/resbuf.h"
#include "draftlib/geo_entity_data.h"

int ReadLineData(const ads_name entity, CGeoEntity_DataLine& record);
int WriteLineData(const ads_name entity, const CGeoEntity_DataLine& record);
int MakeLineFromData(ads_name made, const CGeoEntity_DataLine& record);

int ReadCircleData(const ads_name entity, CGeoEntity_DataCircle& record);
int WriteCircleData(const ads_name entity, const CGeoEntity_DataCircle& record);
int MakeCircleFromData(ads_name made, const CGeoEntity_DataCircle& record);

int ReadArcData(const ads_name entity, CGeoEntity_DataArc& record);
int WriteArcData(const ads_name entity, const CGeoEntity_DataArc& record);
int MakeArcFromData(ads_name made, const CGeoEntity_DataArc& record);

int ReadSolidData(const ads_name entity, CGeoEntity_DataSolid& record);
int WriteSolidData(const ads_name entity, const CGeoEntity_DataSolid& record);
// Three or four corners; with three, the first stands in for the fourth.
int MakeSolidFromData(ads_name made, const CGeoEntity_DataSolid& record);

// The width array of the record is padded with (constant width, constant width, 0) up
// to the number of vertices by the writer and the maker.
int ReadPolylineData(const ads_name entity, CGeoEntity_DataPolyline& record);
int WritePolylineData(const ads_name entity, CGeoEntity_DataPolyline& record);
int MakePolylineFromData(ads_name made, CGeoEntity_DataPolyline& record);

// The justification becomes the record's alignment code (text_alignment.h) and
// alignment point; a justification outside the table gives code -1 and group 10. A text
// whose width factor is not 1 is measured with factor 1 and rotation 0 (set for a
// moment and put back), and the record gets its absolute width.
int ReadTextData(const ads_name entity, CGeoEntity_DataText& record);
// Writes text, style, layer, height, rotation, colour, the justification of a code
// 0..8 with its point (others leave justification and points alone) and the width
// factor that gives the record's width (1 for width 0).
int WriteTextData(const ads_name entity, const CGeoEntity_DataText& record);
// Makes the text; code 5 (right-bottom) is made as code 2 half a height higher, and the
// record is changed to say so.
int MakeTextFromData(ads_name made, CGeoEntity_DataText& record);
