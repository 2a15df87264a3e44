// Fixtures for tests of the annotation module as the host loads it: the install-copy
// fixtures of the host's test helpers (AnnocoreModuleTest loads the copy's modules into
// the test process with a fresh drawing, the LISP-tool module first, then annocore;
// runCadhostWith runs the cadhost program on the copy with a script).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "app/install_copy_fixture.h"
#include "app/module_test_fixture.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "rx/dynamic_linker.h"
#include "win/code_pages.h"

// The module fixture over a private install copy, under the name the annotation
// module's tests know it by.
using AnnocoreModuleTest = InstallCopyModuleTest;
