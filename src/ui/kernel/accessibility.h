#pragma once

#include <QList>

class QButtonGroup;
class QLabel;
class QString;
class QWidget;

namespace ui {

// Teaches the accessibility layer the kit's own controls: a clickable card is a button with a
// press action, a tab of a TabBar a page tab, a switch a check box, an expansion header an
// expandable button, a dialog, sheet or drawer a dialog named by its title. The widgets call it
// when they need it; only the first call does something. The interfaces, which know the kit's
// widgets, are made in accessible/accessible_widgets.cpp, the room above them all.
void installAccessibility();

// A picture drawn where a control could be (an icon inside a field): it takes no click and no
// focus, and screen readers see a picture, not a button.
void markDecoration(QWidget *widget);

// A widget drawn like a control that only shows its name (an inert list entry): screen readers
// read it as text.
void markStaticText(QWidget *widget);

// A checkable button that shows or hides a part of the page: an expandable button, expanded
// while checked.
void markExpander(QWidget *button);
bool isExpander(const QWidget *button);

// A panel over the page (a drawer) that screen readers see as a dialog named by its
// accessible name.
void markDialog(QWidget *root);
bool isMarkedDialog(const QWidget *widget);

// Buttons of one choice (OK / Not OK / N/A) that screen readers see as radio buttons of a group
// named by group's accessible name; the checked one is selected. Mark the group once its buttons
// are in it.
void markRadioGroup(QWidget *group);

// Chips (or other checkable buttons) of an exclusive group that screen readers see as radio
// buttons, the chosen one selected. Mark the group once its chips are in it.
void markChipChoice(QButtonGroup *group);

// Sets the Tab order of root's controls to the order of its layouts, top to bottom and leading to
// trailing as a column page shows them, for a page whose controls were made out of that order.
void tabInLayoutOrder(QWidget *root);

// The screen reader's name of a control repeated in numbered rows: "3. Mass".
QString rowName(int number, const QString &label);
// The same for rows that are the points of a calibration, in the page's language: "Point 3, Mass".
QString pointName(int number, const QString &label);
// The same for a control repeated per item: "Add to favorites: Ohm's law".
QString itemName(const QString &label, const QString &item);
// Gives a repeated control (and its visible label, which names a drop-down) this name for
// screen readers; the label's text stays.
void nameInRow(QWidget *control, QLabel *label, const QString &name);

// The labels that caption control where they are not a label beside it (a table's column and
// row headers, a heading above a field): screen readers get them as its labelled-by relations,
// besides a buddy label beside it. Called again, the list replaces the one before.
void captionBy(QWidget *control, const QList<QWidget *> &labels);

} // namespace ui
