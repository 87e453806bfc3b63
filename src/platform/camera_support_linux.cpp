#include "platform/camera.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace platform {

namespace {

// The folders GStreamer reads its plugins from: its system folder unless the environment
// names others, and the environment's extra ones.
QStringList pluginFolders()
{
    QStringList folders;
    const auto add = [&folders](const char *variable) {
        const QString value = qEnvironmentVariable(variable);
        for (const QString &folder : value.split(u':', Qt::SkipEmptyParts))
            folders << folder;
        return !value.isEmpty();
    };
    if (!add("GST_PLUGIN_SYSTEM_PATH_1_0") && !add("GST_PLUGIN_SYSTEM_PATH"))
        folders << QString::fromUtf8(VELMORA_GSTREAMER_PLUGIN_DIR);
    add("GST_PLUGIN_PATH_1_0");
    add("GST_PLUGIN_PATH");
    return folders;
}

} // namespace

bool cameraSupportInstalled()
{
    // Qt Multimedia finds cameras through GStreamer's device providers: Video4Linux's (Debian's
    // gstreamer1.0-plugins-good) or PipeWire's (gstreamer1.0-pipewire).
    for (const QString &folder : pluginFolders())
        for (const char *plugin : {"libgstvideo4linux2.so", "libgstpipewire.so"})
            if (QFileInfo(QDir(folder).filePath(QString::fromUtf8(plugin))).isFile())
                return true;
    return false;
}

} // namespace platform
