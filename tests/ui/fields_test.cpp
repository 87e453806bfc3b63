#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_area.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"
#include "core/decimal_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using ui::DropDown;
using ui::NumberField;
using ui::TextField;

namespace {

std::unique_ptr<QWidget> host(QWidget *child)
{
    auto root = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(root.get());
    layout->addWidget(child);
    root->resize(360, 200);
    root->show();
    testing_ui::settle();
    return root;
}

// Counts the times the widgets it watches are shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

TEST(Fields, AreNamedByTheirVisibleLabel)
{
    auto *text = new TextField(u"Tag & serial"_qs);
    auto *number = new NumberField(u"Test pressure"_qs);
    auto *choice = new DropDown(u"Leakage class"_qs);
    auto root = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(root.get());
    for (QWidget *w : {static_cast<QWidget *>(text), static_cast<QWidget *>(number), static_cast<QWidget *>(choice)})
        layout->addWidget(w);

    EXPECT_EQ(testing_ui::find<QLineEdit>(root.get(), u"Tag & serial"_qs), text->edit());
    EXPECT_EQ(testing_ui::find<QLineEdit>(root.get(), u"Test pressure"_qs), number->edit());
    EXPECT_EQ(testing_ui::find<QComboBox>(root.get(), u"Leakage class"_qs), choice->combo());
    EXPECT_EQ(text->labelWidget()->buddy(), text->edit());

    // Retranslated labels rename the fields.
    number->setLabel(u"Prueba de presión"_qs);
    choice->setLabel(u"Clase"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(root.get(), u"Prueba de presión"_qs), number->edit());
    EXPECT_EQ(testing_ui::find<QComboBox>(root.get(), u"Clase"_qs), choice->combo());
}

// A drop-down named for screen readers only: renaming it never shows its caption, not even for
// a moment (which would measure the text, and lay the form out twice).
TEST(Fields, AHiddenLabelNamesItsDropDownWithoutEverShowing)
{
    auto *choice = new DropDown(u"Unit"_qs);
    choice->setHiddenLabel(u"Unit"_qs);
    auto root = host(choice);
    ShowCounter counter;
    choice->labelWidget()->installEventFilter(&counter);
    for (const QString &name : {u"Einheit"_qs, u"Birim"_qs}) {
        choice->setHiddenLabel(name);
        EXPECT_EQ(choice->label(), name);
        EXPECT_EQ(choice->combo()->accessibleName(), name);
        EXPECT_EQ(testing_ui::find<QComboBox>(root.get(), name), choice->combo());
        EXPECT_TRUE(choice->labelWidget()->isHidden());
    }
    EXPECT_EQ(counter.shows, 0);
    // Its visible label comes back with the next one it is given.
    choice->setLabel(u"Einheit"_qs);
    EXPECT_TRUE(choice->labelWidget()->isVisible());
}

// A number field never turns one number into another: what is typed or pasted stays as it came,
// signs, exponents and letters included, and the reading says what it makes of it.
TEST(Fields, NumberFieldsKeepWhatIsTypedOrPasted)
{
    const struct
    {
        const char16_t *text;
        std::optional<double> value;
    } cases[] = {
        {u"-3", -3.0}, {u"1e1", 10.0}, {u"12abc", std::nullopt}, {u"-2700", -2700.0},
        {u"2-+3", std::nullopt}, {u"1 0-2,5+e.x", std::nullopt}, {u"+1,5", 1.5},
    };
    for (const auto &c : cases) {
        auto *field = new NumberField(u"Value"_qs);
        auto root = host(field);
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(testing_ui::typeInto(root.get(), u"Value"_qs, text));
        EXPECT_EQ(field->text(), text);
        EXPECT_EQ(field->value(), c.value);
        // Pasted over a text already there, the same.
        field->edit()->setText(u"5"_qs);
        field->edit()->selectAll();
        field->edit()->insert(text);
        EXPECT_EQ(field->text(), text);
    }
}

TEST(Fields, NumberValuesReadCommaAsPoint)
{
    const struct
    {
        const char16_t *text;
        std::optional<double> value;
    } cases[] = {
        {u"1,5", 1.5},        {u"-0,25", -0.25},  {u"1.5", 1.5},
        {u"", std::nullopt},  {u"1.2.3", std::nullopt},
        {u",", std::nullopt}, {u"2e3", 2000.0}, {u"-", std::nullopt},
    };
    for (const auto &c : cases) {
        NumberField field;
        field.setText(QString::fromUtf16(c.text));
        EXPECT_EQ(field.value(), c.value) << field.text().toStdString();
    }
    EXPECT_EQ(NumberField::parse(u"  7,5 "_qs), 7.5);
    EXPECT_EQ(NumberField::parse(u"7,5"_qs, false), std::nullopt);
    EXPECT_EQ(NumberField::parse(u"inf"_qs), std::nullopt);
}

TEST(Fields, NumberAlignmentFollowsTheDirectionWhileTheTextStaysLeftToRight)
{
    auto *field = new NumberField(u"Value"_qs);
    auto root = host(field);
    field->setText(u"-5"_qs);
    EXPECT_TRUE(field->edit()->alignment() & Qt::AlignLeft);

    root->setLayoutDirection(Qt::RightToLeft);
    testing_ui::settle();
    EXPECT_TRUE(field->edit()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(field->edit()->alignment() & Qt::AlignAbsolute);
    EXPECT_EQ(field->edit()->layoutDirection(), Qt::LeftToRight);

    field->setNumberAlignment(Qt::AlignTrailing);
    EXPECT_TRUE(field->edit()->alignment() & Qt::AlignLeft);
    root->setLayoutDirection(Qt::LeftToRight);
    testing_ui::settle();
    EXPECT_TRUE(field->edit()->alignment() & Qt::AlignRight);
}

TEST(Fields, SuffixSitsAtTheTrailingEndWithoutCoveringText)
{
    auto *field = new NumberField(u"Pressure"_qs);
    field->setSuffix(u"bar"_qs);
    auto root = host(field);
    const QLabel *suffix = field->edit()->findChild<QLabel *>();
    ASSERT_TRUE(suffix);
    EXPECT_GT(suffix->x(), field->edit()->width() / 2);
    EXPECT_GE(field->edit()->textMargins().right(), suffix->width());

    root->setLayoutDirection(Qt::RightToLeft);
    testing_ui::settle();
    EXPECT_LT(suffix->geometry().right(), field->edit()->width() / 2);
    EXPECT_GE(field->edit()->textMargins().left(), suffix->width());
}

// A field built apart from the page, with its unit and icon, is polished only once the page puts
// it in place and shows it (each polish of a part costs a match of the whole style sheet, and the
// style polishes parts again when their parent changes); shown, the unit sits at the trailing end.
TEST(Fields, ABuiltFieldWaitsForItsPlaceToBePolished)
{
    auto *column = new QWidget;
    auto *rows = new QVBoxLayout(column);
    auto *field = new NumberField(u"Pressure"_qs);
    field->setSuffix(u"bar"_qs);
    field->setTrailingIcon(QPixmap(16, 16));
    rows->addWidget(field);
    const auto polished = [&] {
        QStringList names;
        for (const QWidget *w : column->findChildren<QWidget *>())
            if (w->testAttribute(Qt::WA_WState_Polished))
                names << QString::fromLatin1(w->metaObject()->className());
        return names;
    };
    EXPECT_EQ(polished(), QStringList());
    auto root = host(column);
    const QLabel *suffix = field->edit()->findChild<QLabel *>(u"fieldAffix"_qs);
    ASSERT_TRUE(suffix);
    EXPECT_TRUE(suffix->isVisible());
    EXPECT_GT(suffix->x(), field->edit()->width() / 2);
    EXPECT_GE(field->edit()->textMargins().right(), suffix->width());
}

// A suffix too long for part of the field stands whole below it, at the trailing side; the edit
// keeps its room. Wide again, it goes back inside.
TEST(Fields, ALongSuffixStandsWholeBelowTheField)
{
    auto *field = new NumberField(u"SG"_qs);
    const QString unit = u"无量纲相对比重分度号刻度 (水 = 1.0)"_qs;
    field->setSuffix(unit);
    auto root = host(field);
    const auto shownUnit = [&]() -> const QLabel * {
        for (const QLabel *l : field->findChildren<QLabel *>(u"fieldAffix"_qs))
            if (l->isVisible())
                return l;
        return nullptr;
    };
    const int needs = QFontMetrics(field->edit()->findChild<QLabel *>(u"fieldAffix"_qs)->font()).horizontalAdvance(unit);
    for (const int width : {360, 2 * needs + 200}) {
        SCOPED_TRACE(width);
        root->resize(width, 300);
        testing_ui::settle();
        const QLabel *shown = shownUnit();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), unit);
        EXPECT_GE(shown->contentsRect().width(), needs);
        const bool inside = shown->parentWidget() == field->edit();
        EXPECT_EQ(inside, width > 360);
        if (inside) {
            EXPECT_GE(field->edit()->textMargins().right(), shown->width());
        } else {
            EXPECT_EQ(field->edit()->textMargins().right(), 0);
            EXPECT_GE(shown->y(), field->edit()->geometry().bottom());
            EXPECT_EQ(shown->geometry().right(), field->edit()->geometry().right());
            EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()));
        }
    }
    EXPECT_EQ(field->suffix(), unit);
}

// A hint the field cannot show whole inside stands below it, above the helper text, whole;
// wide enough, the field shows it inside again, in both directions.
TEST(Fields, AHintTooLongForTheFieldStandsWholeBelowIt)
{
    auto *field = new NumberField(u"Output"_qs);
    const QString hint = u"Bridge output in mV/V with the load applied: e.g. 1.00000"_qs;
    field->setSuffix(u"mV/V"_qs);
    field->setHint(hint);
    field->setHelperText(u"Unscaled"_qs);
    auto root = host(field);
    const auto below = [&]() -> const QLabel * {
        const auto *label = field->findChild<QLabel *>(u"fieldHint"_qs);
        return label && label->isVisible() ? label : nullptr;
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        root->setLayoutDirection(direction);
        for (const int width : {360, 1400}) {
            SCOPED_TRACE(testing::Message() << direction << " at " << width);
            root->resize(width, 300);
            testing_ui::settle();
            EXPECT_TRUE(testing_ui::layoutProblems(root.get()).isEmpty()) << qPrintable(testing_ui::layoutProblems(root.get()).join(u'\n'));
            const bool inside = width > 360;
            EXPECT_EQ(field->edit()->width() >= field->hintWidth(), inside);
            EXPECT_EQ(field->edit()->placeholderText().isEmpty(), !inside);
            ASSERT_EQ(below() == nullptr, inside);
            if (!inside) {
                EXPECT_EQ(below()->text(), hint);
                EXPECT_GE(below()->y(), field->edit()->geometry().bottom());
                EXPECT_GE(below()->height(), below()->heightForWidth(below()->width()));
                EXPECT_LT(below()->y(), field->findChild<QLabel *>(u"fieldSupport"_qs)->y());
            }
        }
    }
    EXPECT_EQ(field->hint(), hint);
}

// A button inside the field is a touch target at its trailing end, in both directions, a Tab
// stop after the edit; the text keeps clear of it, and takes its room back once it is hidden.
TEST(Fields, ATrailingButtonIsATouchTargetTheTextKeepsClearOf)
{
    auto *field = new TextField(u"Part"_qs);
    ui::IconButton *button = field->addTrailingButton(ui::Icon::material(u"content_paste"), u"Paste"_qs);
    auto root = host(field);
    EXPECT_EQ(button->accessibleName(), u"Paste"_qs);
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    root->activateWindow();
    field->edit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field->edit(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        root->setLayoutDirection(direction);
        button->show();
        testing_ui::settle();
        EXPECT_GE(button->width(), 40);
        EXPECT_GE(button->height(), 40);
        EXPECT_TRUE(field->edit()->rect().contains(button->geometry()));
        const QMargins margins = field->edit()->textMargins();
        if (direction == Qt::LeftToRight) {
            EXPECT_GT(button->x(), field->edit()->width() / 2);
            EXPECT_GE(margins.right(), button->width() - 12);
        } else {
            EXPECT_LT(button->geometry().right(), field->edit()->width() / 2);
            EXPECT_GE(margins.left(), button->width() - 12);
        }
        button->hide();
        testing_ui::settle();
        EXPECT_EQ(field->edit()->textMargins(), QMargins());
    }
}

// A number field's edit keeps room for its widest value, in the font it has now: a larger font
// widens the edit's minimum, the page font again narrows it back.
TEST(Fields, NumberEditKeepsRoomForItsWidestValueInItsFont)
{
    auto *field = new NumberField(u"Flow"_qs);
    auto root = host(field);
    const int plain = field->edit()->minimumWidth();
    ASSERT_GT(plain, 0);
    const QFont pageFont = field->edit()->font();
    QFont large = pageFont;
    large.setPixelSize(pageFont.pixelSize() * 2);
    field->edit()->setFont(large);
    testing_ui::settle();
    EXPECT_GT(field->edit()->minimumWidth(), plain + 20);
    field->edit()->setFont(pageFont);
    testing_ui::settle();
    EXPECT_EQ(field->edit()->minimumWidth(), plain);
}

// A caption beside its drop-down (instead of above it) is read whole: on one line where the row
// has the room, wrapped where it has not; the drop-down stays inside the page.
TEST(Fields, ACaptionBesideItsDropDownIsReadWhole)
{
    for (const int width : {800, 260}) {
        SCOPED_TRACE(width);
        auto root = std::make_unique<QWidget>();
        auto *row = new QHBoxLayout(root.get());
        auto *choice = new DropDown;
        choice->setLabelBeside(ui::TextRole::TitleMedium);
        choice->setLabel(u"Target unit of the flow:"_qs);
        choice->addItem(u"m³/h"_qs);
        choice->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        row->addWidget(choice);
        row->addStretch(1);
        root->resize(width, 300);
        root->show();
        testing_ui::settle();
        const QLabel *caption = choice->labelWidget();
        const int oneLine = caption->heightForWidth(100000);
        EXPECT_GT(caption->width(), 4 * caption->fontMetrics().averageCharWidth());
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
        EXPECT_EQ(caption->heightForWidth(caption->width()) > oneLine, width < 400);
        EXPECT_LE(choice->geometry().right(), root->width());
    }
}

TEST(Fields, ErrorReplacesHelperAndMarksTheField)
{
    auto *field = new TextField(u"Tag"_qs);
    field->setHelperText(u"As on the name plate"_qs);
    auto root = host(field);
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"As on the name plate"_qs));

    field->setErrorText(u"Required"_qs);
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"Required"_qs));
    EXPECT_FALSE(testing_ui::showsText(root.get(), u"As on the name plate"_qs));
    EXPECT_TRUE(field->edit()->property("error").toBool());

    field->setErrorText({});
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"As on the name plate"_qs));
    EXPECT_FALSE(field->edit()->property("error").toBool());
}

// A value breaking its field's rule is refused under the field with the rule's message, in the
// language switched to as well; a value keeping it, or none, clears it. The tool's own error
// stands before it and gives it back once cleared.
TEST(Fields, RuleRefusesUnderTheFieldInTheCurrentLanguage)
{
    localizationController().setLocale(Locale(u"en"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
    auto *field = new NumberField(u"Rod length"_qs);
    field->setHelperText(u"m"_qs);
    auto root = host(field);
    const core::FieldRule positive = core::FieldRule::positive();

    EXPECT_EQ(field->checkRule(2.5, positive), 2.5);
    EXPECT_FALSE(field->hasError());
    EXPECT_EQ(field->checkRule(-0.0, positive), std::nullopt);
    EXPECT_EQ(field->errorText(), u"Must be greater than zero."_qs);
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"Must be greater than zero."_qs));
    EXPECT_TRUE(field->edit()->property("error").toBool());
    EXPECT_TRUE(field->ruleRefused());

    localizationController().setLocale(Locale(u"de"_qs));
    EXPECT_EQ(field->errorText(), u"Muss größer als null sein."_qs);
    localizationController().setLocale(Locale(u"ar"_qs));
    EXPECT_EQ(field->errorText(), u"يجب أن تكون القيمة أكبر من الصفر."_qs);

    localizationController().setLocale(Locale(u"en"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
    const core::FieldRule celsius = core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius);
    EXPECT_EQ(field->checkRule(-273.16, celsius), std::nullopt);
    EXPECT_EQ(field->errorText(), u"Must be above absolute zero (-273.15 °C)."_qs);
    field->setErrorText(u"Required"_qs);
    EXPECT_EQ(field->errorText(), u"Required"_qs);
    field->setErrorText({});
    EXPECT_EQ(field->errorText(), u"Must be above absolute zero (-273.15 °C)."_qs);

    // Nothing to check: the tool answers a missing value itself.
    EXPECT_EQ(field->checkRule(std::nullopt, celsius), std::nullopt);
    EXPECT_FALSE(field->hasError());
    EXPECT_FALSE(field->ruleRefused());
    EXPECT_TRUE(testing_ui::showsText(root.get(), u"m"_qs));
    EXPECT_FALSE(field->edit()->property("error").toBool());

    EXPECT_EQ(field->checkRule(0.0, core::FieldRule::between(0, 90, u"°"_qs)), 0.0);
    EXPECT_EQ(field->checkRule(170.0, core::FieldRule::between(0, 90, u"°"_qs)), std::nullopt);
    EXPECT_EQ(field->errorText(), u"Must be between 0 and 90 °."_qs);
    field->clearRule();
    EXPECT_FALSE(field->hasError());
    localizationController().setLocale(Locale(u"tr"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
}

// Every rule has its own message in every language, with its bounds written in.
TEST(Fields, EveryRuleHasAMessageInEveryLanguage)
{
    using core::FieldRule;
    const FieldRule rules[] = {
        FieldRule::positive(), FieldRule::notNegative(), FieldRule::wholeAtLeastOne(), FieldRule::percent(),
        FieldRule::percentAboveZero(), FieldRule::aboveAbsoluteZero(core::TemperatureScale::Kelvin),
        FieldRule::between(-7, 7, u"kW"_qs), FieldRule::atLeast(-7, u"kW"_qs), FieldRule::atMost(-7, u"kW"_qs),
        FieldRule::above(-7, u"kW"_qs), FieldRule::below(-7, u"kW"_qs), FieldRule::finite(),
    };
    for (const QString &code : supportedLocaleCodes()) {
        const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(Locale(code));
        QSet<QString> seen;
        for (const FieldRule &rule : rules) {
            const QString message = ui::ruleMessage(*l, rule);
            EXPECT_FALSE(message.contains(u'{')) << qPrintable(code + u": "_qs + message);
            if (rule.unit == u"kW") {
                EXPECT_TRUE(message.contains(rule.kind == FieldRule::Kind::Between ? u"7 kW" : u"-7 kW"))
                    << qPrintable(code + u": "_qs + message);
            }
            EXPECT_FALSE(seen.contains(message)) << qPrintable(code + u": "_qs + message);
            seen.insert(message);
        }
    }
}

// A typed value that is not finite is refused under its field like a value past the rule: with
// the rule's message where it lies past a bound, else with the plea for a valid number (never
// "Must not be negative." for NaN), in the language switched to as well.
TEST(Fields, AValueThatIsNotFiniteIsRefusedUnderItsField)
{
    using core::FieldRule;
    localizationController().setLocale(Locale(u"en"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
    auto *field = new NumberField(u"Value"_qs);
    auto root = host(field);
    const FieldRule celsius = FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius);
    const struct
    {
        const char16_t *typed;
        FieldRule rule;
        const char16_t *message;
        const char16_t *german;
    } cases[] = {
        {u"NaN", FieldRule::notNegative(), u"Must be a valid number.", u"Muss eine gültige Zahl sein."},
        {u"-NaN", FieldRule::positive(), u"Must be a valid number.", u"Muss eine gültige Zahl sein."},
        {u"Infinity", FieldRule::positive(), u"Must be a valid number.", u"Muss eine gültige Zahl sein."},
        {u"1e400", FieldRule::wholeAtLeastOne(), u"Must be a valid number.", u"Muss eine gültige Zahl sein."},
        {u"-1e400", celsius, u"Must be above absolute zero (-273.15 °C).",
         u"Muss über dem absoluten Nullpunkt (-273.15 °C) liegen."},
        {u"1e400", FieldRule::below(90, u"°"_qs), u"Must be less than 90 °.", u"Muss kleiner als 90 ° sein."},
        {u"-Infinity", FieldRule::finite(), u"Must be a valid number.", u"Muss eine gültige Zahl sein."},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        field->setText(typed);
        const std::optional<double> read = core::parseDecimal(field->text());
        ASSERT_TRUE(read.has_value()) << qPrintable(typed);
        EXPECT_EQ(field->checkRule(read, c.rule), std::nullopt) << qPrintable(typed);
        EXPECT_TRUE(field->ruleRefused()) << qPrintable(typed);
        EXPECT_EQ(field->errorText(), QString::fromUtf16(c.message)) << qPrintable(typed);
        localizationController().setLocale(Locale(u"de"_qs));
        EXPECT_EQ(field->errorText(), QString::fromUtf16(c.german)) << qPrintable(typed);
        localizationController().setLocale(Locale(u"en"_qs));
        // The largest finite values still keep the rules they lie within.
        EXPECT_EQ(field->checkRule(1e308, FieldRule::finite()), 1e308);
        EXPECT_FALSE(field->hasError());
    }
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
    localizationController().setLocale(Locale(u"tr"_qs));
}

// On a page that writes decimal commas the bound in a refusal reads with a comma, in every
// language switched to.
TEST(Fields, ARefusalWritesItsBoundWithThePagesDecimalSeparator)
{
    using core::FieldRule;
    localizationController().setLocale(Locale(u"de"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"de"_qs)));
    auto *field = new NumberField(u"Abblasedruck"_qs);
    auto root = host(field);
    EXPECT_EQ(field->checkRule(120.0, FieldRule::below(110.1325, u"%"_qs).withDecimalComma()), std::nullopt);
    EXPECT_EQ(field->errorText(), u"Muss kleiner als 110,1325 % sein."_qs);
    localizationController().setLocale(Locale(u"en"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
    EXPECT_EQ(field->errorText(), u"Must be less than 110,1325 %."_qs);
    EXPECT_EQ(field->checkRule(-274.0, FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)), std::nullopt);
    EXPECT_EQ(field->errorText(), u"Must be above absolute zero (-273.15 °C)."_qs);
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
    localizationController().setLocale(Locale(u"tr"_qs));
}

// A result finite inputs cannot give finitely reads as the long dash with its word in every
// language, never "NaN" or "Infinity"; a finite one as its fixed decimals.
TEST(Fields, AResultTooLargeToComputeReadsAsTheDashWithItsWord)
{
    const double huge = 1e308;
    const double values[] = {huge * 10, -huge * 10, std::nan("")};
    for (const QString &code : supportedLocaleCodes()) {
        const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(Locale(code));
        const QString word = ui::tooLargeResult(*l);
        EXPECT_TRUE(word.startsWith(u"\u2014"_qs)) << qPrintable(code + u": "_qs + word);
        EXPECT_GT(word.size(), 3) << qPrintable(code);
        for (const double v : values) {
            const QString shown = ui::fixedOrTooLarge(*l, v, 2);
            EXPECT_EQ(shown, word) << qPrintable(code);
            EXPECT_FALSE(shown.contains(u"NaN"_qs) || shown.contains(u"Inf"_qs)) << qPrintable(code);
        }
        EXPECT_EQ(ui::fixedOrTooLarge(*l, -0.004, 2), u"0.00"_qs);
        EXPECT_EQ(ui::fixedOrTooLarge(*l, 12.345, 1, true), u"12,3"_qs);
    }
    EXPECT_TRUE(core::allFinite({1.0, -1e308, 0.0}));
    EXPECT_FALSE(core::allFinite({1.0, std::nan("")}));
    EXPECT_FALSE(core::allFinite({-std::numeric_limits<double>::infinity()}));
}

QImage rendered(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

// Where a drop-down is set to elide its choice.
TEST(Fields, DropDownCutsALongTextWithAnEllipsisInBothDirections)
{
    const QString text = u"Karaköy Elektronik Mağazası ve Tüm Şubeleri"_qs;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        auto *full = new DropDown(u"Supplier"_qs);
        full->addItem(text, 1);
        auto *shortened = new DropDown(u"Supplier"_qs);
        shortened->addItem(QString(), 1);
        full->setChoiceElided(true);
        shortened->setChoiceElided(true);
        auto root = host(full);
        root->layout()->addWidget(shortened);
        root->setLayoutDirection(direction);
        root->resize(180, 200);
        // Neither box shows focus, so only their texts can differ.
        full->combo()->setFocusPolicy(Qt::NoFocus);
        shortened->combo()->setFocusPolicy(Qt::NoFocus);
        testing_ui::settle();
        // The same box showing the text as cut by hand looks the same.
        QComboBox *combo = full->combo();
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = false;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        const QString cut = combo->fontMetrics().elidedText(text, Qt::ElideRight, field.width() - 2);
        ASSERT_NE(cut, text);
        shortened->setItemText(0, cut);
        testing_ui::settle();
        // The text field only: border and arrow show hover.
        const QRect inner = field.adjusted(0, 3, 0, -3);
        ASSERT_EQ(combo->size(), shortened->combo()->size());
        const QImage a = rendered(combo).copy(inner), b = rendered(shortened->combo()).copy(inner);
        int differing = 0; // antialiasing may differ in a pixel or two
        for (int x = 0; x < a.width(); ++x)
            for (int y = 0; y < a.height(); ++y)
                differing += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 16;
        EXPECT_LE(differing, 4);
        EXPECT_EQ(full->currentText(), text);
    }
}

TEST(Fields, DropDownKeepsItsChoiceWhenItsTextsChange)
{
    auto *choice = new DropDown(u"Class"_qs);
    for (const char16_t *code : {u"II", u"III", u"IV", u"V", u"VI"})
        choice->addItem(u"Sınıf "_qs + QString::fromUtf16(code), QString::fromUtf16(code));
    auto root = host(choice);
    ASSERT_TRUE(testing_ui::choose(root.get(), u"Class"_qs, u"Sınıf V"_qs));
    QSignalSpy changed(choice, &DropDown::currentIndexChanged);

    choice->setItemTexts({u"Class II"_qs, u"Class III"_qs, u"Class IV"_qs, u"Class V"_qs, u"Class VI"_qs});
    EXPECT_EQ(choice->currentData().toString(), u"V"_qs);
    EXPECT_EQ(choice->currentText(), u"Class V"_qs);

    // New items in another order: the choice follows its data value.
    choice->setItems({{u"Klasse VI"_qs, u"VI"_qs}, {u"Klasse V"_qs, u"V"_qs}, {u"Klasse IV"_qs, u"IV"_qs}});
    EXPECT_EQ(choice->currentData().toString(), u"V"_qs);
    EXPECT_EQ(choice->currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);

    // Without its value the choice falls back to the first item, and says so.
    choice->setItems({{u"A"_qs, u"a"_qs}, {u"B"_qs, u"b"_qs}});
    EXPECT_EQ(choice->currentData().toString(), u"a"_qs);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(choice->setCurrentData(u"b"_qs));
    EXPECT_FALSE(choice->setCurrentData(u"zz"_qs));
    EXPECT_EQ(choice->currentText(), u"B"_qs);
}

// Counts the options it is asked to measure.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

TEST(Fields, ALongDropDownListMeasuresAFewOptionsAndOpensAsWideAsItsLongest)
{
    auto *choice = new DropDown(u"Substance"_qs);
    QList<DropDown::Item> items;
    for (int i = 0; i < 5000; ++i)
        items.append({u"Substance %1"_qs.arg(i), i});
    items[2345].first = u"A substance of a much longer name than the others"_qs;
    choice->setItems(items);
    auto *counting = new CountingDelegate(choice->combo());
    choice->combo()->setItemDelegate(counting);
    auto root = host(choice);
    // Room for the longest option beside the box.
    root->resize(800, 200);
    testing_ui::settle();
    // A font reaching the box lays its list out again.
    QFont font = choice->combo()->font();
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + 2 : 18);
    choice->combo()->setFont(font);
    testing_ui::settle();
    EXPECT_LT(counting->measured, 50);

    counting->measured = 0;
    choice->combo()->showPopup();
    testing_ui::settle();
    EXPECT_LT(counting->measured, 50);
    QAbstractItemView *list = choice->combo()->view();
    EXPECT_GE(list->width(), list->sizeHintForIndex(list->model()->index(2345, 0)).width());
    choice->combo()->hidePopup();
    EXPECT_EQ(choice->count(), 5000);
}

TEST(Fields, ADropDownReadFromASourceAsksOnlyForWhatItShows)
{
    auto *choice = new DropDown(u"Substance"_qs);
    constexpr int kCount = 200000;
    int asked = 0;
    const auto text = [&asked](int i) {
        ++asked;
        return i == 12345 ? u"A substance of a much longer name than the others"_qs : u"Substance %1"_qs.arg(i);
    };
    choice->setItemSource(kCount, text, [](int i) { return QVariant(u"id-%1"_qs.arg(i)); }, 42);
    auto root = host(choice);
    root->resize(800, 200);
    testing_ui::settle();
    EXPECT_LT(asked, 100);
    EXPECT_EQ(choice->count(), kCount);
    EXPECT_EQ(choice->currentIndex(), 42);
    EXPECT_EQ(choice->currentText(), u"Substance 42"_qs);
    EXPECT_EQ(choice->currentData().toString(), u"id-42"_qs);
    EXPECT_EQ(choice->combo()->itemText(7), u"Substance 7"_qs);
    EXPECT_EQ(choice->combo()->itemData(7).toString(), u"id-7"_qs);
    EXPECT_EQ(choice->combo()->findText(u"Substance 199999"_qs), 199999);
    EXPECT_EQ(testing_ui::find<QComboBox>(root.get(), u"Substance"_qs), choice->combo());

    // Set again with another choice (or none), the box says nothing of it.
    QSignalSpy changed(choice, &DropDown::currentIndexChanged);
    choice->setItemSource(kCount, text, [](int i) { return QVariant(i); }, 9);
    EXPECT_EQ(choice->currentText(), u"Substance 9"_qs);
    choice->setItemSource(kCount, text, [](int i) { return QVariant(i); }, kCount);
    EXPECT_EQ(choice->currentIndex(), -1);
    EXPECT_EQ(changed.count(), 0);

    // Opened, the list is as wide as its longest option.
    choice->setItemSource(kCount, text, [](int i) { return QVariant(i); }, 0);
    choice->combo()->showPopup();
    testing_ui::settle();
    QAbstractItemView *list = choice->combo()->view();
    EXPECT_GE(list->width(), list->sizeHintForIndex(list->model()->index(12345, 0)).width());
    choice->combo()->hidePopup();

    // Items set as a list again take the box's own items back.
    choice->setItems({{u"A"_qs, u"a"_qs}, {u"B"_qs, u"b"_qs}});
    choice->addItem(u"C"_qs, u"c"_qs);
    EXPECT_EQ(choice->count(), 3);
    EXPECT_TRUE(choice->setCurrentData(u"c"_qs));
    EXPECT_EQ(choice->currentText(), u"C"_qs);
}

// In the open list every option's text starts at the same place, the current one too, in
// either direction.
TEST(Fields, TheCurrentOptionStandsInLineWithTheOthers)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        auto *choice = new DropDown(u"Rating"_qs);
        for (const QString &text : {u"CL150"_qs, u"CL300"_qs, u"CL600"_qs, u"CL900"_qs})
            choice->addItem(text, text);
        choice->setCurrentIndex(2);
        auto root = host(choice);
        root->setLayoutDirection(direction);
        root->resize(360, 200);
        testing_ui::settle();
        choice->combo()->showPopup();
        testing_ui::settle();
        QAbstractItemView *list = choice->combo()->view();
        ASSERT_TRUE(list->isVisible());
        // The list is drawn over the popup's own background: here over white.
        const QImage drawn = list->viewport()->grab().toImage();
        QImage shown(drawn.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter(&shown).drawImage(0, 0, drawn);
        // The nearest ink to the text's side in each option's row.
        QList<int> starts;
        for (int row = 0; row < 4; ++row) {
            const QRect r = list->visualRect(list->model()->index(row, 0)) & shown.rect();
            const QColor fill = shown.pixelColor(direction == Qt::LeftToRight ? r.left() + 1 : r.right() - 1, r.center().y());
            int start = -1;
            for (int i = 0; i < r.width() && start < 0; ++i) {
                const int x = direction == Qt::LeftToRight ? r.left() + i : r.right() - i;
                for (int y = r.top(); y <= r.bottom() && start < 0; ++y)
                    if (std::abs(shown.pixelColor(x, y).lightness() - fill.lightness()) > 80)
                        start = i;
            }
            starts << start;
        }
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(starts[row], starts[0], 1) << "option " << row << ": " << starts[row] << " against " << starts[0];
        choice->combo()->hidePopup();
    }
}

TEST(Fields, TextAreaIsNamedByItsLabelAndAsHighAsItsLines)
{
    auto *two = new ui::TextArea(2);
    two->setLabel(u"Address (optional)"_qs);
    const auto root = host(two);
    auto *three = new ui::TextArea(3);
    three->setLabel(u"General notes"_qs);
    root->layout()->addWidget(three);
    testing_ui::settle();
    EXPECT_EQ(testing_ui::accessibleName(two->edit()), u"Address (optional)"_qs);
    EXPECT_EQ(testing_ui::find<QPlainTextEdit>(root.get(), u"General notes"_qs), three->edit());
    // One line more is one line spacing higher.
    const int line = QFontMetrics(two->edit()->font()).lineSpacing();
    EXPECT_EQ(three->edit()->height() - two->edit()->height(), line);
    EXPECT_GE(two->edit()->viewport()->height(), 2 * line);

    QSignalSpy changed(two, &ui::TextArea::textChanged);
    two->edit()->setFocus();
    QTest::keyClicks(two->edit(), u"Street 1"_qs);
    QTest::keyClick(two->edit(), Qt::Key_Return);
    QTest::keyClicks(two->edit(), u"Town"_qs);
    EXPECT_EQ(two->text(), u"Street 1\nTown"_qs);
    EXPECT_GT(changed.count(), 0);
    // Tab leaves the field instead of typing a tab.
    QTest::keyClick(two->edit(), Qt::Key_Tab);
    EXPECT_EQ(two->text(), u"Street 1\nTown"_qs);
    EXPECT_FALSE(two->edit()->hasFocus());
}
