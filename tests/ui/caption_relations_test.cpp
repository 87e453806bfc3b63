#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "ui/controls/switch.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList labelNames(QWidget *w)
{
    QStringList out;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return out;
    for (const auto &[label, relation] : iface->relations(QAccessible::Label)) {
        EXPECT_EQ(relation, QAccessible::Label);
        if (label)
            out << label->text(QAccessible::Name);
    }
    return out;
}

} // namespace

// A cell of a table is labelled by its column's and its row's headers, and stays the control it
// is: a field with its text and editing, a switch a checkable toggle; a header that goes is
// dropped from the relations, and the control goes without a trace.
TEST(CaptionRelations, ACellIsLabelledByItsColumnAndRowHeadersAndKeepsItsOwnInterface)
{
    auto page = std::make_unique<QWidget>();
    auto *grid = new QGridLayout(page.get());
    auto *column = new QLabel(u"Set pressure"_qs);
    auto *secondColumn = new QLabel(u"Pilot"_qs);
    auto *row = new QLabel(u"Test 1"_qs);
    // Each control inside a holder of its own, as the kit's fields are: no header is beside it.
    auto *fieldHolder = new QWidget;
    auto *field = new QLineEdit(fieldHolder);
    // The field's own caption beside it, left empty: it names nothing.
    (new QLabel(fieldHolder))->setBuddy(field);
    auto *switchHolder = new QWidget;
    auto *toggle = new ui::Switch({}, switchHolder);
    grid->addWidget(column, 0, 1);
    grid->addWidget(secondColumn, 0, 2);
    grid->addWidget(row, 1, 0);
    grid->addWidget(fieldHolder, 1, 1);
    grid->addWidget(switchHolder, 1, 2);
    page->show();
    testing_ui::settle();

    // Asked for before it was captioned: the next answer has the captions.
    EXPECT_FALSE(labelNames(field).contains(u"Set pressure"_qs));
    ui::captionBy(field, {column, row});
    ui::captionBy(toggle, {secondColumn, row});
    EXPECT_EQ(labelNames(field), (QStringList{u"Set pressure"_qs, u"Test 1"_qs}));
    EXPECT_EQ(labelNames(toggle), (QStringList{u"Pilot"_qs, u"Test 1"_qs}));

    QAccessibleInterface *fieldIface = QAccessible::queryAccessibleInterface(field);
    ASSERT_TRUE(fieldIface);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field), fieldIface);
    EXPECT_EQ(fieldIface->role(), QAccessible::EditableText);
    EXPECT_EQ(fieldIface->object(), field);
    QTest::keyClicks(field, u"12.5"_qs);
    ASSERT_TRUE(fieldIface->textInterface());
    EXPECT_EQ(fieldIface->textInterface()->text(0, 4), u"12.5"_qs);
    ASSERT_TRUE(fieldIface->editableTextInterface());
    EXPECT_TRUE(fieldIface->state().focusable);

    QAccessibleInterface *toggleIface = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_TRUE(toggleIface);
    EXPECT_TRUE(toggleIface->state().checkable);
    ASSERT_TRUE(toggleIface->actionInterface());
    toggleIface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(toggleIface->state().checked);

    // Captioned again: the new list replaces the old.
    ui::captionBy(field, {column});
    EXPECT_EQ(labelNames(field), QStringList{u"Set pressure"_qs});

    delete row;
    EXPECT_EQ(labelNames(toggle), QStringList{u"Pilot"_qs});
    QPointer<QLineEdit> gone = field;
    delete fieldHolder;
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(labelNames(toggle), QStringList{u"Pilot"_qs});
}
