#pragma once

#include <QPushButton>

namespace ui {

// A filter or choice chip: a checkable outlined button that fills when selected. Its label is
// its text and accessible name ("&" shown as itself).
class Chip : public QPushButton
{
    Q_OBJECT

public:
    explicit Chip(const QString &label = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const { return m_label; }

private:
    QString m_label;
};

} // namespace ui
