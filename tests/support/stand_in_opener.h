#pragma once

#include "support/scoped_env.h"

#include <QString>
#include <QTemporaryDir>

namespace testing_ui {

// A stand-in for xdg-open (a shell script), alone on a PATH of the test's own with a browser of
// its own: no xdg-mime, no browser by name. As xdg-open does where it looks for a browser, it
// prints a line for each one it does not find (on both channels) and then takes the link the way
// it is told. Each writes its process id where the test reads it.
class StandInOpener
{
public:
    enum class Way
    {
        NoBrowser,           // exits 3, as xdg-open where no browser is installed
        Taken,               // a program took the link: exits 0
        Failed,              // the program it found failed: exits 4
        Killed,              // ends by a signal
        BrowserInForeground, // runs the browser and ends with it, as xdg-open's generic way does
                             // (0 where the browser ended well, else 3)
        BrowserLivesOn,      // starts the browser and exits 0 while it runs, as a desktop's does
    };

    StandInOpener();
    bool isValid() const { return m_valid; }
    const QString &folder() const { return m_folder; }
    void setWay(Way way);
    // The same for the stand-in in `folder` (another run's); whether it was written.
    static bool setWayIn(const QString &folder, Way way);

    // The process ids the opener and the browser wrote last, 0 for none yet.
    qint64 openerPid() const;
    qint64 browserPid() const;
    // The link the browser was given.
    QString browserLink() const;
    // Tells the browser to end with `status` (it ends by itself after a minute).
    void closeBrowser(int status = 0);
    // Whether the opener run last has ended and its status was read (it left the process table).
    bool openerEnded() const;
    // Forgets the process ids and lets the next browser run.
    void reset();

    // Whether a process runs (not ended, not a zombie), and the session it belongs to.
    static bool isRunning(qint64 pid);
    static qint64 sessionOf(qint64 pid);

private:
    QTemporaryDir m_dir;
    QString m_folder;
    bool m_valid = false;
    ScopedEnv m_path;
    ScopedEnv m_browser{"BROWSER", QByteArray()};
    ScopedEnv m_defaultBrowser{"DEFAULT_BROWSER", QByteArray()};
    ScopedEnv m_snap{"SNAP", QByteArray()};
};

} // namespace testing_ui
