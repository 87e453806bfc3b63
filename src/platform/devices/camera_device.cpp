/*
 * Lists the cameras and takes a photo with one in a modal dialog, behind two entry points with C
 * linkage. Signals from the camera and the image capture write into one Photo on takePhoto()'s
 * stack and close the dialog; its result code and that Photo together then tell taken, cancelled
 * and failed apart.
 */
#include "platform/devices/devices.h"

#include <QCamera>
#include <QCameraDevice>
#include <QDialog>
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

using platform::Photo;
using platform::PhotoRequest;

namespace {

// The bounds are tried from the highest down, so 85 misses 90 and gets HighQuality. Numbers off
// the scale land in the end steps: 150 is VeryHighQuality, -5 VeryLowQuality.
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
    // Without a rear camera, or when none is asked for, the system's default serves, then the
    // first of the list; with no camera at all the result is null, which takePhoto() checks.
    const QCameraDevice fallback = QMediaDevices::defaultVideoInput();
    return fallback.isNull() && !devices.isEmpty() ? devices.first() : fallback;
}

Photo takePhoto(QWidget *parent, const PhotoRequest &request, const QString &path)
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

    QObject::connect(&sink, &QVideoSink::videoFrameChanged, view, [view](const QVideoFrame &frame) {
        const QImage image = frame.toImage();
        // A 1920x1080 frame in a 320x240 label is drawn at 320x180; a frame that cannot be
        // converted leaves the last picture standing.
        if (!image.isNull())
            view->setPixmap(QPixmap::fromImage(image.scaled(view->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(capture, &QPushButton::clicked, dialog, [&imageCapture, capture, path] {
        // One capture per dialog: a second click would write to the same path. The button stays
        // off, since saving and an error both close the dialog.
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
        // Neither Rejected (0) nor Accepted (1), so the check after exec() does not turn a failure
        // into a cancellation.
        dialog->done(2);
    };
    QObject::connect(&imageCapture, &QImageCapture::errorOccurred, dialog,
                     [fail](int, QImageCapture::Error, const QString &error) { fail(error); });
    QObject::connect(&camera, &QCamera::errorOccurred, dialog, [fail](QCamera::Error, const QString &error) { fail(error); });

    camera.start();
    const int result = dialog->exec();
    camera.stop();
    // The QPointer is null once the parent window has deleted the dialog, which also ends exec();
    // the dialog must not be touched or deleted then.
    if (!dialog) {
        // Closed with its window: no photo.
        QFile::remove(path);
        photo = Photo{Photo::Status::Failed, {}, u"closed"_qs};
        return photo;
    }
    delete dialog.data();
    // Cancel, Escape and the title bar's close button all end as Rejected. A capture may already
    // be writing by then, so the file is removed.
    if (result == QDialog::Rejected && photo.status != Photo::Status::Taken) {
        photo.status = Photo::Status::Cancelled;
        QFile::remove(path);
    }
    return photo;
}

} // namespace

extern "C" Q_DECL_EXPORT bool velmora_camera_available()
{
    return !QMediaDevices::videoInputs().isEmpty();
}

extern "C" Q_DECL_EXPORT void velmora_take_photo(QWidget *parent, const PhotoRequest *request, const QString *path,
                                                 Photo *photo)
{
    *photo = takePhoto(parent, *request, *path);
}
