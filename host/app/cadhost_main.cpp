// cadhost: creates a document, runs a script and saves. Grows with the host.
#include "app/cadhost_main.h"

#include <cstdio>

int cadhostMain(int argc, char** argv) {
    std::printf("cadhost\n");
    return 0;
}
