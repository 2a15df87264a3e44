// The move, copy and locate commands' message.
#include "draftcmd/tools/locate_messages.h"

#include "ads/print.h"

void PrintLocateQuit() { acutPrintf(L"\n程序运行条件不足, 程序自动退出."); }
