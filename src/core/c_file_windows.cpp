#include "core/c_file.h"

#include <string>

namespace core {

std::FILE *openCFile(const QString &path, const char *mode)
{
    const std::wstring wideMode = QString::fromLatin1(mode).toStdWString();
    return _wfopen(reinterpret_cast<const wchar_t *>(path.utf16()), wideMode.c_str());
}

} // namespace core
