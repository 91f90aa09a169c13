// SPDX-License-Identifier: MIT
// Starts a program with a show request in its start-up information and
// waits for it, ending with its exit code:
//   start_with_show.exe SHOW PROGRAM
// A shortcut set to run minimised passes 7 (SW_SHOWMINNOACTIVE), as cmd's
// start /min does; wine's start /min passes 2 (SW_SHOWMINIMIZED) instead.

#include <cstdlib>
#include <string>
#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(std::strtol(argv[1], nullptr, 10));
    PROCESS_INFORMATION process{};
    std::string commandLine = std::string("\"") + argv[2] + "\"";
    if (!CreateProcessA(argv[2], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
