#include "support/ui_driver.h"

#include "ui/frame/snack_bar.h"
#include "ui/page/status_box.h"
#include "ui/fields/text_field.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
// The installed build's check (tests/tools/install_check.cpp) is built without GoogleTest: there a
// hang guard that gives up ends the check.
#ifdef VELMORA_WITHOUT_GTEST
#include <cstdio>
#include <cstdlib>
#else
#include <gtest/gtest.h>
#endif

namespace testing_ui {

QString accessibleName(const QWidget *w)
{
    if (!w)
        return {};
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    // A field or drop-down is named by its buddy label (a combo box reports its current text
    // on some platforms, so ask the label first).
    if (const QWidget *top = w->window()) {
        const auto labels = top->findChildren<QLabel *>();
        for (const QLabel *l : labels)
            if (l->buddy() == w && !l->text().isEmpty())
                return QString(l->text()).remove(u'&');
    }
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w))) {
        const QString name = iface->text(QAccessible::Name);
        if (!name.isEmpty())
            return name;
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return QString(b->text()).remove(u'&');
    return {};
}

QString screenReaderName(QWidget *w)
{
    QAccessibleInterface *iface = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (!iface)
        return {};
    const QString name = iface->text(QAccessible::Name);
    if (!name.isEmpty() && iface->role() != QAccessible::ComboBox)
        return name;
    const auto labels = iface->relations(QAccessible::Label);
    for (const auto &[label, relation] : labels)
        if (label && !label->text(QAccessible::Name).isEmpty())
            return label->text(QAccessible::Name);
    return iface->role() == QAccessible::ComboBox ? QString() : name;
}

QWidget *findNamed(QWidget *root, const QString &name, const char *className)
{
    QWidget *hidden = nullptr;
    const auto all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->inherits(className) || accessibleName(w) != name)
            continue;
        if (w->isVisibleTo(root))
            return w;
        if (!hidden)
            hidden = w;
    }
    return hidden;
}

bool typeInto(QWidget *root, const QString &fieldName, const QString &text)
{
    auto *edit = find<QLineEdit>(root, fieldName);
    if (!edit)
        return false;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    return true;
}

void replaceText(QLineEdit *edit, const QString &text, bool pasted)
{
    edit->setFocus();
    edit->selectAll();
    if (pasted) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
}

bool press(QWidget *root, const QString &buttonName)
{
    auto *button = find<QAbstractButton>(root, buttonName);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool setTextAt(QWidget *root, int index, const QString &text)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *e : root->findChildren<QLineEdit *>())
        if (e->isVisibleTo(root))
            edits << e;
    if (index < 0 || index >= edits.size())
        return false;
    edits[index]->setText(text);
    return true;
}

bool choose(QWidget *root, const QString &dropDownName, const QString &entry)
{
    auto *combo = find<QComboBox>(root, dropDownName);
    if (!combo)
        return false;
    const int index = combo->findText(entry);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

bool chooseData(QWidget *root, const QString &dropDownName, const QVariant &value)
{
    auto *combo = find<QComboBox>(root, dropDownName);
    if (!combo)
        return false;
    const int index = combo->findData(value);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

QStringList failuresShown(QWidget *root)
{
    QStringList texts;
    for (const ui::StatusBox *box : root->findChildren<ui::StatusBox *>())
        if (box->isVisible() && box->kind() == ui::StatusBox::Kind::Fail)
            texts << box->text();
    return texts;
}

void fillEmptyNumberFields(QWidget *page)
{
    static const QRegularExpression number(u"-?\\d+(?:[.,]\\d+)?"_qs);
    for (ui::NumberField *field : page->findChildren<ui::NumberField *>()) {
        QLineEdit *edit = field->edit();
        if (!edit->isVisibleTo(page) || !edit->isEnabled() || edit->isReadOnly() || !edit->text().isEmpty())
            continue;
        const QRegularExpressionMatch m = number.match(field->hint());
        edit->setFocus();
        QTest::keyClicks(edit, m.hasMatch() ? m.captured() : u"1"_qs);
    }
}

QStringList visibleTexts(QWidget *root)
{
    QStringList out;
    const auto labels = root->findChildren<QLabel *>();
    for (QLabel *l : labels)
        if (l->isVisibleTo(root) && !l->text().isEmpty())
            out << QString(l->text()).remove(QChar(0x200B)).remove(QChar(0x00AD)); // break chances are not seen
    return out;
}

bool showsText(QWidget *root, const QString &text)
{
    return visibleTexts(root).contains(text);
}

namespace {

// Counts the events other than painting sent to any object while it filters the application's.
class EventCount : public QObject
{
public:
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Paint && type != QEvent::UpdateRequest && type != QEvent::UpdateLater)
            ++events;
        return false;
    }
};

} // namespace

void settle()
{
    // Pass after pass until one sends nothing but painting: what a pass sends may post more (a
    // layout done asks for its parent's), and that waits for the next. Passes are counted, not
    // timed, so that a loaded machine gets as many; the bound stops a page that never rests.
    EventCount count;
    qApp->installEventFilter(&count);
    int passes = 0;
    do {
        count.events = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (count.events > 0 && ++passes < 100);
    qApp->removeEventFilter(&count);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Counts every event sent to any object but the wait's own wake-up timer, naming the first few
// by their type and their receiver's class and object name only: a receiver may be a widget
// part way through its destructor.
class Deliveries : public QObject
{
public:
    explicit Deliveries(const QObject *own)
        : m_own(own)
    {
    }

    int count = 0;
    QStringList named;

    void reset()
    {
        count = 0;
        named.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_own)
            return false;
        if (++count <= 6) {
            const char *type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
            named << u"%1 to %2 '%3'"_qs.arg(type ? QString::fromLatin1(type) : QString::number(event->type()),
                                            QString::fromLatin1(watched->metaObject()->className()), watched->objectName());
        }
        return false;
    }

private:
    const QObject *m_own;
};

} // namespace

bool backgroundDone()
{
    if (QThreadPool::globalInstance()->activeThreadCount() > 0)
        return false;
    for (const QWidget *window : QApplication::topLevelWidgets())
        for (const QAbstractAnimation *animation : window->findChildren<QAbstractAnimation *>())
            if (animation->state() == QAbstractAnimation::Running)
                return false;
    return true;
}

bool untilDone(QString *busy, int guardMs)
{
    // Wakes the loop while only the pool works (a task may end without posting anything).
    QTimer tick;
    tick.start(10);
    Deliveries seen(&tick);
    qApp->installEventFilter(&seen);
    const QDeadlineTimer guard(guardMs);
    bool done = false;
    bool quiet = true;
    while (!done && !guard.hasExpired()) {
        seen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = backgroundDone();
        done = seen.count == 0 && quiet;
        if (seen.count == 0 && !quiet)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    qApp->removeEventFilter(&seen);
    if (!done && busy)
        *busy = (quiet ? QString() : u"the thread pool or an animation running; "_qs) + u"last delivered: "_qs
                + seen.named.join(u", "_qs);
    return done;
}

bool settleDone(const QString &where)
{
    QString busy;
    const bool done = untilDone(&busy);
    if (!done) {
        const QString failure = u"%1: still busy after %2 s (%3)"_qs.arg(where).arg(kHangGuardMs / 1000).arg(busy);
#ifdef VELMORA_WITHOUT_GTEST
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
        std::exit(1);
#else
        ADD_FAILURE() << qPrintable(failure);
#endif
    }
    return done;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes the loop now and then when nothing else does.
    QTimer tick;
    tick.start(10);
    settle();
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool runUntilDeleted(QObject *object, int timeoutMs)
{
    const QPointer<QObject> watched = object;
    if (watched) {
        QEventLoop loop;
        QObject::connect(object, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    settle();
    return watched.isNull();
}

QString snackOver(const QWidget *window)
{
    const ui::SnackBar *bar = ui::SnackBar::current();
    return bar && bar->window() == window ? bar->text() : QString();
}

void dismissSnack()
{
    if (ui::SnackBar *bar = ui::SnackBar::current())
        bar->dismiss();
}

} // namespace testing_ui
