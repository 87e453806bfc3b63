/*
 * Builds rows of a key and its value, either from two labels of the caller's or by adjusting a
 * finished result row.
 */
#include "ui/page/key_value_row.h"

#include "ui/page/result_row.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace ui {

QHBoxLayout *keyValueLine(QLabel *key, QLabel *value, const KeyValueStyle &style)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, style.verticalPadding, 0, style.verticalPadding);
    if (style.spacing >= 0)
        line->setSpacing(style.spacing);
    if (style.keyWidth > 0)
        key->setFixedWidth(style.keyWidth);
    // This moves the text inside the label, so it shows only where the label is wider than its
    // text, as with the default value stretch of 1.
    if (style.valueAtEnd)
        value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    line->addWidget(key, style.keyStretch, style.alignment);
    line->addWidget(value, style.valueStretch, style.alignment);
    return line;
}

QWidget *keyValueRow(QLabel *key, QLabel *value, const QString &keyText, const QString &valueText,
                     const KeyValueStyle &style)
{
    auto *row = new QWidget;
    // Setting the layout makes the row the parent of both labels. The row itself has no parent
    // yet: the caller places it.
    row->setLayout(keyValueLine(key, value, style));
    key->setText(keyText);
    value->setText(valueText);
    return row;
}

ResultRow *keyColumnRow(int keyWidth, const ResultRowStyle &style)
{
    ResultRow *row = resultRow(style);
    row->labelLabel()->setFixedWidth(keyWidth);
    // The cast is unchecked: it relies on resultRow() laying its row out with a box layout that
    // holds both labels directly.
    auto *line = static_cast<QBoxLayout *>(row->layout());
    // The label keeps its fixed width and the value takes the rest, so rows made with the same
    // keyWidth line their values up.
    line->setStretchFactor(row->labelLabel(), 0);
    line->setStretchFactor(row->valueLabel(), 1);
    row->valueLabel()->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return row;
}

} // namespace ui
