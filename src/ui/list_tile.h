#pragma once

#include "ui/icon.h"

#include <QAbstractButton>

class QLabel;

namespace ui {

// A list row that opens something: a leading icon, the title with an optional subtitle below,
// and an optional trailing widget (a button of its own, which takes its clicks). The row is a
// button named by its title.
class ListTile : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ListTile(QWidget *parent = nullptr);

    void setLeadingIcon(const Icon &icon, const QColor &color = {});
    void setTitle(const QString &title);
    QString title() const;
    void setSubtitle(const QString &subtitle);
    QString subtitle() const;
    // Takes ownership of the widget.
    void setTrailingWidget(QWidget *widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_leading = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QWidget *m_trailing = nullptr;
};

} // namespace ui
