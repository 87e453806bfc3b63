#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "screens/main_menu_screen.h"
#include "screens/measurement/measurement_screen.h"
#include "support/heap_in_use.h"
#include "support/ui_driver.h"
#include "ui/layout/card.h"
#include "ui/controls/hub_button.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <mutex>
#include <set>
#include <vector>

// Qt's hooks for tools that follow objects (the public half of qhooks_p.h).
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

namespace QHooks {
enum HookIndex { AddQObject = 3, RemoveQObject = 4 };
using AddQObjectCallback = void (*)(QObject *);
using RemoveQObjectCallback = void (*)(QObject *);
} // namespace QHooks

// Live QObjects of the whole program, followed through Qt's object hooks (GUI thread only).
std::mutex liveMutex;
std::set<QObject *> liveObjects;
QHooks::AddQObjectCallback previousAdd = nullptr;
QHooks::RemoveQObjectCallback previousRemove = nullptr;

void objectAdded(QObject *o)
{
    {
        const std::lock_guard lock(liveMutex);
        liveObjects.insert(o);
    }
    if (previousAdd)
        previousAdd(o);
}

void objectRemoved(QObject *o)
{
    {
        const std::lock_guard lock(liveMutex);
        liveObjects.erase(o);
    }
    if (previousRemove)
        previousRemove(o);
}

struct Counts
{
    std::set<QObject *> objects;
    size_t heap;
};

// The class names of the objects alive now that were not alive before.
QStringList added(const std::set<QObject *> &before, const std::set<QObject *> &now)
{
    QStringList names;
    for (QObject *o : now)
        if (!before.count(o))
            names << QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
    return names;
}

// Every hub from the main menu's tiles and every tool of the measurement hub, each shown on
// top, then all closed again.
int openAndClosePages(VelmoraApp &root)
{
    Navigator *nav = root.navigator();
    for (ui::Card *tile : qobject_cast<MainMenuScreen *>(nav->page(0))->tiles()) {
        emit tile->clicked();
        testing_ui::settle();
    }
    for (int i = 0; i < nav->depth(); ++i)
        if (auto *hub = qobject_cast<MeasurementScreen *>(nav->page(i)))
            for (ui::HubButton *button : hub->findChildren<ui::HubButton *>()) {
                button->click();
                testing_ui::settle();
            }
    const int opened = nav->depth();
    while (nav->depth() > 1) {
        nav->pop();
        testing_ui::settle();
    }
    // Deferred deletes of the closed pages run out, and the root page drops the style caches
    // they left.
    EXPECT_TRUE(testing_ui::waitUntil([nav] { return nav->pagesClosedSinceStyleCachePurge() == 0; }))
        << "the style caches were not dropped";
    return opened;
}

// A digest of the window as drawn now: whole pictures kept would weigh on the heap measured.
QByteArray picture(QWidget &window)
{
    const QImage image = window.grab().toImage();
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                    QCryptographicHash::Sha256);
}

// The window with the first tile's hub, then with that hub's first tool, opened over the menu.
std::pair<QByteArray, QByteArray> hubAndToolPictures(VelmoraApp &root)
{
    Navigator *nav = root.navigator();
    emit qobject_cast<MainMenuScreen *>(nav->page(0))->tiles().front()->clicked();
    testing_ui::settle();
    const QByteArray hub = picture(root);
    nav->top()->findChildren<ui::HubButton *>().front()->click();
    testing_ui::settle();
    const QByteArray tool = picture(root);
    nav->pop();
    nav->pop();
    testing_ui::settle();
    return {hub, tool};
}

// Qt's raster engine hands parts of large fills to the global pool, which starts a thread when
// none is idle: the busier the machine, the more threads, and each holds heap of its own (its
// event dispatcher, the allocator's arena and cache) until it expires. Here the pool has all the
// threads it may have before anything is counted, and none expires, so that the threads are the
// same at every count however busy the machine is. Gives the expiry to put back.
int startEveryPoolThread()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // Threads left by earlier tests would expire meanwhile and be started again.
    pool->waitForDone();
    const int expiry = pool->expiryTimeout();
    pool->setExpiryTimeout(-1);
    // Each task holds its thread until all have one.
    const int threads = pool->maxThreadCount();
    std::latch running(threads);
    std::latch done(threads);
    for (int i = 0; i < threads; ++i)
        pool->start([&running, &done] {
            running.arrive_and_wait();
            done.count_down();
        });
    done.wait();
    return expiry;
}

Counts counts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Worker threads of the thread pool and Qt's gesture objects come and go on their own.
    const std::lock_guard lock(liveMutex);
    std::set<QObject *> objects;
    for (QObject *o : liveObjects)
        if (o->thread() == qApp->thread() && !o->inherits("QGesture") && !o->inherits("QThread"))
            objects.insert(o);
    return {objects, testing_ui::heapInUse()};
}

} // namespace

TEST(PageMemory, ClosedPagesGiveBackTheirObjectsAndHeap)
{
    localizationController().setLocale(Locale(u"tr"_qs));
    previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
    previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
    const int poolExpiry = startEveryPoolThread();
    {
        VelmoraApp root;
        root.resize(1000, 760);
        root.show();
        testing_ui::settle();
        const QByteArray menuBefore = picture(root);
        const size_t menuHeap = counts().heap;
        const auto [hubBefore, toolBefore] = hubAndToolPictures(root);
        // The first round fills what is made once (fonts, glyph caches, shared icons).
        const int opened = openAndClosePages(root);
        EXPECT_GE(opened, 20);
        const Counts warm = counts();
        std::vector<double> heap;
        for (int round = 0; round < 4; ++round) {
            openAndClosePages(root);
            heap.push_back(double(counts().heap));
        }
        const Counts after = counts();
        EXPECT_EQ(after.objects.size(), warm.objects.size())
            << added(warm.objects, after.objects).join(u", "_qs).toStdString();
        // Round after round the heap stays where it was: the smallest growth of a round (noise
        // only adds to it) and the whole growth over the rounds. Style sheet render rules kept for
        // the widgets Qt does not polish (viewports) came to about 70 KB a round.
        double smallest = heap.front() - double(warm.heap);
        for (size_t i = 1; i < heap.size(); ++i)
            smallest = std::min(smallest, heap[i] - heap[i - 1]);
        EXPECT_LT(smallest, 8.0 * 1024) << "every round kept at least " << smallest << " bytes";
        EXPECT_LT(heap.back() - double(warm.heap), 96.0 * 1024) << "four rounds kept "
                                                                 << heap.back() - double(warm.heap) << " bytes";
        // What the pages loaded (font faces, shaping tables and glyphs, fallback fonts, pictures)
        // goes with them: the menu, drawn again, is back within 1 MB of where it was before any
        // page opened. The font engines and pictures closed pages left came to about 7 MB.
        const QByteArray menuAfter = picture(root);
        const double kept = double(counts().heap) - double(menuHeap);
        EXPECT_LT(kept, 1024.0 * 1024) << "closed pages kept " << kept << " bytes";
        // Dropping the caches leaves the menu as it was, and pages opened afterwards look the same.
        EXPECT_EQ(menuAfter, menuBefore);
        const auto [hubAfter, toolAfter] = hubAndToolPictures(root);
        EXPECT_EQ(hubAfter, hubBefore);
        EXPECT_EQ(toolAfter, toolBefore);
    }
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(previousAdd);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(previousRemove);
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setExpiryTimeout(poolExpiry);
}
