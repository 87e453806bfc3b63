#include "screens/instrument_handbook_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/kernel/icon.h"
#include "ui/kernel/shadow.h"
#include "ui/kernel/steady_scroll.h"
#include "ui/kernel/style.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using L = AppLocalizations;
using Text = QString (L::*)() const;

struct SubsectionKeys
{
    Text title;
    std::vector<Text> items;
};

struct SectionKeys
{
    Text title;
    Text subtitle;
    const char16_t *icon;
    qreal bottomSpacing;
    std::vector<SubsectionKeys> subsections;
};

const std::vector<SectionKeys> &sectionKeys()
{
    static const std::vector<SectionKeys> keys = {
    {&L::hb_sec_1_title, &L::hb_sec_1_subtitle, u"info_outline", 0,
     {
          {&L::hb_sec_1_sub_1_title,
           {&L::hb_sec_1_sub_1_item_1, &L::hb_sec_1_sub_1_item_2, &L::hb_sec_1_sub_1_item_3,
            &L::hb_sec_1_sub_1_item_4, &L::hb_sec_1_sub_1_item_5}},
          {&L::hb_sec_1_sub_2_title,
           {&L::hb_sec_1_sub_2_item_1, &L::hb_sec_1_sub_2_item_2, &L::hb_sec_1_sub_2_item_3,
            &L::hb_sec_1_sub_2_item_4}},
          {&L::hb_sec_1_sub_3_title,
           {&L::hb_sec_1_sub_3_item_1, &L::hb_sec_1_sub_3_item_2, &L::hb_sec_1_sub_3_item_3}},
     }},
    {&L::hb_sec_2_title, &L::hb_sec_2_subtitle, u"assignment_turned_in_outlined", 0,
     {
          {&L::hb_sec_2_sub_1_title,
           {&L::hb_sec_2_sub_1_item_1, &L::hb_sec_2_sub_1_item_2, &L::hb_sec_2_sub_1_item_3,
            &L::hb_sec_2_sub_1_item_4, &L::hb_sec_2_sub_1_item_5}},
          {&L::hb_sec_2_sub_2_title,
           {&L::hb_sec_2_sub_2_item_1, &L::hb_sec_2_sub_2_item_2, &L::hb_sec_2_sub_2_item_3,
            &L::hb_sec_2_sub_2_item_4, &L::hb_sec_2_sub_2_item_5}},
     }},
    {&L::hb_sec_3_title, &L::hb_sec_3_subtitle, u"speed", 0,
     {
          {&L::hb_sec_3_sub_1_title,
           {&L::hb_sec_3_sub_1_item_1, &L::hb_sec_3_sub_1_item_2, &L::hb_sec_3_sub_1_item_3,
            &L::hb_sec_3_sub_1_item_4}},
          {&L::hb_sec_3_sub_2_title,
           {&L::hb_sec_3_sub_2_item_1, &L::hb_sec_3_sub_2_item_2, &L::hb_sec_3_sub_2_item_3,
            &L::hb_sec_3_sub_2_item_4, &L::hb_sec_3_sub_2_item_5}},
          {&L::hb_sec_3_sub_3_title,
           {&L::hb_sec_3_sub_3_item_1, &L::hb_sec_3_sub_3_item_2, &L::hb_sec_3_sub_3_item_3,
            &L::hb_sec_3_sub_3_item_4, &L::hb_sec_3_sub_3_item_5}},
     }},
    {&L::hb_sec_4_title, &L::hb_sec_4_subtitle, u"thermostat", 0,
     {
          {&L::hb_sec_4_sub_1_title,
           {&L::hb_sec_4_sub_1_item_1, &L::hb_sec_4_sub_1_item_2, &L::hb_sec_4_sub_1_item_3,
            &L::hb_sec_4_sub_1_item_4}},
          {&L::hb_sec_4_sub_2_title,
           {&L::hb_sec_4_sub_2_item_1, &L::hb_sec_4_sub_2_item_2, &L::hb_sec_4_sub_2_item_3,
            &L::hb_sec_4_sub_2_item_4}},
          {&L::hb_sec_4_sub_3_title,
           {&L::hb_sec_4_sub_3_item_1, &L::hb_sec_4_sub_3_item_2, &L::hb_sec_4_sub_3_item_3}},
     }},
    {&L::hb_sec_5_title, &L::hb_sec_5_subtitle, u"waterfall_chart", 0,
     {
          {&L::hb_sec_5_sub_1_title,
           {&L::hb_sec_5_sub_1_item_1, &L::hb_sec_5_sub_1_item_2, &L::hb_sec_5_sub_1_item_3}},
          {&L::hb_sec_5_sub_2_title,
           {&L::hb_sec_5_sub_2_item_1, &L::hb_sec_5_sub_2_item_2, &L::hb_sec_5_sub_2_item_3}},
          {&L::hb_sec_5_sub_3_title,
           {&L::hb_sec_5_sub_3_item_1, &L::hb_sec_5_sub_3_item_2, &L::hb_sec_5_sub_3_item_3}},
     }},
    {&L::hb_sec_6_title, &L::hb_sec_6_subtitle, u"stacked_bar_chart", 0,
     {
          {&L::hb_sec_6_sub_1_title,
           {&L::hb_sec_6_sub_1_item_1, &L::hb_sec_6_sub_1_item_2, &L::hb_sec_6_sub_1_item_3}},
          {&L::hb_sec_6_sub_2_title,
           {&L::hb_sec_6_sub_2_item_1, &L::hb_sec_6_sub_2_item_2, &L::hb_sec_6_sub_2_item_3}},
          {&L::hb_sec_6_sub_3_title,
           {&L::hb_sec_6_sub_3_item_1, &L::hb_sec_6_sub_3_item_2}},
     }},
    {&L::hb_sec_7_title, &L::hb_sec_7_subtitle, u"sensors", 0,
     {
          {&L::hb_sec_7_sub_1_title,
           {&L::hb_sec_7_sub_1_item_1, &L::hb_sec_7_sub_1_item_2, &L::hb_sec_7_sub_1_item_3}},
          {&L::hb_sec_7_sub_2_title,
           {&L::hb_sec_7_sub_2_item_1, &L::hb_sec_7_sub_2_item_2, &L::hb_sec_7_sub_2_item_3}},
          {&L::hb_sec_7_sub_3_title,
           {&L::hb_sec_7_sub_3_item_1, &L::hb_sec_7_sub_3_item_2, &L::hb_sec_7_sub_3_item_3}},
     }},
    {&L::hb_sec_8_title, &L::hb_sec_8_subtitle, u"tune", 0,
     {
          {&L::hb_sec_8_sub_1_title,
           {&L::hb_sec_8_sub_1_item_1, &L::hb_sec_8_sub_1_item_2, &L::hb_sec_8_sub_1_item_3}},
          {&L::hb_sec_8_sub_2_title,
           {&L::hb_sec_8_sub_2_item_1, &L::hb_sec_8_sub_2_item_2, &L::hb_sec_8_sub_2_item_3}},
     }},
    {&L::hb_sec_9_title, &L::hb_sec_9_subtitle, u"cable", 0,
     {
          {&L::hb_sec_9_sub_1_title,
           {&L::hb_sec_9_sub_1_item_1, &L::hb_sec_9_sub_1_item_2, &L::hb_sec_9_sub_1_item_3}},
          {&L::hb_sec_9_sub_2_title,
           {&L::hb_sec_9_sub_2_item_1, &L::hb_sec_9_sub_2_item_2, &L::hb_sec_9_sub_2_item_3}},
     }},
    {&L::hb_sec_10_title, &L::hb_sec_10_subtitle, u"bug_report", 0,
     {
          {&L::hb_sec_10_sub_1_title,
           {&L::hb_sec_10_sub_1_item_1, &L::hb_sec_10_sub_1_item_2, &L::hb_sec_10_sub_1_item_3,
            &L::hb_sec_10_sub_1_item_4, &L::hb_sec_10_sub_1_item_5, &L::hb_sec_10_sub_1_item_6,
            &L::hb_sec_10_sub_1_item_7}},
     }},
    {&L::hb_sec_11_title, &L::hb_sec_11_subtitle, u"build", 0,
     {
          {&L::hb_sec_11_sub_1_title,
           {&L::hb_sec_11_sub_1_item_1, &L::hb_sec_11_sub_1_item_2, &L::hb_sec_11_sub_1_item_3,
            &L::hb_sec_11_sub_1_item_4, &L::hb_sec_11_sub_1_item_5, &L::hb_sec_11_sub_1_item_6,
            &L::hb_sec_11_sub_1_item_7}},
     }},
    {&L::hb_sec_12_title, &L::hb_sec_12_subtitle, u"warning_amber_rounded", 0,
     {
          {&L::hb_sec_12_sub_1_title,
           {&L::hb_sec_12_sub_1_item_1, &L::hb_sec_12_sub_1_item_2, &L::hb_sec_12_sub_1_item_3,
            &L::hb_sec_12_sub_1_item_4, &L::hb_sec_12_sub_1_item_5, &L::hb_sec_12_sub_1_item_6}},
     }},
    {&L::hb_sec_13_title, &L::hb_sec_13_subtitle, u"troubleshoot", 40,
     {
          {&L::hb_trbl_loop_title,
           {&L::hb_trbl_loop_item_1, &L::hb_trbl_loop_item_2, &L::hb_trbl_loop_item_3, &L::hb_trbl_loop_item_4}},
          {&L::hb_trbl_pt_title,
           {&L::hb_trbl_pt_item_1, &L::hb_trbl_pt_item_2, &L::hb_trbl_pt_item_3}},
          {&L::hb_trbl_temp_title,
           {&L::hb_trbl_temp_item_1, &L::hb_trbl_temp_item_2, &L::hb_trbl_temp_item_3}},
          {&L::hb_trbl_flow_title,
           {&L::hb_trbl_flow_item_1, &L::hb_trbl_flow_item_2, &L::hb_trbl_flow_item_3}},
          {&L::hb_trbl_level_title,
           {&L::hb_trbl_level_item_1, &L::hb_trbl_level_item_2, &L::hb_trbl_level_item_3}},
          {&L::hb_trbl_gas_title,
           {&L::hb_trbl_gas_item_1, &L::hb_trbl_gas_item_2, &L::hb_trbl_gas_item_3}},
          {&L::hb_trbl_ctrl_valve_title,
           {&L::hb_trbl_ctrl_valve_item_1, &L::hb_trbl_ctrl_valve_item_2, &L::hb_trbl_ctrl_valve_item_3}},
     }},
    };
    return keys;
}

constexpr int kInset = 12;       // around the flow and between its cards
constexpr int kSectionRadius = theme::metrics::cardRadius;
constexpr int kSubsectionRadius = 12;
constexpr int kSubsectionGap = 10;
constexpr qreal kItemTextSize = 13.5;
const QString kBullet = u"•"_qs;

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// A font of the application at a size in device-independent pixels, fractions included.
QFont sizedFont(const QFont &base, qreal pixels, int weight)
{
    QFont f = base;
    f.setPointSizeF(pixels * 72.0 / 96.0);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// One line cut with an ellipsis when it is too long; text() keeps the whole text.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(text()) + 1, QLabel::sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        p.setPen(palette().color(foregroundRole()));
        style()->drawItemText(&p, r, int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter)),
                              palette(), isEnabled(), shown);
    }
};

// The round badge of a section: its icon on the primary container colour.
class Badge : public QWidget
{
public:
    explicit Badge(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedSize(40, 40);
    }

    void setIcon(const ui::Icon &icon)
    {
        m_icon = icon;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(theme::colors().primaryContainer);
        p.drawEllipse(rect());
        m_icon.paint(p, QRectF(rect()).adjusted(8, 8, -8, -8), theme::colors().onPrimaryContainer);
    }

private:
    ui::Icon m_icon;
};

// The header of a tile that opens and closes: an optional leading widget, the title, an optional
// one-line subtitle and the chevron. It is a checkable button (checked = open) named by its title.
class TileHeader : public QAbstractButton
{
public:
    TileHeader(QWidget *leading, bool withSubtitle, const QMargins &insets, int minHeight, qreal radius,
               QWidget *parent)
        : QAbstractButton(parent)
        , m_title(new QLabel(this))
        , m_chevron(new QLabel(this))
        , m_radius(radius)
    {
        // A button would neither shrink below its text nor grow with wrapped lines.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setCheckable(true);
        // Read as an item that expands, not as a check box.
        ui::markExpander(this);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
        setMinimumHeight(minHeight);

        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(insets);
        row->setSpacing(16);
        if (leading) {
            leading->setParent(this);
            row->addWidget(leading, 0, Qt::AlignVCenter);
        }
        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(2);
        m_title->setWordWrap(true);
        m_title->setTextFormat(Qt::PlainText);
        // The lines stay together in the middle of a taller row.
        texts->addStretch(1);
        texts->addWidget(m_title);
        if (withSubtitle) {
            m_subtitle = new ElidedLabel(this);
            m_subtitle->setTextFormat(Qt::PlainText);
            ui::setTextRole(m_subtitle, ui::TextRole::BodySmall);
            texts->addWidget(m_subtitle);
        }
        texts->addStretch(1);
        row->addLayout(texts, 1);
        m_chevron->setFixedSize(24, 24);
        row->addWidget(m_chevron, 0, Qt::AlignVCenter);
        connect(this, &QAbstractButton::toggled, this, [this] { refreshChevron(); });
        refreshChevron();
    }

    QLabel *titleLabel() const { return m_title; }

    // spoken: the name screen readers hear, the title where empty.
    void setTexts(const QString &title, const QString &subtitle = {}, const QString &spoken = {})
    {
        m_title->setText(title);
        setAccessibleName(spoken.isEmpty() ? title : spoken);
        if (m_subtitle)
            m_subtitle->setText(subtitle);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const bool highlight = isDown() || underMouse();
        if (!highlight && !hasFocus())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The card's rounded corners; an open tile continues below its header.
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, isChecked() ? m_radius : 0), m_radius, m_radius);
        p.setClipRect(rect());
        if (highlight)
            p.fillPath(shape, withAlpha(theme::colors().primary, isDown() ? 0.08 : 0.04));
        if (hasFocus()) {
            p.setPen(QPen(theme::colors().primary, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(shape);
        }
    }

private:
    void refreshChevron()
    {
        const ui::Icon icon = ui::Icon::material(isChecked() ? u"expand_less" : u"expand_more");
        const QColor color = isChecked() ? theme::colors().primary : theme::colors().onSurfaceVariant;
        m_chevron->setPixmap(icon.toPixmap(24, color, false, devicePixelRatioF()));
    }

    QLabel *m_title;
    ElidedLabel *m_subtitle = nullptr;
    QLabel *m_chevron;
    qreal m_radius;
};

// One sub-section: a tinted rounded box with its own tile, open when it is created.
class SubsectionCard : public QWidget
{
public:
    SubsectionCard(const HandbookSubsection &subsection, const QString &chapter, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_header(new TileHeader(nullptr, false, QMargins(12, 0, 12, 0), 48, kSubsectionRadius, this))
        , m_items(new QWidget(this))
    {
        setObjectName(u"handbookSubsection"_qs);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_header->titleLabel()->setFont(sizedFont(font(), 16, QFont::DemiBold));
        layout->addWidget(m_header);

        auto *items = new QVBoxLayout(m_items);
        items->setContentsMargins(16, 8, 16, 8);
        items->setSpacing(2);
        const QFont itemFont = sizedFont(font(), kItemTextSize, QFont::Normal);
        for (qsizetype i = 0; i < subsection.items.size(); ++i) {
            // The bullet's two blanks as spacing, so that they stay between bullet and text in
            // either direction.
            auto *row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(QFontMetrics(itemFont).horizontalAdvance(u"  "_qs));
            auto *bullet = new QLabel(kBullet, m_items);
            bullet->setFont(itemFont);
            auto *text = new QLabel(m_items);
            text->setObjectName(u"handbookItem"_qs);
            text->setFont(itemFont);
            text->setWordWrap(true);
            text->setTextFormat(Qt::PlainText);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            row->addWidget(bullet, 0, Qt::AlignTop);
            row->addWidget(text, 1, Qt::AlignTop);
            items->addLayout(row);
            m_itemLabels.push_back(text);
        }
        layout->addWidget(m_items);

        m_header->setChecked(true);
        connect(m_header, &QAbstractButton::toggled, m_items, &QWidget::setVisible);
        setTexts(subsection, chapter);
    }

    // Chapters share sub-section titles ("Typical Faults and Solutions"): a header is heard
    // with its chapter's title.
    void setTexts(const HandbookSubsection &subsection, const QString &chapter)
    {
        m_header->setTexts(subsection.title, {}, ui::itemName(subsection.title, chapter));
        for (std::size_t i = 0; i < m_itemLabels.size(); ++i)
            m_itemLabels[i]->setText(subsection.items.value(qsizetype(i)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor base = theme::colors().surfaceVariant.isValid() ? theme::colors().surfaceVariant
                                                                     : theme::colors().surface;
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kSubsectionRadius, kSubsectionRadius);
        p.fillPath(path, withAlpha(base, 0.30));
    }

private:
    TileHeader *m_header;
    QWidget *m_items;
    std::vector<QLabel *> m_itemLabels;
};

} // namespace

// A section: a card holding a tile whose content (the sub-section cards) exists only while open.
class InstrumentHandbookScreen::SectionCard : public ui::Card
{
public:
    SectionCard(InstrumentHandbookScreen *screen, int index, QWidget *parent)
        : ui::Card(parent)
        , m_screen(screen)
        , m_badge(new Badge)
        , m_header(new TileHeader(m_badge, true, QMargins(12, 4, 12, 4), 64, kSectionRadius, this))
    {
        setObjectName(u"section_"_qs + QString::number(index));
        setPadding(0);
        contentLayout()->setSpacing(0);
        m_header->titleLabel()->setFont(sizedFont(font(), 16, QFont::Bold));
        contentLayout()->addWidget(m_header);
        connect(m_header, &QAbstractButton::toggled, this, [this, index](bool open) { m_screen->setSectionOpen(index, open); });
    }

    TileHeader *header() const { return m_header; }
    bool isOpen() const { return m_body != nullptr; }

    void setSection(const HandbookSection &section)
    {
        m_badge->setIcon(ui::Icon::material(section.icon));
        m_header->setTexts(section.title, section.subtitle);
        for (std::size_t i = 0; i < m_subsections.size(); ++i)
            static_cast<SubsectionCard *>(m_subsections[i])->setTexts(section.subsections.value(qsizetype(i)), section.title);
    }

    void setOpen(bool open, const HandbookSection &section)
    {
        {
            const QSignalBlocker block(m_header);
            m_header->setChecked(open);
        }
        if (open == isOpen())
            return;
        if (!open) {
            m_subsections.clear();
            delete m_body;
            m_body = nullptr;
            return;
        }
        m_body = new QWidget(this);
        auto *layout = new QVBoxLayout(m_body);
        layout->setContentsMargins(12, 4, 12, 4);
        layout->setSpacing(0);
        for (const HandbookSubsection &sub : section.subsections) {
            QWidget *card = m_screen->buildSubsectionCard(sub, section.title);
            card->setParent(m_body);
            layout->addWidget(card);
            layout->addSpacing(kSubsectionGap);
            m_subsections.push_back(card);
        }
        if (section.bottomSpacing > 0)
            layout->addSpacing(qRound(section.bottomSpacing));
        contentLayout()->addWidget(m_body);
        m_body->show();
    }

private:
    InstrumentHandbookScreen *m_screen;
    Badge *m_badge;
    TileHeader *m_header;
    QWidget *m_body = nullptr;
    std::vector<QWidget *> m_subsections;
};

// The cards flowing in rows of one, two or three, each row's cards aligned at their top.
class InstrumentHandbookScreen::SectionFlow : public QWidget
{
public:
    SectionFlow(QScrollArea *area, QWidget *parent)
        : QWidget(parent)
        , m_area(area)
    {
        setObjectName(u"scrollContent"_qs);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void addCard(QWidget *card)
    {
        card->setParent(this);
        m_cards.push_back(card);
        card->show();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, false); }
    QSize sizeHint() const override { return {360, heightForWidth(qMax(width(), 360))}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            arrange(width(), true);
            // The scroll area takes the new height only when it is told.
            if (m_area)
                QCoreApplication::postEvent(m_area, new QEvent(QEvent::LayoutRequest));
        } else if (event->type() == QEvent::LayoutDirectionChange) {
            arrange(width(), true);
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent *) override { arrange(width(), true); }

private:
    // Places the cards for a width (when apply) and returns the height they need.
    int arrange(int width, bool apply) const
    {
        // The columns follow the page's width, the scroll bar included.
        const int columns = columnsForWidth(pageWidth(width));
        const int cardWidth = qMax(0, cardWidthForColumns(columns, width));
        const QMargins shadow = ui::shadowMargins(theme::metrics::cardElevation);
        int y = kInset;
        for (std::size_t first = 0; first < m_cards.size(); first += std::size_t(columns)) {
            int rowHeight = 0;
            const std::size_t end = std::min(m_cards.size(), first + std::size_t(columns));
            for (std::size_t i = first; i < end; ++i) {
                QWidget *card = m_cards[i];
                const int outerWidth = cardWidth + shadow.left() + shadow.right();
                const int outerHeight = card->hasHeightForWidth() ? card->heightForWidth(outerWidth)
                                                                  : card->sizeHint().height();
                const int shapeHeight = outerHeight - shadow.top() - shadow.bottom();
                rowHeight = std::max(rowHeight, shapeHeight);
                if (apply) {
                    const int x = kInset + int(i - first) * (cardWidth + kInset);
                    const QRect shape(x, y, cardWidth, shapeHeight);
                    const QRect outer = shape.marginsAdded(shadow);
                    card->setGeometry(QStyle::visualRect(layoutDirection(), QRect(0, 0, width, 1 << 20), outer));
                }
            }
            y += rowHeight + kInset;
        }
        return y;
    }

    int pageWidth(int width) const { return m_area ? width + m_area->width() - m_area->viewport()->width() : width; }

    QScrollArea *m_area;
    std::vector<QWidget *> m_cards;
};

int InstrumentHandbookScreen::columnsForWidth(int width)
{
    if (width > 1100)
        return 3;
    if (width > 700)
        return 2;
    return 1;
}

int InstrumentHandbookScreen::cardWidthForWidth(int width)
{
    return cardWidthForColumns(columnsForWidth(width), width);
}

int InstrumentHandbookScreen::cardWidthForColumns(int columns, int width)
{
    switch (columns) {
    case 3:
        return (width - 4 * kInset) / 3;
    case 2:
        return (width - 3 * kInset) / 2;
    default:
        return width - 2 * kInset;
    }
}

InstrumentHandbookScreen::InstrumentHandbookScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_scroll(new QScrollArea(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    setUpAppBar(m_appBar);
    layout->addWidget(m_appBar);

    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_flow = new SectionFlow(m_scroll, nullptr);
    m_sections = getHandbookSections(AppLocalizations::of());
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        SectionCard *card = buildSectionCard(m_sections[i], int(i));
        m_flow->addCard(card);
        m_cards.push_back(card);
    }
    m_scroll->setWidget(m_flow);
    ui::keepWidthSteady(m_scroll);
    layout->addWidget(m_scroll, 1);
    retranslate();
}

InstrumentHandbookScreen::~InstrumentHandbookScreen() = default;

QList<HandbookSection> InstrumentHandbookScreen::getHandbookSections(const AppLocalizations &l10n)
{
    QList<HandbookSection> sections;
    for (const SectionKeys &keys : sectionKeys()) {
        HandbookSection section;
        section.title = (l10n.*keys.title)();
        section.subtitle = (l10n.*keys.subtitle)();
        section.icon = QString::fromUtf16(keys.icon);
        section.bottomSpacing = keys.bottomSpacing;
        for (const SubsectionKeys &subKeys : keys.subsections) {
            HandbookSubsection sub;
            sub.title = (l10n.*subKeys.title)();
            for (const Text item : subKeys.items)
                sub.items << (l10n.*item)();
            section.subsections << sub;
        }
        sections << section;
    }
    return sections;
}

InstrumentHandbookScreen::SectionCard *InstrumentHandbookScreen::buildSectionCard(const HandbookSection &section,
                                                                                    int index)
{
    auto *card = new SectionCard(this, index, nullptr);
    card->setSection(section);
    const auto it = m_expanded.find(index);
    card->setOpen(it != m_expanded.end() && it->second, section);
    return card;
}

QWidget *InstrumentHandbookScreen::buildSubsectionCard(const HandbookSubsection &subsection, const QString &chapter)
{
    return new SubsectionCard(subsection, chapter);
}

void InstrumentHandbookScreen::setSectionOpen(int index, bool open)
{
    m_expanded[index] = open;
    m_cards[std::size_t(index)]->setOpen(open, m_sections[index]);
}

void InstrumentHandbookScreen::retranslate()
{
    m_appBar->setTitle(AppLocalizations::of().app_title());
    m_sections = getHandbookSections(AppLocalizations::of());
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setSection(m_sections[qsizetype(i)]);
}
