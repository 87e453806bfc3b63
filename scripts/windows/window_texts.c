/* Prints the dialogs on the screen as a program of Windows sees them, for scripts/windows/test.sh:
 * for each visible dialog box "window: TITLE" (with " (mirrored)" when laid out right to left),
 * then "text: TEXT" for each of its controls with a text, in UTF-8 (with " (right to left)" for a
 * control that reads its text right to left).
 *   window_texts.exe SECONDS [TITLE [close]]
 * waits up to SECONDS for a dialog (titled TITLE, where given); with close, presses its Cancel.
 * Exit status 1: no such dialog in time. */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>
#include <wchar.h>

static const wchar_t *wanted;
static int found;
static int close_it;

static void put(const char *label, const wchar_t *text, const char *tail)
{
    char utf8[4096];
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) == 0)
        utf8[0] = 0;
    printf("%s%s%s\n", label, utf8, tail);
}

static BOOL CALLBACK child(HWND window, LPARAM unused)
{
    wchar_t text[1024];
    (void)unused;
    if (GetWindowTextW(window, text, 1024) > 0)
        put("text: ", text, (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_RTLREADING) ? " (right to left)" : "");
    return TRUE;
}

static BOOL CALLBACK top(HWND window, LPARAM unused)
{
    wchar_t name[64], title[1024] = L"";
    (void)unused;
    if (!IsWindowVisible(window) || !GetClassNameW(window, name, 64) || wcscmp(name, L"#32770") != 0)
        return TRUE;
    GetWindowTextW(window, title, 1024);
    if (wanted && wcscmp(title, wanted) != 0)
        return TRUE;
    put("window: ", title, (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) ? " (mirrored)" : "");
    EnumChildWindows(window, child, 0);
    if (close_it)
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    ++found;
    return TRUE;
}

int main(void)
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const DWORD deadline = GetTickCount() + 1000 * (DWORD)(argc > 1 ? _wtoi(argv[1]) : 0);
    wanted = argc > 2 ? argv[2] : NULL;
    close_it = argc > 3 && wcscmp(argv[3], L"close") == 0;
    for (;;) {
        EnumWindows(top, 0);
        if (found || (LONG)(GetTickCount() - deadline) >= 0)
            break;
        Sleep(100);
    }
    fflush(stdout);
    return found ? 0 : 1;
}
