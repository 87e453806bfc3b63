#include "platform/store/file_write.h"

#include "platform/store/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>

#include <algorithm>

namespace platform::native {

namespace {

const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// The reason a file's write failed, from the system's error.
WriteFailure fromError(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return WriteFailure::ReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_NOT_ENOUGH_QUOTA:
    case ERROR_FILE_TOO_LARGE:
        return WriteFailure::NoRoom;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return WriteFailure::NoFolder;
    default:
        return WriteFailure::Other;
    }
}

// A new file beside `target`, its name unknown to any other writer.
HANDLE createCopy(const QString &target, QString &copy)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        copy = target + u".~velmora-write-"_qs
               + QString::number(QRandomGenerator::global()->generate64() & 0xffffffffffffULL, 16).rightJustified(12, u'0');
        HANDLE file = CreateFileW(wide(copy), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

} // namespace

WriteFailure writeWholeFile(const QString &path, const QByteArray &bytes)
{
    const QString target = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const DWORD attributes = GetFileAttributesW(wide(target));
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return WriteFailure::Other;
        // Windows moves no file over a read-only one.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return WriteFailure::ReadOnly;
    }
    QString copy;
    HANDLE file = createCopy(target, copy);
    if (file == INVALID_HANDLE_VALUE)
        return fromError(GetLastError());
    const auto fail = [&](DWORD error) {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        DeleteFileW(wide(copy));
        return fromError(error);
    };
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const DWORD chunk = DWORD(std::min<qint64>(left, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, data, chunk, &written, nullptr))
            return fail(GetLastError());
        // Nothing taken, and no error: no room for it.
        if (written == 0)
            return fail(ERROR_DISK_FULL);
        data += written;
        left -= written;
    }
    if (!FlushFileBuffers(file))
        return fail(GetLastError());
    // What reached the file: all of it, or the disk had no room for the rest.
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size))
        return fail(GetLastError());
    if (size.QuadPart != bytes.size())
        return fail(ERROR_DISK_FULL);
    const BOOL closed = CloseHandle(file);
    file = INVALID_HANDLE_VALUE;
    if (!closed)
        return fail(GetLastError());
    if (!MoveFileExW(wide(copy), wide(target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(GetLastError());
    // And the file in its place is the one written.
    WIN32_FILE_ATTRIBUTE_DATA placed{};
    if (!GetFileAttributesExW(wide(target), GetFileExInfoStandard, &placed))
        return fromError(GetLastError());
    if ((qint64(placed.nFileSizeHigh) << 32 | placed.nFileSizeLow) != bytes.size())
        return WriteFailure::Other;
    return WriteFailure::None;
}

} // namespace platform::native
