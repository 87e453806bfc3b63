#include "platform/camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

namespace {

Camera *&current()
{
    static SystemCamera system;
    static Camera *installed = &system;
    return installed;
}

QImageCapture::Quality qualityFor(int quality)
{
    if (quality >= 90)
        return QImageCapture::VeryHighQuality;
    if (quality >= 70)
        return QImageCapture::HighQuality;
    if (quality >= 40)
        return QImageCapture::NormalQuality;
    return quality >= 20 ? QImageCapture::LowQuality : QImageCapture::VeryLowQuality;
}

QCameraDevice chooseDevice(bool preferRear)
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (preferRear)
        for (const QCameraDevice &d : devices)
            if (d.position() == QCameraDevice::BackFace)
                return d;
    const QCameraDevice fallback = QMediaDevices::defaultVideoInput();
    return fallback.isNull() && !devices.isEmpty() ? devices.first() : fallback;
}

} // namespace

QString newPhotoPath()
{
    static int counter = 0;
    return QDir(QDir::tempPath())
        .filePath(u"velmora_photo_%1_%2.jpg"_qs.arg(QDateTime::currentMSecsSinceEpoch()).arg(++counter));
}

bool SystemCamera::isAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

Photo SystemCamera::takePhoto(QWidget *parent, const PhotoRequest &request)
{
    Photo photo;
    const QCameraDevice device = chooseDevice(request.preferRearCamera);
    if (device.isNull()) {
        photo.error = u"no camera"_qs;
        return photo;
    }

    // On the heap: the window that opened it may go away while it is open.
    const QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setWindowTitle(request.captureLabel);
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QLabel(dialog);
    view->setMinimumSize(320, 240);
    view->setAlignment(Qt::AlignCenter);
    layout->addWidget(view, 1);
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(request.cancelLabel, dialog);
    auto *capture = new QPushButton(request.captureLabel, dialog);
    capture->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(capture);
    layout->addLayout(buttons);

    QCamera camera(device);
    QMediaCaptureSession session;
    QImageCapture imageCapture;
    QVideoSink sink;
    imageCapture.setQuality(qualityFor(request.quality));
    imageCapture.setFileFormat(QImageCapture::JPEG);
    session.setCamera(&camera);
    session.setImageCapture(&imageCapture);
    session.setVideoSink(&sink);

    const QString path = newPhotoPath();
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, view, [view](const QVideoFrame &frame) {
        const QImage image = frame.toImage();
        if (!image.isNull())
            view->setPixmap(QPixmap::fromImage(image.scaled(view->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(capture, &QPushButton::clicked, dialog, [&imageCapture, capture, path] {
        capture->setEnabled(false);
        imageCapture.captureToFile(path);
    });
    QObject::connect(&imageCapture, &QImageCapture::imageSaved, dialog, [dialog, &photo](int, const QString &fileName) {
        photo.status = Photo::Status::Taken;
        photo.filePath = fileName;
        dialog->accept();
    });
    const auto fail = [dialog, &photo](const QString &error) {
        photo.status = Photo::Status::Failed;
        photo.error = error;
        dialog->done(2);
    };
    QObject::connect(&imageCapture, &QImageCapture::errorOccurred, dialog,
                     [fail](int, QImageCapture::Error, const QString &error) { fail(error); });
    QObject::connect(&camera, &QCamera::errorOccurred, dialog, [fail](QCamera::Error, const QString &error) { fail(error); });

    camera.start();
    const int result = dialog->exec();
    camera.stop();
    if (!dialog) {
        // Closed with its window: no photo.
        QFile::remove(path);
        photo = Photo{Photo::Status::Failed, {}, u"closed"_qs};
        return photo;
    }
    delete dialog.data();
    if (result == QDialog::Rejected && photo.status != Photo::Status::Taken) {
        photo.status = Photo::Status::Cancelled;
        QFile::remove(path);
    }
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
