#pragma once
// Logging off or shutting down ends the program as closing its window does:
// the session sends SIGTERM (or SIGHUP when the terminal goes), and the event
// loop then ends with exit code 0 instead of the process being killed.

namespace kalvadur::shell {

class TApplication;

void endLoopOnSessionEnd(TApplication& application);

}  // namespace kalvadur::shell
