// The module's grid settings, read from "<root>\base\elec\grid\gridparam.cfg": one line
// "flagA<tab>flagB<tab>colourEven<tab>colourOdd<tab>spacingX<tab>spacingY".
#pragma once

struct GridParameters {
    int flagA = 0;
    int flagB = 0;
    int colourEven = 1;  // colour index of the even grid lines
    int colourOdd = 1;   // of the odd ones
    double spacingX = 1.0;
    double spacingY = 1.0;
    // 0 no grid, 1 lines along the x steps, 2 along the y steps, 3 both; from the file:
    // 3 both flags 1, 1 only flagA 1, 0 both 0, 2 otherwise.
    int mode = 3;
};

// The module-wide record.
GridParameters& CurrentGridParameters();
// Sets both spacings to 1, then reads the file into the record; 0 when the install root
// or the file is missing (the other fields unchanged), else 1.
int ReadGridParameters();
