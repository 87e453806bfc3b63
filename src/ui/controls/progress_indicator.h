#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace ui {

// An indeterminate circular progress indicator: an arc in the primary colour turning round, for
// a wait of unknown length. It turns only while shown.
class ProgressIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressIndicator(int diameter = 40, QWidget *parent = nullptr);

    bool isTurning() const { return m_timer.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_diameter;
    int m_step = 0;
};

} // namespace ui
