// Changing the layer, linetype scale, colour or linetype of entities: of a selection set
// through the host's CHPROP, or of entities picked one at a time (inside block references
// too, where the block's definition changes) through their entity lists. The new value
// comes from the layer or linetype chooser, the colour dialog or the command line.
#pragma once

enum class EntityProperty { Layer = 0, LinetypeScale = 1, Colour = 2, Linetype = 3 };

void ChangeSelectionProperty(EntityProperty property);
// Each picked entity shows in the next colour index until the picks end; then all take
// the value asked once (with the first pick's setting as default). A dialog closed
// without a choice leaves every entity as it was.
void ChangePickedProperty(EntityProperty property);

// The commands: c:ZRVxgtc, c:ZRVxgbl, c:ZRVxgys, c:ZRVxgxx on a selection set, the same
// names with 1 pick by pick. Each returns RTNORM.
int ZRVxgtc();
int ZRVxgbl();
int ZRVxgys();
int ZRVxgxx();
int ZRVxgtc1();
int ZRVxgbl1();
int ZRVxgys1();
int ZRVxgxx1();
