// The message that ends a move, copy or locate command when a prompt it cannot go on
// without is cancelled.
#pragma once

void PrintLocateQuit();
