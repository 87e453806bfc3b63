#pragma once

// What a screen says about a list it keeps in the user's settings once the write is done.

#include "platform/store/preferences.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace saved_lists {

// The words for a write that did not reach the user's settings; empty for one that did.
QString failureText(platform::WriteFailure failure);

// Once the writes so far have reached the user's settings or failed: `saved()` when they did,
// otherwise why not in a snack bar on `screen` while it shows. When `screen` has ended or is
// hidden by then, why not goes to the reporter (the page that shows). `list` is the key the
// screen wrote: until a write succeeds again, it counts among the unsaved lists.
void whenSaved(QWidget *screen, platform::PrefKey list, std::function<void()> saved = {});
// As whenSaved for a write made after its screen closed: `savedText()` when the write succeeded,
// otherwise why not, goes to the reporter.
void whenSavedAfterClose(platform::PrefKey list, std::function<QString()> savedText);

// For a write the program makes of its own accord (a list stored again in its current form): it
// is neither told nor asked about, but once it succeeds, the writes that failed before it are in
// the user's settings with it, and no list counts as unsaved for them.
void whenOwnWriteDone();

// A write a closed screen still owes its list (what it writes is still being read): while the
// handle lives, the list counts as being written, so that closing the window waits for it and
// asks. The write is made with whenSaved or whenSavedAfterClose before made(); a handle that
// ends without it leaves the list unsaved.
class OwedWrite
{
public:
    explicit OwedWrite(platform::PrefKey list);
    ~OwedWrite();
    OwedWrite(const OwedWrite &) = delete;
    OwedWrite &operator=(const OwedWrite &) = delete;

    void made();

private:
    platform::PrefKey m_list;
    bool m_done = false;
};

// A write a closing page hands on because what it writes is still being read: once the user's
// settings are read, `readTurn()` is called a turn of the event loop at a time until it returns
// true (the rest read), then `write()` makes the write and returns whether the stored list could
// not be read and was kept aside before it. It counts as being written from now on, and its
// outcome is told on the page that shows: on success, that the list (by its name) was kept
// aside, and `savedText()` when not empty. One at a time per list, in the order the pages closed.
void handOn(platform::PrefKey list, std::function<bool()> readTurn, std::function<bool()> write,
            std::function<QString()> savedText = {});
// Calls `done` once no write handed on for `list` is left and the list as the last write left it
// is made (at once when it is), unless `context` has ended by then: a page opened meanwhile reads
// the list after them, without waiting for a long list's text.
void afterHandedOn(QObject *context, platform::PrefKey list, std::function<void()> done);

// Calls `done` once every write counted so far (owed ones included) has been told, at once when
// none is under way, unless `context` has ended by then.
void whenAllTold(QObject *context, std::function<void()> done);

// Says on `screen`, once it is on screen, that the list it shows could not be read from the
// user's settings and is kept aside unchanged (a screen says so once).
void tellUnreadable(QWidget *screen);

// Where a failure goes that its screen can no longer show (the window's top page); returns the
// reporter set before.
using FailureReporter = std::function<void(const QString &text)>;
FailureReporter setFailureReporter(FailureReporter reporter);

// The lists whose latest change is not in the user's settings: its write failed and none has
// succeeded since, or it is still being written. In the order of the keys.
std::vector<platform::PrefKey> unsavedLists();
// Whether a list's write is still under way.
bool writing();
// Forgets the outcomes still owed and the failures so far (for a test whose store ends).
void forgetOutcomes();
// A list as its screen names it: the screen's title and the list's.
QString listName(platform::PrefKey list);

} // namespace saved_lists
