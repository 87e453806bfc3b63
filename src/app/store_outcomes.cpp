#include "app/store_outcomes.h"

#include "app/navigator.h"
#include "l10n/app_localizations.h"
#include "platform/store/preferences.h"
#include "screens/saved_lists.h"
#include "ui/frame/snack_bar.h"
#include "ui/frame/tool_screen.h"
#include "ui/overlays/dialog.h"

#include <QStringList>
#include <QTimer>

#include <utility>

namespace {

// Long enough to read why, as a report's outcome is.
constexpr int kFailureDurationMs = 8000;

} // namespace

StoreOutcomes::StoreOutcomes(Navigator *navigator)
    : m_navigator(navigator)
{
    const QPointer<Navigator> stack(navigator);
    m_previous = saved_lists::setFailureReporter([stack](const QString &text) {
        if (stack && stack->top())
            ui::SnackBar::show(stack->top(), text, kFailureDurationMs);
    });
}

StoreOutcomes::~StoreOutcomes()
{
    saved_lists::setFailureReporter(std::move(m_previous));
}

bool StoreOutcomes::allSaved() const
{
    return saved_lists::unsavedLists().empty();
}

void StoreOutcomes::beforeQuit(std::function<void()> quit, int waitMs)
{
    if (m_quit)
        return;
    m_quit = std::move(quit);
    if (!saved_lists::writing()) {
        ask();
        return;
    }
    // Once every list's outcome is in (a write a closed page still owes among them).
    m_waiting = true;
    saved_lists::whenAllTold(this, [this] {
        if (std::exchange(m_waiting, false)) {
            ask();
        } else if (m_question && allSaved()) {
            finish(true); // saved after all while the question waited
        } else if (m_question && m_askedWhileOtherSaves) {
            // The other window let go, and the write failed all the same: asked in those words.
            m_question->dismiss();
            m_question = nullptr;
            ask();
        }
    });
    // Held up by another run's lock: nothing to wait for, said at once (also where the store
    // finds the lock held during the wait).
    platform::preferences().whenWaitingForAnotherRun(this, [this] {
        if (m_waiting && saved_lists::writing()) {
            m_waiting = false;
            ask();
        }
    });
    QTimer::singleShot(waitMs, this, [this] {
        if (std::exchange(m_waiting, false))
            ask();
    });
}

void StoreOutcomes::ask()
{
    if (allSaved() || !m_navigator || !m_navigator->top()) {
        QTimer::singleShot(0, this, [this] { finish(true); });
        return;
    }
    const AppLocalizations &l = AppLocalizations::of();
    QStringList names;
    for (const platform::PrefKey list : saved_lists::unsavedLists())
        names << u"• "_qs + saved_lists::listName(list);
    // Held up by another run's lock: written once it lets go (and the window closes then, as the
    // whenWritten above does), or not at all if the user quits now.
    m_askedWhileOtherSaves = saved_lists::writing() && platform::preferences().waitingForAnotherRun();
    const QString body = m_askedWhileOtherSaves ? l.store_quit_other_run_body(names.join(u'\n'))
                                                : l.store_quit_unsaved_body(names.join(u'\n'));
    m_question = ui::confirm(m_navigator->top(), l.store_quit_unsaved_title(), body, l.store_quit_unsaved_stay(),
                             l.store_quit_unsaved_quit(), [self = QPointer<StoreOutcomes>(this), asked = ++m_asked](bool yes) {
                                 // The dialog goes with the window: the answer is acted on after it.
                                 // A dialog that outlives this (the window ending) or was asked
                                 // again in other words answers no one.
                                 if (self)
                                     QTimer::singleShot(0, self, [self, yes, asked] {
                                         if (self->m_asked == asked)
                                             self->finish(yes);
                                     });
                             });
    m_question->setObjectName(u"quitUnsavedDialog"_qs);
}

void StoreOutcomes::finish(bool quit)
{
    if (m_question) {
        m_question->dismiss();
        m_question = nullptr;
    }
    if (const std::function<void()> go = std::exchange(m_quit, nullptr); go && quit)
        go();
}
