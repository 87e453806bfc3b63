#include "support/screen_fixture.h"
#include "support/ui_driver.h"
#include "ui/kernel/first_paint.h"
#include "ui/layout/page_parts.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <future>

// The screen tests' language switch sets the default locale as the window does, so that a page
// formatting a date or a number with QLocale() shows it in the language under test.
TEST(ScreenFixture, TheLanguageSetsTheDefaultLocale)
{
    const QDate day(2026, 3, 5);
    // Else the check below could not tell one language from another.
    ASSERT_NE(QLocale(u"de"_qs).toString(day, QLocale::LongFormat), QLocale(u"en"_qs).toString(day, QLocale::LongFormat));
    for (const char16_t *code : {u"de", u"ar", u"hi", u"zh", u"ru", u"en"}) {
        SCOPED_TRACE(QString::fromUtf16(code).toStdString());
        screen_test::setLanguage(QString::fromUtf16(code));
        const QLocale language(QString::fromUtf16(code));
        EXPECT_EQ(QLocale().language(), language.language());
        EXPECT_EQ(QLocale().toString(day, QLocale::LongFormat), language.toString(day, QLocale::LongFormat));
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), language.toString(1234.5, 'f', 1));
    }
    screen_test::setLanguage(u"tr"_qs);
    EXPECT_EQ(QLocale().language(), QLocale::Turkish);
}

// The walks' wait for a page's own work: a page that adds its rows in batches on a zero timer
// from its first paint on, takes a row from a task on the thread pool (which leaves turns of the
// loop with nothing to do while it works) and fades a part in. The wait returns once all of it
// is there, however many turns it takes; a page that never rests is named with what kept it busy.
TEST(SettleDone, WaitsForBatchesAfterTheFirstPaintThePoolAndAFade)
{
    QWidget page;
    auto *rows = new QVBoxLayout(&page);
    page.resize(400, 600);
    page.show();
    testing_ui::settle();

    constexpr int kBatches = 40;
    int batches = 0;
    QTimer batch;
    batch.setSingleShot(true);
    batch.setInterval(0);
    QObject::connect(&batch, &QTimer::timeout, &page, [&] {
        for (int i = 0; i < 8; ++i)
            rows->addWidget(new QLabel(u"row"_qs));
        if (++batches < kBatches)
            batch.start();
    });
    ui::afterFirstPaint(&page, [&] { batch.start(); });

    // The pool's task ends once a timer of the page has gone off: until then the loop has
    // nothing to do.
    std::promise<void> let;
    std::shared_future<void> go = let.get_future().share();
    QTimer::singleShot(100, &page, [&let] { let.set_value(); });
    const QPointer<QWidget> target(&page);
    QThreadPool::globalInstance()->start([go, target] {
        go.wait();
        QMetaObject::invokeMethod(qApp, [target] {
            if (target)
                target->layout()->addWidget(new QLabel(u"read"_qs));
        }, Qt::QueuedConnection);
    });

    auto *faded = new QLabel(u"faded"_qs);
    rows->addWidget(faded);
    ui::fadeIn(faded, 200);

    ASSERT_TRUE(testing_ui::settleDone(u"the batch page"_qs));
    EXPECT_EQ(batches, kBatches);
    EXPECT_EQ(page.findChildren<QLabel *>().size(), 8 * kBatches + 2);
    EXPECT_TRUE(testing_ui::showsText(&page, u"read"_qs));
    EXPECT_EQ(faded->graphicsEffect(), nullptr);
    EXPECT_TRUE(testing_ui::backgroundDone());

    // A timer that starts itself again for ever.
    QTimer again;
    again.setInterval(0);
    again.start();
    QString busy;
    EXPECT_FALSE(testing_ui::untilDone(&busy, 300));
    EXPECT_TRUE(busy.contains(u"Timer to QTimer"_qs)) << qPrintable(busy);
}
