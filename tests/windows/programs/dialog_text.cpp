// SPDX-License-Identifier: MIT
// Prints what the dialog windows on the screen say, for the tests that drive
// the installer under wine: xdotool finds wine's windows but cannot read
// their controls, and wine's message boxes copy nothing with Ctrl+C. For
// each visible top-level dialog (class #32770, as message boxes and the
// installer's window are), a line
//   window<TAB>CAPTION
// then one for each of its visible controls, those inside inner dialogs too,
//   ID<TAB>CLASS<TAB>TEXT[<TAB>checked]
// with the id in decimal and a line break in a text as \n; in UTF-8.

#include <string>
#include <windows.h>

namespace {

void write(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring classOf(HWND window) {
    wchar_t buffer[256] = {};
    GetClassNameW(window, buffer, 256);
    return buffer;
}

// A control's text as the control has it (an edit field's too, which
// GetWindowText does not ask another process's control for), the start of
// a long one; none for a picture.
std::wstring textOf(HWND window) {
    wchar_t buffer[1024] = {};
    const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & SS_TYPEMASK;
    if (classOf(window) == L"Static" && (type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE)) return L"";
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &ignored);
    buffer[1023] = L'\0';
    std::wstring text;
    for (const wchar_t* c = buffer; *c; ++c) {
        if (*c == L'\n')
            text += L"\\n";
        else if (*c != L'\r')
            text += *c;
    }
    return text;
}

BOOL CALLBACK control(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) return TRUE;
    const std::wstring kind = classOf(window);
    std::wstring line = std::to_wstring(GetDlgCtrlID(window)) + L"\t" + kind + L"\t" + textOf(window);
    if (kind == L"Button" && SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED) line += L"\tchecked";
    write(line + L"\n");
    return TRUE;
}

BOOL CALLBACK topLevel(HWND window, LPARAM) {
    if (!IsWindowVisible(window) || classOf(window) != L"#32770") return TRUE;
    write(L"window\t" + textOf(window) + L"\n");
    // Every descendant, in the order of the window tree.
    EnumChildWindows(window, control, 0);
    return TRUE;
}

}  // namespace

int main() {
    EnumWindows(topLevel, 0);
    return 0;
}
