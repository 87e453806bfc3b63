/* Prints the dialogs on the screen as a program of Windows sees them, for scripts/windows/test.sh:
 * for each visible dialog box "window: TITLE" (with " (mirrored)" when laid out right to left),
 * then "text: TEXT" for each of its controls with a text, in UTF-8 (with " (right to left)" for a
 * control that reads its text right to left).
 *   window_texts.exe SECONDS [TITLE [ACTION [TEXT]]]
 * waits up to SECONDS for a dialog (titled TITLE, where given; holding a control whose text
 * begins with TEXT, where given), then presses its button: close (Cancel), ok (OK, or a wizard's
 * Next), yes (Yes), none.
 *   window_texts.exe --start SECONDS TITLE PROGRAM [ARGUMENTS...]
 * starts PROGRAM, prints "shown: MS ms: CLASS" and "  title: TITLE" for each window of it as it
 * first becomes visible (MS after the start), up to its dialog titled TITLE, which it prints and
 * cancels, and then waits for PROGRAM to end. Exit status 2: another window of it showed first.
 *   window_texts.exe --watch SECONDS TITLE NAME
 * the same for a program started by another once this one has printed "watching": the first
 * process whose file is named NAME (a program started in another locale than this one's, whose
 * letters the command line would not carry).
 *   window_texts.exe --hold
 * keeps Wine's desktop in use until it is ended, once it has printed "holding": Wine ends its
 * desktop process a second after the last program using the desktop has ended (and starts it
 * again with the next one), and a program that sees it end lists no window any more.
 * Exit status 1: no such dialog in time. */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>
#include <wchar.h>

static const wchar_t *wanted;
static const wchar_t *holding;
static WPARAM button;
static DWORD process;
static int found;
static int holds;

/* Whether a title is the one wanted, but for blanks at its end (a wizard's pages add one). */
static int titled(const wchar_t *title, const wchar_t *name)
{
    const size_t length = wcslen(name);
    if (wcsncmp(title, name, length) != 0)
        return 0;
    for (title += length; *title == L' '; ++title)
        ;
    return *title == 0;
}

static void put(const char *label, const wchar_t *text, const char *tail)
{
    char utf8[4096];
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) == 0)
        utf8[0] = 0;
    printf("%s%s%s\n", label, utf8, tail);
}

static BOOL CALLBACK holds_text(HWND window, LPARAM unused)
{
    wchar_t text[1024];
    (void)unused;
    if (GetWindowTextW(window, text, 1024) > 0 && wcsncmp(text, holding, wcslen(holding)) == 0)
        holds = 1;
    return !holds;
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
    DWORD owner = 0;
    (void)unused;
    if (!IsWindowVisible(window) || !GetClassNameW(window, name, 64) || wcscmp(name, L"#32770") != 0)
        return TRUE;
    GetWindowThreadProcessId(window, &owner);
    if (process && owner != process)
        return TRUE;
    GetWindowTextW(window, title, 1024);
    if (wanted && !titled(title, wanted))
        return TRUE;
    if (holding) {
        holds = 0;
        EnumChildWindows(window, holds_text, 0);
        if (!holds)
            return TRUE;
    }
    put("window: ", title, (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) ? " (mirrored)" : "");
    EnumChildWindows(window, child, 0);
    if (button)
        PostMessageW(window, WM_COMMAND, button, 0);
    ++found;
    return TRUE;
}

/* The windows of the started program seen so far, in the order they showed. */
static HWND seen[256];
static int seen_count;
static DWORD started;
static int first_wanted = -1;

static const wchar_t *watched;

/* Whether the process's file is named as watched. */
static int named(DWORD id)
{
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    const wchar_t *file;
    int match = 0;
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!handle)
        return 0;
    if (QueryFullProcessImageNameW(handle, 0, path, &size)) {
        file = wcsrchr(path, L'\\');
        match = _wcsicmp(file ? file + 1 : path, watched) == 0;
    }
    CloseHandle(handle);
    return match;
}

static BOOL CALLBACK shown(HWND window, LPARAM unused)
{
    wchar_t name[64] = L"", title[1024] = L"";
    char line[64];
    DWORD owner = 0;
    int i;
    (void)unused;
    GetWindowThreadProcessId(window, &owner);
    if (!IsWindowVisible(window))
        return TRUE;
    if (!process && watched && named(owner))
        process = owner;
    if (owner != process)
        return TRUE;
    for (i = 0; i < seen_count; ++i)
        if (seen[i] == window)
            return TRUE;
    if (seen_count < 256)
        seen[seen_count++] = window;
    GetClassNameW(window, name, 64);
    GetWindowTextW(window, title, 1024);
    snprintf(line, sizeof line, "shown: %lu ms: ", (unsigned long)(GetTickCount() - started));
    put(line, name, "");
    put("  title: ", title, "");
    if (first_wanted < 0 && wcscmp(name, L"#32770") == 0 && titled(title, wanted))
        first_wanted = seen_count - 1;
    return TRUE;
}

static int start(int argc, wchar_t **argv)
{
    wchar_t command[32768] = L"";
    STARTUPINFOW startup;
    PROCESS_INFORMATION child_process;
    DWORD deadline;
    int i;
    if (argc < 5)
        return 1;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    wanted = argv[3];
    for (i = 4; i < argc; ++i) {
        if (i > 4)
            wcscat(command, L" ");
        wcscat(command, L"\"");
        wcscat(command, argv[i]);
        wcscat(command, L"\"");
    }
    started = GetTickCount();
    deadline = started + 1000 * (DWORD)_wtoi(argv[2]);
    if (!CreateProcessW(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &child_process)) {
        printf("cannot start the program: error %lu\n", (unsigned long)GetLastError());
        return 1;
    }
    process = child_process.dwProcessId;
    while (first_wanted < 0 && (LONG)(GetTickCount() - deadline) < 0
           && WaitForSingleObject(child_process.hProcess, 10) == WAIT_TIMEOUT)
        EnumWindows(shown, 0);
    if (first_wanted >= 0) {
        button = IDCANCEL;
        EnumWindows(top, 0);
        if (WaitForSingleObject(child_process.hProcess, 60000) != WAIT_OBJECT_0)
            TerminateProcess(child_process.hProcess, 1);
    } else {
        TerminateProcess(child_process.hProcess, 1);
    }
    fflush(stdout);
    return first_wanted < 0 ? 1 : first_wanted > 0 ? 2 : 0;
}

static int watch(int argc, wchar_t **argv)
{
    HANDLE handle = NULL;
    DWORD deadline;
    if (argc < 5)
        return 1;
    wanted = argv[3];
    watched = argv[4];
    started = GetTickCount();
    deadline = started + 1000 * (DWORD)_wtoi(argv[2]);
    printf("watching\n");
    fflush(stdout);
    while (first_wanted < 0 && (LONG)(GetTickCount() - deadline) < 0) {
        EnumWindows(shown, 0);
        Sleep(10);
    }
    if (first_wanted >= 0) {
        button = IDCANCEL;
        EnumWindows(top, 0);
        handle = OpenProcess(SYNCHRONIZE, FALSE, process);
        if (handle) {
            WaitForSingleObject(handle, 60000);
            CloseHandle(handle);
        }
    }
    fflush(stdout);
    return first_wanted < 0 ? 1 : first_wanted > 0 ? 2 : 0;
}

static int hold(void)
{
    /* The desktop window: its process started now where none runs. */
    if (!GetDesktopWindow())
        return 1;
    printf("holding\n");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}

int main(void)
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc > 1 && wcscmp(argv[1], L"--hold") == 0)
        return hold();
    if (argc > 1 && wcscmp(argv[1], L"--start") == 0)
        return start(argc, argv);
    if (argc > 1 && wcscmp(argv[1], L"--watch") == 0)
        return watch(argc, argv);
    const DWORD deadline = GetTickCount() + 1000 * (DWORD)(argc > 1 ? _wtoi(argv[1]) : 0);
    wanted = argc > 2 ? argv[2] : NULL;
    if (argc > 3)
        button = wcscmp(argv[3], L"close") == 0 ? IDCANCEL
                 : wcscmp(argv[3], L"ok") == 0  ? IDOK
                 : wcscmp(argv[3], L"yes") == 0 ? IDYES
                                                : 0;
    holding = argc > 4 ? argv[4] : NULL;
    for (;;) {
        EnumWindows(top, 0);
        if (found || (LONG)(GetTickCount() - deadline) >= 0)
            break;
        Sleep(100);
    }
    fflush(stdout);
    return found ? 0 : 1;
}
