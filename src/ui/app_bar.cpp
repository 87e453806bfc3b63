#include "ui/app_bar.h"

#include "app/theme/theme.h"
#include "ui/fit_label.h"
#include "ui/icon.h"
#include "ui/icon_button.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

namespace ui {
namespace {

constexpr int kEdgeInset = 4;   // before the leading button and after the last action
constexpr int kLeadingSlot = 56; // the leading button's slot, as wide as the classic toolbar is high

} // namespace

AppBar::AppBar(QWidget *parent)
    : AppBar(QString(), Form::Centered, parent)
{
}

AppBar::AppBar(Form form, QWidget *parent)
    : AppBar(QString(), form, parent)
{
}

AppBar::AppBar(const QString &title, Form form, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_title(new FitLabel(title, this))
    , m_back(new IconButton(Icon::material(u"arrow_back"), QString(), this))
    , m_background(theme::colors().appBar)
{
    setObjectName(u"appBar"_qs);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_title->setObjectName(u"appBarTitle"_qs);
    m_title->setAlignment(form == Form::Centered ? Qt::AlignHCenter | Qt::AlignVCenter
                                                 : Qt::AlignLeading | Qt::AlignVCenter);
    if (form == Form::Hub) {
        m_toolbarHeight = theme::metrics::hubAppBarHeight;
        m_titleSpacing = 8;
        m_title->setMinimumScale(0.3);
    } else {
        m_toolbarHeight = theme::metrics::appBarHeight;
        m_title->setMinimumScale(0.6);
    }
    m_back->setIconColor(theme::colors().onAppBar);
    m_back->setMirroredInRightToLeft(true);
    m_back->hide();
    connect(m_back, &QToolButton::clicked, this, &AppBar::backRequested);
    retranslate();
    relayout();
}

void AppBar::setTitle(const QString &title)
{
    m_title->setText(title);
    relayout();
}

QString AppBar::title() const
{
    return m_title->text();
}

void AppBar::setTitleCapitalization(QFont::Capitalization capitalization)
{
    m_title->setCapitalization(capitalization);
}

void AppBar::setBackButtonVisible(bool visible)
{
    m_back->setVisible(visible);
    relayout();
}

bool AppBar::isBackButtonVisible() const
{
    return !m_back->isHidden();
}

void AppBar::setLeadingWidget(QWidget *widget)
{
    if (m_leading && m_leading != widget)
        m_leading->deleteLater();
    m_leading = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
        if (auto *b = qobject_cast<IconButton *>(widget))
            b->setIconColor(theme::colors().onAppBar);
    }
    relayout();
}

void AppBar::addActionWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    widget->show();
    m_actions.append(widget);
    relayout();
}

IconButton *AppBar::addIconAction(const Icon &icon, const QString &label)
{
    auto *button = new IconButton(icon, label, this);
    button->setIconColor(theme::colors().onAppBar);
    addActionWidget(button);
    return button;
}

QList<QWidget *> AppBar::actionWidgets() const
{
    QList<QWidget *> out;
    for (const auto &w : m_actions)
        if (w && !w->isHidden())
            out << w.data();
    return out;
}

void AppBar::setBackgroundColor(const QColor &color)
{
    m_background = color;
    update();
}

void AppBar::setToolbarHeight(int height)
{
    m_toolbarHeight = height;
    updateGeometry();
    relayout();
}

void AppBar::setTitleSpacing(int spacing)
{
    m_titleSpacing = spacing;
    relayout();
}

void AppBar::setElevation(int elevation)
{
    m_elevation = qMax(0, elevation);
    updateGeometry();
    update();
}

int AppBar::shadowHeight() const
{
    return m_elevation > 0 ? m_elevation + 2 : 0;
}

QList<QWidget *> AppBar::leadingWidgets() const
{
    if (m_leading && !m_leading->isHidden())
        return {m_leading.data()};
    if (!m_back->isHidden())
        return {m_back};
    return {};
}

int AppBar::extent(const QList<QWidget *> &widgets) const
{
    int w = 0;
    for (QWidget *child : widgets)
        w += child->sizeHint().width();
    return w;
}

int AppBar::startExtent() const
{
    const QList<QWidget *> leading = leadingWidgets();
    return leading.isEmpty() ? 0 : qMax(kLeadingSlot, kEdgeInset + extent(leading));
}

int AppBar::endExtent() const
{
    const QList<QWidget *> actions = actionWidgets();
    return actions.isEmpty() ? 0 : extent(actions) + kEdgeInset;
}

QRect AppBar::titleArea() const
{
    const QList<QWidget *> actions = actionWidgets();
    const int start = startExtent();
    const int end = endExtent();
    QRect r;
    const int left = start + m_titleSpacing;
    const int right = end + (actions.isEmpty() || m_form == Form::Centered ? m_titleSpacing : 0);
    const int room = qMax(0, width() - left - right);
    if (m_form == Form::Centered) {
        // Centred in the bar when it fits there, else moved towards the side with more room;
        // it scales down only when the whole space between both sides is too narrow.
        const int w = qMin(m_title->naturalWidth() + 1, room);
        const int x = qBound(left, (width() - w) / 2, left + room - w);
        r = QRect(x, 0, w, m_toolbarHeight);
    } else {
        r = QRect(left, 0, room, m_toolbarHeight);
    }
    return QStyle::visualRect(layoutDirection(), rect(), r);
}

void AppBar::relayout()
{
    const QRect bar(0, 0, width(), m_toolbarHeight);
    const auto place = [&](QWidget *w, int x) {
        const QSize s = w->sizeHint();
        const QRect logical(x, (m_toolbarHeight - s.height()) / 2, s.width(), s.height());
        w->setGeometry(QStyle::visualRect(layoutDirection(), bar, logical));
    };
    int x = kEdgeInset;
    for (QWidget *w : leadingWidgets()) {
        place(w, x);
        x += w->sizeHint().width();
    }
    const QList<QWidget *> actions = actionWidgets();
    x = width() - kEdgeInset - extent(actions);
    for (QWidget *w : actions) {
        place(w, x);
        x += w->sizeHint().width();
    }
    m_title->setGeometry(titleArea());
    m_title->update();
}

QSize AppBar::sizeHint() const
{
    const int sides = m_form == Form::Centered ? 2 * qMax(startExtent(), endExtent()) : startExtent() + endExtent();
    return {sides + 2 * m_titleSpacing + m_title->sizeHint().width(), m_toolbarHeight + shadowHeight()};
}

QSize AppBar::minimumSizeHint() const
{
    return {extent(leadingWidgets()) + extent(actionWidgets()) + 2 * kEdgeInset, m_toolbarHeight + shadowHeight()};
}

bool AppBar::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QWidget::event(event);
}

void AppBar::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslate();
        break;
    case QEvent::LayoutDirectionChange:
        relayout();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void AppBar::resizeEvent(QResizeEvent *event)
{
    relayout();
    QWidget::resizeEvent(event);
}

void AppBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), m_toolbarHeight), m_background);
    const int shadow = shadowHeight();
    if (shadow > 0) {
        QLinearGradient g(0, m_toolbarHeight, 0, m_toolbarHeight + shadow);
        g.setColorAt(0, QColor(0, 0, 0, 56));
        g.setColorAt(0.5, QColor(0, 0, 0, 18));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRect(0, m_toolbarHeight, width(), shadow), g);
    }
}

void AppBar::retranslate()
{
    // Qt's own catalogue holds the standard Back text in the active language.
    m_back->setLabel(QCoreApplication::translate("QShortcut", "Back"));
}

} // namespace ui
