#pragma once

#include "ui/controls/wrap_button.h"

#include <QList>

class QAbstractButton;
class QButtonGroup;

namespace ui {

// A filter or choice chip: a checkable outlined button that fills when selected. Its label is
// its text and accessible name ("&" shown as itself). A label too long for the room wraps.
class Chip : public WrapButton
{
    Q_OBJECT

public:
    explicit Chip(const QString &label = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const { return m_label; }

private:
    QString m_label;
};

// Chips (or other checkable buttons) of which one only is chosen, made one choice: an exclusive
// group owned by owner, one Tab stop that the arrow keys move along the row, radio buttons for
// screen readers. The chips are made checkable; the group's ids are their places in the list.
QButtonGroup *chipChoice(const QList<QAbstractButton *> &chips, QObject *owner);

// A chip that only shows a fact: the icon at 18 px before the label; no click, no focus.
Chip *infoChip(const QString &iconName, const QString &label);

} // namespace ui
