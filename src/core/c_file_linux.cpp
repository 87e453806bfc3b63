#include "core/c_file.h"

#include <QFile>

namespace core {

std::FILE *openCFile(const QString &path, const char *mode)
{
    return std::fopen(QFile::encodeName(path).constData(), mode);
}

} // namespace core
