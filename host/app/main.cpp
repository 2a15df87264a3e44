// cadhost: the headless host program.
#include "app/cadhost_main.h"

int main(int argc, char** argv) { return cadhostMain(argc, argv); }
