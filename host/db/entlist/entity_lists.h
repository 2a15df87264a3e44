// The C interface to the drawing: entity names (ads_name) and entity lists. An entity
// name carries the object id; the null name (0, 0) names nothing. Entity lists are
// produced by the object's own dxfOutFields on a list filer and consumed by its
// dxfInFields, so custom entities answer exactly as built-in ones. Every call works on
// the working database unless the name says otherwise. Lists returned are freed by the
// caller with acutRelRb.
#pragma once

#include <string>

#include "ads/resbuf.h"
#include "base/error_status.h"
#include "db/db_object_id.h"

class AcDbDatabase;

// Names and ids.
HOST_API Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
HOST_API Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);

// Entity data.
HOST_API resbuf* acdbEntGet(const ads_name ent);
// With the extended data of the applications named in apps (strings; "*" and wildcard
// patterns match; null gives no extended data).
HOST_API resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps);
// Changes the entity named by group -1 from the list; an extended-data tail replaces
// the data of the applications it names. RTNORM, or RTERROR with nothing changed.
HOST_API int acdbEntMod(const resbuf* list);
// Makes an entity in the current space (or collects it into the block definition or
// complex entity being made). BLOCK ... ENDBLK makes a block; the ENDBLK of an
// anonymous block ("*U") answers RTKWORD and leaves its name for acedGetInput.
HOST_API int acdbEntMake(const resbuf* list);
// As acdbEntMake, giving the new entity's name; objects that are not entities are made
// without an owner.
HOST_API int acdbEntMakeX(const resbuf* list, ads_name result);
HOST_API int acdbEntLast(ads_name result);
// The next entity after ent (ent null: the first). Walks into the vertices and
// attributes of complex entities (ending with their SEQEND), and through a block
// definition when ent is one of its entities.
HOST_API int acdbEntNext(const ads_name ent, ads_name result);
// Erases the entity, or restores it when it is erased.
HOST_API int acdbEntDel(const ads_name ent);
HOST_API int acdbEntUpd(const ads_name ent);
HOST_API int acdbHandEnt(const ACHAR* handle, ads_name result);

// Symbol tables: "LAYER", "LTYPE", "STYLE", "BLOCK", "DIMSTYLE", "UCS", "VIEW", "VPORT",
// "APPID" (any letter case).
HOST_API resbuf* acdbTblSearch(const ACHAR* table, const ACHAR* symbol, int setNext);
HOST_API resbuf* acdbTblNext(const ACHAR* table, int rewind);
HOST_API int acdbTblObjName(const ACHAR* table, const ACHAR* symbol, ads_name result);
// RTNORM when the application is registered now; RTERROR when it already was or the
// name is not a valid symbol name.
HOST_API int acdbRegApp(const ACHAR* appName);

// Geometry helpers.
// The intersection of the lines p1-p2 and p3-p4 (bounded to the segments when testOn is
// not 0); RTNONE when there is none.
HOST_API int acdbInters(const ads_point p1, const ads_point p2, const ads_point p3, const ads_point p4, int testOn,
                        ads_point result);
// Translates a point (or a displacement when disp is not 0) between coordinate systems:
// RTSHORT 0 world, 1 user (the database's UCS), 2 display and 3 paper display (both the
// world axes here), an entity name (its object coordinate system) or a 3D extrusion
// vector (that vector's arbitrary-axis system).
HOST_API int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int disp, ads_point result);

// The text an ENDBLK of an anonymous block left for the next acedGetInput of the
// current document (its "*U<n>" name); setting it also hands it to acedGetInput
// (hostSetLastInput of the prompts). acdbTakePendingInput reads and clears it.
HOST_API void acdbSetPendingInput(const std::wstring& text);
HOST_API bool acdbTakePendingInput(std::wstring& text);
HOST_API bool acdbHasPendingInput();
