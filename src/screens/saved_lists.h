#pragma once

// What a screen says about a list it keeps in the user's settings once the write is done.

#include "platform/preferences.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace saved_lists {

// The words for a write that did not reach the user's settings; empty for one that did.
QString failureText(platform::WriteFailure failure);

// Once the writes so far have reached the user's settings or failed: `saved()` when they did,
// otherwise why not in a snack bar on `screen` while it shows. When `screen` has ended or is
// hidden by then, why not goes to the reporter (the page that shows). `list` is the key the
// screen wrote: until a write succeeds again, it counts among the unsaved lists.
void whenSaved(QWidget *screen, platform::PrefKey list, std::function<void()> saved = {});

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
