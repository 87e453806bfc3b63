#pragma once

// The entry points of the device module: the camera (Qt Multimedia) and text recognition
// (Tesseract). Their libraries are large, so the module is loaded when a tool first needs them
// (platform/device_module.h) and not with the program.
#include "platform/camera.h"
#include "platform/text_recognition.h"

class QWidget;

extern "C" {
using VelmoraCameraAvailable = bool();
using VelmoraTakePhoto = void(QWidget *parent, const platform::PhotoRequest *request, const QString *path,
                              platform::Photo *photo);
using VelmoraRecognizeLatin = void(const QString *imagePath, platform::RecognisedText *text);

VelmoraCameraAvailable velmora_camera_available;
VelmoraTakePhoto velmora_take_photo;
VelmoraRecognizeLatin velmora_recognize_latin;
}
