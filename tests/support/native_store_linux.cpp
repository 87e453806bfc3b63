#include "support/native_store.h"

#include "platform/preferences.h"
#include "platform/settings_native.h"

#include <QFile>
#include <QSettings>

namespace testing_ui {

bool writeStoredText(const QString &organization, const QString &application, const QString &key,
                     const QString &text)
{
    // Every character as a numeric escape: the INI form of exactly this text.
    QByteArray entry;
    for (const QChar c : text)
        entry += "\\x" + QByteArray::number(c.unicode(), 16);
    QSettings settings(platform::nativeSettingsFormat(), QSettings::UserScope, organization, application);
    // The program's INI writer writes bytes as they are.
    settings.setValue(key, entry);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void removeStore(const QString &organization, const QString &application)
{
    QFile::remove(platform::native::userStoreLocation(organization, application));
}

} // namespace testing_ui
