// Per-edge and per-face attributes passed with a shell: colours, layers, linetypes,
// selection markers, visibility, normals. The arrays are owned by the caller and must
// outlive the shell call; these classes only hold the pointers.
#pragma once

#include "gi/gi_types.h"

// Carries optional attribute arrays to a shell draw as bare pointers: a setter stores an address
// and the getter of the same attribute hands it back unchanged. Null, the starting value, means
// the attribute was not given, so a reader has to test for it before indexing. No array length is
// kept here, so the reader must know the number of edges, faces or vertices from elsewhere. Copies
// of these objects share the same arrays, and a later change to an array's elements is seen
// through all of them.
class HOST_API AcGiEdgeData {
public:
    void setColors(const short* colors) { colors_ = colors; }
    // Held apart from the short colours: setting one leaves the other in place, so both can be
    // present and the choice between them falls to the reader.
    void setTrueColors(const AcCmEntityColor* colors) { trueColors_ = colors; }
    void setLayers(AcDbObjectId* layers) { layers_ = layers; }
    void setLineTypes(AcDbObjectId* lineTypes) { lineTypes_ = lineTypes; }
    void setSelectionMarkers(Adesk::LongPtr* markers) { markers_ = markers; }
    void setVisibility(Adesk::UInt8* visibility) { visibility_ = visibility; }

    const short* colors() const { return colors_; }
    const AcCmEntityColor* trueColors() const { return trueColors_; }
    // The object is const here but the array is not: a caller can write through this pointer into
    // the array that was set.
    AcDbObjectId* layerIds() const { return layers_; }
    AcDbObjectId* linetypeIds() const { return lineTypes_; }
    Adesk::LongPtr* selectionMarkers() const { return markers_; }
    Adesk::UInt8* visibility() const { return visibility_; }

private:
    const short* colors_ = nullptr;
    const AcCmEntityColor* trueColors_ = nullptr;
    AcDbObjectId* layers_ = nullptr;
    AcDbObjectId* lineTypes_ = nullptr;
    Adesk::LongPtr* markers_ = nullptr;
    Adesk::UInt8* visibility_ = nullptr;
};

// Shares no base with the edge data, so a change to an attribute both have must be made in each.
// Faces take normals and have no linetypes.
class HOST_API AcGiFaceData {
public:
    void setColors(const short* colors) { colors_ = colors; }
    void setTrueColors(const AcCmEntityColor* colors) { trueColors_ = colors; }
    void setLayers(AcDbObjectId* layers) { layers_ = layers; }
    void setSelectionMarkers(Adesk::LongPtr* markers) { markers_ = markers; }
    // Only the address is stored; the vectors are neither normalised nor checked.
    void setNormals(const AcGeVector3d* normals) { normals_ = normals; }
    void setVisibility(Adesk::UInt8* visibility) { visibility_ = visibility; }

    const short* colors() const { return colors_; }
    const AcCmEntityColor* trueColors() const { return trueColors_; }
    AcDbObjectId* layerIds() const { return layers_; }
    Adesk::LongPtr* selectionMarkers() const { return markers_; }
    const AcGeVector3d* normals() const { return normals_; }
    Adesk::UInt8* visibility() const { return visibility_; }

private:
    const short* colors_ = nullptr;
    const AcCmEntityColor* trueColors_ = nullptr;
    AcDbObjectId* layers_ = nullptr;
    Adesk::LongPtr* markers_ = nullptr;
    const AcGeVector3d* normals_ = nullptr;
    Adesk::UInt8* visibility_ = nullptr;
};

// Per-vertex data (normals); accepted by shell and ignored by the stand-in's drawing.
class HOST_API AcGiVertexData {
public:
    // Passing null withdraws normals set before.
    void setNormals(const AcGeVector3d* normals) { normals_ = normals; }
    const AcGeVector3d* normals() const { return normals_; }

private:
    const AcGeVector3d* normals_ = nullptr;
};
