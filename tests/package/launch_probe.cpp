// Preloaded into the installed program (LD_PRELOAD) by tests/package/check.sh: it walks the
// program as a user would, from the main menu to a page that uses the device module, and ends
// the program with 0 when every step was seen, 1 otherwise.
//
// VELMORA_PROBE_STEPS: a JSON list of steps, each {"screen": class name, "click": [names]} (wait
// for a page of that class, then click the visible widget whose accessible name or text is one
// of the names) or {"screen": ..., "shown": [texts]} (wait for a visible label showing one of
// them). VELMORA_PROBE_MODULE: the device module's path, which must be loaded at the end.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractButton>
#include <QLabel>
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
QWidget *findNamed(const QStringList &names, bool labelsOnly)
{
    for (const bool byName : {true, false}) {
        if (byName && labelsOnly)
            continue;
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

bool moduleLoaded(const QByteArray &path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !path.isEmpty() && maps.open(QIODevice::ReadOnly) && maps.readAll().contains(path);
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
                finish(0, QStringLiteral("every step seen, the device module loaded from ") + QString::fromUtf8(module));
            else
                finish(1, QStringLiteral("the device module was not loaded from ") + QString::fromUtf8(module));
            return;
        }
        const QJsonObject current = steps.at(*step).toObject();
        if (!findScreen(current.value(u"screen").toString()))
            return;
        QStringList names;
        const bool click = current.contains(u"click");
        for (const QJsonValue &v : current.value(click ? u"click" : u"shown").toArray())
            names << v.toString();
        QWidget *target = findNamed(names, !click);
        if (!target)
            return;
        std::fprintf(stderr, "launch probe: step %d: %s \"%s\"\n", *step, click ? "click" : "shown",
                     qPrintable(click ? target->accessibleName() : shownText(target)));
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
