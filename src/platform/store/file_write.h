#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
enum class WriteFailure;
}

namespace platform::native {

// Windows: writes the bytes to a new file beside `path` and moves it over the file there once it
// is whole on the disk (whole or not at all; the folder must be there). Each write is checked,
// and the size that reached the file, since a full disk may answer a short write with success.
// Where it cannot, the reason from the system's own error, and no copy is left behind.
WriteFailure writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace platform::native
