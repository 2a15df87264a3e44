// Fixture drawings: the entities and dictionaries of a fixture text made into a drawing
// of the stand-in's file format (each entity filed under its own class name, with the
// common entity fields first and then the fixture's values verbatim), and any drawing's
// model space and xrecord dictionaries taken back to the fixture form.
#pragma once

#include <string>

#include "fixture_text.h"

class AcDbDatabase;

// The tape of one fixture entity as a drawing would hold it: the common fields of a new
// entity with default properties, then the fixture's values.
void writeFixtureTape(const FixtureEntity& entity, DwgTapeFiler& tape);

// Adds the fixture's entities to model space of db (making missing layers) and its
// dictionaries to the named-objects dictionary. False with the reason in problem.
bool addFixtureToDatabase(const FixtureDrawing& fixture, AcDbDatabase* db, std::string& problem);

// The entities of model space (a proxy as the class it stands for, with the values it
// was read with) and the named dictionaries that hold xrecords.
FixtureDrawing dumpFixtureDatabase(AcDbDatabase* db);
