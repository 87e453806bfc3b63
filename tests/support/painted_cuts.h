#pragma once

// Labels cut at the moment they are painted: what a user sees while a page settles (rows made
// after the first frame, a language switched), not only once it has come to rest.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

class QLabel;
class QWidget;

namespace testing_ui {

// Watches every paint of a label in one window while it lives and notes each label drawn cut
// (layout_check.h's labelCut), the first cut of each label in each place.
class PaintedCuts : public QObject
{
public:
    explicit PaintedCuts(QWidget *window);
    ~PaintedCuts() override;
    PaintedCuts(const PaintedCuts &) = delete;
    PaintedCuts &operator=(const PaintedCuts &) = delete;

    // Put before every fault noted from now on ("Screen [ar, open]").
    void setPlace(const QString &place) { m_place = place; }
    const QString &place() const { return m_place; }
    // The faults noted since the last take.
    QStringList take();
    // Labels checked at a paint (a label painted again as it was is checked once).
    qsizetype checked() const { return m_checked; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QString m_place;
    QStringList m_found;
    QSet<QString> m_seen;
    QHash<const QLabel *, size_t> m_lastDrawn;
    qsizetype m_checked = 0;
};

// Takes a picture of the window (QWidget::grab) at every turn of the event loop while a page
// makes its parts, until `made` (how many it has made) has stayed the same, above 0 and with
// `ready` true, for `stillTurns` turns in a row, or 30 s have passed.
struct Pictures
{
    bool settled = false;
    qsizetype made = -1;
    int taken = 0;
};
Pictures picturesUntilStill(QWidget *window, const std::function<qsizetype()> &made, int stillTurns,
                            const std::function<bool()> &ready = {});

} // namespace testing_ui
