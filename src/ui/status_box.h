#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace ui {

// A tinted box with an icon for a verdict or a note: pass, fail, warning, info or a neutral grey
// (no verdict yet). An optional
// bold title stands above the text.
class StatusBox : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Pass, Fail, Warning, Info, Neutral };

    explicit StatusBox(QWidget *parent = nullptr);
    StatusBox(Kind kind, const QString &text, QWidget *parent = nullptr);

    void setKind(Kind kind);
    Kind kind() const { return m_kind; }
    void setText(const QString &text);
    QString text() const;
    void setTitle(const QString &title);
    QString title() const;

    QColor foreground() const;
    QColor background() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    Kind m_kind = Kind::Info;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
};

} // namespace ui
