#include "platform/camera.h"

#include "platform/device_module.h"
#include "platform/devices/devices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>

namespace platform {

namespace {

Camera *&current()
{
    static SystemCamera system;
    static Camera *installed = &system;
    return installed;
}

} // namespace

QString newPhotoPath()
{
    // The process in the name too: two programs taking a photo in the same millisecond would
    // write, read and remove each other's file.
    static int counter = 0;
    return QDir(QDir::tempPath())
        .filePath(u"velmora_photo_%1_%2_%3.jpg"_qs.arg(QCoreApplication::applicationPid())
                      .arg(QDateTime::currentMSecsSinceEpoch())
                      .arg(++counter));
}

bool SystemCamera::isAvailable() const
{
    auto *available = deviceFunction<VelmoraCameraAvailable>("velmora_camera_available");
    return available && available();
}

bool SystemCamera::isSupportInstalled() const
{
    return cameraSupportInstalled();
}

Photo SystemCamera::takePhoto(QWidget *parent, const PhotoRequest &request)
{
    Photo photo;
    auto *take = deviceFunction<VelmoraTakePhoto>("velmora_take_photo");
    if (!take) {
        photo.error = u"no camera"_qs;
        return photo;
    }
    const QString path = newPhotoPath();
    take(parent, &request, &path, &photo);
    return photo;
}

Photo FakeCamera::takePhoto(QWidget *, const PhotoRequest &request)
{
    m_request = request;
    Photo photo;
    if (!m_available) {
        photo.error = u"no camera"_qs;
        return photo;
    }
    ++m_captures;
    if (m_cancelled) {
        photo.status = Photo::Status::Cancelled;
        return photo;
    }
    const QString path = newPhotoPath();
    if (m_picture.isNull() || !m_picture.save(path, "PNG", request.quality)) {
        photo.error = u"cannot write the photo"_qs;
        return photo;
    }
    photo.status = Photo::Status::Taken;
    photo.filePath = path;
    return photo;
}

Camera &camera()
{
    return *current();
}

ScopedCamera::ScopedCamera(Camera &camera) : m_previous(current())
{
    current() = &camera;
}

ScopedCamera::~ScopedCamera()
{
    current() = m_previous;
}

} // namespace platform
