// SPDX-License-Identifier: MIT
#pragma once
// Logging off or shutting down ends the program as closing its window does:
// the event loop ends and the program exits with code 0 instead of being
// killed. On Linux the session sends SIGTERM (or SIGHUP when the terminal
// goes); on Windows Qt passes on the session's end as a commit request.
//
// A signal that the event loop cannot take ends the program at once, with
// exit code 0 as well: one that comes before the loop first runs, and a
// second one while the first still waits for the loop (the program is stuck
// outside it, or the signals come as a flood).

namespace kalvadur::toolkit {

class TApplication;

// Before the application object is made: from here on the end of the session
// ends the program at once.
void endAtOnceOnSessionEnd();

// Once the event loop runs, the end of the session ends it.
void endLoopOnSessionEnd(TApplication& application);

}  // namespace kalvadur::toolkit
