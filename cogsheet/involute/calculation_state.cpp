// The involute table's calculation state.
#include "cogsheet/involute/calculation_state.h"

#include "cogsheet/frame/number_helpers.h"
#include "mfc/stdio_file.h"

// Keeps the last computed gear pair in module-wide values and looks up inverse involutes for the
// current dialog run. StoreCalculationState copies inputs and geometry field by field, so a new
// value needs its own line there. The look-up shares one flag, which BeginInvoluteTableRun clears.
double g_dMn = 0, g_dAlphaN = 0, g_dBeta = 0, g_dAlphaTw = 0, g_dYt = 0, g_dA = 0, g_dU = 0;
double g_dD1 = 0, g_dD2 = 0, g_dHa1 = 0, g_dHa2 = 0, g_dHf1 = 0, g_dHf2 = 0, g_dH1 = 0, g_dH2 = 0;
double g_dDa1 = 0, g_dDa2 = 0, g_dDf1 = 0, g_dDf2 = 0, g_dAlphaT = 0, g_dDb1 = 0, g_dDb2 = 0, g_dAlphaAt1 = 0,
       g_dAlphaAt2 = 0;
double g_dEpsAlpha = 0, g_dEpsBeta = 0, g_dEpsGamma = 0, g_dZv1 = 0, g_dZv2 = 0, g_dBetaB = 0;
CString g_strInvPath;

void StoreCalculationState(const GearPairInputs& in, const GearPairGeometry& g) {
    g_dMn = in.mn;
    g_dAlphaN = in.alphaN;
    g_dBeta = in.beta;
    g_dAlphaTw = g.alphaTw;
    if (g.yt) g_dYt = *g.yt;
    g_dA = g.a;
    g_dU = g.u;
    g_dD1 = g.d1;
    g_dD2 = g.d2;
    g_dHa1 = g.ha1;
    g_dHa2 = g.ha2;
    g_dHf1 = g.hf1;
    g_dHf2 = g.hf2;
    g_dH1 = g.h1;
    g_dH2 = g.h2;
    g_dDa1 = g.da1;
    g_dDa2 = g.da2;
    g_dDf1 = g.df1;
    g_dDf2 = g.df2;
    g_dAlphaT = g.alphaT;
    g_dDb1 = g.db1;
    g_dDb2 = g.db2;
    g_dAlphaAt1 = g.alphaAt1;
    g_dAlphaAt2 = g.alphaAt2;
    g_dEpsAlpha = g.epsAlpha;
    g_dEpsBeta = g.epsBeta;
    g_dEpsGamma = g.epsGamma;
    g_dZv1 = g.zv1;
    g_dZv2 = g.zv2;
    g_dBetaB = g.betaB;
}

namespace {
bool g_involuteTableReported = false;

bool TableReadable(const CString& path) {
    CStdioFile file;
    if (!file.Open(path, CStdioFile::modeRead | CStdioFile::typeText)) return false;
    file.Close();
    return true;
}
}  // namespace

void BeginInvoluteTableRun() { g_involuteTableReported = false; }

double InverseInvoluteOfRun(double x) {
    // The first failure sets the flag and still goes on to InverseInvolute; later calls give 0
    // without reaching it. Readability is tested at every call, so a table that becomes readable
    // during the run is used again.
    if (g_involuteTableReported && !TableReadable(g_strInvPath)) return 0.0;
    if (!TableReadable(g_strInvPath)) g_involuteTableReported = true;
    return InverseInvolute(x, g_strInvPath);
}
