// Host side of acrx_abort: tests observe the fatal stop through a handler, which must not
// return (it throws); without a handler the message goes to stderr and the process ends.
#pragma once

#include <functional>
#include <string>

#include "base/platform_types.h"

using RxAbortHandler = std::function<void(const std::wstring& message)>;
// Returns the previous handler.
HOST_API RxAbortHandler acrxSetAbortHandler(RxAbortHandler handler);
