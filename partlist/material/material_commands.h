// The parts-list module's material command: C:TestMat shows the material-choice dialog.
#pragma once

// The handler of C:TestMat: the material-choice dialog, modal over the host's main
// window, with the module's resources current. RTNORM.
int TestMatCommand();
