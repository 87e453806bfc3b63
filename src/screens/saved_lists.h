#pragma once

// What a screen says about a list it keeps in the user's settings once the write is done.

#include "platform/preferences.h"

#include <QString>

#include <functional>

class QWidget;

namespace saved_lists {

// The words for a write that did not reach the user's settings; empty for one that did.
QString failureText(platform::WriteFailure failure);

// Once the writes so far have reached the user's settings or failed: `saved()` when they did,
// otherwise why not in a snack bar on `screen` (while its window is shown). Nothing is said
// when `screen` has ended by then.
void whenSaved(QWidget *screen, std::function<void()> saved = {});

} // namespace saved_lists
