#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "screens/hub_screen.h"
#include "screens/main_menu_screen.h"
#include "support/drawn_text.h"
#include "support/menu_gaps.h"
#include "support/ui_driver.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/overlays/date_picker.h"
#include "ui/overlays/dialog.h"
#include "ui/overlays/time_picker.h"
#include "ui/fields/text_field.h"
#include "ui/controls/hub_button.h"
#include "ui/frame/language_menu_action.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/frame/tool_screen.h"

#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QCursor>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A page with one typed field and one text from the catalogue.
class ProbeScreen : public ui::ToolScreen
{
public:
    ProbeScreen()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_label);
        layout->addWidget(m_edit);
        retranslate();
    }
    void retranslate() override
    {
        m_label->setText(AppLocalizations::of().menuMeasurement());
        ++retranslations;
    }
    QLabel *m_label = new QLabel(this);
    QLineEdit *m_edit = new QLineEdit(this);
    int retranslations = 0;
};

// A page that notes the parent it was made in and counts the times it was given another.
class BirthProbe : public ui::ToolScreen
{
public:
    BirthProbe()
        : bornIn(parentWidget())
    {
    }
    void retranslate() override {}
    QWidget *const bornIn;
    int parentChanges = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange)
            ++parentChanges;
        return ui::ToolScreen::event(event);
    }
};

// Counts the language, locale and direction changes that reach the widgets it watches.
class ChangeCounter : public QObject
{
public:
    int language = 0;
    int locale = 0;
    int direction = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        language += event->type() == QEvent::LanguageChange;
        locale += event->type() == QEvent::LocaleChange;
        direction += event->type() == QEvent::LayoutDirectionChange;
        return false;
    }
};

class ProbeHub : public HubScreen
{
public:
    explicit ProbeHub(Factory open)
        : HubScreen(&AppLocalizations::menuMeasurement, {},
                    {{&AppLocalizations::menuMeasurement, ui::Icon::material(u"build"), Qt::darkCyan, std::move(open)}})
    {
    }
};

// Shows the navigator on its root page as the active window, the one key presses go to.
bool showActive(Navigator &nav, ui::ToolScreen *root, int height)
{
    nav.resize(400, height);
    nav.push(root);
    nav.show();
    if (!QTest::qWaitForWindowExposed(&nav))
        return false;
    nav.activateWindow();
    QApplication::setActiveWindow(&nav);
    return true;
}

// Opens the widget's context menu as a right click does (the menu may run a loop of its own),
// hands the menu to look once it shows and closes it.
void lookAtContextMenu(QWidget *target, const std::function<void(QMenu *)> &look)
{
    bool looked = false;
    QTimer::singleShot(0, target, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu && QTest::qWaitForWindowExposed(menu)) << "no menu shown";
        if (menu) {
            look(menu);
            menu->close();
        }
        looked = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), target->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(target, &event);
    EXPECT_TRUE(QTest::qWaitFor([&] { return looked; }, 10000));
}

class VelmoraAppTest : public ::testing::Test
{
protected:
    void SetUp() override { localizationController().setLocale(Locale(u"tr"_qs)); }
    void TearDown() override { localizationController().setLocale(Locale(u"tr"_qs)); }
};

} // namespace

TEST_F(VelmoraAppTest, StartsInTurkishWithTheHomePage)
{
    VelmoraApp app;
    EXPECT_EQ(app.windowTitle(), u"Velmora"_qs);
    EXPECT_EQ(localizationController().locale().languageCode, u"tr"_qs);
    EXPECT_EQ(app.navigator()->depth(), 1);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

// Once its first frame is shown, the window carries the program's icon (as Qt's own dialogs do)
// in the sizes of its icon set, each a real picture.
TEST_F(VelmoraAppTest, TheWindowHasTheProgramsIcon)
{
    VelmoraApp app;
    app.show();
    const auto programs = [](const QIcon &icon) { return !icon.isNull() && icon.availableSizes().size() == 4; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return programs(app.windowIcon()); }, testing_ui::kHangGuardMs));
    const QIcon icon = app.windowIcon();
    for (const int size : {48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage picture = icon.pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size)) << size;
        // Not one flat colour.
        EXPECT_NE(picture.pixel(size / 2, size / 2), picture.pixel(1, 1)) << size;
    }
    EXPECT_TRUE(programs(QApplication::windowIcon()));
}

// A language chosen from the language button's menu with the mouse: the window turns to the new
// direction, the button moves away from the pointer, and it looks as it did before it was
// pressed (not pressed, not hovered).
TEST_F(VelmoraAppTest, TheLanguageButtonLooksIdleAfterAChoiceByMouse)
{
    VelmoraApp app;
    app.resize(800, 600);
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    app.activateWindow();
    QApplication::setActiveWindow(&app);
    testing_ui::settle();
    auto *button = app.navigator()->top()->findChild<ui::LanguageMenuAction *>();
    ASSERT_TRUE(button);
    const QImage idle = button->grab().toImage();
    QTest::mouseMove(button, button->rect().center());
    testing_ui::settle();
    bool chosen = false;
    QTimer::singleShot(0, &app, [&] {
        QMenu *menu = button->languageMenu();
        if (!testing_ui::waitUntil([menu] { return menu->isVisible(); }))
            return;
        QAction *arabic = nullptr;
        for (QAction *action : menu->actions())
            if (action->data().toString() == u"ar")
                arabic = action;
        const QPoint at = menu->actionGeometry(arabic).center();
        QTest::mouseMove(menu, at);
        // As the X11 connection leaves it: the button hears no leave while the menu holds the
        // pointer.
        button->setAttribute(Qt::WA_UnderMouse, true);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        chosen = true;
    });
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    testing_ui::settle();
    ASSERT_TRUE(chosen);
    ASSERT_EQ(localizationController().locale().languageCode, u"ar"_qs);
    ASSERT_FALSE(button->rect().contains(button->mapFromGlobal(QCursor::pos())));
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->underMouse());
    EXPECT_TRUE(button->grab().toImage() == idle) << "the button still looks pressed or hovered";
}

TEST_F(VelmoraAppTest, LanguageSwitchKeepsInputAndStackAndReachesHiddenPages)
{
    VelmoraApp app;
    auto *lower = new ProbeScreen;
    auto *upper = new ProbeScreen;
    app.navigator()->push(lower);
    app.navigator()->push(upper);
    QTest::keyClicks(upper->m_edit, u"12,5"_qs);
    QTest::keyClicks(lower->m_edit, u"7"_qs);

    localizationController().setLocale(Locale(u"en"_qs));
    EXPECT_EQ(app.navigator()->depth(), 3);
    EXPECT_EQ(app.navigator()->top(), upper);
    EXPECT_EQ(upper->m_label->text(), u"Measurement & Calculation Tools"_qs);
    EXPECT_EQ(upper->m_edit->text(), u"12,5"_qs);
    EXPECT_EQ(lower->m_edit->text(), u"7"_qs);

    // The hidden page takes the last language once, when it is shown again.
    localizationController().setLocale(Locale(u"de"_qs));
    EXPECT_EQ(lower->retranslations, 1);
    app.navigator()->pop();
    EXPECT_EQ(lower->retranslations, 2);
    EXPECT_EQ(lower->m_label->text(), AppLocalizations::of().menuMeasurement());
    EXPECT_NE(lower->m_label->text(), u"Measurement & Calculation Tools"_qs);
    EXPECT_EQ(lower->m_edit->text(), u"7"_qs);
    localizationController().setLocale(Locale(u"en"_qs));
    EXPECT_EQ(lower->m_label->text(), u"Measurement & Calculation Tools"_qs);
}

// A page below the top does none of a switch's work while hidden, however many switches
// pass, and reads and lies right once shown again: the last language, once.
TEST_F(VelmoraAppTest, HiddenPagesTakeTheLastSwitchWhenShownAgain)
{
    VelmoraApp app;
    app.show();
    auto *lower = new ProbeScreen;
    // A popup is a window of its own, which the toolkit tells of changes apart from the page.
    auto *menu = new QMenu(lower);
    menu->addAction(u"x"_qs);
    ChangeCounter onPage, onPopup;
    lower->m_label->installEventFilter(&onPage);
    menu->installEventFilter(&onPopup);
    app.navigator()->push(lower);
    app.navigator()->push(new ProbeScreen);
    const int translated = lower->retranslations;

    for (const char *lang : {"ar", "de", "ar"}) {
        localizationController().setLocale(Locale(QString::fromLatin1(lang)));
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(onPage.language + onPage.locale + onPage.direction, 0);
    EXPECT_EQ(onPopup.language + onPopup.direction, 0);
    EXPECT_EQ(lower->retranslations, translated);

    app.navigator()->pop();
    EXPECT_EQ(app.navigator()->top(), lower);
    EXPECT_EQ(lower->retranslations, translated + 1);
    EXPECT_EQ(lower->m_label->text(), AppLocalizations::of().menuMeasurement());
    EXPECT_TRUE(lower->m_label->isRightToLeft());
    EXPECT_TRUE(menu->isRightToLeft());
    EXPECT_EQ(lower->m_label->locale().language(), QLocale::Arabic);
    EXPECT_EQ(onPage.language, 1);
    EXPECT_EQ(onPage.locale, 1);
    EXPECT_EQ(onPage.direction, 1);
    EXPECT_EQ(onPopup.language, 1);
    EXPECT_EQ(onPopup.direction, 1);

    // On top again, it follows the next switch at once.
    localizationController().setLocale(Locale(u"en"_qs));
    EXPECT_EQ(lower->m_label->text(), u"Measurement & Calculation Tools"_qs);
    EXPECT_TRUE(lower->m_label->isLeftToRight());
    EXPECT_TRUE(menu->isLeftToRight());
    EXPECT_EQ(lower->m_label->locale().language(), QLocale::English);
}

TEST_F(VelmoraAppTest, PickingTheActiveLanguageNotifiesAndChangesNothing)
{
    VelmoraApp app;
    auto *page = new ProbeScreen;
    app.navigator()->push(page);
    const int before = page->retranslations;
    const QString text = page->m_label->text();
    QSignalSpy spy(&localizationController(), &LocalizationController::localeChanged);
    localizationController().setLocale(Locale(u"tr"_qs));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(page->retranslations, before);
    EXPECT_EQ(page->m_label->text(), text);
}

TEST_F(VelmoraAppTest, ArabicMirrorsTheWindowAndBack)
{
    VelmoraApp app;
    app.show();
    localizationController().setLocale(Locale(u"ar"_qs));
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(app.isRightToLeft());
    EXPECT_TRUE(app.navigator()->top()->isRightToLeft());
    for (const char *lang : {"az", "de", "en", "es", "fr", "hi", "it", "ru", "tr", "uk", "zh"}) {
        localizationController().setLocale(Locale(QString::fromLatin1(lang)));
        EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight) << lang;
        localizationController().setLocale(Locale(u"ar"_qs));
    }
    localizationController().setLocale(Locale(u"uk"_qs));
    EXPECT_TRUE(app.isLeftToRight());
}

TEST_F(VelmoraAppTest, ToolkitTextsFollowTheLanguage)
{
    VelmoraApp app;
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const std::pair<const char *, const char16_t *> cases[] = {
        {"de", u"Abbrechen"}, {"hi", u"रद्द करें"}, {"az", u"Ləğv et"}, {"fr", u"Annuler"}, {"en", u"Cancel"},
    };
    for (const auto &[lang, text] : cases) {
        localizationController().setLocale(Locale(QString::fromLatin1(lang)));
        EXPECT_EQ(cancel(), QString::fromUtf16(text)) << lang;
    }
    // Pickers read the page's locale.
    auto *page = new ProbeScreen;
    app.navigator()->push(page);
    localizationController().setLocale(Locale(u"de"_qs));
    EXPECT_EQ(page->locale().language(), QLocale::German);
    EXPECT_EQ(QLocale().language(), QLocale::German);
}

// A field's menu reads in the page's direction with each label apart from its shortcut, as
// drawn, also a number field's and the time picker's, whose edits run left to right in every
// language: through a switch to German and back.
TEST_F(VelmoraAppTest, FieldMenusKeepEachLabelApartFromItsShortcutInEitherDirection)
{
    VelmoraApp app;
    app.resize(800, 700);
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    auto *page = new ProbeScreen;
    auto *text = new ui::TextField(u"Tag"_qs);
    auto *number = new ui::NumberField(u"Time zone"_qs);
    page->layout()->addWidget(text);
    page->layout()->addWidget(number);
    app.navigator()->push(page);
    text->setText(u"PV-3"_qs);
    number->setText(u"3"_qs);
    const auto apart = [&](QMenu *menu) {
        EXPECT_EQ(menu->layoutDirection(), page->layoutDirection());
        const QList<test::ShortcutGap> gaps = test::shortcutGaps(menu);
        QStringList together;
        for (const test::ShortcutGap &line : gaps)
            if (!line.inked || line.gap < 8)
                together << QString(line.text).replace(u'\t', u' ') + u" ("_qs + QString::number(line.gap) + u" px)"_qs;
        EXPECT_GE(gaps.size(), 5);
        EXPECT_TRUE(together.isEmpty()) << qPrintable(together.join(u", "));
    };
    for (const char *lang : {"ar", "de", "ar"}) {
        SCOPED_TRACE(lang);
        localizationController().setLocale(Locale(QString::fromLatin1(lang)));
        testing_ui::settle();
        for (ui::TextField *field : std::initializer_list<ui::TextField *>{text, number}) {
            SCOPED_TRACE(field == text ? "text field" : "number field");
            field->edit()->selectAll();
            lookAtContextMenu(field->edit(), apart);
        }
        QTimer::singleShot(0, &app, [&] {
            ui::ModalLayer *layer = ui::ModalLayer::top(&app);
            ASSERT_TRUE(layer);
            auto *clock = layer->findChild<QTimeEdit *>();
            ASSERT_TRUE(clock);
            SCOPED_TRACE("time picker");
            lookAtContextMenu(clock, apart);
            QTest::keyClick(layer, Qt::Key_Escape);
        });
        EXPECT_EQ(ui::TimePicker::pick(page, QTime(9, 30), u"T"_qs), std::nullopt);
    }
}

// At the window's smallest width the date picker shows every day number whole, in every
// language, and a screen reader hears each day column by its day's whole name.
TEST_F(VelmoraAppTest, TheDatePickerKeepsItsDaysWholeAtTheSmallestWindowWidth)
{
    VelmoraApp app;
    app.resize(138, 760);
    app.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    EXPECT_GE(app.width(), 300);
    for (const char *lang : {"ar", "az", "de", "en", "es", "fr", "hi", "it", "ru", "tr", "uk", "zh"}) {
        SCOPED_TRACE(lang);
        const QLocale locale(QString::fromLatin1(lang));
        localizationController().setLocale(Locale(QString::fromLatin1(lang)));
        QTimer::singleShot(0, &app, [&] {
            auto *calendar = app.findChild<QCalendarWidget *>();
            ASSERT_TRUE(calendar);
            auto *grid = calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_qs);
            ASSERT_TRUE(grid);
            testing_ui::settle();
            QStringList numbers;
            for (const test::DrawnRun &run : test::drawnText(grid->viewport()))
                numbers << run.text;
            for (int day = 1; day <= 31; ++day)
                EXPECT_TRUE(numbers.contains(QString::number(day))) << day << " in " << qPrintable(numbers.join(u' '));
            EXPECT_FALSE(numbers.join(QString()).contains(QChar(0x2026))) << qPrintable(numbers.join(u' '));
            QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
            ASSERT_TRUE(table && table->tableInterface());
            QStringList heads;
            for (int column = 0; column < 7; ++column) {
                QAccessibleInterface *cell = table->tableInterface()->cellAt(0, column);
                ASSERT_TRUE(cell);
                EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(0, column))));
                const int day = (int(calendar->firstDayOfWeek()) - 1 + column) % 7 + 1;
                EXPECT_EQ(cell->text(QAccessible::Name), locale.dayName(day, QLocale::LongFormat)) << column;
                heads << cell->text(QAccessible::Name);
            }
            heads.removeDuplicates();
            EXPECT_EQ(heads.size(), 7);
            QTest::keyClick(ui::ModalLayer::top(&app), Qt::Key_Escape);
        });
        // December 2025: a month of 31 days over six weeks.
        EXPECT_EQ(ui::DatePicker::pick(app.navigator()->top(), QDate(2025, 12, 4), QDate(1970, 1, 1), QDate(2030, 12, 31),
                                       u"T"_qs),
                  std::nullopt);
    }
}

TEST(Navigator, BackPopsAndDestroysThePage)
{
    Navigator nav;
    auto *root = new ProbeScreen;
    nav.push(root);
    QPointer<ProbeScreen> page = new ProbeScreen;
    nav.push(page);
    EXPECT_EQ(nav.depth(), 2);
    emit page->popRequested();
    testing_ui::settle();
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(nav.top(), root);
    nav.pop();
    EXPECT_EQ(nav.depth(), 1);
}

// Alt+Left and the mouse's back button go back a page; over an open sheet or dialog they close
// it first; the root page stays. Escape closes the sheet or dialog too.
TEST(Navigator, DesktopBackKeysAndMouseButton)
{
    Navigator nav;
    auto *root = new ProbeScreen;
    ASSERT_TRUE(showActive(nav, root, 600));

    const auto pushPage = [&] {
        QPointer<ProbeScreen> page = new ProbeScreen;
        nav.push(page);
        testing_ui::settle();
        return page;
    };
    QPointer<ProbeScreen> page = pushPage();
    QTest::keyClick(page->m_edit, Qt::Key_Left, Qt::AltModifier);
    testing_ui::settle();
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_TRUE(page.isNull());

    page = pushPage();
    QTest::mouseClick(page->m_edit, Qt::BackButton);
    testing_ui::settle();
    EXPECT_EQ(nav.depth(), 1);

    // A sheet over the page closes first; Escape closes a dialog.
    page = pushPage();
    QPointer<ui::BottomSheet> sheet = ui::BottomSheet::open(page);
    testing_ui::settle();
    QTest::keyClick(sheet.data(), Qt::Key_Left, Qt::AltModifier);
    testing_ui::settle();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(nav.depth(), 2);
    bool answered = true;
    ui::confirm(page, u"Title"_qs, u"Question?"_qs, u"No"_qs, u"Yes"_qs, [&](bool yes) { answered = yes; });
    testing_ui::settle();
    QWidget *dialog = nav.findChild<QWidget *>(u"confirmDialog"_qs);
    ASSERT_TRUE(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    testing_ui::settle();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(nav.findChild<QWidget *>(u"confirmDialog"_qs));
    EXPECT_EQ(nav.depth(), 2);

    QTest::keyClick(page->m_edit, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(root->m_edit, Qt::Key_Left, Qt::AltModifier);
    testing_ui::settle();
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(nav.top(), root);
}

// A page opens with the focus in its first field; the main menu's drawer is a dialog named by
// its title that takes the focus to its first entry, and Alt+Left or Escape close it.
TEST(Navigator, FocusesTheFirstFieldAndClosesTheDrawerByKeys)
{
    Navigator nav;
    auto *menu = new MainMenuScreen;
    ASSERT_TRUE(showActive(nav, menu, 700));

    QPointer<ProbeScreen> page = new ProbeScreen;
    nav.push(page);
    testing_ui::settle();
    EXPECT_EQ(QApplication::focusWidget(), page->m_edit);
    nav.back();
    testing_ui::settle();

    for (const bool escape : {false, true}) {
        menu->openDrawer();
        testing_ui::settle();
        QWidget *drawer = menu->drawer();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(drawer);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::Dialog);
        EXPECT_EQ(iface->text(QAccessible::Name), AppLocalizations::of().msg_app_title());
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && drawer->isAncestorOf(focused));
        EXPECT_FALSE(testing_ui::screenReaderName(focused).isEmpty());
        if (escape)
            QTest::keyClick(focused, Qt::Key_Escape);
        else
            QTest::keyClick(focused, Qt::Key_Left, Qt::AltModifier);
        testing_ui::settle();
        EXPECT_FALSE(menu->isDrawerOpen()) << escape;
        EXPECT_EQ(nav.depth(), 1);
    }
}

// A page opened from a page of the stack is made inside the stack and shown there without being
// moved; a page made outside any stack, or with a null stack, has no parent.
TEST(Navigator, PagesAreMadeInsideTheStackThatShowsThem)
{
    Navigator nav;
    BirthProbe *opened = nullptr;
    auto *hub = new ProbeHub([&opened] { return opened = new BirthProbe; });
    ASSERT_TRUE(showActive(nav, hub, 600));
    hub->buttons().at(0)->click();
    testing_ui::settle();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->bornIn, &nav);
    EXPECT_EQ(opened->parentChanges, 0);
    EXPECT_EQ(nav.top(), opened);
    EXPECT_TRUE(opened->isVisible());

    {
        const ui::PageStackScope outer(&nav);
        const ui::PageStackScope none(nullptr);
        EXPECT_EQ(ui::PageStackScope::stack(), &nav);
        QWidget other;
        {
            const ui::PageStackScope inner(&other);
            std::unique_ptr<BirthProbe> page(new BirthProbe);
            EXPECT_EQ(page->bornIn, &other);
        }
        EXPECT_EQ(ui::PageStackScope::stack(), &nav);
    }
    EXPECT_EQ(ui::PageStackScope::stack(), nullptr);
    const std::unique_ptr<BirthProbe> alone(new BirthProbe);
    EXPECT_EQ(alone->bornIn, nullptr);
    EXPECT_TRUE(alone->isWindow());
}

// The system's language plays no role: a start under German still shows Turkish.
TEST(Startup, IgnoresTheSystemLanguage)
{
    if (qEnvironmentVariableIsSet("VELMORA_STARTUP_CHILD")) {
        VelmoraApp app;
        EXPECT_EQ(localizationController().locale().languageCode, u"tr"_qs);
        EXPECT_EQ(AppLocalizations::of().menuMeasurement(), u"Ölçüm ve Hesaplama Araçları"_qs);
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"VELMORA_STARTUP_CHILD"_qs, u"1"_qs);
    env.insert(u"LANG"_qs, u"de_DE.UTF-8"_qs);
    env.insert(u"LC_ALL"_qs, u"de_DE.UTF-8"_qs);
    env.insert(u"LANGUAGE"_qs, u"de"_qs);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=Startup.IgnoresTheSystemLanguage"_qs});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}
