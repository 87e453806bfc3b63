#include "platform/share_service.h"

#include "platform/store/file_write.h"
#include "platform/store/preferences.h"

namespace platform {

ShareResult DesktopShareService::write(const QString &path, const QByteArray &bytes)
{
    switch (native::writeWholeFile(path, bytes)) {
    case WriteFailure::None:
        return {ShareResult::Status::Shared, {}, path};
    case WriteFailure::ReadOnly:
        return {ShareResult::Status::Failed, ReportFailure::ReadOnly};
    case WriteFailure::NoRoom:
        return {ShareResult::Status::Failed, ReportFailure::NoRoom};
    case WriteFailure::NoFolder:
        return {ShareResult::Status::Failed, ReportFailure::NoFolder};
    case WriteFailure::Other:
        break;
    }
    return {ShareResult::Status::Failed, ReportFailure::NotWritten};
}

} // namespace platform
