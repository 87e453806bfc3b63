/*
 * Follows the writes of saved lists until their outcome is known, tells the user of failures, and
 * lets closed pages leave a last write behind. whenSaved(), whenSavedAfterClose() and OwedWrite
 * raise a count per list and lower it again when the outcome is known; once no count is left, the
 * callbacks of whenAllTold() run. HandedOn objects queue up per list, so that one reads only after
 * the one before has made its write. This state is shared by all pages and has no locks, so the
 * calls have to come from one thread.
 */
#include "screens/saved_lists.h"

#include "l10n/app_localizations.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/first_paint.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <map>
#include <set>
#include <utility>

namespace saved_lists {
namespace {

// Long enough to read, as a failure's words are.
constexpr int kUnreadableDurationMs = 8000;

struct Outcomes
{
    FailureReporter reporter;
    // An entry is erased when its count reaches zero, so an empty map means that no write is under
    // way.
    std::map<platform::PrefKey, int> writing; // writes not yet told, per list
    // Lists with a failed or abandoned write; a later success of any list clears the whole set.
    std::set<platform::PrefKey> failed;
    // The QPointer turns null when its object is destroyed, and the callback is then dropped.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting; // for every write told
};

Outcomes &outcomes()
{
    static Outcomes state;
    return state;
}

// A write that succeeds takes every earlier one that failed with it (the store tries those
// again with each write), so that one success leaves no list unsaved.
void told(platform::PrefKey list, platform::WriteFailure failure)
{
    Outcomes &state = outcomes();
    // With two writes under way the first outcome leaves 1 and the second erases the entry. An
    // outcome arriving after forgetOutcomes() finds no entry, counts from 0 to -1 and is erased
    // too, so no negative count stays behind.
    if (--state.writing[list] <= 0)
        state.writing.erase(list);
    if (failure == platform::WriteFailure::None)
        state.failed.clear();
    else
        state.failed.insert(list);
}

// Once no write is under way, those waiting for every outcome are called (after the outcome
// that ended the last one has been shown).
void tellWaiting()
{
    Outcomes &state = outcomes();
    if (!state.writing.empty())
        return;
    // The list is moved out before the calls, so a callback that registers another one adds to a
    // fresh list and does not disturb this loop.
    for (auto &[context, done] : std::exchange(state.waiting, {}))
        if (context)
            done();
}

// Without a reporter the text is dropped.
void report(const QString &text)
{
    if (const FailureReporter &reporter = outcomes().reporter)
        reporter(text);
}

// A write handed on by a closed page (handOn): lives under the application until it is made.
class HandedOn : public QObject
{
public:
    // The application is the parent, so the object outlives the page. Its OwedWrite counts from
    // this moment, so writing() and unsavedLists() include the list while it still waits for its
    // turn.
    HandedOn(platform::PrefKey list, std::function<bool()> readTurn, std::function<bool()> write,
             std::function<QString()> savedText)
        : QObject(QCoreApplication::instance())
        , m_list(list)
        , m_readTurn(std::move(readTurn))
        , m_write(std::move(write))
        , m_savedText(std::move(savedText))
        , m_owed(list)
    {
        queue(list).push_back(this);
        // Only the first in the queue starts itself; the others are started from readTurn() of the
        // one before them.
        if (queue(list).size() == 1)
            start();
    }
    // Covers an object destroyed before its turn was over. After a finished turn it is no longer
    // in the queue and nothing is erased.
    ~HandedOn() override { std::erase(queue(m_list), this); }

    static std::vector<HandedOn *> &queue(platform::PrefKey list)
    {
        static std::map<platform::PrefKey, std::vector<HandedOn *>> handedOn;
        return handedOn[list];
    }
    // Callbacks of pages that want to read the list, held until its queue has emptied.
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> &waiting(platform::PrefKey list)
    {
        static std::map<platform::PrefKey, std::vector<std::pair<QPointer<QObject>, std::function<void()>>>> pages;
        return pages[list];
    }

private:
    // The list as the write before left it, once it is made (a read of it would wait for that).
    void start()
    {
        platform::preferences().whenReadable(this, m_list, [this] { readTurn(); });
    }

    void readTurn()
    {
        // False means the read needs another turn. It is taken up again from the event loop, not
        // in a loop here, so the interface keeps responding.
        if (!m_readTurn()) {
            QTimer::singleShot(0, this, [this] { readTurn(); });
            return;
        }
        // A list kept aside is said with the write's outcome, once and by its name (the page that
        // shows may be another's): the page that would have said it has closed, and the list
        // written over reads again.
        const bool keptAside = m_write();
        // Must come before m_owed.made(): it raises the list's count from 1 to 2, and made()
        // brings it back to 1. The other way round the count could touch 0 in between and release
        // those waiting in whenAllTold() before the write's outcome is known.
        whenSavedAfterClose(m_list, [list = m_list, keptAside, savedText = std::move(m_savedText)] {
            QStringList lines;
            if (keptAside)
                lines << listName(list) << AppLocalizations::of().store_list_unreadable();
            if (savedText)
                lines << savedText();
            // With the empty lines gone, having nothing to say gives an empty text, which
            // whenSavedAfterClose() does not report.
            lines.removeAll(QString());
            return lines.join(u'\n');
        });
        m_owed.made();
        // Leaves the queue before looking at it again, so that front() is the next in line and not
        // this object.
        std::erase(queue(m_list), this);
        if (!queue(m_list).empty())
            queue(m_list).front()->start();
        else
            for (auto &[context, done] : std::exchange(waiting(m_list), {}))
                if (context)
                    done();
        // Deletion is put off to the event loop because this function still runs as a member of
        // the object.
        deleteLater();
    }

    platform::PrefKey m_list;
    std::function<bool()> m_readTurn;
    std::function<bool()> m_write;
    std::function<QString()> m_savedText;
    OwedWrite m_owed;
};

} // namespace

QString failureText(platform::WriteFailure failure)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (failure) {
    case platform::WriteFailure::None:
        return {};
    case platform::WriteFailure::ReadOnly:
        return l.store_not_saved_read_only();
    case platform::WriteFailure::NoRoom:
        return l.store_not_saved_no_room();
    case platform::WriteFailure::NoFolder:
        return l.store_not_saved_no_folder();
    case platform::WriteFailure::Other:
        break;
    }
    return l.store_not_saved_other();
}

// Follows one write of the list to its outcome. A success calls saved as long as the screen
// exists, even if hidden; a failure goes to a snack bar on a visible screen and otherwise to the
// reporter.
void whenSaved(QWidget *screen, platform::PrefKey list, std::function<void()> saved)
{
    const QPointer<QWidget> guard(screen);
    // Counted before the callback is registered, so that an outcome finds its write already
    // counted.
    ++outcomes().writing[list];
    // Told while the application lives, whether or not the screen does.
    platform::preferences().whenWritten(
        QCoreApplication::instance(), [guard, list, saved = std::move(saved)](platform::WriteFailure failure) {
            // The books are brought up to date first, so that code run by saved() already sees
            // this outcome.
            told(list, failure);
            const bool shown = guard && guard->isVisible();
            if (failure == platform::WriteFailure::None) {
                if (guard && saved)
                    saved();
            } else if (shown) {
                ui::SnackBar::show(guard, failureText(failure));
            } else {
                report(failureText(failure));
            }
            tellWaiting();
        });
}

// For a write that belongs to no list: it is not counted and its failure is not recorded here, but
// its success clears the failed lists as any other success does.
void whenOwnWriteDone()
{
    platform::preferences().whenWritten(QCoreApplication::instance(), [](platform::WriteFailure failure) {
        if (failure == platform::WriteFailure::None)
            outcomes().failed.clear();
    });
}

void whenSavedAfterClose(platform::PrefKey list, std::function<QString()> savedText)
{
    ++outcomes().writing[list];
    platform::preferences().whenWritten(
        QCoreApplication::instance(), [list, savedText = std::move(savedText)](platform::WriteFailure failure) {
            told(list, failure);
            // savedText is called only after a success, and so words its message at that moment;
            // an empty function means there is nothing to say.
            const QString text = failure != platform::WriteFailure::None ? failureText(failure)
                                 : savedText                             ? savedText()
                                                                         : QString();
            if (!text.isEmpty())
                report(text);
            tellWaiting();
        });
}

OwedWrite::OwedWrite(platform::PrefKey list)
    : m_list(list)
{
    ++outcomes().writing[list];
}

// An object that goes away without made() gives back its count and marks the list as failed, so
// unsavedLists() names it. After made() there is nothing left to give back.
OwedWrite::~OwedWrite()
{
    if (m_done)
        return;
    // Never written: the list's change is lost.
    Outcomes &state = outcomes();
    if (--state.writing[m_list] <= 0)
        state.writing.erase(m_list);
    state.failed.insert(m_list);
    tellWaiting();
}

void OwedWrite::made()
{
    // A second call does nothing, so the count is lowered once. Whether the write succeeded is not
    // recorded here; that comes with the write's own outcome.
    if (std::exchange(m_done, true))
        return;
    Outcomes &state = outcomes();
    if (--state.writing[m_list] <= 0)
        state.writing.erase(m_list);
    tellWaiting();
}

void handOn(platform::PrefKey list, std::function<bool()> readTurn, std::function<bool()> write,
            std::function<QString()> savedText)
{
    // Not kept by the caller: the application owns the object, which deletes itself after its
    // write. With an empty queue it starts within this call.
    new HandedOn(list, std::move(readTurn), std::move(write), std::move(savedText));
}

// With no handed-on write in the queue, done only waits for the list to be readable. Otherwise it
// is parked until the queue empties.
void afterHandedOn(QObject *context, platform::PrefKey list, std::function<void()> done)
{
    if (HandedOn::queue(list).empty())
        platform::preferences().whenReadable(context, list, std::move(done));
    else
        HandedOn::waiting(list).emplace_back(context, [context, list, done = std::move(done)]() mutable {
            // Asks again from the start instead of calling done, since another write may have been
            // handed on by a callback that ran before this one.
            afterHandedOn(context, list, std::move(done));
        });
}

void whenAllTold(QObject *context, std::function<void()> done)
{
    // With nothing under way done runs inside this call, so the caller must be ready for it before
    // the function returns.
    if (outcomes().writing.empty()) {
        done();
        return;
    }
    outcomes().waiting.emplace_back(context, std::move(done));
}

void tellUnreadable(QWidget *screen)
{
    const QPointer<QWidget> guard(screen);
    ui::whenOnScreen(screen, [guard] {
        // Checked again here, as the screen may have been closed or hidden since the request.
        if (guard && guard->isVisible())
            ui::SnackBar::show(guard, AppLocalizations::of().store_list_unreadable(), kUnreadableDurationMs);
    });
}

// Hands back the reporter used until now, so that a caller can put it back later.
FailureReporter setFailureReporter(FailureReporter reporter)
{
    return std::exchange(outcomes().reporter, std::move(reporter));
}

std::vector<platform::PrefKey> unsavedLists()
{
    const Outcomes &state = outcomes();
    // A set joins the two sources, so a list that has failed and is being written again appears
    // once.
    std::set<platform::PrefKey> lists = state.failed;
    for (const auto &entry : state.writing)
        lists.insert(entry.first);
    return {lists.begin(), lists.end()};
}

bool writing()
{
    return !outcomes().writing.empty();
}

// Drops the counts, failures and waiting callbacks, which are then never called. The reporter and
// the queues of handed-on writes stay as they are.
void forgetOutcomes()
{
    outcomes().writing.clear();
    outcomes().failed.clear();
    outcomes().waiting.clear();
}

// Five lists are named by two translated titles, put together by the catalogue; other keys fall
// back to the name from prefKeyName().
QString listName(platform::PrefKey list)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (list) {
    case platform::PrefKey::PartFinderHistory:
        return l.store_list_name(l.part_msg_1(), l.part_msg_14());
    case platform::PrefKey::FlangeRecords:
        return l.store_list_name(l.flange_bji_title(), l.flange_bji_tab_records());
    case platform::PrefKey::AtexSubstances:
        return l.store_list_name(l.atex_title(), l.atex_subst_list_title());
    case platform::PrefKey::WeldFavourites:
        return l.store_list_name(l.weld_screen_title(), l.weld_favorites());
    case platform::PrefKey::WeldRecent:
        return l.store_list_name(l.weld_screen_title(), l.weld_recents());
    default:
        break;
    }
    return platform::prefKeyName(list);
}

} // namespace saved_lists
