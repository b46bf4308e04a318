#pragma once
// The beep of a refused keystroke. Tests listen in through the hook.
#include <functional>

namespace morisora::platform {

void beep();
// Empty: the system's beep.
void setBeepHook(std::function<void()> hook);

}  // namespace morisora::platform
