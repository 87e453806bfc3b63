#include "screens/part_finder_lite_screen.h"

#include "core/release_later.h"
#include "ui/kernel/accessibility.h"
#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/store/preferences.h"
#include "platform/url_launcher.h"
#include "screens/saved_lists.h"
#include "ui/frame/app_bar.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/field_length.h"
#include "ui/layout/growing_rows.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/layout/sideways_scroll.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/steady_scroll.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

// A slice of the stored history read in a turn takes a few milliseconds.
constexpr qsizetype kHistorySlice = 256 * 1024;

using part_finder::History;
using part_finder::HistoryItem;
using part_finder::Supplier;

constexpr int kStripHeight = 44;

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// A part number longer than this many lines ends with an ellipsis.
constexpr int kTitleLines = 3;

QFont pixelFont(const QFont &base, int pixels, int weight = QFont::Normal)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Plain text that wraps at word boundaries and, for a word wider than the line (a long part
// number), anywhere inside it. With a line limit, a text longer than its lines ends the last
// one with an ellipsis. The layout is made once per width and text.
class WrapLabel : public QLabel
{
public:
    explicit WrapLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // Every text of this label is set here, so that the layouts made for the old one go.
    void setText(const QString &text)
    {
        forgetLayouts();
        m_hintWidth = -1;
        QLabel::setText(text);
    }

    void setTextAlignment(Qt::Alignment alignment)
    {
        m_alignment = alignment;
        forgetLayouts();
        update();
    }

    // 0: no limit.
    void setMaximumLines(int lines)
    {
        m_maximumLines = qMax(0, lines);
        forgetLayouts();
        m_hintWidth = -1;
        updateGeometry();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QMargins m = contentsMargins();
        return qCeil(laidOut(width - m.left() - m.right()).height) + m.top() + m.bottom();
    }
    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        if (m_hintWidth < 0)
            m_hintWidth = qMin(fontMetrics().horizontalAdvance(shownText()), QWIDGETSIZE_MAX / 2);
        return {m_hintWidth + 1 + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
    }
    QSize minimumSizeHint() const override { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const QRect r = contentsRect();
        const Layout &l = laidOut(r.width());
        l.layout->draw(&p, r.topLeft());
        if (!l.elided.isEmpty()) {
            const QRectF last(r.left(), r.top() + l.elidedTop, r.width(), fontMetrics().lineSpacing());
            const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), m_alignment);
            p.drawText(last, int((align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine), l.elided);
        }
    }
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
            forgetLayouts();
            m_hintWidth = -1;
        }
        QLabel::changeEvent(event);
    }

private:
    struct Layout
    {
        int width = -1; // -1: none made yet, or made for an earlier text
        std::shared_ptr<QTextLayout> layout;
        qreal height = 0;
        QString elided; // the last line, cut, drawn apart from the layout
        qreal elidedTop = 0;
    };

    // With a line limit, only as much of the text as those lines could ever hold is laid out.
    QString shownText() const
    {
        QString shown = text();
        if (m_maximumLines > 0) {
            qsizetype keep = qsizetype(m_maximumLines) * 1000;
            if (shown.size() > keep) {
                if (shown.at(keep - 1).isHighSurrogate())
                    --keep;
                shown.truncate(keep);
            }
        }
        return shown;
    }

    void forgetLayouts()
    {
        for (Layout &l : m_cache)
            l.width = -1;
    }

    const Layout &laidOut(int width) const
    {
        width = qMax(1, width);
        for (const Layout &made : m_cache)
            if (made.width == width)
                return made;
        Layout l;
        l.width = width;
        l.layout = std::make_shared<QTextLayout>();
        QString shown = shownText();
        const bool cutBefore = shown.size() < text().size();
        shown.replace(u'\n', QChar::LineSeparator);
        l.layout->setText(shown);
        l.layout->setFont(font());
        QTextOption option(QStyle::visualAlignment(layoutDirection(), m_alignment));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(layoutDirection());
        l.layout->setTextOption(option);
        qreal y = 0;
        int lines = 0;
        l.layout->beginLayout();
        for (QTextLine line = l.layout->createLine(); line.isValid(); line = l.layout->createLine()) {
            line.setLineWidth(width);
            const bool more = line.textStart() + line.textLength() < shown.size() || cutBefore;
            if (m_maximumLines > 0 && lines + 1 == m_maximumLines && more) {
                // The last allowed line: the rest of the text, cut with an ellipsis.
                line.setNumColumns(0);
                line.setPosition(QPointF(0, y));
                QString rest = shown.mid(line.textStart());
                rest.replace(QChar::LineSeparator, u' ');
                l.elided = fontMetrics().elidedText(rest, Qt::ElideRight, width);
                // What fits can still be only the start of a text cut before the layout.
                if (l.elided == rest)
                    l.elided = fontMetrics().elidedText(rest, Qt::ElideRight, width - fontMetrics().horizontalAdvance(u'…'))
                        + u'…';
                l.elidedTop = y;
                y += fontMetrics().lineSpacing();
                break;
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            ++lines;
        }
        l.layout->endLayout();
        l.height = y;
        // The oldest of the few widths kept goes: a list asks at its width and at the width it
        // has with its scroll bar, and a layout made again at each ask costs every row its text.
        Layout &slot = m_cache[m_nextSlot];
        m_nextSlot = (m_nextSlot + 1) % m_cache.size();
        slot = std::move(l);
        return slot;
    }

    Qt::Alignment m_alignment = Qt::AlignLeading;
    int m_maximumLines = 0;
    mutable std::array<Layout, 3> m_cache;
    mutable std::size_t m_nextSlot = 0;
    mutable int m_hintWidth = -1;
};

// The sideways-scrolling row of supplier buttons. A vertical wheel scrolls it sideways; its
// scroll bar takes room below the row only while the buttons do not fit.
class SupplierStrip : public QScrollArea
{
public:
    explicit SupplierStrip(QWidget *parent = nullptr)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setFixedHeight(kStripHeight);
        // No Tab stop of its own; a supplier button that takes the focus scrolls into view.
        ui::scrollSidewaysByKeys(this);
    }

    void setContent(QWidget *content)
    {
        setWidget(content);
        content->installEventFilter(this);
        updateHeight();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            QTimer::singleShot(0, this, [this] { updateHeight(); });
        return QScrollArea::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        updateHeight();
    }

    void wheelEvent(QWheelEvent *event) override
    {
        const QPoint delta = event->angleDelta();
        if (qAbs(delta.y()) > qAbs(delta.x())) {
            QScrollBar *bar = horizontalScrollBar();
            bar->setValue(bar->value() - delta.y());
            event->accept();
            return;
        }
        QScrollArea::wheelEvent(event);
    }

private:
    void updateHeight()
    {
        const bool overflow = widget() && widget()->minimumSizeHint().width() > width();
        setFixedHeight(kStripHeight + (overflow ? horizontalScrollBar()->sizeHint().height() : 0));
    }
};

// A list row that acts as one button: a tint under the pointer and while pressed, Enter and
// Space activate it. It is named by its text.
class RowButton : public QAbstractButton
{
public:
    explicit RowButton(QWidget *parent = nullptr)
        : QAbstractButton(parent)
    {
        // A button would neither shrink below its text nor grow with wrapped lines.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (isDown())
            p.fillRect(rect(), withAlpha(theme::colors().onSurface, 0.12));
        else if (underMouse())
            p.fillRect(rect(), withAlpha(theme::colors().onSurface, 0.06));
        if (hasFocus()) {
            p.setPen(QPen(theme::colors().primary, 2));
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
};

// A row of the supplier sheet: an icon and a name.
class SheetRow : public RowButton
{
public:
    SheetRow(const QString &icon, const QString &text, QWidget *parent = nullptr)
        : RowButton(parent)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 4, 12, 4);
        row->setSpacing(16);
        row->addWidget(ui::iconLabel(icon, theme::colors().onSurfaceVariant));
        auto *label = new WrapLabel(this);
        label->setText(text);
        label->setFont(pixelFont(font(), 16));
        row->addWidget(label, 1, Qt::AlignVCenter);
        setMinimumHeight(48);
        setAccessibleName(text);
    }
};

// One history entry. A tap opens the supplier sheet; a long press (or the context-menu request
// of a mouse or keyboard) takes the part number into the field.
class HistoryRow : public RowButton
{
public:
    HistoryRow(const HistoryItem &item, const QString &deleteLabel, QWidget *parent = nullptr)
        : RowButton(parent)
        , m_delete(new ui::IconButton(ui::Icon::material(u"delete_outline"), deleteLabel, this))
    {
        setObjectName(u"historyRow"_qs);
        setAccessibleName(part_finder::shownMpn(item.mpn));
        // Every row has one: each says which entry it deletes.
        m_delete->setAccessibleName(ui::itemName(deleteLabel, part_finder::shownMpn(item.mpn)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 4, 4, 4);
        row->setSpacing(16);
        row->addWidget(ui::iconLabel(u"history"_qs, theme::colors().onSurfaceVariant), 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *title = new WrapLabel(this);
        title->setObjectName(u"historyMpn"_qs);
        title->setFont(ui::monospaceFont(16));
        title->setMaximumLines(kTitleLines);
        title->setText(part_finder::shownMpn(item.mpn));
        auto *subtitle = new WrapLabel(this);
        subtitle->setObjectName(u"historySubtitle"_qs);
        ui::setTextRole(subtitle, ui::TextRole::BodySmall);
        subtitle->setText(part_finder::historySubtitle(item));
        texts->addStretch(1);
        texts->addWidget(title);
        texts->addWidget(subtitle);
        texts->addStretch(1);
        row->addLayout(texts, 1);
        row->addWidget(m_delete, 0, Qt::AlignVCenter);
        setMinimumHeight(56);

        m_hold.setSingleShot(true);
        m_hold.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        connect(&m_hold, &QTimer::timeout, this, [this] {
            m_held = true;
            setDown(false);
            if (onLongPress)
                onLongPress();
        });
    }

    ui::IconButton *deleteButton() const { return m_delete; }

    std::function<void()> onLongPress;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_held = false;
        RowButton::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && isDown())
            m_hold.start();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_held)
            return;
        RowButton::mouseMoveEvent(event);
        if (!isDown())
            m_hold.stop();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_hold.stop();
        RowButton::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        event->accept();
        if (onLongPress)
            onLongPress();
    }

private:
    ui::IconButton *m_delete;
    QTimer m_hold;
    bool m_held = false;
};

class Divider : public QWidget
{
public:
    explicit Divider(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), theme::colors().outlineVariant); }
};

// The body of the supplier sheet of one history entry.
class SupplierSheet : public QWidget
{
public:
    SupplierSheet(const QString &mpn, const std::vector<Supplier> &suppliers, bool isTR,
                  std::function<void(const QString &)> onPick, std::function<void()> onSmart)
    {
        const AppLocalizations &l = AppLocalizations::of();
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 8, 16, 24);
        layout->setSpacing(0);
        auto *title = new WrapLabel(this);
        title->setObjectName(u"sheetTitle"_qs);
        title->setTextAlignment(Qt::AlignHCenter);
        title->setFont(pixelFont(font(), 16, QFont::Bold));
        title->setMaximumLines(kTitleLines);
        title->setText(l.part_msg_19() + u"  •  "_qs + part_finder::shownMpn(mpn));
        layout->addWidget(title);
        layout->addSpacing(12);
        if (isTR) {
            auto *smart = new SheetRow(u"travel_explore"_qs, l.part_msg_13(), this);
            connect(smart, &QAbstractButton::clicked, this, [onSmart] { onSmart(); });
            layout->addWidget(smart);
        }
        for (const Supplier &s : suppliers) {
            auto *row = new SheetRow(u"open_in_new"_qs, s.name, this);
            const QString name = s.name;
            connect(row, &QAbstractButton::clicked, this, [onPick, name] { onPick(name); });
            layout->addWidget(row);
        }
    }
};

// The clear-history icon; the sweep glyph where the icon table has it.
ui::Icon sweepIcon()
{
    return ui::Icon::codePoint(u"delete_sweep") ? ui::Icon::material(u"delete_sweep")
                                                : ui::Icon::material(u"delete_outline");
}

} // namespace

PartFinderLiteScreen::PartFinderLiteScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_globalSuppliers(part_finder::globalSuppliers())
    , m_trSuppliers(part_finder::turkishSuppliers())
{
    // App bar: language, the supplier-set switch between its two labels, clear all.
    setUpAppBar(m_appBar);
    auto *setChoice = new QWidget;
    auto *choiceRow = new QHBoxLayout(setChoice);
    choiceRow->setContentsMargins(0, 0, 6, 0);
    choiceRow->setSpacing(0);
    m_globalLabel = new QLabel(setChoice);
    m_trLabel = new QLabel(setChoice);
    m_switch = new ui::Switch(QString(), setChoice);
    m_switch->setChecked(m_trMode);
    for (QLabel *label : {m_globalLabel, m_trLabel}) {
        ui::setTextColor(label, theme::colors().onAppBar);
        label->setFont(pixelFont(font(), 12));
        label->setTextFormat(Qt::PlainText);
    }
    choiceRow->addWidget(m_globalLabel);
    choiceRow->addWidget(m_switch);
    choiceRow->addWidget(m_trLabel);
    m_appBar->addActionWidget(setChoice, ui::AppBar::ActionRow::MayWrap);
    m_clearButton = m_appBar->addIconAction(sweepIcon(), QString());
    connect(m_clearButton, &QAbstractButton::clicked, this, [this] { confirmClearHistory(); });
    connect(m_switch, &QAbstractButton::toggled, this, [this](bool on) { setTrMode(on); });

    auto *body = new QWidget(this);
    m_body = new QVBoxLayout(body);
    m_body->setSpacing(0);
    setPage({m_appBar}, body);

    // The part-number field with its paste or clear icon.
    m_field = new ui::TextField(body);
    ui::setMaxLength(m_field, part_finder::kMpnMaxLength);
    // The icons are buttons the keyboard reaches too; each hides once pressed, and the field
    // takes the focus back.
    m_clearIcon = m_field->addTrailingButton(ui::Icon::material(u"close"));
    m_pasteIcon = m_field->addTrailingButton(ui::Icon::material(u"content_paste"));
    connect(m_clearIcon, &QAbstractButton::clicked, this, [this] {
        m_field->setText(QString());
        m_field->edit()->setFocus(Qt::OtherFocusReason);
    });
    connect(m_pasteIcon, &QAbstractButton::clicked, this, [this] {
        paste();
        m_field->edit()->setFocus(Qt::OtherFocusReason);
    });
    connect(m_field, &ui::TextField::textChanged, this, [this] { refresh(); });
    connect(m_field, &ui::TextField::returnPressed, this, [this] { onOpenSupplier(currentSuppliers().front().name); });
    m_body->addWidget(m_field);

    m_body->addSpacing(10);
    m_busyRow = new QStackedWidget(body);
    m_busyRow->setFixedHeight(2);
    m_busyRow->addWidget(new QWidget);
    m_busyBar = new QProgressBar;
    m_busyBar->setRange(0, 0);
    m_busyBar->setTextVisible(false);
    m_busyRow->addWidget(m_busyBar);
    m_body->addWidget(m_busyRow);
    m_body->addSpacing(10);

    auto *strip = new SupplierStrip(body);
    m_strip = strip;
    auto *stripContent = new QWidget;
    stripContent->setObjectName(u"scrollContent"_qs);
    m_stripLayout = new QHBoxLayout(stripContent);
    m_stripLayout->setContentsMargins(0, 0, 0, 0);
    m_stripLayout->setSpacing(8);
    strip->setContent(stripContent);
    m_body->addWidget(m_strip);

    m_body->addSpacing(16);
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    m_historyTitle = new QLabel(body);
    m_historyTitle->setFont(pixelFont(font(), 16, QFont::Bold));
    m_historyCount = new QLabel(body);
    ui::setTextRole(m_historyCount, ui::TextRole::BodySmall);
    m_refreshButton = new ui::IconButton(ui::Icon::material(u"refresh"), QString(), body);
    connect(m_refreshButton, &QAbstractButton::clicked, this, [this] { loadHistory(); });
    header->addWidget(m_historyTitle);
    header->addSpacing(8);
    header->addWidget(m_historyCount);
    header->addStretch(1);
    header->addWidget(m_refreshButton);
    m_body->addLayout(header);
    m_body->addSpacing(6);

    m_historyArea = new QStackedWidget(body);
    m_emptyText = new QLabel;
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    m_emptyText->setTextFormat(Qt::PlainText);
    m_historyArea->addWidget(m_emptyText);
    m_list = new QScrollArea;
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listContent = new QWidget;
    listContent->setObjectName(u"scrollContent"_qs);
    m_listLayout = new QVBoxLayout(listContent);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_list->setWidget(listContent);
    ui::keepWidthSteady(m_list);
    // A long history makes its rows as it scrolls to them.
    m_rows = new ui::GrowingRows(m_listLayout, this);
    m_historyArea->addWidget(m_list);
    m_body->addWidget(m_historyArea, 1);

    m_readTimer = new QTimer(this);
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(0);
    connect(m_readTimer, &QTimer::timeout, this, [this] { readHistorySlice(); });

    retranslate();
    refresh();
    // The stored history arrives after the first frame, once the user's settings are read (on a
    // thread of their own; the page shows it is busy until then).
    // Searches a closed page handed on are read first.
    QTimer::singleShot(0, this, [this] {
        platform::preferences().whenReady(this, [this] {
            saved_lists::afterHandedOn(this, platform::PrefKey::PartFinderHistory, [this] {
                if (!m_historyLoaded && !m_reader)
                    loadHistory();
            });
        });
    });
    // Another window's searches show here once they are stored (a read under way starts again).
    platform::preferences().whenChangedElsewhere(this, platform::PrefKey::PartFinderHistory, [this] {
        if (m_historyLoaded || m_reader)
            loadHistory();
    });
}

PartFinderLiteScreen::~PartFinderLiteScreen()
{
    // Searches made while the stored history was still read are kept: the rest is read in turns
    // after the page, and written.
    if (!m_searchesDuringLoad.isEmpty())
        handOnSearches();
    // Freeing a list of 100,000s would be a long last step of the page.
    core::releaseLater(std::move(m_history));
}

void PartFinderLiteScreen::handOnSearches()
{
    struct Rest
    {
        std::unique_ptr<part_finder::HistoryReader> reader;
        part_finder::SearchHistory history; // as the page had it, kept where the stored one is unreadable
        History searches;                   // oldest first
        bool started = false;
        bool unreadable = false;
    };
    // Shared, as the calls are copied.
    const auto rest = std::make_shared<Rest>();
    rest->reader = std::move(m_reader);
    rest->started = bool(rest->reader);
    rest->history = std::move(m_history);
    rest->searches = std::exchange(m_searchesDuringLoad, {});
    const platform::PrefKey key = platform::PrefKey::PartFinderHistory;
    saved_lists::handOn(
        key,
        [rest, key] {
            if (!std::exchange(rest->started, true)) {
                const platform::Preferences &store = platform::preferences();
                const std::optional<QString> stored = store.contains(key) ? store.getString(key) : u"[]"_qs;
                // Not a text: unreadable, kept aside before it is written over.
                if (!stored) {
                    rest->unreadable = true;
                    return true;
                }
                rest->reader = std::make_unique<part_finder::HistoryReader>(*stored);
            }
            if (!rest->reader->read(kHistorySlice))
                return false;
            // Where the list turns out damaged, what could be read of it is written with the
            // searches (the list itself kept aside): the page that would have shown it has gone.
            bool damaged = false;
            QStringList others;
            std::optional<History> loaded = std::exchange(rest->reader, {})->take(&damaged, true, &others);
            rest->unreadable = !loaded || damaged;
            if (loaded)
                core::releaseLater(std::exchange(
                    rest->history, part_finder::SearchHistory(std::move(*loaded), std::move(others))));
            return true;
        },
        [rest, key] {
            for (const HistoryItem &search : std::as_const(rest->searches))
                rest->history.search(search.mpn, search.ts);
            platform::Preferences &store = platform::preferences();
            if (rest->unreadable)
                platform::keepUnreadableCopy(store, key);
            store.setStringFrom(key, rest->history.writer());
            core::releaseLater(std::move(rest->history));
            return rest->unreadable;
        });
}

void PartFinderLiteScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.part_msg_1());
    m_globalLabel->setText(l.part_msg_2());
    m_trLabel->setText(l.part_msg_3());
    m_switch->setAccessibleName(l.part_msg_2() + u" / "_qs + l.part_msg_3());
    m_clearButton->setLabel(l.part_msg_4());
    m_field->setLabel(l.part_msg_9());
    m_pasteIcon->setLabel(l.part_msg_10());
    m_clearIcon->setLabel(l.part_msg_11());
    m_historyTitle->setText(l.part_msg_14());
    m_refreshButton->setLabel(l.part_msg_15());
    m_emptyText->setText(l.part_msg_16());
    rebuildStrip();
    rebuildHistoryList();
}

void PartFinderLiteScreen::resizeEvent(QResizeEvent *event)
{
    const int margin = qRound(width() * 0.04);
    m_body->setContentsMargins(margin, margin, margin, margin);
    ui::ToolScreen::resizeEvent(event);
}

const std::vector<part_finder::Supplier> &PartFinderLiteScreen::currentSuppliers() const
{
    return m_trMode ? m_trSuppliers : m_globalSuppliers;
}

bool PartFinderLiteScreen::validate()
{
    if (m_field->text().trimmed().isEmpty()) {
        m_field->setErrorText(AppLocalizations::of().part_msg_12());
        return false;
    }
    m_field->setErrorText(QString());
    return true;
}

void PartFinderLiteScreen::onOpenSupplier(const QString &name)
{
    if (!validate())
        return;
    const QString mpn = m_field->text().trimmed();
    const Supplier *supplier = part_finder::findSupplier(currentSuppliers(), name);
    if (!supplier)
        return;
    const QString address = part_finder::supplierAddress(*supplier, mpn);
    saveToHistory(mpn);
    openUrl(address);
}

void PartFinderLiteScreen::smartSearchTR()
{
    if (!validate())
        return;
    const QString mpn = m_field->text().trimmed();
    const QString address = part_finder::smartSearchAddress(mpn);
    saveToHistory(mpn);
    openUrl(address);
}

void PartFinderLiteScreen::openUrl(const QString &address)
{
    // The system answers later (its opener may look for a browser first); a failure is said
    // while the page is still shown.
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    platform::urlLauncher().launch(url, this, [this](bool opened) {
        if (!opened && isVisible())
            ui::SnackBar::show(this, AppLocalizations::of().part_msg_18());
    });
}

// The store answers at once, so each save starts from the list the previous one left. While the
// stored history is still being read, the search waits for it, so that no stored entry is lost.
void PartFinderLiteScreen::saveToHistory(const QString &mpn)
{
    if (mpn.trimmed().isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_historyLoaded) {
        m_searchesDuringLoad.append(HistoryItem{mpn.trimmed(), now});
        refresh();
        return;
    }
    m_busy = true;
    refresh();
    m_history.search(mpn, now);
    writeHistory();
    m_busy = false;
    refresh();
    // The list shows its new first entry.
    m_list->verticalScrollBar()->setValue(0);
    rebuildHistoryList();
}

void PartFinderLiteScreen::loadHistory()
{
    const platform::Preferences &store = platform::preferences();
    // Loaded once the settings are read.
    if (!store.isReady())
        return;
    const platform::PrefKey key = platform::PrefKey::PartFinderHistory;
    m_readTimer->stop();
    m_reader.reset();
    m_historyLoaded = false;
    m_storedUnreadable = false;
    QString text = u"[]"_qs;
    if (store.contains(key)) {
        const std::optional<QString> stored = store.getString(key);
        // Not a text: unreadable, left as it is until the first write keeps a copy.
        if (!stored) {
            historyRead(std::nullopt, false, {});
            return;
        }
        text = *stored;
    }
    // A long text is read over many turns; a short one now.
    m_reader = std::make_unique<part_finder::HistoryReader>(std::move(text));
    readHistorySlice();
}

void PartFinderLiteScreen::readHistorySlice()
{
    if (!m_reader)
        return;
    if (m_reader->read(kHistorySlice)) {
        // A damaged list shows the searches read before the damage, as a write handed on keeps them.
        bool damaged = false;
        QStringList others;
        std::optional<History> loaded = std::exchange(m_reader, {})->take(&damaged, true, &others);
        historyRead(std::move(loaded), damaged, std::move(others));
        return;
    }
    refresh();
    m_readTimer->start();
}

void PartFinderLiteScreen::historyRead(std::optional<History> loaded, bool damaged, QStringList others)
{
    m_historyLoaded = true;
    m_storedUnreadable = !loaded || damaged;
    if (m_storedUnreadable && !std::exchange(m_unreadableTold, true))
        saved_lists::tellUnreadable(this);
    // What could not be read leaves the list as it was.
    if (loaded)
        core::releaseLater(std::exchange(m_history, part_finder::SearchHistory(std::move(*loaded), std::move(others))));
    const History searches = std::exchange(m_searchesDuringLoad, {});
    for (const HistoryItem &search : searches)
        m_history.search(search.mpn, search.ts);
    if (!searches.isEmpty())
        writeHistory();
    refresh();
    rebuildHistoryList();
}

void PartFinderLiteScreen::finishLoadingNow()
{
    if (m_historyLoaded)
        return;
    if (!m_reader)
        loadHistory();
    if (m_reader) {
        m_readTimer->stop();
        m_reader->read(std::numeric_limits<qsizetype>::max());
        readHistorySlice();
    }
}

void PartFinderLiteScreen::deleteHistoryItem(int index)
{
    if (index < 0 || index >= m_history.size())
        return;
    // A row of the list shown while the store is read again: the entry in what was read.
    const HistoryItem item = m_history.at(index);
    finishLoadingNow();
    index = int(m_history.indexOf(item));
    if (index < 0)
        return;
    m_history.removeAt(index);
    writeHistory();
    refresh();
    rebuildHistoryList();
}

void PartFinderLiteScreen::confirmClearHistory()
{
    const AppLocalizations &l = AppLocalizations::of();
    QPointer<PartFinderLiteScreen> self(this);
    ui::confirm(this, l.part_msg_5(), l.part_msg_6(), l.part_msg_7(), l.part_msg_8(), [self](bool yes) {
        if (!yes || !self)
            return;
        // Whether the stored text could be read is known once it is read.
        self->finishLoadingNow();
        self->keepUnreadableCopy();
        platform::preferences().remove(platform::PrefKey::PartFinderHistory);
        saved_lists::whenSaved(self, platform::PrefKey::PartFinderHistory);
        core::releaseLater(std::exchange(self->m_history, {}));
        self->refresh();
        self->rebuildHistoryList();
    });
}

// The list stays on the page whether or not the write reaches the user's settings; a write that
// does not says why.
void PartFinderLiteScreen::writeHistory()
{
    keepUnreadableCopy();
    platform::preferences().setStringFrom(platform::PrefKey::PartFinderHistory, m_history.writer());
    saved_lists::whenSaved(this, platform::PrefKey::PartFinderHistory);
}

// Before a stored text that could not be read is replaced, it is copied as it is (beside the
// copies made earlier), written with the history or before it.
void PartFinderLiteScreen::keepUnreadableCopy()
{
    if (std::exchange(m_storedUnreadable, false))
        platform::keepUnreadableCopy(platform::preferences(), platform::PrefKey::PartFinderHistory);
}

void PartFinderLiteScreen::showSupplierSheet(int index)
{
    if (index < 0 || index >= m_history.size())
        return;
    const QString mpn = m_history.at(index).mpn;
    QPointer<PartFinderLiteScreen> self(this);
    // The sheet closes before the search starts.
    auto close = std::make_shared<std::function<void()>>();
    auto *body = new SupplierSheet(
        mpn, currentSuppliers(), m_trMode,
        [self, mpn, close](const QString &name) {
            (*close)();
            if (!self)
                return;
            self->m_field->setText(mpn);
            self->onOpenSupplier(name);
        },
        [self, mpn, close] {
            (*close)();
            if (!self)
                return;
            self->m_field->setText(mpn);
            self->smartSearchTR();
        });
    ui::BottomSheet *sheet = ui::BottomSheet::open(this, body);
    sheet->setObjectName(u"supplierSheet"_qs);
    QPointer<ui::BottomSheet> guard(sheet);
    *close = [guard] {
        if (guard)
            guard->dismiss();
    };
}

void PartFinderLiteScreen::takeIntoField(int index)
{
    if (index < 0 || index >= m_history.size())
        return;
    m_field->setText(m_history.at(index).mpn);
    ui::SnackBar::show(this, AppLocalizations::of().part_msg_17());
}

void PartFinderLiteScreen::paste()
{
    const QString text = platform::clipboard().text();
    if (text.isEmpty())
        return;
    m_field->setText(text.trimmed());
}

void PartFinderLiteScreen::setTrMode(bool on)
{
    m_trMode = on;
    rebuildStrip();
    refresh();
}

void PartFinderLiteScreen::refresh()
{
    const QString text = m_field->text();
    m_clearIcon->setVisible(!text.isEmpty());
    m_pasteIcon->setVisible(text.isEmpty());
    const bool canSearch = !text.trimmed().isEmpty();
    if (m_smartButton)
        m_smartButton->setEnabled(canSearch);
    for (QPushButton *b : std::as_const(m_supplierButtons))
        b->setEnabled(canSearch);
    // Busy while a search is saved, or waits for the stored history being read.
    m_busyRow->setCurrentIndex(
        m_busy || m_reader || !m_searchesDuringLoad.isEmpty() || !platform::preferences().isReady() ? 1 : 0);
    // A stored text that could not be read can be cleared too.
    m_clearButton->setEnabled(!m_history.isEmpty() || m_storedUnreadable);
    m_historyCount->setText(u"(%1)"_qs.arg(m_history.size()));
}

void PartFinderLiteScreen::rebuildStrip()
{
    const auto discard = [](QWidget *w) {
        w->hide();
        w->deleteLater();
    };
    if (m_smartButton)
        discard(m_smartButton);
    m_smartButton = nullptr;
    for (QPushButton *b : std::as_const(m_supplierButtons))
        discard(b);
    m_supplierButtons.clear();
    while (QLayoutItem *item = m_stripLayout->takeAt(0))
        delete item;

    QWidget *content = m_strip->widget();
    if (m_trMode) {
        m_smartButton = new QPushButton(ui::escapeMnemonic(AppLocalizations::of().part_msg_13()), content);
        m_smartButton->setIcon(ui::Icon::material(u"travel_explore").toIcon(18, theme::colors().onSecondaryContainer));
        ui::setButtonVariant(m_smartButton, ui::ButtonVariant::Tonal);
        connect(m_smartButton, &QPushButton::clicked, this, [this] { smartSearchTR(); });
        m_stripLayout->addWidget(m_smartButton);
    }
    for (const Supplier &s : currentSuppliers()) {
        auto *button = new QPushButton(ui::escapeMnemonic(s.name), content);
        ui::setButtonVariant(button, ui::ButtonVariant::Tonal);
        const QString name = s.name;
        connect(button, &QPushButton::clicked, this, [this, name] { onOpenSupplier(name); });
        m_stripLayout->addWidget(button);
        m_supplierButtons << button;
    }
    m_stripLayout->addStretch(1);
    // The row scrolls sideways: each button keeps its whole label instead of being squeezed.
    QList<QPushButton *> buttons = m_supplierButtons;
    if (m_smartButton)
        buttons.prepend(m_smartButton);
    for (QPushButton *b : std::as_const(buttons))
        b->setMinimumWidth(b->sizeHint().width());
    refresh();
}

void PartFinderLiteScreen::rebuildHistoryList()
{
    QWidget *content = m_list->widget();
    const QString deleteLabel = AppLocalizations::of().part_msg_8();
    m_rows->reset(int(m_history.size()), [this, content, deleteLabel](int i) {
        QWidgetList widgets;
        if (i > 0)
            widgets << new Divider(content);
        auto *row = new HistoryRow(m_history.at(i), deleteLabel, content);
        connect(row, &QAbstractButton::clicked, this, [this, i] { showSupplierSheet(i); });
        connect(row->deleteButton(), &QAbstractButton::clicked, this, [this, i] { deleteHistoryItem(i); });
        row->onLongPress = [this, i] { takeIntoField(i); };
        widgets << row;
        return widgets;
    });
    m_historyArea->setCurrentIndex(m_history.isEmpty() ? 0 : 1);
}
