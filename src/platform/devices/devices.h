#pragma once

// The entry points of the device module: the camera (Qt Multimedia), text recognition
// (Tesseract), the network time (Qt Network) and the print dialog (Qt Print Support). Their
// libraries take long to load, so the module is loaded when a tool first needs them
// (platform/device_module.h) and not with the program.
#include "platform/camera.h"
#include "platform/network_time.h"
#include "platform/text_recognition.h"

#include <functional>

class QObject;
class QPageLayout;
class QPagedPaintDevice;
class QString;

namespace platform {
// Paints a job on the printer chosen in the print dialog (in full-page mode), given the page
// layout chosen there and the PDF file the printer writes (empty unless it prints to a file);
// false when it could not be built or printed.
using PrintJob = std::function<bool(QPagedPaintDevice &printer, const QPageLayout &chosen, const QString &pdfFile)>;
} // namespace platform

class QWidget;

extern "C" {
using VelmoraCameraAvailable = bool();
using VelmoraTakePhoto = void(QWidget *parent, const platform::PhotoRequest *request, const QString *path,
                              platform::Photo *photo);
using VelmoraRecognizeLatin = void(const QString *imagePath, platform::RecognisedText *text);
// The system print dialog for a printer of this job name (A4 at first); accepted tells whether
// the user accepted it, and then the job is painted on it and printed tells whether that succeeded.
using VelmoraPrint = void(QWidget *parent, const QString *name, const platform::PrintJob *job, bool *accepted,
                          bool *printed);
// Why the system print dialog cannot open here, empty where it can; noPrinter tells that the
// reason is that no printer is installed (Windows' dialog needs one).
using VelmoraPrintUnavailable = void(QString *reason, bool *noPrinter);
// Starts the query; its callback comes later on the event loop, and only while context lives.
using VelmoraSntpQuery = void(QObject *context, const platform::SntpExchange *exchange);

VelmoraCameraAvailable velmora_camera_available;
VelmoraTakePhoto velmora_take_photo;
VelmoraRecognizeLatin velmora_recognize_latin;
VelmoraSntpQuery velmora_sntp_query;
VelmoraPrint velmora_print;
VelmoraPrintUnavailable velmora_print_unavailable;
}
