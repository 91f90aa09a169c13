// SPDX-License-Identifier: MIT
// Keeps a file open, shared for reading only, as a program using it would,
// so that it can be neither written nor removed: says "held" on standard
// output once it is, and lets it go when its standard input ends.
//   hold_file.exe PATH

#include <windows.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const HANDLE file = CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    DWORD count = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "held\n", 5, &count, nullptr);
    char buffer[64];
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &count, nullptr) && count > 0) {
    }
    CloseHandle(file);
    return 0;
}
