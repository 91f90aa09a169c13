// SPDX-License-Identifier: MIT
#pragma once
// Logging off or shutting down ends the program as closing its window does:
// the event loop ends and the program exits with code 0 instead of being
// killed. On Linux the session sends SIGTERM (or SIGHUP when the terminal
// goes); on Windows Qt passes on the session's end as a commit request.

namespace kalvadur::toolkit {

class TApplication;

void endLoopOnSessionEnd(TApplication& application);

}  // namespace kalvadur::toolkit
