// Preloaded into the installed program (LD_PRELOAD) by tests/package/check.sh: it walks the
// program as a user would, from the main menu to a page that uses the device module, and ends
// the program with 0 when every step was seen, 1 otherwise.
//
// VELMORA_PROBE_STEPS: a JSON list of steps, each {"screen": class name, "click": [names]} (wait
// for a page of that class, then click the visible widget whose accessible name or text is one
// of the names) or {"screen": ..., "shown": [texts]} (wait for such a widget, or a label, showing one of
// them), {"language": code} (choose that language in the language menu, as a user would) or
// {"grab": path} (save the window as a PNG). VELMORA_PROBE_MODULE: the device module's path,
// which must be loaded at the end; unset, the walk ends when every step was seen.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <cstdio>

namespace {

bool showing(const QWidget *w)
{
    return w->isVisible() && !w->visibleRegion().isEmpty();
}

QWidget *findScreen(const QString &className)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QWidget *w : top->findChildren<QWidget *>())
            if (QLatin1StringView(w->metaObject()->className()) == className && showing(w))
                return w;
    }
    return nullptr;
}

QString shownText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return {};
}

// The visible widget of one of these accessible names (a button as a screen reader knows it),
// else the visible label or button that shows one of these texts.
QWidget *findNamed(const QStringList &names)
{
    for (const bool byName : {true, false}) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QWidget *w : top->findChildren<QWidget *>()) {
                const QString text = byName ? w->accessibleName() : shownText(w);
                if (text.isEmpty() || !names.contains(text) || !w->isVisible())
                    continue;
                // An entry below the fold is scrolled to, as a user would.
                for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
                    if (auto *area = qobject_cast<QScrollArea *>(p))
                        area->ensureWidgetVisible(w);
                if (showing(w))
                    return w;
            }
        }
    }
    return nullptr;
}

// Triggers the language menu's entry for this language code; false while no menu offers it.
bool chooseLanguage(const QString &code)
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *menu = qobject_cast<QMenu *>(w))
            for (QAction *action : menu->actions())
                if (action->data().toString() == code) {
                    action->trigger();
                    return true;
                }
    return false;
}

bool grabWindow(const QString &path)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && !qobject_cast<QMenu *>(top))
            return top->grab().save(path, "PNG");
    return false;
}

bool moduleLoaded(const QByteArray &path)
{
    if (path.isEmpty())
        return true;
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(path);
}

void finish(int code, const QString &message)
{
    std::fprintf(stderr, "launch probe: %s\n", qPrintable(message));
    QCoreApplication::exit(code);
}

void start()
{
    const QJsonArray steps = QJsonDocument::fromJson(qgetenv("VELMORA_PROBE_STEPS")).array();
    const QByteArray module = qgetenv("VELMORA_PROBE_MODULE");
    auto *timer = new QTimer(qApp);
    auto step = std::make_shared<int>(0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        if (std::chrono::steady_clock::now() > deadline) {
            timer->stop();
            finish(1, QStringLiteral("step %1 not reached: %2")
                          .arg(*step)
                          .arg(QString::fromUtf8(QJsonDocument(steps.at(*step).toObject()).toJson(QJsonDocument::Compact))));
            return;
        }
        if (*step == steps.size()) {
            timer->stop();
            if (moduleLoaded(module))
                finish(0, module.isEmpty() ? QStringLiteral("every step seen")
                                           : QStringLiteral("every step seen, the device module loaded from ") + QString::fromUtf8(module));
            else
                finish(1, QStringLiteral("the device module was not loaded from ") + QString::fromUtf8(module));
            return;
        }
        const QJsonObject current = steps.at(*step).toObject();
        if (current.contains(u"language") || current.contains(u"grab")) {
            const bool language = current.contains(u"language");
            const QString value = current.value(language ? u"language" : u"grab").toString();
            if (!(language ? chooseLanguage(value) : grabWindow(value)))
                return;
            std::fprintf(stderr, "launch probe: step %d: %s %s\n", *step, language ? "language" : "grab",
                         qPrintable(value));
            ++*step;
            return;
        }
        if (!findScreen(current.value(u"screen").toString()))
            return;
        QStringList names;
        const bool click = current.contains(u"click");
        for (const QJsonValue &v : current.value(click ? u"click" : u"shown").toArray())
            names << v.toString();
        QWidget *target = findNamed(names);
        if (!target)
            return;
        std::fprintf(stderr, "launch probe: step %d: %s \"%s\"\n", *step, click ? "click" : "shown",
                     qPrintable(click || shownText(target).isEmpty() ? target->accessibleName() : shownText(target)));
        if (click)
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        ++*step;
    });
    timer->start(50);
}

// Runs from QApplication's constructor; the walk begins once the event loop runs.
void install()
{
    QTimer::singleShot(0, qApp, start);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
