#pragma once

#include "ui/kernel/icon.h"
#include "ui/page/list_tile.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ui {



// A list tile that shows or hides its content below: leading icon, title and subtitle, and an
// expand arrow at the trailing end. The header is a button named by its title.
class ExpansionTile : public QWidget
{
    Q_OBJECT

public:
    explicit ExpansionTile(const QString &title = {}, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setSubtitle(const QString &subtitle);
    QString subtitle() const;
    void setLeadingIcon(const Icon &icon, const QColor &color = {});

    QVBoxLayout *contentLayout() const { return m_contentLayout; }
    QWidget *content() const { return m_content; }
    QAbstractButton *header() const { return m_header; }

    void setExpanded(bool expanded);
    bool isExpanded() const;

signals:
    void expandedChanged(bool expanded);

private:
    void refreshArrow();

    ListTile *m_header = nullptr;
    QLabel *m_arrow = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
};

} // namespace ui
