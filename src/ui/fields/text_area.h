#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace ui {

// An outlined text field of several lines: its label above (the edit's buddy, so the label is
// also its accessible name) and an edit as high as the given number of lines, which scrolls
// when more are typed. Tab moves on to the next field.
class TextArea : public QWidget
{
    Q_OBJECT

public:
    explicit TextArea(int visibleLines = 2, QWidget *parent = nullptr);

    QPlainTextEdit *edit() const { return m_edit; }
    QLabel *labelWidget() const { return m_label; }

    void setLabel(const QString &label);
    QString label() const { return m_labelText; }
    void setVisibleLines(int lines);
    int visibleLines() const { return m_lines; }

    QString text() const;
    void setText(const QString &text);

signals:
    void textChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitHeight();

    QLabel *m_label = nullptr;
    QPlainTextEdit *m_edit = nullptr;
    QString m_labelText;
    int m_lines = 2;
};

} // namespace ui
