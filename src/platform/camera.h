#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

struct PhotoRequest
{
    bool preferRearCamera = true;
    int quality = 85; // 0 to 100
    // Texts of the capture window's two buttons, in the caller's language.
    QString captureLabel{};
    QString cancelLabel{};
};

struct Photo
{
    enum class Status { Taken, Cancelled, Failed };
    Status status = Status::Failed;
    QString filePath{}; // the photo's file while Taken; the caller removes it
    QString error{};

    bool taken() const { return status == Status::Taken; }
};

// One photo from a camera.
class Camera
{
public:
    virtual ~Camera() = default;
    // Whether the machine has a camera at all; asked before any capture.
    virtual bool isAvailable() const = 0;
    // Whether the system has what reading a camera needs; where it lacks it, no camera is
    // found, though one may be plugged in.
    virtual bool isSupportInstalled() const = 0;
    // Takes one photo; Failed at once when there is no camera.
    virtual Photo takePhoto(QWidget *parent, const PhotoRequest &request) = 0;
};

// Qt Multimedia: a window with the camera's live picture and a capture and a cancel button.
class SystemCamera : public Camera
{
public:
    bool isAvailable() const override;
    bool isSupportInstalled() const override;
    Photo takePhoto(QWidget *parent, const PhotoRequest &request) override;
};

// A camera for tests: hands out a set picture as a photo file, or cancels, or has no camera.
class FakeCamera : public Camera
{
public:
    bool isAvailable() const override { return m_available; }
    bool isSupportInstalled() const override { return m_supportInstalled; }
    Photo takePhoto(QWidget *parent, const PhotoRequest &request) override;

    void setAvailable(bool available) { m_available = available; }
    // No camera either way: the system lacks the camera's support.
    void setSupportMissing()
    {
        m_available = false;
        m_supportInstalled = false;
    }
    void setPicture(const QImage &picture) { m_picture = picture; }
    void setCancelled(bool cancelled) { m_cancelled = cancelled; }
    int captures() const { return m_captures; }
    const PhotoRequest &lastRequest() const { return m_request; }

private:
    bool m_available = true;
    bool m_supportInstalled = true;
    bool m_cancelled = false;
    QImage m_picture;
    int m_captures = 0;
    PhotoRequest m_request;
};

// Whether the system's media framework can read video devices (camera_support_<system>.cpp).
bool cameraSupportInstalled();

// A file for a new photo in the temporary folder.
QString newPhotoPath();

Camera &camera();

// Installs a camera (a test double) for the scope's lifetime.
class ScopedCamera
{
public:
    explicit ScopedCamera(Camera &camera);
    ~ScopedCamera();
    ScopedCamera(const ScopedCamera &) = delete;
    ScopedCamera &operator=(const ScopedCamera &) = delete;

private:
    Camera *m_previous;
};

} // namespace platform
