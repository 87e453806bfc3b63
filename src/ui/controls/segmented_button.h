#pragma once

#include "ui/kernel/icon.h"

#include <QList>
#include <QVariant>
#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace ui {

// A row of equal segments of which exactly one is chosen. Each segment carries a data value;
// labels too long for a narrow row wrap onto further lines (the label is also the tooltip and name).
class SegmentedButton : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentedButton(QWidget *parent = nullptr);

    void addSegment(const QString &label, const QVariant &data = {}, const Icon &icon = {});
    void setSegmentLabel(int index, const QString &label);
    int count() const { return int(m_segments.size()); }
    QPushButton *segment(int index) const;

    int currentIndex() const;
    void setCurrentIndex(int index);
    QVariant currentData() const;
    bool setCurrentData(const QVariant &data);

    QSize minimumSizeHint() const override;

signals:
    void currentIndexChanged(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updatePositions();

    QButtonGroup *m_group = nullptr;
    QList<QPushButton *> m_segments;
    QList<QVariant> m_data;
};

} // namespace ui
