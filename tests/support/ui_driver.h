#pragma once

// Helpers that drive the real widgets as a user would: find a field by its accessible name
// (its visible label), type into it, press a button, read what the page shows.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace testing_ui {

// The accessible name a screen reader would announce (own name, else the buddy label's text,
// else the button's text).
QString accessibleName(const QWidget *w);

// The name a screen reader announces as the desktop accessibility bus carries it: the
// accessible interface's name, or for a drop-down (whose name there is its current text) and
// for a nameless control the text of the label it is labelled by.
QString screenReaderName(QWidget *w);

// The first widget of type T below root whose accessible name equals name (visible ones first).
QWidget *findNamed(QWidget *root, const QString &name, const char *className);

template<class T>
T *find(QWidget *root, const QString &name)
{
    return static_cast<T *>(findNamed(root, name, T::staticMetaObject.className()));
}

// Clears the field and types the text key by key. Returns false when no such field exists.
bool typeInto(QWidget *root, const QString &fieldName, const QString &text);
// Puts the text in place of the edit's whole text as a user does: typed key by key, or pasted
// from the clipboard over the selected text.
void replaceText(QLineEdit *edit, const QString &text, bool pasted);

// Sets the text of the index-th visible line edit below root, so that the same steps work in
// every language. Returns false when there are not that many.
bool setTextAt(QWidget *root, int index, const QString &text);

// Clicks the button with this text or accessible name. Returns false when none is there.
bool press(QWidget *root, const QString &buttonName);

// Picks the entry with this text in the drop-down. Returns false when none is there.
bool choose(QWidget *root, const QString &dropDownName, const QString &entry);
// Picks the entry whose data is value, whatever text it shows at the page's width. Returns false
// when none is there.
bool chooseData(QWidget *root, const QString &dropDownName, const QVariant &value);

// Texts of every visible label below root, in creation order, without the invisible break
// chances of long words.
QStringList visibleTexts(QWidget *root);
bool showsText(QWidget *root, const QString &text);

// Texts of the visible error boxes below root, in creation order.
QStringList failuresShown(QWidget *root);

// Empty number fields take the example number of their hint (else 1), typed as a user would, so
// that a calculate action has something to compute.
void fillEmptyNumberFields(QWidget *page);

// The text of the snack bar shown over window, empty where none is.
QString snackOver(const QWidget *window);
// Takes the snack bar on screen away, if one is.
void dismissSnack();

// Lets posted events (deferred deletes, layout requests, timers due) run, and those they post
// in turn, until a pass of the event loop sends nothing but painting.
void settle();

// Runs the event loop until the program's own work is done, however long that takes on a loaded
// machine: a pass of the loop that delivers nothing at all (a paint included, as a first paint
// lets a page add what waits for it: the next batch of rows, a measure) while nothing else runs
// (backgroundDone). Whether it came to rest within guardMs, a bound only a hang reaches; if not,
// `busy` says what the last pass delivered.
inline constexpr int kHangGuardMs = 180'000;
bool untilDone(QString *busy = nullptr, int guardMs = kHangGuardMs);
// As untilDone, in a test: a page still busy after kHangGuardMs fails the test there, naming
// `where` and what kept it busy.
bool settleDone(const QString &where);
// No task running or waiting on the global thread pool (a list read in the background) and no
// animation running in a window (a fade).
bool backgroundDone();

// Runs the event loop until condition holds, at most timeoutMs (a hang guard); whether it holds.
// The wait for an animation, a timer or a load to end: it ends as soon as they do.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition, int timeoutMs = kHangGuardMs);

// Runs the event loop as the program does until object has been deleted, at most timeoutMs;
// whether it has. An object deleted later goes after the events posted before it (waitUntil and
// settle delete it first), so what happens to it meanwhile is seen as a user meets it.
[[nodiscard]] bool runUntilDeleted(QObject *object, int timeoutMs = kHangGuardMs);

} // namespace testing_ui
