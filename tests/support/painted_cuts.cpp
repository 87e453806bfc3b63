#include "support/painted_cuts.h"

#include "support/layout_check.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>

namespace testing_ui {

PaintedCuts::PaintedCuts(QWidget *window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

PaintedCuts::~PaintedCuts()
{
    qApp->removeEventFilter(this);
}

QStringList PaintedCuts::take()
{
    QStringList found;
    found.swap(m_found);
    return found;
}

bool PaintedCuts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    const auto *label = qobject_cast<const QLabel *>(watched);
    if (!label || label->window() != m_window)
        return false;
    // What decides the cut: a label drawn again as it was is not measured again.
    const QFont &font = label->font();
    const size_t drawn = qHashMulti(0, label->text(), label->size(), label->parentWidget() ? label->parentWidget()->height() : 0,
                                    label->y(), font.pixelSize(), font.pointSizeF(), font.weight(), font.family(),
                                    int(label->layoutDirection()), int(label->alignment()));
    if (const auto last = m_lastDrawn.constFind(label); last != m_lastDrawn.cend() && *last == drawn)
        return false;
    m_lastDrawn.insert(label, drawn);
    ++m_checked;
    const QString cut = labelCut(label);
    if (cut.isEmpty())
        return false;
    // The first cut of each label in each place.
    const QString where = m_place + u' ' + describeWidget(label);
    if (!m_seen.contains(where)) {
        m_seen.insert(where);
        m_found << where + u": "_qs + cut;
    }
    return false;
}

Pictures picturesUntilStill(QWidget *window, const std::function<qsizetype()> &made, int stillTurns,
                            const std::function<bool()> &ready)
{
    Pictures pictures;
    int still = 0;
    QDeadlineTimer deadline(30000);
    while (still < stillTurns && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        window->grab();
        ++pictures.taken;
        const qsizetype now = made();
        still = (!ready || ready()) && now > 0 && now == pictures.made ? still + 1 : 0;
        pictures.made = now;
    }
    pictures.settled = still >= stillTurns;
    return pictures;
}

} // namespace testing_ui
