#pragma once

#include "ui/overlays/dialog.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Navigator;

// The user's stored lists seen from the window: a write that failed after its page closed or was
// covered is told on the navigator's top page, in the words its page would have used; and before
// the window closes, the lists' writes still under way are waited for and, where a list is not
// saved, the user is asked whether to quit without its changes.
class StoreOutcomes : public QObject
{
public:
    // How long closing waits for a write still under way before it asks.
    static constexpr int kQuitWaitMs = 10000;

    explicit StoreOutcomes(Navigator *navigator);
    ~StoreOutcomes() override;
    StoreOutcomes(const StoreOutcomes &) = delete;
    StoreOutcomes &operator=(const StoreOutcomes &) = delete;

    // Whether the window may close now: every list's change is saved.
    bool allSaved() const;
    // Once the writes under way are done (or after `waitMs`), runs `quit` on a later turn when
    // every list is saved, else asks on the top page, naming the lists not saved, and runs it on
    // a yes. Where another run of the program holds up the writes, the question says so at once
    // (without the wait) and goes, running `quit`, once they are written. A second call while one
    // waits or asks does nothing.
    void beforeQuit(std::function<void()> quit, int waitMs = kQuitWaitMs);
    // The question on screen, if any.
    ui::Dialog *question() const { return m_question; }

private:
    void ask();
    void finish(bool quit);

    QPointer<Navigator> m_navigator;
    std::function<void(const QString &)> m_previous;
    std::function<void()> m_quit;
    QPointer<ui::Dialog> m_question;
    bool m_waiting = false;
    bool m_askedWhileOtherSaves = false; // the question says that another run is saving
    int m_asked = 0;                     // questions asked so far
};
