// Entry of the cadhost program, callable from tests.
#pragma once

int cadhostMain(int argc, char** argv);
