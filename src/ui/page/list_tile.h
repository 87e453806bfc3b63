#pragma once

#include "ui/kernel/icon.h"

#include <QAbstractButton>

class QLabel;

namespace ui {

class WrapLabel;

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
    // At most this many lines of the title and of the subtitle, the last one ending with an
    // ellipsis when cut; 0 (the default) for no limit.
    void setMaximumLines(int titleLines, int subtitleLines);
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
    WrapLabel *m_title = nullptr;
    WrapLabel *m_subtitle = nullptr;
    QWidget *m_trailing = nullptr;
};

} // namespace ui
