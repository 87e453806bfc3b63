#include "support/drawn_text.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using ui::FormGrid;

namespace {

// A page holding a grid of n text fields, laid out at the given width.
struct Page
{
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    FormGrid *grid = nullptr;

    Page(int two, int three, int cells, int width)
    {
        auto *layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new FormGrid(two, three);
        for (int i = 0; i < cells; ++i)
            grid->addCell(new ui::TextField(u"Field %1"_qs.arg(i)));
        layout->addWidget(grid);
        layout->addStretch();
        root->resize(width, 800);
        root->show();
        testing_ui::settle();
    }

    QSet<int> distinct(bool xs) const
    {
        QSet<int> out;
        for (QWidget *c : grid->cells())
            out.insert(xs ? c->x() : c->y());
        return out;
    }
};

} // namespace

TEST(FormGrid, ColumnsFollowTheWidth)
{
    const struct
    {
        int two, three, width, columns;
    } cases[] = {
        {560, 900, 360, 1}, {560, 900, 559, 1}, {560, 900, 560, 2}, {560, 900, 899, 2},
        {560, 900, 900, 3}, {560, 900, 1400, 3}, {600, 0, 1400, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.two << "/" << c.three << " at " << c.width);
        Page page(c.two, c.three, 6, c.width);
        EXPECT_EQ(page.grid->columnCount(), c.columns);
        EXPECT_EQ(page.distinct(true).size(), c.columns);
        EXPECT_EQ(page.distinct(false).size(), 6 / c.columns);
        // Nothing sticks out of the grid and no two cells overlap.
        const QList<QWidget *> cells = page.grid->cells();
        for (int i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(page.grid->rect().contains(cells[i]->geometry())) << i;
            for (int j = i + 1; j < cells.size(); ++j)
                EXPECT_FALSE(cells[i]->geometry().intersects(cells[j]->geometry())) << i << "," << j;
        }
    }
}

TEST(FormGrid, ReflowsOnResizeAndGrowsWhenACellDoes)
{
    Page page(560, 900, 4, 1000);
    const int wideHeight = page.grid->height();
    page.root->resize(360, 800);
    testing_ui::settle();
    EXPECT_EQ(page.grid->columnCount(), 1);
    EXPECT_GT(page.grid->height(), wideHeight);

    // An error text under the last field makes its row and the grid taller.
    const int before = page.grid->height();
    static_cast<ui::TextField *>(page.grid->cells().last())->setErrorText(u"Required"_qs);
    testing_ui::settle();
    EXPECT_GT(page.grid->height(), before);
    EXPECT_TRUE(page.grid->rect().contains(page.grid->cells().last()->geometry()));
}

TEST(FormGrid, FullRowCellsAndRightToLeftOrder)
{
    Page page(560, 0, 0, 800);
    auto *a = new ui::TextField(u"A"_qs);
    auto *b = new ui::TextField(u"B"_qs);
    auto *wide = new ui::TextField(u"Wide"_qs);
    page.grid->addCell(a);
    page.grid->addCell(b);
    page.grid->addCell(wide, FormGrid::FullRow);
    testing_ui::settle();
    EXPECT_EQ(a->y(), b->y());
    EXPECT_LT(a->x(), b->x());
    EXPECT_GT(wide->y(), a->y());
    EXPECT_EQ(wide->width(), page.grid->width());

    page.root->setLayoutDirection(Qt::RightToLeft);
    testing_ui::settle();
    EXPECT_GT(a->x(), b->x());
}

TEST(FormGrid, SwitchCellTakesTheHeightOfItsWidth)
{
    // A switch's minimum is measured at a few characters of text, many lines tall; in a wide
    // cell its text takes one line and the cell stays as tall as that.
    Page page(560, 0, 0, 360);
    auto *sw = new ui::Switch(u"Include the cable losses in the string voltage drop"_qs);
    page.grid->addCell(sw);
    page.grid->addCell(new ui::TextField(u"After"_qs));
    testing_ui::settle();
    ASSERT_GT(sw->minimumSizeHint().height(), sw->heightForWidth(360));
    EXPECT_EQ(sw->height(), sw->heightForWidth(sw->width()));
    EXPECT_EQ(page.grid->cells().last()->y(), sw->height() + 12);
}

TEST(FieldRowLayout, FieldsLineUpBelowLabelsOfDifferentLengths)
{
    QWidget root;
    auto *outer = new QVBoxLayout(&root);
    auto *shortLabel = new ui::TextField(u"Tare"_qs);
    auto *longLabel = new ui::TextField(u"Local gravitational acceleration at the site of the test (m/s²)"_qs);
    auto *unit = new QLabel(u"kg"_qs);
    auto *row = new ui::FieldRowLayout;
    row->addWidget(shortLabel, 1, Qt::AlignTop);
    row->addWidget(longLabel, 1, Qt::AlignTop);
    row->addWidget(unit, 0, Qt::AlignTop);
    outer->addLayout(row);
    outer->addStretch();
    root.resize(320, 400);
    root.show();
    testing_ui::settle();
    ASSERT_GT(longLabel->labelWidget()->height(), 2 * shortLabel->labelWidget()->fontMetrics().height() - 2);
    const auto editTop = [](ui::TextField *f) { return f->edit()->mapTo(f->window(), QPoint()).y(); };
    EXPECT_EQ(editTop(shortLabel), editTop(longLabel));
    // The shorter label stands right above its field.
    EXPECT_TRUE(shortLabel->labelWidget()->alignment() & Qt::AlignBottom);

    // Once both fit on one line again, the labels give the room back.
    root.resize(1400, 400);
    testing_ui::settle();
    EXPECT_EQ(editTop(shortLabel), editTop(longLabel));
    EXPECT_LT(shortLabel->labelWidget()->height(), 2 * shortLabel->labelWidget()->fontMetrics().height());
}

TEST(FormGrid, ALabelWithAWordTooLongForItsColumnTakesTheRow)
{
    // Two columns a little narrower than the compound word: it stands whole on a row of its
    // own; the other cells keep their columns, and the fields of each row line up.
    auto root = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new FormGrid(300);
    QList<ui::TextField *> fields;
    for (const QString &label : {u"Tag-Nr. (Anlagenkennzeichnung)"_qs, u"Hersteller"_qs, u"Seriennummer"_qs,
                                 u"Nenndruckstufe (Rating)"_qs, u"Typ"_qs}) {
        fields << new ui::TextField(label);
        grid->addCell(fields.last());
    }
    layout->addWidget(grid);
    layout->addStretch();
    const auto *label = fields[0]->findChild<QLabel *>(u"fieldLabel"_qs);
    ASSERT_NE(label, nullptr);
    const int word = label->fontMetrics().horizontalAdvance(u"(Anlagenkennzeichnung)"_qs);
    root->resize(qMax(300, 2 * word - 10), 800);
    root->show();
    testing_ui::settle();
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(fields[0]->width(), grid->width());
    EXPECT_EQ(fields[1]->y(), fields[2]->y());
    EXPECT_LT(fields[1]->x(), fields[2]->x());
    EXPECT_EQ(fields[3]->y(), fields[4]->y());
    EXPECT_EQ(fields[3]->edit()->mapTo(root.get(), QPoint()).y(), fields[4]->edit()->mapTo(root.get(), QPoint()).y());
    // The long label is one line, unbroken.
    EXPECT_EQ(label->height(), label->heightForWidth(100000));

    // Wide enough for the word, the label keeps its column.
    root->resize(2 * word + 100, 800);
    testing_ui::settle();
    EXPECT_LT(fields[0]->width(), grid->width() / 2 + 1);
}

TEST(FormGrid, AShorterLabelStandsRightAboveItsField)
{
    // Two cells of a row: the label of one line is drawn at the bottom of the room its row's
    // taller label gives it, next to its field; also where the labels come after the cells were
    // added (a page sets its texts when it is translated), and for a drop-down.
    const QString shortText = u"Type"_qs;
    const QString longText = u"Class of the nominal pressure rating of the flange"_qs;
    for (const bool dropDown : {false, true}) {
        for (const bool labelsLater : {false, true}) {
            SCOPED_TRACE(testing::Message() << "drop-down " << dropDown << ", labels later " << labelsLater);
            auto root = std::make_unique<QWidget>();
            auto *layout = new QVBoxLayout(root.get());
            auto *grid = new FormGrid(300);
            QWidget *shortOne = nullptr;
            if (dropDown) {
                auto *choice = new ui::DropDown(labelsLater ? QString() : shortText);
                choice->addItem(u"Globe"_qs);
                shortOne = choice;
            } else {
                shortOne = new ui::TextField(labelsLater ? QString() : shortText);
            }
            auto *longOne = new ui::TextField(labelsLater ? QString() : longText);
            grid->addCell(shortOne);
            grid->addCell(longOne);
            layout->addWidget(grid);
            layout->addStretch();
            root->resize(360, 600);
            root->show();
            testing_ui::settle();
            if (labelsLater) {
                if (dropDown)
                    static_cast<ui::DropDown *>(shortOne)->setLabel(shortText);
                else
                    static_cast<ui::TextField *>(shortOne)->setLabel(shortText);
                longOne->setLabel(longText);
                testing_ui::settle();
            }
            auto *label = shortOne->findChild<QLabel *>(u"fieldLabel"_qs);
            ASSERT_GT(label->height(), label->fontMetrics().height() * 2);
            const auto runs = test::drawnText(label);
            ASSERT_EQ(runs.size(), 1);
            EXPECT_GT(runs.first().origin.y(), label->height() - label->fontMetrics().height() - 4);
            // The fields line up below their labels.
            const QWidget *shortField = dropDown ? static_cast<QWidget *>(static_cast<ui::DropDown *>(shortOne)->combo())
                                                 : static_cast<ui::TextField *>(shortOne)->edit();
            EXPECT_EQ(shortField->mapTo(root.get(), QPoint()).y(), longOne->edit()->mapTo(root.get(), QPoint()).y());
        }
    }
}

// A unit below its field that is wider than the field's column gives the field the whole row;
// it stays one line where the row has room for it and wraps where it is wider than the row,
// never cut.
TEST(FormGrid, AFieldWithAUnitTooWideForItsColumnTakesTheRow)
{
    const QString unit = u"无量纲相对比重分度号刻度 (纯水 = 1.0)"_qs;
    for (const bool widerThanRow : {false, true}) {
        SCOPED_TRACE(widerThanRow);
        auto root = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto *grid = new FormGrid(200);
        auto *withUnit = new ui::TextField(u"SG"_qs);
        withUnit->setSuffix(unit);
        auto *other = new ui::TextField(u"Flow"_qs);
        grid->addCell(withUnit);
        grid->addCell(other);
        layout->addWidget(grid);
        layout->addStretch();
        root->show();
        testing_ui::settle();
        const int needs = QFontMetrics(withUnit->edit()->findChild<QLabel *>(u"fieldAffix"_qs)->font()).horizontalAdvance(unit);
        ASSERT_GT(needs, 250);
        root->resize(qMax(200, widerThanRow ? needs - 40 : needs + needs / 2), 600);
        testing_ui::settle();
        ASSERT_EQ(grid->columnCount(), 2);
        EXPECT_EQ(withUnit->width(), grid->width());
        EXPECT_GT(other->y(), withUnit->y());
        const ui::WrapLabel *shown = nullptr;
        for (const auto *l : withUnit->findChildren<ui::WrapLabel *>(u"fieldAffix"_qs))
            if (l->isVisible())
                shown = l;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->height(), shown->heightForWidth(shown->width()));
        EXPECT_EQ(shown->height() > shown->heightForWidth(100000), widerThanRow);
        EXPECT_FALSE(shown->isElided());
    }
}

namespace {

// Whether the field's unit stands inside its edit; false where it stands below.
bool unitInside(const ui::TextField *field)
{
    for (const QLabel *l : field->findChildren<QLabel *>(u"fieldAffix"_qs))
        if (l->isVisible())
            return l->parentWidget() == field->edit();
    return false;
}

// Counts the resizes and layout requests of a window's widgets.
class LayoutCounter : public QObject
{
public:
    int events = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        events += watched->isWidgetType() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest);
        return false;
    }
};

} // namespace

// A short unit stands inside its field, beside a nine-character value, wherever the row or
// grid can give the field room for both: a row wraps or shares its width unequally for it, a grid
// cell takes the row. It goes below only where the field cannot have that room (a set width, a
// unit longer than the value). No field is narrower than its minimum, and every value shows whole.
TEST(FieldRowLayout, AShortUnitStandsBesideItsValueWhereTheRowHasRoomForBoth)
{
    const QString longUnit = u"Normkubikmeter pro Stunde"_qs;
    enum class Form { Row, RowWithDropDown, Grid, SetWidth };
    const struct
    {
        const char *name;
        Form form;
        QStringList units;
        int width;
        QList<bool> inside;
    } cases[] = {
        {"three fields at a phone's width", Form::Row, {u"bar"_qs, u"°C"_qs, u"kg/m³"_qs}, 360, {true, true, true}},
        {"three fields at a desktop's width", Form::Row, {u"bar"_qs, u"°C"_qs, u"kg/m³"_qs}, 1400, {true, true, true}},
        {"a drop-down between two fields", Form::RowWithDropDown, {u"bar"_qs, u"%"_qs}, 360, {true, true}},
        {"a two-column grid", Form::Grid, {u"kg/m³"_qs, u"m/s²"_qs, u"1/°C"_qs}, 300, {true, true, true}},
        {"a long unit at a phone's width", Form::Row, {u"bar"_qs, longUnit}, 360, {true, false}},
        {"a long unit at a desktop's width", Form::Row, {u"bar"_qs, longUnit}, 1400, {true, true}},
        {"a field set as narrow as its value", Form::SetWidth, {u"bar"_qs}, 360, {false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget root;
        auto *column = new QVBoxLayout(&root);
        column->setContentsMargins(12, 12, 12, 12);
        QList<ui::NumberField *> fields;
        for (const QString &unit : c.units) {
            fields << ui::numberField({}, {.unit = unit});
            fields.last()->setLabel(u"Wert"_qs);
        }
        ui::FormGrid *grid = nullptr;
        ui::DropDown *choice = nullptr;
        switch (c.form) {
        case Form::Row:
            column->addLayout(fields.size() == 3 ? ui::fieldRow({{fields[0], 0}, {fields[1], 0}, {fields[2], 0}})
                                                 : ui::fieldRow({{fields[0], 0}, {fields[1], 0}}));
            break;
        case Form::RowWithDropDown: {
            choice = new ui::DropDown;
            choice->setLabel(u"Einheit"_qs);
            choice->addItem(u"bar"_qs);
            choice->setWidthToChoices(true);
            column->addLayout(ui::fieldRow({{fields[0], 0}, {choice, ui::OwnWidth}, {fields[1], 0}}));
            break;
        }
        case Form::Grid:
            grid = new ui::FormGrid(200);
            for (ui::NumberField *f : fields)
                grid->addCell(f);
            column->addWidget(grid);
            break;
        case Form::SetWidth:
            column->addWidget(fields[0], 0, Qt::AlignLeading);
            break;
        }
        column->addStretch();
        root.resize(c.width, 800);
        root.show();
        testing_ui::settle();
        if (c.form == Form::SetWidth) {
            fields[0]->setFixedWidth(fields[0]->minimumSizeHint().width());
            testing_ui::settle();
        }
        // Shared equally, the fields at a phone's width and the grid's columns would be too
        // narrow for value and unit.
        const int inner = c.width - 24;
        const int equalShare = grid     ? (inner - 12) / 2
                               : choice ? (inner - 16 - choice->width()) / 2
                                        : int(inner - 8 * (fields.size() - 1)) / int(fields.size());
        if (c.width == 360 && !c.inside.contains(false)) {
            ASSERT_LT(equalShare, fields.first()->widthWithUnit());
        }
        if (grid) {
            ASSERT_EQ(grid->columnCount(), 2);
            ASSERT_LT(equalShare, fields.first()->widthWithUnit());
        }
        for (qsizetype i = 0; i < fields.size(); ++i)
            EXPECT_EQ(unitInside(fields[i]), c.inside[i]) << qPrintable(c.units[i]) << " in a field " << fields[i]->width() << " px wide";
        if (c.width == 1400) {
            EXPECT_EQ(fields.first()->y(), fields.last()->y());
        }
        const QStringList problems = testing_ui::layoutProblems(&root);
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    }
}

// A form in a scroll area whose fields' units stand beside their values comes to rest: its rows
// wrap by the room of value and unit, which no layout changes, so the page's height for its width
// is found once. German labels wrap the most.
TEST(FieldRowLayout, AFormWithUnitsInAScrollAreaComesToRest)
{
    QWidget root;
    auto *page = new QVBoxLayout(&root);
    page->setContentsMargins(0, 0, 0, 0);
    auto *column = new QWidget;
    auto *rows = new QVBoxLayout(column);
    const auto field = [](const QString &label, const QString &unit) {
        ui::NumberField *f = ui::numberField({}, {.unit = unit});
        f->setLabel(label);
        return f;
    };
    QList<ui::NumberField *> fields{
        field(u"Kolbenquerschnittsfläche"_qs, u"mm²"_qs),
        field(u"Lokale Fallbeschleunigung"_qs, u"m/s²"_qs),
        field(u"Kolben + Plattform"_qs, u"kg"_qs),
        field(u"Manometer Full Scale (FS)"_qs, u"bar"_qs),
        field(u"Klasse (±%FS)"_qs, u"%"_qs),
        field(u"Wärmeausdehnungskoeffizient"_qs, u"1/°C"_qs),
        field(u"Kolbentemperatur"_qs, u"°C"_qs),
        field(u"Referenztemperatur"_qs, u"°C"_qs),
        field(u"Luftdichte"_qs, u"kg/m³"_qs),
        field(u"Dichte der Gewichte"_qs, u"kg/m³"_qs),
    };
    rows->addLayout(ui::fieldRow({{fields[0], 0}, {fields[1], 0}, {fields[2], 0}}));
    rows->addLayout(ui::fieldRow({{fields[3], 0}, {fields[4], 0}}));
    auto *grid = new ui::FormGrid(560, 900);
    for (int i = 5; i < 10; ++i)
        grid->addCell(fields[i]);
    rows->addWidget(grid);
    auto *caption = new QLabel(u"Temperatur:"_qs);
    auto *temperature = field({}, u"°C"_qs);
    auto *update = new ui::WrapButton(u"Aktualisieren"_qs);
    auto *row = new ui::FieldRowLayout;
    row->setSpacing(12);
    row->addWidget(caption, 0, Qt::AlignVCenter);
    row->addWidget(temperature, 1, Qt::AlignVCenter);
    row->addWidget(update, 0, Qt::AlignVCenter);
    rows->addLayout(row);
    fields << temperature;
    page->addWidget(ui::centredScrollPage(&root, column));
    LayoutCounter counter;
    qApp->installEventFilter(&counter);
    for (const int width : {360, 420, 480, 560, 800}) {
        SCOPED_TRACE(width);
        root.resize(width, 1100);
        root.show();
        testing_ui::settle();
        counter.events = 0;
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(counter.events, 0);
        for (const ui::NumberField *f : std::as_const(fields))
            EXPECT_TRUE(unitInside(f)) << qPrintable(f->label());
        const QStringList problems = testing_ui::layoutProblems(&root);
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    }
    qApp->removeEventFilter(&counter);
}

// A field whose hint its column would cut, and the whole row shows, takes a row of its own, in a
// form grid and in a field row alike; a hint too long even for the row keeps the field in its
// column, the hint below it.
TEST(FormGrid, AFieldWhoseHintItsColumnCutsTakesTheRow)
{
    const QString hint = u"Read the output when the load is at the centre"_qs;
    const QString longer = hint + u" of the platform, once it has settled"_qs;
    const struct
    {
        bool row;
        bool longerThanRow;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.row ? "field row" : "form grid") << (c.longerThanRow ? ", longer" : ""));
        auto root = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto *hinted = new ui::TextField(u"Centre"_qs);
        hinted->setHint(c.longerThanRow ? longer : hint);
        auto *other = new ui::TextField(u"Load"_qs);
        other->setHint(u"e.g. 50"_qs);
        if (c.row) {
            layout->addLayout(ui::fieldRow({{other, 0}, {hinted, 0}}, 12));
        } else {
            auto *grid = new FormGrid(200);
            grid->addCell(other);
            grid->addCell(hinted);
            layout->addWidget(grid);
        }
        layout->addStretch();
        root->show();
        testing_ui::settle();
        const int needs = hinted->hintWidth();
        root->resize(c.longerThanRow ? 400 : needs + needs / 2, 600);
        testing_ui::settle();
        ASSERT_GT(needs, root->width() / 2);
        ASSERT_EQ(needs > root->width(), c.longerThanRow);
        EXPECT_EQ(hinted->y() > other->y(), !c.longerThanRow);
        EXPECT_EQ(hinted->width() == root->width(), !c.longerThanRow);
        // A line of a field row is filled by its fields; a grid's cell keeps its column.
        EXPECT_EQ(other->width() == root->width(), c.row && !c.longerThanRow);
        EXPECT_TRUE(testing_ui::layoutProblems(root.get()).isEmpty()) << qPrintable(testing_ui::layoutProblems(root.get()).join(u'\n'));
    }
}

namespace {

// A grid of a field and a drop-down in two columns, 360 px wide, in the page's direction.
struct ChoicePage
{
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    ui::TextField *field = new ui::TextField(u"Measured"_qs);
    ui::DropDown *choice = new ui::DropDown(u"Criterion"_qs);

    ChoicePage(Qt::LayoutDirection direction, const QStringList &options)
    {
        root->setLayoutDirection(direction);
        auto *layout = new QVBoxLayout(root.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto *grid = new FormGrid(200);
        for (const QString &option : options)
            choice->addItem(option);
        grid->addCell(field);
        grid->addCell(choice);
        layout->addWidget(grid);
        layout->addStretch();
        root->resize(360, 600);
        root->show();
        testing_ui::settle();
    }
};

} // namespace

// A drop-down whose choice its column would wrap takes the row, so that it shows the choice on
// one line or on fewer; a short choice keeps its column; a change of choice moves it again. The
// same in either direction.
TEST(FormGrid, ADropDownWhoseChoiceItsColumnWrapsTakesTheRow)
{
    const QString longChoice = u"By rounded limit (one decimal)"_qs;
    const QString arabic = u"حسب الحد المقرّب (منزلة عشرية واحدة)"_qs;
    const struct
    {
        Qt::LayoutDirection direction;
        QStringList options;
        bool takesRow;
    } cases[] = {
        {Qt::LeftToRight, {longChoice, u"Exact"_qs}, true},
        {Qt::RightToLeft, {arabic, u"دقيق"_qs}, true},
        {Qt::LeftToRight, {u"Exact"_qs, longChoice}, false},
        {Qt::RightToLeft, {u"دقيق"_qs, arabic}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.options.first()));
        ChoicePage page(c.direction, c.options);
        ASSERT_EQ(page.choice->choiceWidth() > 180, c.takesRow);
        EXPECT_EQ(page.choice->y() > page.field->y(), c.takesRow);
        EXPECT_EQ(page.choice->width() == 360, c.takesRow);
        // The other choice moves it back to its column, or out to the row.
        page.choice->setCurrentIndex(1);
        testing_ui::settle();
        EXPECT_EQ(page.choice->y() > page.field->y(), !c.takesRow);
        EXPECT_TRUE(testing_ui::layoutProblems(page.root.get()).isEmpty())
            << qPrintable(testing_ui::layoutProblems(page.root.get()).join(u'\n'));
    }
}

// A typed text stands at the page's side whatever its letters' direction: Latin text at the
// right of a right-to-left page, Arabic at the left of a left-to-right one, also after a switch.
TEST(TextField, TypedTextStandsAtThePagesSide)
{
    const struct
    {
        Qt::LayoutDirection direction;
        QString text;
    } cases[] = {
        {Qt::RightToLeft, u"kmol/h"_qs},
        {Qt::RightToLeft, u"Class IV"_qs},
        {Qt::LeftToRight, u"كجم/ساعة"_qs},
        {Qt::LeftToRight, u"kmol/h"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        ChoicePage page(c.direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft, {u"a"_qs});
        page.field->setText(c.text);
        page.root->setLayoutDirection(c.direction);
        testing_ui::settle();
        const QLineEdit *edit = page.field->edit();
        QList<test::DrawnRun> runs = test::drawnText(const_cast<QLineEdit *>(edit));
        ASSERT_FALSE(runs.isEmpty());
        qreal left = edit->width(), right = 0;
        for (const test::DrawnRun &run : runs) {
            left = qMin(left, run.origin.x());
            right = qMax(right, run.origin.x() + run.width);
        }
        if (c.direction == Qt::RightToLeft)
            EXPECT_GT(right, edit->width() - 30) << left << " " << right;
        else
            EXPECT_LT(left, 30) << left << " " << right;
    }
}
