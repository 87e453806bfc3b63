#pragma once

#include <QTextEdit>

namespace ui {

// A read-only, selectable plain-text report that wraps at its width. On a right-to-left page
// every line stands at the right edge, and a line with Arabic letters reads right to left with
// its Latin words, numbers and units in their written order. What is copied from it is the
// report as given.
class ReportView : public QTextEdit
{
    Q_OBJECT

public:
    explicit ReportView(QWidget *parent = nullptr);

    void setReport(const QString &text);
    const QString &report() const { return m_report; }

protected:
    void changeEvent(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void rebuild();

    QString m_report;
};

} // namespace ui
