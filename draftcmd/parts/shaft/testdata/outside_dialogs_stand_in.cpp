// A stand-in for the outside dialog library "Harnet.dll" and the gear library
// "VelmoraWin.dll", built only for tests: every export confirms at once (returns 1) and
// leaves the settings files as the test wrote them, so a test sets the dialog's answers
// by writing Harnet.ini or VelmoraWin.dat first.
#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

STAND_IN_EXPORT int AxisDesign() { return 1; }
STAND_IN_EXPORT int TuiDaoCao(double) { return 1; }
STAND_IN_EXPORT int AxialCirClip(double) { return 1; }
STAND_IN_EXPORT int NormalSpline(double) { return 1; }
STAND_IN_EXPORT int ZhongXinKong(double) { return 1; }
STAND_IN_EXPORT int PVGearWheel(int, const char*) { return 1; }
