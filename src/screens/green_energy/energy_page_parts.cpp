/*
 * Builds the shared frame and result blocks of tabbed calculator pages. A derived screen creates
 * its columns with addTabPage, fills them, then calls finishPage, which connects the number fields
 * found at that moment and has the texts read for the first time. From then on an edit leads
 * straight to the derived refresh. ResultTile leaves its geometry to Body, where one arrange
 * function serves both measuring and placing, so the height reported to the layout agrees with the
 * one used.
 */
#include "screens/green_energy/energy_page_parts.h"

#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/flow_layout.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace energy {

namespace {

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace

TabbedScreen::TabbedScreen(QWidget *parent, int tabs)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tab(ui::appBarPillTabs(tabs))
    , m_pages(new QStackedWidget(this))
{
    setUpAppBar(m_appBar);
    m_appBar->setElevation(0);
    // The tab index is used directly as the page index, so pages have to be added in the order of
    // their tabs.
    connect(m_tab, &ui::TabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    ui::swipeBetweenTabs(m_pages, m_tab);
}

QVBoxLayout *TabbedScreen::addTabPage()
{
    QVBoxLayout *column = nullptr;
    m_pages->addWidget(ui::tabPage(&column));
    return column;
}

QLabel *TabbedScreen::inputsTitle()
{
    // Every call makes another label and remembers it, so that retranslateFrame can word them all;
    // placing it in a column is left to the caller.
    m_inputTitles << ui::sectionTitle();
    return m_inputTitles.last();
}

QLabel *TabbedScreen::resultsTitle()
{
    m_resultTitles << ui::sectionTitle();
    return m_resultTitles.last();
}

void TabbedScreen::finishPage()
{
    // Has to run after the tabs are filled: findChildren sees just the fields that exist under
    // m_pages now, and one added later would not trigger refresh.
    for (ui::NumberField *field : m_pages->findChildren<ui::NumberField *>())
        connect(field, &ui::TextField::textChanged, this, [this] { refresh(); });
    setPage({m_appBar, m_tab}, m_pages);
    // A virtual call, which is why it sits here and not in the base constructor: there it could
    // not reach the derived class's override.
    retranslate();
}

void TabbedScreen::retranslateFrame(const QString &title, const QStringList &tabs)
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(title);
    // Entry i names tab i; a list shorter than the bar leaves the remaining tabs as they were.
    for (int i = 0; i < tabs.size(); ++i)
        m_tab->setTabText(i, tabs[i]);
    for (QLabel *t : std::as_const(m_inputTitles))
        t->setText(l.common_inputs());
    for (QLabel *t : std::as_const(m_resultTitles))
        t->setText(l.common_results());
}

// The texts of a tile side by side (three fifths for the label, two for the value) or, below
// 400 pixels, the value under the label.
class ResultTile::Body : public QWidget
{
public:
    static constexpr int Narrow = 400;
    static constexpr int Gap = 12;

    Body()
        : m_label(ui::styledLabel({0, 700}))
        , m_subtitle(ui::styledLabel({12, 0, pv::greyText()}))
        , m_value(ui::styledLabel({16, 900}))
    {
        // The labels are positioned by place() and not by a layout, so nothing else would make
        // them children of the tile.
        for (QLabel *l : {m_label, m_subtitle, m_value})
            l->setParent(this);
        m_subtitle->hide();
        m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Wrapped texts need more height in a narrower tile; this flag makes the enclosing layout
        // consult heightForWidth.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void set(const QString &label, const QString &value, const QString &subtitle)
    {
        m_label->setText(label);
        m_subtitle->setText(subtitle);
        m_subtitle->setVisible(!subtitle.isEmpty());
        m_value->setText(value);
        // Asks the layout for a new height. place() must follow, because a tile that keeps its
        // size gets no resizeEvent, although its texts now need different rectangles.
        updateGeometry();
        place();
    }

    QString value() const { return m_value->text(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, nullptr); }
    QSize sizeHint() const override { return {Narrow, heightForWidth(Narrow)}; }
    // The zero width lets a layout shrink the tile below Narrow, where arrange switches to the
    // stacked form.
    QSize minimumSizeHint() const override { return {0, heightForWidth(Narrow)}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        place();
    }
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            place();
    }
    // A label that grew (a term kept whole on its own line) asks for the tile's height again.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            place();
        }
        return QWidget::event(event);
    }

private:
    struct Rects
    {
        QRect label, subtitle, value;
    };

    // Taking minimumHeight into account respects a label that demands more than its wrapped text
    // needs, and keeps a negative "no preference" answer out of the sums.
    static int labelHeight(const QLabel *label, int width)
    {
        return std::max(label->heightForWidth(width), label->minimumHeight());
    }

    int textsHeight(int width, QRect *label, QRect *subtitle) const
    {
        const int lh = labelHeight(m_label, width);
        *label = QRect(0, 0, width, lh);
        // The text decides, not isVisible(), which is false for every child while the tile itself
        // is not yet shown and would make early measurements too small.
        if (m_subtitle->text().isEmpty()) {
            *subtitle = QRect();
            return lh;
        }
        const int sh = labelHeight(m_subtitle, width);
        *subtitle = QRect(0, lh + 2, width, sh);
        return lh + 2 + sh;
    }

    // Computes left-to-right rectangles and returns the total height. At width 400 the texts get
    // 388 * 3 / 5 = 232 after truncation and the value the remaining 156, starting at 244; at 399
    // the value moves under the texts. The side-by-side texts stay at the top while the value is
    // centred in the taller of the two heights.
    int arrange(int width, Rects *out) const
    {
        Rects r;
        int height = 0;
        if (width < Narrow) {
            const int texts = textsHeight(width, &r.label, &r.subtitle);
            const int vh = labelHeight(m_value, width);
            r.value = QRect(0, texts + 4, width, vh);
            height = texts + 4 + vh;
        } else {
            const int textsWidth = (width - Gap) * 3 / 5;
            const int valueWidth = width - Gap - textsWidth;
            const int texts = textsHeight(textsWidth, &r.label, &r.subtitle);
            const int vh = labelHeight(m_value, valueWidth);
            height = std::max(texts, vh);
            r.value = QRect(textsWidth + Gap, (height - vh) / 2, valueWidth, vh);
        }
        // heightForWidth passes null: it just measures and must not move anything.
        if (out)
            *out = r;
        return height;
    }

    void place()
    {
        Rects r;
        arrange(width(), &r);
        // Mirrors each rectangle for right-to-left languages. In a tile 412 wide the value spans
        // 252 to 412 and is moved to start at 0.
        const auto visual = [this](const QRect &rect) { return QStyle::visualRect(layoutDirection(), this->rect(), rect); };
        m_label->setGeometry(visual(r.label));
        m_subtitle->setGeometry(visual(r.subtitle));
        m_value->setGeometry(visual(r.value));
    }

    QLabel *m_label;
    QLabel *m_subtitle;
    QLabel *m_value;
};

ResultTile::ResultTile(QWidget *parent)
    : ui::Card(parent)
    , m_body(new Body)
{
    setRadius(12);
    setElevation(0);
    setBorderColor(QColor(0, 0, 0, 31));
    setPadding(12, 10, 12, 10);
    contentLayout()->addWidget(m_body);
}

void ResultTile::set(const QString &label, const QString &value, const QString &subtitle)
{
    m_body->set(label, value, subtitle);
}

QString ResultTile::value() const
{
    return m_body->value();
}

HintBox::HintBox(Border border, QWidget *parent) : ui::Card(parent), m_text(ui::styledLabel({13}))
{
    const theme::Colors &c = theme::colors();
    setElevation(0);
    setRadius(12);
    setPadding(12);
    setColor(withAlpha(c.primary, 0.07f));
    if (border == Border::Thin)
        setBorderColor(withAlpha(c.primary, 0.18f));
    contentLayout()->addWidget(m_text);
}

void HintBox::setText(const QString &text)
{
    m_text->setText(text);
}

QString HintBox::text() const
{
    return m_text->text();
}

ChipWrap::ChipWrap(QWidget *parent) : QWidget(parent)
{
    // Constructing the layout with this widget installs it, which setTexts relies on when it calls
    // layout().
    new ui::FlowLayout(this, 8, 8);
}

void ChipWrap::setTexts(const QStringList &texts)
{
    // Results are recomputed on every edit, so an unchanged list keeps its chips instead of
    // destroying and rebuilding them.
    if (texts == m_texts)
        return;
    m_texts = texts;
    QLayout *flow = layout();
    // takeAt only detaches the item, so both the chip and the item have to be deleted, the chip
    // first because it is reached through the item.
    while (QLayoutItem *item = flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const theme::Colors &c = theme::colors();
    for (const QString &text : texts) {
        auto *chip = new ui::Card;
        chip->setElevation(0);
        chip->setRadius(16);
        chip->setPadding(12, 6, 12, 6);
        chip->setColor(withAlpha(c.primary, 0.06f));
        chip->setBorderColor(withAlpha(c.primary, 0.25f));
        QLabel *label = ui::styledLabel({0, QFont::Bold});
        label->setText(text);
        chip->contentLayout()->addWidget(label);
        flow->addWidget(chip);
    }
    setVisible(!texts.isEmpty());
}

} // namespace energy
