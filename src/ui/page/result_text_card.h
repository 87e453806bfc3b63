#pragma once

#include <QWidget>

class QLabel;

namespace ui {

// A result text block: a card holding a composed result text exactly as composed (markers
// included), selectable; hidden while the text is empty.
class ResultTextCard : public QWidget
{
    Q_OBJECT

public:
    explicit ResultTextCard(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_text;
};

} // namespace ui
