#include "l10n/localization_controller.h"
#include "support/ui_driver.h"
#include "ui/frame/language_menu_action.h"
#include "ui/theme/theme.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using ui::LanguageMenuAction;

namespace {

// Restores the start language after a test changed it.
struct LocaleGuard
{
    ~LocaleGuard() { localizationController().setLocale(Locale(u"tr"_qs)); }
};

// Opens the button's menu from the keyboard and hands it to `whileOpen`; the menu runs its own
// loop while open, so it is read and closed from inside. Returns once it is closed again.
void openFromKeyboard(QWidget &window, LanguageMenuAction *button, const std::function<void(QMenu *)> &whileOpen)
{
    QMenu *menu = button->languageMenu();
    QMetaObject::invokeMethod(
        &window,
        [&] {
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, testing_ui::kHangGuardMs));
            whileOpen(menu);
            menu->close();
        },
        Qt::QueuedConnection);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, testing_ui::kHangGuardMs));
}

} // namespace

TEST(LanguageMenuAction, ListsTheTwelveLanguagesInOrderWithFlagAndOwnName)
{
    const struct
    {
        const char16_t *code;
        const char16_t *label;
    } expected[] = {
        {u"tr", u"🇹🇷 Türkçe"}, {u"en", u"🇺🇸 English"},      {u"es", u"🇪🇸 Español"},
        {u"fr", u"🇫🇷 Français"}, {u"de", u"🇩🇪 Deutsch"},   {u"it", u"🇮🇹 Italiano"},
        {u"uk", u"🇺🇦 Українська"}, {u"az", u"🇦🇿 Azərbaycanca"}, {u"hi", u"🇮🇳 हिन्दी"},
        {u"ar", u"🇸🇦 العربية"}, {u"ru", u"🇷🇺 Русский"},   {u"zh", u"🇨🇳 中文"},
    };
    LanguageMenuAction button;
    const QList<QAction *> actions = button.languageMenu()->actions();
    ASSERT_EQ(actions.size(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // The flag is the icon, the language's own name the text.
        const QString label = QString::fromUtf16(expected[i].label);
        EXPECT_EQ(LanguageMenuAction::entries()[std::size_t(i)].label, label);
        EXPECT_EQ(actions[i]->text(), label.mid(label.indexOf(u' ') + 1));
        EXPECT_FALSE(actions[i]->icon().isNull());
        EXPECT_EQ(actions[i]->data().toString(), QString::fromUtf16(expected[i].code));
        EXPECT_FALSE(actions[i]->isCheckable());
    }
    EXPECT_EQ(button.menu(), button.languageMenu());
    EXPECT_EQ(button.popupMode(), QToolButton::InstantPopup);
    EXPECT_FALSE(button.icon().isNull());
}

TEST(LanguageMenuAction, ChoosingAnEntrySetsItsLocaleEvenTheCurrentOne)
{
    LocaleGuard guard;
    LanguageMenuAction button;
    QSignalSpy spy(&localizationController(), &LocalizationController::localeChanged);
    const QList<QAction *> actions = button.languageMenu()->actions();
    // Turkish first: choosing the active language still notifies.
    for (QAction *action : actions) {
        action->trigger();
        EXPECT_EQ(localizationController().locale(), Locale(action->data().toString()));
    }
    EXPECT_EQ(spy.count(), 12);
    EXPECT_TRUE(localizationController().locale().countryCode.isEmpty());
}

// The tooltip is the toolkit's menu text, in languages Qt lacks too, given once the button is on
// screen (before, no text of Qt's is read); screen readers hear the word for language in the
// page's language.
TEST(LanguageMenuAction, IsNamedLanguageAndItsTooltipCoversLanguagesQtLacks)
{
    LocaleGuard guard;
    LanguageMenuAction button;
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_EQ(testing_ui::accessibleName(&button), u"Dil"_qs);
    button.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button.toolTip().isEmpty(); }, testing_ui::kHangGuardMs));

    localizationController().setLocale(Locale(u"az"_qs));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&button, &change);
    EXPECT_EQ(button.toolTip(), u"Menyunu göstər"_qs);
    EXPECT_EQ(button.accessibleName(), u"Dil"_qs);
}

TEST(LanguageMenuAction, FlagsAreDrawnInColour)
{
    LanguageMenuAction button;
    QMenu *menu = button.languageMenu();
    // The Turkish flag: red with a white crescent, nothing a grey text glyph could give.
    QImage img(120, 60, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(menu->font());
        p.setPen(Qt::black);
        p.drawText(img.rect(), Qt::AlignCenter, u"🇹🇷"_qs);
    }
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(red, 50);
}

TEST(LanguageMenuAction, NamesStandNextToTheirFlagsInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QWidget window;
        window.setLayoutDirection(direction);
        window.resize(400, 700);
        auto *button = new LanguageMenuAction(&window);
        window.show();
        QMenu *menu = button->languageMenu();
        menu->setLayoutDirection(direction);
        menu->ensurePolished();
        menu->adjustSize();
        const QImage image = menu->grab().toImage();
        // The "English" row: where its colour flag and its dark text stand.
        const QRect row = menu->actionGeometry(menu->actions().at(1));
        int flagLeft = image.width(), flagRight = -1, textLeft = image.width(), textRight = -1;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 250)
                    continue;
                // A flag scaled into its square blends its stripes (the US flag's red and white
                // to pink): any clearly coloured pixel is the flag's, the text's are grey.
                if (c.saturation() > 80 && c.value() > 80) {
                    flagLeft = qMin(flagLeft, x);
                    flagRight = qMax(flagRight, x);
                } else if (c.value() < 90) {
                    textLeft = qMin(textLeft, x);
                    textRight = qMax(textRight, x);
                }
            }
        ASSERT_GE(flagRight, 0);
        ASSERT_GE(textRight, 0);
        // The flag at the leading edge, the name right after it.
        if (direction == Qt::LeftToRight) {
            EXPECT_LT(flagRight, textLeft);
            EXPECT_LT(textLeft - flagRight, 32);
        } else {
            EXPECT_GT(flagLeft, textRight);
            EXPECT_LT(flagLeft - textRight, 32);
        }
    }
}

// The keyboard opens the menu at the language in use, whichever it is, so that the
// keyboard starts there and a screen reader names it.
TEST(LanguageMenuAction, OpensWithTheCurrentLanguageAsItsCurrentItem)
{
    LocaleGuard guard;
    QWidget window;
    auto *button = new LanguageMenuAction(&window);
    window.show();
    testing_ui::settle();
    for (const char16_t *code : {u"ar", u"en", u"zh"}) {
        SCOPED_TRACE(QString::fromUtf16(code).toStdString());
        localizationController().setLocale(Locale(QString::fromUtf16(code)));
        QAction *active = nullptr;
        openFromKeyboard(window, button, [&](QMenu *menu) { active = menu->activeAction(); });
        ASSERT_TRUE(active);
        EXPECT_EQ(active->data().toString(), QString::fromUtf16(code));
    }
}

namespace {

QStringList fontWarnings;
QtMessageHandler handlerBefore = nullptr;

void keepFontWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(u"OpenType support missing"))
        fontWarnings.append(message);
    if (handlerBefore)
        handlerBefore(type, context, message);
}

} // namespace

// Each row's name is drawn with a face that has its script: opening the menu prints nothing on
// the terminal of a user who started the program from a shell, in any language.
TEST(LanguageMenuAction, OpensWithoutFontWarnings)
{
    LocaleGuard guard;
    QWidget window;
    auto *button = new LanguageMenuAction(&window);
    window.show();
    testing_ui::settle();
    fontWarnings.clear();
    handlerBefore = qInstallMessageHandler(keepFontWarnings);
    for (const char16_t *code : {u"ar", u"hi", u"zh", u"ru", u"en"}) {
        SCOPED_TRACE(QString::fromUtf16(code).toStdString());
        localizationController().setLocale(Locale(QString::fromUtf16(code)));
        bool painted = false;
        openFromKeyboard(window, button, [&](QMenu *menu) { painted = !menu->grab().isNull(); });
        EXPECT_TRUE(painted);
    }
    qInstallMessageHandler(handlerBefore);
    EXPECT_TRUE(fontWarnings.isEmpty()) << qPrintable(fontWarnings.join(u'\n'));
}

namespace {

// The height of what a text leaves drawn on a canvas with room all round, counted as the rows
// are below.
int inkHeight(const QFont &font, const QString &text)
{
    QImage canvas(400, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(theme::colors().surface);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(theme::colors().onSurface);
        p.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    int top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixelColor(x, y).value() < 160) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return bottom - top + 1;
}

} // namespace

// Every row is as tall as the others, whatever script its name is written in, and each name is
// drawn whole inside its row: the scripts whose faces have taller lines (Devanagari, Arabic,
// Chinese) take no more room than a Latin row and lose nothing of their marks above or below.
TEST(LanguageMenuAction, RowsAreOneHeightAndEveryNameIsWholeInItsRow)
{
    QWidget window;
    auto *button = new LanguageMenuAction(&window);
    window.show();
    QMenu *menu = button->languageMenu();
    menu->ensurePolished();
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    const QList<QAction *> actions = menu->actions();
    const int height = menu->actionGeometry(actions.first()).height();
    const int flagEnd = 16 + menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    for (QAction *action : actions) {
        SCOPED_TRACE(action->text().toStdString());
        const QRect row = menu->actionGeometry(action);
        EXPECT_EQ(row.height(), height);
        // The name's dark pixels, right of the flag.
        int top = image.height(), bottom = -1;
        for (int y = row.top() - 4; y <= row.bottom() + 4; ++y)
            for (int x = row.left() + flagEnd + 4; x <= row.right(); ++x)
                if (y >= 0 && y < image.height() && image.pixelColor(x, y).value() < 160) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        ASSERT_GE(bottom, 0);
        // Inside the row with room to spare, and as tall as the name's own glyphs.
        EXPECT_GE(top, row.top() + 4);
        EXPECT_LE(bottom, row.bottom() - 4);
        // (A pixel either way as the line falls between pixels.)
        EXPECT_GE(bottom - top + 2, inkHeight(action->font().resolve(menu->font()), action->text()));
    }
    // No taller than the Latin rows were.
    EXPECT_EQ(height, menu->actionGeometry(actions.at(1)).height());
}
