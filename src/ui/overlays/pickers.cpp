#include "ui/overlays/date_picker.h"
#include "ui/overlays/time_picker.h"

#include "core/decimal_text.h"
#include "ui/overlays/dialog.h"
#include "ui/frame/keyboard.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/theme/theme.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {
namespace {

enum Answer { Cancel = 0, Ok = 1 };

// The heading of a day column in this form: its short name, or its narrow name whole ("सो",
// where Qt keeps its first letter only), or where the narrow names are not letters (digits, as
// the language's "1" for Monday) the first letter of the short name.
QString dayHead(const QLocale &locale, int day, QCalendarWidget::HorizontalHeaderFormat format)
{
    const QString shortName = locale.dayName(day, QLocale::ShortFormat);
    if (format != QCalendarWidget::SingleLetterDayNames)
        return shortName;
    const QString narrow = locale.standaloneDayName(day, QLocale::NarrowFormat);
    if (std::any_of(narrow.cbegin(), narrow.cend(), [](QChar c) { return c.isLetter(); }))
        return narrow;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shortName);
    const qsizetype end = graphemes.toNextBoundary();
    return end > 0 ? shortName.left(end) : shortName;
}

// Draws the day grid's headings with dayHead in the form that fits and every other cell as the
// calendar's own delegate does.
class DayHeadDelegate : public QItemDelegate
{
public:
    DayHeadDelegate(QCalendarWidget *calendar, QAbstractItemDelegate *days)
        : QItemDelegate(calendar), m_calendar(calendar), m_days(days)
    {
    }

    QCalendarWidget::HorizontalHeaderFormat format() const { return m_format; }
    void setFormat(QCalendarWidget::HorizontalHeaderFormat format) { m_format = format; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QCalendarWidget::HorizontalHeaderFormat format = m_format;
        if (index.row() != 0 || format == QCalendarWidget::NoHorizontalHeader) {
            m_days->paint(painter, option, index);
            return;
        }
        const int day = (int(m_calendar->firstDayOfWeek()) - 1 + index.column()) % 7 + 1;
        m_head = dayHead(m_calendar->locale(), day, format);
        QItemDelegate::paint(painter, option, index);
        m_head.clear();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_days->sizeHint(option, index);
    }

protected:
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override
    {
        QItemDelegate::drawDisplay(painter, option, rect, m_head.isNull() ? text : m_head);
    }

private:
    QCalendarWidget *m_calendar;
    QAbstractItemDelegate *m_days;
    QCalendarWidget::HorizontalHeaderFormat m_format = QCalendarWidget::ShortDayNames;
    mutable QString m_head;
};

// A month calendar in this locale whose seven day columns share its width, whatever the width:
// the short day names head them where those fit, the narrow ones where they do not ("الأربعاء"
// becomes "ر"), and a screen reader hears each column's day by its whole name; the month's name
// is whole where it fits, else short ("Dec"). The locale's own weekend days are marked. It asks
// for the width the narrow names, the day numbers and the month bar with the short month names
// need.
class DayCalendar : public QCalendarWidget
{
public:
    explicit DayCalendar(const QLocale &locale)
    {
        setLocale(locale);
        setFirstDayOfWeek(locale.firstDayOfWeek());
        markWeekend(locale);
        if (QTableView *grid = days()) {
            // Qt's columns are at least the font's widest glyph wide, which leaves the last
            // columns outside a narrow calendar: here they take what the width gives.
            grid->horizontalHeader()->setMinimumSectionSize(1);
            m_heads = new DayHeadDelegate(this, grid->itemDelegate());
            grid->setItemDelegate(m_heads);
        }
        // The model's headings are what a screen reader reads; the delegate draws the ones that fit.
        setHorizontalHeaderFormat(LongDayNames);
        connect(this, &QCalendarWidget::currentPageChanged, this, [this] { fitMonthName(); });
        if (QSpinBox *year = yearEdit()) {
            const theme::Colors &c = theme::colors();
            const QFont font = yearButton() ? yearButton()->font() : this->font();
            year->setStyleSheet(
                u"QSpinBox, QSpinBox:focus, QSpinBox:hover { background-color: %1; color: %2; border: none;"
                " border-radius: 4px; padding: 0px 4px; font-size: %3px; font-weight: %4;"
                " selection-background-color: %5; selection-color: %6; }"_qs.arg(
                    c.surface.name(), c.onSurface.name(),
                    QString::number(font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize()),
                    QString::number(font.bold() ? 700 : 400), c.primaryContainer.name(), c.onPrimaryContainer.name()));
            // Typed, or stepped by the arrow keys and the wheel: arrows would crowd the bar.
            year->setButtonSymbols(QAbstractSpinBox::NoButtons);
            year->setAlignment(Qt::AlignCenter);
            // After the calendar's own handlers, which lay the field over the button and show
            // the button again once the field closes.
            connect(yearButton(), &QToolButton::clicked, this, [this] { placeYearEdit(); });
            connect(year, &QSpinBox::editingFinished, this, [this] { fitMonthName(); });
        }
    }

    QSize minimumSizeHint() const override
    {
        QSize size = QCalendarWidget::minimumSizeHint();
        int width = 7 * columnNeed(SingleLetterDayNames) + frame();
        if (monthButton() && bar()) {
            int shortest = 0;
            for (int m = 1; m <= 12; ++m)
                shortest = qMax(shortest, monthButtonNeed(locale().standaloneMonthName(m, QLocale::ShortFormat)));
            width = qMax(width, barOthers() + shortest);
            // The year's field beside the month's name in place of the year.
            if (const QSpinBox *year = yearEdit())
                width = qMax(width, barOthers() - yearButton()->minimumSizeHint().width() + shortest
                                        + year->sizeHint().width());
        }
        size.setWidth(width);
        return size;
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QCalendarWidget::resizeEvent(event);
        fitDayNames();
        fitMonthName();
    }

    void changeEvent(QEvent *event) override
    {
        QCalendarWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange) {
            fitDayNames();
            fitMonthName();
        }
    }

    // Escape closes the year's field as Return does, back at the year shown, so that what
    // follows a closing field (the year in Latin digits, the month's name fitted) follows it too.
    void keyPressEvent(QKeyEvent *event) override
    {
        QSpinBox *year = yearEdit();
        if (year && year->isVisible() && event->matches(QKeySequence::Cancel)) {
            year->setValue(yearShown());
            emit year->editingFinished();
            return;
        }
        QCalendarWidget::keyPressEvent(event);
    }

private:
    QTableView *days() const { return findChild<QTableView *>(u"qt_calendar_calendarview"_qs); }
    QWidget *bar() const { return findChild<QWidget *>(u"qt_calendar_navigationbar"_qs); }
    QToolButton *monthButton() const { return findChild<QToolButton *>(u"qt_calendar_monthbutton"_qs); }
    QToolButton *yearButton() const { return findChild<QToolButton *>(u"qt_calendar_yearbutton"_qs); }
    QSpinBox *yearEdit() const { return findChild<QSpinBox *>(u"qt_calendar_yearedit"_qs); }

    // The year's field, open for typing, stands where the year button stood, beside the month's
    // name in either direction and as high as the bar (the calendar lays it from the button's
    // left edge, over the month's name in a right-to-left bar, and as high as the button, which
    // cuts its digits); the month's name goes short where the whole one leaves it no room.
    void placeYearEdit()
    {
        QSpinBox *year = yearEdit();
        QWidget *navigation = bar();
        QToolButton *month = monthButton();
        if (!year || !navigation || !month || !year->isVisible() || !navigation->layout())
            return;
        QLayout *layout = navigation->layout();
        QSpacerItem *place = nullptr;
        for (int i = 0; i + 1 < layout->count() && !place; ++i)
            if (layout->itemAt(i)->widget() == month)
                place = layout->itemAt(i + 1)->spacerItem();
        if (!place)
            return;
        const int width = year->sizeHint().width();
        const QString whole = locale().standaloneMonthName(monthShown(), QLocale::LongFormat);
        const int others = barOthers() - yearButton()->minimumSizeHint().width() + width;
        month->setText(others + monthButtonNeed(whole) <= navigation->width()
                           ? whole
                           : locale().standaloneMonthName(monthShown(), QLocale::ShortFormat));
        place->changeSize(width, 0);
        layout->invalidate();
        layout->activate();
        const int height = qMin(navigation->height(), qMax(year->sizeHint().height(), yearButton()->height()));
        year->setGeometry(place->geometry().x(), (navigation->height() - height) / 2, width, height);
    }

    // The days the locale does not work on take Qt's weekend look, the others none.
    void markWeekend(const QLocale &locale)
    {
        const QTextCharFormat weekend = weekdayTextFormat(Qt::Sunday);
        const QList<Qt::DayOfWeek> workdays = locale.weekdays();
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            const auto weekday = Qt::DayOfWeek(day);
            setWeekdayTextFormat(weekday, workdays.contains(weekday) ? QTextCharFormat() : weekend);
        }
    }

    int frame() const
    {
        const QTableView *grid = days();
        return grid ? 2 * grid->frameWidth() : 0;
    }

    // The width a column needs for its heading in this form and for every day number (in the
    // day grid's locale, which writes them), with the margins the cells draw their text within.
    int columnNeed(HorizontalHeaderFormat format) const
    {
        const QTableView *grid = days();
        const QFont font = grid ? grid->font() : this->font();
        const QFontMetrics names(headerTextFormat().font().resolve(font));
        const QFontMetrics numbers(font);
        int need = 0;
        for (int day = 1; day <= 7; ++day)
            need = qMax(need, names.horizontalAdvance(dayHead(locale(), day, format)));
        const QLocale digits = grid ? grid->locale() : locale();
        for (int day = 1; day <= 31; ++day)
            need = qMax(need, numbers.horizontalAdvance(digits.toString(day)));
        const int margin = (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) * 2;
        return need + margin + 1;
    }

    void fitDayNames()
    {
        const bool shortFit = 7 * columnNeed(ShortDayNames) + frame() <= width();
        const HorizontalHeaderFormat format = shortFit ? ShortDayNames : SingleLetterDayNames;
        if (m_heads && m_heads->format() != format) {
            m_heads->setFormat(format);
            if (QTableView *grid = days())
                grid->viewport()->update();
        }
    }

    // The width the month button needs to show this text, and what the rest of the month bar
    // needs beside it.
    int monthButtonNeed(const QString &text) const
    {
        const QToolButton *month = monthButton();
        const QFontMetrics metrics(month->font());
        return month->sizeHint().width() - metrics.horizontalAdvance(month->text()) + metrics.horizontalAdvance(text);
    }
    int barOthers() const { return bar()->minimumSizeHint().width() - monthButton()->minimumSizeHint().width(); }

    void fitMonthName()
    {
        QToolButton *month = monthButton();
        if (!month || !bar() || (yearEdit() && yearEdit()->isVisible()))
            return;
        const QString whole = locale().standaloneMonthName(monthShown(), QLocale::LongFormat);
        const QString text = barOthers() + monthButtonNeed(whole) <= bar()->width()
                                 ? whole
                                 : locale().standaloneMonthName(monthShown(), QLocale::ShortFormat);
        if (month->text() != text)
            month->setText(text);
    }

    DayHeadDelegate *m_heads = nullptr;
};

// The large line that shows the value being chosen.
QLabel *valueHeader()
{
    QLabel *label = plainLabel();
    label->setObjectName(u"pickerValue"_qs);
    QFont f = label->font();
    f.setPixelSize(28);
    label->setFont(f);
    return label;
}

// The calendar's month arrows are named by the month they turn to ("April 2025"), in the
// calendar's language; the day grid, which takes the focus, by the picker's title.
void nameCalendarParts(QCalendarWidget *calendar, const QString &title)
{
    calendar->setAccessibleName(title);
    if (QWidget *days = calendar->focusProxy())
        days->setAccessibleName(title);
    auto *previous = calendar->findChild<QToolButton *>(u"qt_calendar_prevmonth"_qs);
    auto *next = calendar->findChild<QToolButton *>(u"qt_calendar_nextmonth"_qs);
    const auto nameArrows = [calendar, previous, next] {
        QLocale locale = calendar->locale();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        const QDate shown(calendar->yearShown(), calendar->monthShown(), 1);
        const auto name = [&locale](QToolButton *arrow, const QDate &month) {
            if (!arrow)
                return;
            const QString text = core::latinDigits(locale.standaloneMonthName(month.month()) + u' ' + locale.toString(month.year()));
            arrow->setAccessibleName(text);
            arrow->setToolTip(text);
        };
        name(previous, shown.addMonths(-1));
        name(next, shown.addMonths(1));
    };
    nameArrows();
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar, nameArrows);
}

// A locale of the same language that writes Latin digits and the same day names, where this one
// does not: the day grid and the clock write their names and numbers in their own locale.
QLocale latinDigitLocale(const QLocale &locale)
{
    if (locale.zeroDigit() == u"0")
        return locale;
    const auto sameDayNames = [&locale](const QLocale &other) {
        for (int day = 1; day <= 7; ++day)
            for (const QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat})
                if (other.dayName(day, form) != locale.dayName(day, form))
                    return false;
        return true;
    };
    for (const QLocale &other : QLocale::matchingLocales(locale.language(), locale.script(), QLocale::AnyTerritory))
        if (other.zeroDigit() == u"0" && sameDayNames(other))
            return other;
    return locale;
}

// The day numbers and the year in Latin digits, as every date of the program is shown; the
// names of the days and months stay the calendar's language's.
void showLatinDigits(QCalendarWidget *calendar)
{
    const QLocale latin = latinDigitLocale(calendar->locale());
    if (auto *grid = calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_qs))
        grid->setLocale(latin);
    if (auto *yearEdit = calendar->findChild<QSpinBox *>(u"qt_calendar_yearedit"_qs))
        yearEdit->setLocale(latin);
    auto *year = calendar->findChild<QToolButton *>(u"qt_calendar_yearbutton"_qs);
    if (!year)
        return;
    const auto showYear = [year] { year->setText(core::latinDigits(year->text())); };
    showYear();
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, year, showYear);
    // The calendar writes the year anew as its field closes, in the calendar's digits.
    if (auto *yearEdit = calendar->findChild<QSpinBox *>(u"qt_calendar_yearedit"_qs))
        QObject::connect(yearEdit, &QSpinBox::editingFinished, year, showYear);
}

// The month arrows, the month menu and the year take the keyboard too (Tab, then Space; the
// year opens its field for typing or the arrow keys, Return takes it), in the order they stand,
// before the day grid.
void reachCalendarByKeyboard(QCalendarWidget *calendar)
{
    QList<QWidget *> order;
    for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_monthbutton", "qt_calendar_yearbutton",
                             "qt_calendar_yearedit", "qt_calendar_nextmonth"})
        if (auto *part = calendar->findChild<QWidget *>(QString::fromLatin1(name))) {
            if (!qobject_cast<QToolButton *>(part) || part->focusPolicy() == Qt::NoFocus)
                part->setFocusPolicy(Qt::StrongFocus);
            order << part;
        }
    if (QWidget *days = calendar->focusProxy())
        order << days;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// An hour and minute field that reads left to right in every direction (a right-to-left
// QTimeEdit turns its sections round: "30:09"). A run of typed digits replaces the section it
// starts in and goes on into the minutes; a run started in the minutes that goes on past them
// (a third digit, or ":") is a whole time and is typed again from the hours ("1405" gives 14:05).
class ClockEdit : public QTimeEdit
{
public:
    explicit ClockEdit(const QTime &time, const QLocale &locale)
    {
        setLayoutDirection(Qt::LeftToRight);
        setLocale(locale);
        setDisplayFormat(u"HH:mm"_qs);
        setTime(time);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QString typed = event->text();
        const bool digit = typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9';
        if (!digit && typed != u":") {
            // Shift (for ":") and the other modifiers go on with the run; any other key ends it.
            const int key = event->key();
            if (!(key >= Qt::Key_Shift && key <= Qt::Key_Alt) && key != Qt::Key_AltGr)
                m_run.clear();
            QTimeEdit::keyPressEvent(event);
            return;
        }
        // A section chosen since the last key (a click) starts a new run.
        if (currentSection() != m_left)
            m_run.clear();
        if (m_run.isEmpty()) {
            // The run replaces the section's value, wherever in it a click put the cursor.
            m_fromHours = currentSection() == HourSection;
            setSelectedSection(currentSection());
        }
        m_run += typed;
        const auto digits = std::count_if(m_run.cbegin(), m_run.cend(), [](QChar c) { return c.isDigit(); });
        if (m_fromHours || (digits < 3 && typed != u":")) {
            QTimeEdit::keyPressEvent(event);
        } else {
            m_fromHours = true;
            setSelectedSection(HourSection);
            for (const QChar c : std::as_const(m_run)) {
                QKeyEvent again(QEvent::KeyPress, c == u':' ? int(Qt::Key_Colon) : Qt::Key_0 + c.digitValue(),
                                Qt::NoModifier, QString(c));
                QTimeEdit::keyPressEvent(&again);
            }
        }
        m_left = currentSection();
    }

    void focusInEvent(QFocusEvent *event) override
    {
        m_run.clear();
        QTimeEdit::focusInEvent(event);
    }

private:
    QString m_run;
    bool m_fromHours = true;
    Section m_left = NoSection;
};

void addStandardActions(Dialog *dialog)
{
    dialog->addAction(QCoreApplication::translate("QPlatformTheme", "Cancel"), Cancel);
    dialog->addAction(QCoreApplication::translate("QPlatformTheme", "OK"), Ok);
}

} // namespace

std::optional<QDate> DatePicker::pick(QWidget *owner, const QDate &initial, const QDate &first, const QDate &last,
                                      const QString &title)
{
    if (!owner || !first.isValid() || !last.isValid() || first > last)
        return std::nullopt;
    const QLocale locale;
    const QDate start = initial.isValid() ? qBound(first, initial, last) : qBound(first, QDate::currentDate(), last);

    QPointer<Dialog> dialog = new Dialog(owner);
    dialog->setObjectName(u"datePicker"_qs);
    dialog->setHeadline(title);
    QLabel *value = valueHeader();
    auto *calendar = new DayCalendar(locale);
    calendar->setObjectName(u"datePickerCalendar"_qs);
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(start);
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    nameCalendarParts(calendar, title);
    showLatinDigits(calendar);
    reachCalendarByKeyboard(calendar);
    const auto showValue = [value, calendar, locale] {
        value->setText(core::latinDigits(locale.toString(calendar->selectedDate(), QLocale::LongFormat)));
    };
    showValue();
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, value, showValue);
    dialog->contentLayout()->addWidget(value);
    dialog->contentLayout()->addWidget(calendar);
    addStandardActions(dialog);
    Dialog *raw = dialog;
    QObject::connect(calendar, &QCalendarWidget::activated, raw, [raw] { raw->answer(Ok); });

    ui::markFirstFocus(calendar);
    // Read as the dialog answers: a closed dialog is deleted later, which may come before its
    // loop returns.
    QDate chosen;
    const QMetaObject::Connection reading =
        QObject::connect(raw, &Dialog::answered, calendar, [&chosen, calendar] { chosen = calendar->selectedDate(); });
    const std::optional<int> answer = dialog->exec();
    QObject::disconnect(reading);
    if (answer != Ok || !chosen.isValid() || chosen < first || chosen > last)
        return std::nullopt;
    return chosen;
}

std::optional<QTime> TimePicker::pick(QWidget *owner, const QTime &initial, const QString &title)
{
    if (!owner)
        return std::nullopt;
    const QLocale locale;
    const QTime start = initial.isValid() ? QTime(initial.hour(), initial.minute()) : QTime(0, 0);

    QPointer<Dialog> dialog = new Dialog(owner);
    dialog->setObjectName(u"timePicker"_qs);
    dialog->setHeadline(title);
    QLabel *value = valueHeader();
    // Hours and minutes on the 24-hour clock in every language, as the program writes every time.
    auto *edit = new ClockEdit(start, latinDigitLocale(locale));
    edit->setObjectName(u"timePickerField"_qs);
    const QString format = edit->displayFormat();
    edit->setWrapping(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setAccessibleName(title);
    QFont f = edit->font();
    f.setPixelSize(24);
    edit->setFont(f);
    const auto showValue = [value, edit, locale, format] { value->setText(core::latinDigits(locale.toString(edit->time(), format))); };
    showValue();
    QObject::connect(edit, &QTimeEdit::timeChanged, value, showValue);
    dialog->contentLayout()->addWidget(value);
    dialog->contentLayout()->addWidget(edit);
    addStandardActions(dialog);

    // Read as the dialog answers, as the date picker's.
    QTime chosen;
    const QMetaObject::Connection reading =
        QObject::connect(dialog.data(), &Dialog::answered, edit, [&chosen, edit] { chosen = edit->time(); });
    const std::optional<int> answer = dialog->exec();
    QObject::disconnect(reading);
    if (answer != Ok || !chosen.isValid())
        return std::nullopt;
    return QTime(chosen.hour(), chosen.minute());
}

} // namespace ui
