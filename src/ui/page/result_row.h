#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace ui {

// One result line: the label at the leading edge, the value and its unit at the trailing edge.
// All three are plain labels that a screen reader reads as they are; the value can be selected
// and copied.
class ResultRow : public QWidget
{
    Q_OBJECT

public:
    explicit ResultRow(QWidget *parent = nullptr);
    ResultRow(const QString &label, const QString &value = {}, const QString &unit = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const;
    void setValue(const QString &value);
    QString value() const;
    void setUnit(const QString &unit);
    QString unit() const;
    void set(const QString &label, const QString &value, const QString &unit = {});

    // A highlighted row (the main result), in the primary colour or, as a passing value, in
    // the pass colour (label and value).
    enum class Accent { Primary, Pass };
    void setEmphasis(bool emphasis, Accent accent = Accent::Primary);

    QLabel *labelLabel() const { return m_label; }
    QLabel *valueLabel() const { return m_value; }
    QLabel *unitLabel() const { return m_unit; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void alignLabel();

    QLabel *m_label = nullptr;
    QLabel *m_value = nullptr;
    QLabel *m_unit = nullptr;
};

// The look of a result row: the weights of its label and value (0 keeps the font's), its value
// in the fixed-width face, a value that wraps onto a second line at the trailing edge where a
// long one would widen a narrow page, and the room above and below the row.
struct ResultRowStyle
{
    int labelWeight = 0;
    int valueWeight = 0;
    bool monoValue = false;
    bool wrapValue = false;
    int verticalPadding = 4;
};
ResultRow *resultRow(const ResultRowStyle &style = {});

} // namespace ui
