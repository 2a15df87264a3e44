// Fixture texts: hand-typed drawings of objects whose classes no module of this program
// produces any more. A text lists entities (class name, layer, colour, then each value
// the class files after the common entity fields, in filing order) and named
// dictionaries of xrecords. The same text form is what a drawing's dump gives back.
//
//   # a comment line; "#" outside quotes starts a comment anywhere
//   entity AcDbMXBLineV2            starts an entity of that class
//   dxf ZrvMXBLineV2                optional: the class's DXF name
//   layer 0                         optional (default "0")
//   colour 256                      optional (default 256, by layer)
//   I16 20031   # format word       a value: I16, I32, D, S "text", P x y z, V x y z
//   graphic polyline 2 0 0 10 10    what the entity draws (its proxy graphics once no module
//   graphic circle 256 5 5 4        knows its class): a polyline, circle or text of a colour
//   graphic text 3 5 5 3.5 "12"     index, through points x y / at x y with radius / at x y
//                                   with height and text, all in the XY plane
//   dictionary ZRV_XUHAOPARAM       a dictionary under the named-objects dictionary
//   xrecord ZRV_XUPARAM_STRUCT      an xrecord of the last dictionary
//   40 2.5                          an item: group code, then the value its code carries
//
// Texts are quoted with \" \\ \t \n escapes; numbers are written so they read back equal.
#pragma once

#include <string>
#include <vector>

#include "db/filers/dwg_tape_filer.h"

// One piece of what an entity draws.
struct FixtureGraphic {
    enum class Kind { Polyline, Circle, Text } kind = Kind::Polyline;
    int colour = 256;
    std::vector<double> numbers;  // polyline: x y of each point; circle: x y radius; text: x y height
    std::wstring text;
};

struct FixtureEntity {
    std::wstring className;
    std::wstring dxfName;  // empty: the class name
    std::wstring layer = L"0";
    int colour = 256;
    std::vector<TapeValue> values;  // Int16, Int32, Double, String, Point3d or Vector3d
    std::vector<FixtureGraphic> graphics;
};

struct FixtureItem {
    int code = 0;
    TapeValue value;  // the kind the group code carries
};

struct FixtureXrecord {
    std::wstring name;
    std::vector<FixtureItem> items;
};

struct FixtureDictionary {
    std::wstring name;
    std::vector<FixtureXrecord> xrecords;
};

struct FixtureDrawing {
    std::vector<FixtureEntity> entities;
    std::vector<FixtureDictionary> dictionaries;
};

// Reads a fixture text (UTF-8). False with "line N: why" in problem on the first line
// that is not understood.
bool parseFixtureText(const std::string& text, FixtureDrawing& drawing, std::string& problem);
// The fixture text of drawing (UTF-8), without comments.
std::string fixtureText(const FixtureDrawing& drawing);
