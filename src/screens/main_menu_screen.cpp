#include "screens/main_menu_screen.h"

#include "l10n/localization_controller.h"
#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/url_launcher.h"
#include "screens/calibration/calibration.h"
#include "screens/electric/electric_calculators_screen.h"
#include "screens/electronic/electronic_hub_screen.h"
#include "screens/green_energy/green_energy_hub_screen.h"
#include "screens/instrument_handbook_screen.h"
#include "screens/measurement/measurement_screen.h"
#include "screens/metal/metal_mekanik_screen.h"
#include "screens/part_finder_lite_screen.h"
#include "screens/process/process_screen.h"
#include "screens/unit_converter_screen.h"
#include "ui/kernel/first_paint.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/keyboard.h"
#include "ui/frame/language_menu_action.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/shadow.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/kernel/picture_file.h"
#include "ui/kernel/style.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace app_links {
namespace {

constexpr QStringView kStoreHost = u"store.example";
constexpr QStringView kStoreAppId = u"example.velmora.toolbox";
constexpr QStringView kDeveloperAccount = u"Velmora Tools";
constexpr QStringView kSupportMailbox = u"support@velmora.example";
constexpr QStringView kWebsite = u"https://velmora.example";

QString encode(const QString &s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

QString storeLink(QStringView path, QStringView id)
{
    return u"https://"_qs + kStoreHost.toString() + path.toString() + u"?id="_qs + encode(id.toString());
}

} // namespace

QString storePage()
{
    return storeLink(u"/store/apps/details", kStoreAppId);
}

QString developerPage()
{
    return storeLink(u"/store/apps/developer", kDeveloperAccount);
}

QString supportMail()
{
    return u"mailto:"_qs + kSupportMailbox.toString() + u"?subject="_qs + encode(u"Velmora Support"_qs) + u"&body="_qs
           + encode(u"Merhaba,\n\n"_qs);
}

QString website()
{
    return kWebsite.toString();
}

QString privacyPage()
{
    return kWebsite.toString() + u"/gizlilik.html"_qs;
}

} // namespace app_links

namespace {

using Metrics = MainMenuScreen::GridMetrics;
using Factory = std::function<ui::ToolScreen *()>;

constexpr int kTileElevation = 2;
constexpr int kTilePadding = 10;
constexpr int kTileGap = 9; // between icon and label
constexpr int kGridInset = 18;       // left, top and right of the grid block
constexpr int kGridBottomInset = 12;
constexpr int kDrawerMaxWidth = 360;

QFont fontOf(qreal pixelSize, int weight, const QWidget *device = nullptr)
{
    QFont f = theme::bodyFont();
    // A point size carries the half pixel sizes (12.5) that a pixel size cannot.
    const qreal dpi = device ? device->logicalDpiY() : 96.0;
    f.setPointSizeF(pixelSize * 72.0 / dpi);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Lays the text out centred in lines of the given width, breaking inside a word only when the word
// alone is wider than a line. Returns the height of the lines.
qreal layoutCentred(QTextLayout &layout, qreal width, Qt::LayoutDirection direction)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignHCenter);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax<qreal>(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// A tile's label: centred lines that wrap, inside long words too, so that no text is cut.
class TileLabel : public QLabel
{
public:
    explicit TileLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        ui::setTextColor(this, theme::colors().text);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return int(std::ceil(linesHeight(font(), width))); }
    // A line of its font: the height of its lines comes with a width, from heightForWidth.
    QSize sizeHint() const override { return {120, fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

    // The height of the text's lines at this width in this font. The grid and the tile's layout
    // ask for the same few widths again and again while they settle: the lines are laid out once
    // for each, and the last lines laid out wait for the next paint, which draws them where they
    // are the label's own.
    qreal linesHeight(const QFont &font, int width) const
    {
        const Measure key{text(), font, width, layoutDirection()};
        for (const auto &[measure, height] : m_measures)
            if (measure == key)
                return height;
        LaidOut made{key, std::make_unique<QTextLayout>(key.text, key.font), 0};
        made.height = layOut(*made.layout, width, key.direction);
        if (m_measures.size() >= 8)
            m_measures.removeFirst();
        m_measures.append({key, made.height});
        m_laidOut = std::move(made);
        return m_laidOut.height;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(palette().color(QPalette::WindowText));
        // Taken, not kept: the lines hold their fonts' engines, which the label at rest leaves
        // to the font cache.
        LaidOut lines = std::move(m_laidOut);
        m_laidOut = {};
        if (!lines.layout || lines.key != Measure{text(), font(), width(), layoutDirection()}) {
            lines.layout = std::make_unique<QTextLayout>(text(), font());
            lines.height = layOut(*lines.layout, width(), layoutDirection());
        }
        lines.layout->draw(&p, QPointF(0, (height() - lines.height) / 2));
    }

private:
    struct Measure
    {
        QString text;
        QFont font;
        int width = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Measure &o) const
        {
            return width == o.width && direction == o.direction && text == o.text && font == o.font;
        }
    };
    struct LaidOut
    {
        Measure key;
        std::unique_ptr<QTextLayout> layout;
        qreal height = 0;
    };

    // Lays the lines out keeping their glyphs for the paint, which would shape them again
    // without them.
    static qreal layOut(QTextLayout &layout, int width, Qt::LayoutDirection direction)
    {
        layout.setCacheEnabled(true);
        return layoutCentred(layout, width, direction);
    }

    mutable QList<std::pair<Measure, qreal>> m_measures;
    mutable LaidOut m_laidOut;
};

// One category: a light card with the icon in the category's colour over its label, centred.
class MenuTile : public ui::Card
{
public:
    using CatalogueText = QString (AppLocalizations::*)() const;

    MenuTile(CatalogueText title, const QString &iconName, const QColor &color, QWidget *parent = nullptr)
        : ui::Card(parent)
        , m_titleText(title)
        , m_icon(ui::Icon::material(iconName))
        , m_color(color)
        , m_iconLabel(new QLabel(this))
        , m_label(new TileLabel(this))
    {
        setColor(theme::colors().tile);
        setElevation(kTileElevation);
        setRadius(18);
        setPadding(kTilePadding);
        setClickable(true);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        QVBoxLayout *layout = contentLayout();
        layout->setSpacing(0);
        layout->addStretch(1);
        layout->addWidget(m_iconLabel);
        layout->addSpacing(kTileGap);
        layout->addWidget(m_label);
        layout->addStretch(1);
    }

    void retranslate()
    {
        const QString title = (AppLocalizations::of().*m_titleText)();
        m_label->setText(title);
        setAccessibleName(title);
        updateGeometry();
    }

    void setMetrics(int iconSize, qreal labelSize)
    {
        if (iconSize == m_iconSize && labelSize == m_labelSize)
            return;
        m_iconSize = iconSize;
        m_labelSize = labelSize;
        m_iconLabel->setPixmap(m_icon.toPixmap(iconSize, m_color));
        m_iconLabel->setFixedHeight(iconSize);
        m_label->setFont(fontOf(labelSize, 600, this));
        updateGeometry();
    }

    // The height the tile's shape needs at this width and these sizes.
    int neededHeight(int shapeWidth, int iconSize, qreal labelSize) const
    {
        return 2 * kTilePadding + iconSize + kTileGap + int(std::ceil(labelHeight(shapeWidth, labelSize)));
    }

private:
    qreal labelHeight(int shapeWidth, qreal labelSize) const
    {
        return m_label->linesHeight(fontOf(labelSize, 600, this), shapeWidth - 2 * kTilePadding);
    }

    CatalogueText m_titleText;
    ui::Icon m_icon;
    QColor m_color;
    QLabel *m_iconLabel;
    TileLabel *m_label;
    int m_iconSize = 0;
    qreal m_labelSize = 0;
};

// The grid block: the tiles in columns by the available width, 16 apart, each cell 1.08 times as
// wide as high, inside the block's insets. It is as tall as its rows; a row grows only when a
// label needs more room than the cell gives.
class MenuGrid : public QWidget
{
public:
    explicit MenuGrid(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void addTile(MenuTile *tile)
    {
        tile->setParent(this);
        m_tiles << tile;
    }
    const QList<MenuTile *> &tiles() const { return m_tiles; }

    static int available(int width) { return width - 2 * kGridInset; }
    Metrics metrics() const { return MainMenuScreen::gridMetricsFor(available(width())); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, false); }
    // As wide as the window it fills: the layouts ask before the block has a width of its own,
    // and the labels measured at that width are those its first placement shows.
    QSize sizeHint() const override
    {
        const QWidget *top = window();
        const int width = top != this && top->width() > 0 ? top->width() : 400;
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            arrange(width(), true);
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        arrange(width(), true);
        QWidget::resizeEvent(event);
    }

private:
    // The block's height at this width; when asked, sizes and places the tiles.
    int arrange(int width, bool place) const
    {
        const qreal avail = available(width);
        const Metrics m = MainMenuScreen::gridMetricsFor(avail);
        const int cols = m.columns;
        const qreal cellWidth = qMax<qreal>(0, (avail - MainMenuScreen::TileSpacing * (cols - 1)) / cols);
        const QMargins shadow = ui::shadowMargins(kTileElevation);
        const int tileWidth = int(std::floor(cellWidth));
        if (place)
            for (MenuTile *tile : m_tiles)
                tile->setMetrics(m.iconSize, m.labelSize);
        qreal y = kGridInset;
        for (qsizetype first = 0; first < m_tiles.size(); first += cols) {
            const qsizetype end = qMin(first + cols, m_tiles.size());
            qreal rowHeight = cellWidth / MainMenuScreen::TileRatio;
            for (qsizetype i = first; i < end; ++i)
                rowHeight = qMax<qreal>(rowHeight, m_tiles[i]->neededHeight(tileWidth, m.iconSize, m.labelSize));
            for (qsizetype i = first; place && i < end; ++i) {
                const qreal x = kGridInset + (i - first) * (cellWidth + MainMenuScreen::TileSpacing);
                const QRect cell(int(std::round(x)), int(std::round(y)), tileWidth, int(std::round(rowHeight)));
                m_tiles[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), cell).marginsAdded(shadow));
            }
            y += rowHeight + MainMenuScreen::TileSpacing;
        }
        return int(std::ceil(y - MainMenuScreen::TileSpacing)) + kGridBottomInset;
    }

    QList<MenuTile *> m_tiles;
};

// Runs the action whenever the widget changes its size or its direction.
class ResizeWatcher : public QObject
{
public:
    ResizeWatcher(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

void whenResized(QWidget *widget, std::function<void()> action)
{
    new ResizeWatcher(widget, std::move(action));
}

// The menu's scroll area. Its size hint is its content's: a bare scroll area bounds that by lines
// of its font, which would set up a font engine for a size no text of the menu has.
class MenuScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return QSize(frame, frame) + (widget() ? widget()->sizeHint() : QSize(0, 0));
    }
};

// A scroll bar that floats over the trailing edge of a scroll area instead of taking width from
// its viewport, so that the page keeps its whole width for the grid.
void addOverlayScrollBar(QScrollArea *area)
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar *inner = area->verticalScrollBar();
    auto *bar = new QScrollBar(Qt::Vertical, area);
    bar->setObjectName(u"overlayScrollBar"_qs);
    bar->hide();
    const auto place = [area, bar] {
        const int w = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
        const QRect r(area->width() - w, 0, w, area->height());
        bar->setGeometry(QStyle::visualRect(area->layoutDirection(), area->rect(), r));
        bar->raise();
    };
    QObject::connect(inner, &QScrollBar::rangeChanged, bar, [area, bar, place](int min, int max) {
        bar->setRange(min, max);
        bar->setPageStep(area->viewport()->height());
        bar->setSingleStep(area->verticalScrollBar()->singleStep());
        bar->setVisible(max > min);
        place();
    });
    QObject::connect(inner, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    QObject::connect(bar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);

    whenResized(area, place);
}

// A drawer entry: a list tile with a leading icon and its title. An inert entry shows the same
// face but takes no taps.
class DrawerEntry : public QAbstractButton
{
public:
    DrawerEntry(const QString &iconName, bool inert = false, QWidget *parent = nullptr)
        : QAbstractButton(parent)
        , m_icon(ui::Icon::material(iconName))
        , m_inert(inert)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (!inert) {
            setCursor(Qt::PointingHandCursor);
            setFocusPolicy(Qt::StrongFocus);
            setAttribute(Qt::WA_Hover);
        } else {
            setFocusPolicy(Qt::NoFocus);
            ui::markStaticText(this);
        }
    }

    void setTitle(const QString &title)
    {
        m_title = title;
        setAccessibleName(title);
        update();
    }
    QString title() const { return m_title; }

    // Room kept free at the trailing end (for a trailing button).
    void setTrailingRoom(int room)
    {
        m_trailing = room;
        update();
    }

    QSize sizeHint() const override { return {280, 48}; }
    QSize minimumSizeHint() const override { return {120, 48}; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (m_inert)
            event->ignore();
        else
            QAbstractButton::mousePressEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const theme::Colors &c = theme::colors();
        if (!m_inert && (isDown() || underMouse()))
            p.fillRect(rect(), QColor(0, 0, 0, isDown() ? 24 : 12));
        if (ui::showsFocusRing(this))
            p.fillRect(rect(), QColor(0, 0, 0, 18));
        const QRect inner = rect().adjusted(theme::metrics::tileInsetH, theme::metrics::tileInsetV,
                                            -theme::metrics::tileInsetH - m_trailing, -theme::metrics::tileInsetV);
        const QRect iconRect(inner.left(), inner.center().y() - 12, 24, 24);
        m_icon.paint(p, QStyle::visualRect(layoutDirection(), rect(), iconRect), c.onSurfaceVariant);
        const int textLeft = iconRect.right() + 1 + 16;
        const QRect textRect(textLeft, inner.top(), inner.right() + 1 - textLeft, inner.height());
        QFont f = font();
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(c.onSurface);
        const QString shown = QFontMetrics(f).elidedText(m_title, Qt::ElideRight, textRect.width());
        p.drawText(QStyle::visualRect(layoutDirection(), rect(), textRect),
                   int(Qt::AlignVCenter | QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)), shown);
    }

private:
    ui::Icon m_icon;
    QString m_title;
    bool m_inert;
    int m_trailing = 0;
};

// The round picture of the drawer's header: a translucent white disc with a fine edge, the
// application icon cropped to cover it.
class HeaderAvatar : public QWidget
{
public:
    explicit HeaderAvatar(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Read when the drawer first opens, not with the home page.
        if (!m_loaded) {
            m_image = ui::readPicture(u":/assets/images/app_icon.png"_qs);
            m_loaded = true;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addEllipse(circle);
        p.fillPath(path, QColor(255, 255, 255, 31));
        if (!m_image.isNull()) {
            p.save();
            p.setClipPath(path);
            const QSizeF scaled = QSizeF(m_image.size()).scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
            QRectF target(QPointF(), scaled);
            target.moveCenter(circle.center());
            p.drawImage(target, m_image);
            p.restore();
        }
        p.setPen(QPen(QColor(255, 255, 255, 61), 1));
        p.drawEllipse(circle);
    }

private:
    QImage m_image;
    bool m_loaded = false;
};

// The drawer's header: blue grey, its outer top corner rounded like the panel's.
class DrawerHeader : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        const qreal radius = 16;
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Square everywhere but at the outer top corner.
        path.addRect(r.adjusted(0, radius, 0, 0));
        path.addRect(rtl ? r.adjusted(radius, 0, 0, 0) : r.adjusted(0, 0, -radius, 0));
        path.setFillRule(Qt::WindingFill);
        p.fillPath(path.simplified(), theme::toColor(0xFF607D8B));
    }
};

// The drawer: a panel at the leading edge over a dimmed page. A tap on the dimmed part or Escape
// closes it.
class Drawer : public QWidget
{
public:
    explicit Drawer(QWidget *page)
        : QWidget(page)
        , m_panel(new QWidget(this))
    {
        setObjectName(u"drawer"_qs);
        ui::markDialog(this);
        m_panel->setObjectName(u"drawerPanel"_qs);
        m_panel->setAutoFillBackground(false);
        hide();
        page->installEventFilter(this);
    }

    QWidget *panel() const { return m_panel; }

    // The parts that read texts.
    QLabel *title = nullptr;
    QLabel *subtitle = nullptr;
    QList<std::pair<DrawerEntry *, QString (AppLocalizations::*)() const>> entries;
    ui::IconButton *languageButton = nullptr;

    void open()
    {
        if (QWidget *focus = QApplication::focusWidget(); focus && !isAncestorOf(focus))
            m_opener = focus;
        setGeometry(parentWidget()->rect());
        placePanel();
        show();
        raise();
        m_panel->setFocus();
        // The focus goes to the first entry a user reaches with Tab.
        ui::focusFirstField(m_panel);
    }

    // The focus goes back to the control that opened the drawer.
    void close()
    {
        hide();
        if (m_opener && m_opener->isVisible())
            m_opener->setFocus(Qt::PopupFocusReason);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && isVisible()) {
            setGeometry(parentWidget()->rect());
            placePanel();
        }
        return false;
    }

    void resizeEvent(QResizeEvent *event) override
    {
        placePanel();
        QWidget::resizeEvent(event);
    }

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange)
            placePanel();
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0, 0, 0, 138));
        // The panel's surface with rounded corners at its outer edge.
        const QRectF r = m_panel->geometry();
        const qreal radius = 16;
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        path.addRect(rtl ? r.adjusted(radius, 0, 0, 0) : r.adjusted(0, 0, -radius, 0));
        path.setFillRule(Qt::WindingFill);
        p.fillPath(path.simplified(), theme::colors().surface);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (!m_panel->geometry().contains(event->position().toPoint()))
            close();
        event->accept();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    void placePanel()
    {
        const int w = qMax(0, qMin(kDrawerMaxWidth, width() - 56));
        m_panel->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, w, height())));
        update();
    }

    QWidget *m_panel;
    QPointer<QWidget> m_opener;
};

} // namespace

MainMenuScreen::GridMetrics MainMenuScreen::gridMetricsFor(qreal availableWidth)
{
    if (availableWidth > 1400)
        return {7, 38, 15};
    if (availableWidth > 1100)
        return {6, 36, 14};
    if (availableWidth > 900)
        return {5, 34, 13};
    if (availableWidth > 700)
        return {4, 32, 13};
    if (availableWidth > 500)
        return {3, 30, 12.5};
    return {2, 30, 12};
}

MainMenuScreen::MainMenuScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    // The title is the same in every language.
    , m_appBar(new ui::AppBar(u"VELMORA"_qs, ui::AppBar::Form::Centered, this))
    , m_drawerButton(new ui::IconButton(ui::Icon::material(u"menu")))
    , m_scroll(new MenuScroll(this))
    , m_footer(new QPushButton(this))
{
    m_appBar->setLeadingWidget(m_drawerButton);
    m_appBar->addActionWidget(new ui::LanguageMenuAction);
    connect(m_drawerButton, &QToolButton::clicked, this, &MainMenuScreen::openDrawer);

    // The tiles in their order: label, icon, colour and the page a tap opens.
    struct MenuItem
    {
        MenuTile::CatalogueText title;
        const char16_t *icon;
        uint32_t color;
        Factory open;
    };
    const std::vector<MenuItem> items = {
        {&AppLocalizations::menuMeasurement, u"calculate", 0xFF607D8B, [] { return new MeasurementScreen; }},
        {&AppLocalizations::menuCalibration, u"tune", 0xFFFF5722, [] { return new CalibrationScreen; }},
        {&AppLocalizations::menuHandbook, u"menu_book", 0xFF795548, [] { return new InstrumentHandbookScreen; }},
        {&AppLocalizations::menuProcess, u"settings_input_component", 0xFFFFAB40, [] { return new ProcessScreen; }},
        {&AppLocalizations::menuGreenEnergy, u"flash_on", 0xFF4CAF50, [] { return new GreenEnergyHubScreen; }},
        {&AppLocalizations::menuMechanic, u"precision_manufacturing", 0xFFFFAB40,
         [] { return new MetalMekanikScreen; }},
        {&AppLocalizations::menuElectric, u"cable", 0xFF4CAF50, [] { return new ElectricCalculatorsScreen; }},
        {&AppLocalizations::menuElectronics, u"memory", 0xFF3F51B5,
         [] { return new ElectronicHubScreen; }},
        {&AppLocalizations::menuConverter, u"swap_horiz", 0xFF009688, [] { return new UnitConverterScreen; }},
        {&AppLocalizations::menuPartfinder, u"search", 0xFFFFEB3B, [] { return new PartFinderLiteScreen; }},
    };
    auto *grid = new MenuGrid;
    for (const MenuItem &item : items) {
        auto *tile = new MenuTile(item.title, QString::fromUtf16(item.icon), theme::toColor(item.color));
        const Factory open = item.open;
        connect(tile, &ui::Card::clicked, this, [this, open] {
            const ui::PageStackScope inStack(parentWidget());
            push(open());
        });
        grid->addTile(tile);
    }
    m_grid = grid;

    // The footer line opens the website.
    m_footer->setObjectName(u"menuFooter"_qs);
    ui::setButtonVariant(m_footer, ui::ButtonVariant::Text);
    m_footer->setCursor(Qt::PointingHandCursor);
    m_footer->setIcon(ui::Icon::qicon(u"home", 18, theme::colors().primary));
    m_footer->setIconSize(QSize(18, 18));
    connect(m_footer, &QPushButton::clicked, this, [this] { openUrl(app_links::website()); });

    auto *content = new QWidget;
    content->setObjectName(u"scrollContent"_qs);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(m_footer, 0, Qt::AlignHCenter);
    column->addStretch(1);

    m_scroll->setObjectName(u"mainMenuScroll"_qs);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);
    // The grid once the area holds the content: the area works the content's height out as it
    // takes it, at sizes it has before it is laid out, and the tiles' labels would be measured
    // at those too.
    column->insertWidget(0, grid);
    addOverlayScrollBar(m_scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(m_scroll, 1);

    retranslate();
}

// The drawer: header, then the link entries and the language entry. It is built when it is
// first needed: the home page shows without it.
void MainMenuScreen::buildDrawer()
{
    auto *drawer = new Drawer(this);
    m_drawer = drawer;

    auto *list = new QWidget;
    list->setObjectName(u"scrollContent"_qs);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 8);
    listLayout->setSpacing(0);

    auto *header = new DrawerHeader;
    header->setObjectName(u"drawerHeader"_qs);
    header->setMinimumHeight(161);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(16, 16, 16, 16);
    headerLayout->setSpacing(0);
    headerLayout->addStretch(1);
    headerLayout->addWidget(new HeaderAvatar, 0, Qt::AlignHCenter);
    headerLayout->addSpacing(12);
    drawer->title = new QLabel;
    drawer->title->setFont(fontOf(20, 800));
    ui::setTextColor(drawer->title, Qt::white);
    headerLayout->addWidget(drawer->title);
    headerLayout->addSpacing(4);
    drawer->subtitle = new QLabel;
    drawer->subtitle->setFont(fontOf(13, 500));
    ui::setTextColor(drawer->subtitle, QColor(255, 255, 255, 179));
    headerLayout->addWidget(drawer->subtitle);
    headerLayout->addStretch(1);
    for (QLabel *l : {drawer->title, drawer->subtitle}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
    }
    listLayout->addWidget(header);
    listLayout->addSpacing(8);

    const auto addEntry = [&](const char16_t *icon, QString (AppLocalizations::*title)() const,
                              std::function<void()> action) {
        auto *entry = new DrawerEntry(QString::fromUtf16(icon), !action);
        drawer->entries.append({entry, title});
        listLayout->addWidget(entry);
        if (action)
            connect(entry, &QAbstractButton::clicked, this, [this, action] {
                closeDrawer();
                action();
            });
        return entry;
    };
    addEntry(u"star", &AppLocalizations::drawer_rate_app, [this] { openUrl(app_links::storePage()); });
    addEntry(u"share", &AppLocalizations::drawer_share, [this] { shareStorePage(); });
    addEntry(u"grid_view", &AppLocalizations::drawer_other_apps, [this] { openUrl(app_links::developerPage()); });

    // The language entry: only its trailing button opens the languages, by their own names.
    DrawerEntry *language = addEntry(u"language", &AppLocalizations::drawer_language, {});
    drawer->languageButton = new ui::IconButton(ui::Icon::material(u"arrow_drop_down"), QString(), language);
    auto *languages = new QMenu(drawer->languageButton);
    languages->setObjectName(u"drawerLanguageMenu"_qs);
    for (const ui::LanguageMenuAction::Entry &e : ui::LanguageMenuAction::entries()) {
        QAction *action = languages->addAction(e.label.mid(e.label.indexOf(u' ') + 1));
        action->setData(e.code);
        const QString code = e.code;
        connect(action, &QAction::triggered, this, [this, code] {
            localizationController().setLocale(Locale(code));
            closeDrawer();
        });
    }
    // Opened by hand: a tool button's own menu would add its menu arrow beside the icon.
    connect(drawer->languageButton, &QToolButton::clicked, languages, [languages, button = drawer->languageButton] {
        // Right-to-left, the menu opens leftwards from the button's right edge.
        const bool rtl = button->layoutDirection() == Qt::RightToLeft;
        languages->popup(button->mapToGlobal(QPoint(rtl ? button->width() : 0, button->height())));
    });
    language->setTrailingRoom(drawer->languageButton->sizeHint().width());
    const auto placeLanguageButton = [language, button = drawer->languageButton] {
        const QSize s = button->sizeHint();
        const QRect r(language->width() - s.width() - 4, (language->height() - s.height()) / 2, s.width(), s.height());
        button->setGeometry(QStyle::visualRect(language->layoutDirection(), language->rect(), r));
    };
    whenResized(language, placeLanguageButton);

    addEntry(u"contact_mail", &AppLocalizations::drawer_send_email, [this] { openUrl(app_links::supportMail()); });
    addEntry(u"public", &AppLocalizations::drawer_visit_website, [this] { openUrl(app_links::website()); });
    addEntry(u"lock", &AppLocalizations::drawer_privacy, [this] { openUrl(app_links::privacyPage()); });
    listLayout->addStretch(1);

    auto *panelScroll = new QScrollArea(drawer->panel());
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setFocusPolicy(Qt::NoFocus);
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelScroll->setWidgetResizable(true);
    panelScroll->setWidget(list);
    auto *panelLayout = new QVBoxLayout(drawer->panel());
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(panelScroll);

    retranslateDrawer();
}

void MainMenuScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    for (MenuTile *tile : static_cast<MenuGrid *>(m_grid)->tiles())
        tile->retranslate();
    m_grid->updateGeometry();

    // Qt's text, from its translation file: once on screen, so that a start reads none of it.
    ui::whenOnScreen(m_drawerButton, [button = m_drawerButton] {
        button->setLabel(QCoreApplication::translate("QShortcut", "Menu"));
    });
    const QString footer = l10n.footerCopyright();
    m_footer->setText(ui::escapeMnemonic(footer));
    m_footer->setAccessibleName(footer);

    if (m_drawer)
        retranslateDrawer();
}

void MainMenuScreen::retranslateDrawer()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    auto *drawer = static_cast<Drawer *>(m_drawer);
    drawer->title->setText(l10n.msg_app_title());
    drawer->setAccessibleName(l10n.msg_app_title());
    drawer->subtitle->setText(l10n.msg_app_subtitle());
    for (const auto &[entry, title] : std::as_const(drawer->entries))
        entry->setTitle((l10n.*title)());
    drawer->languageButton->setLabel(l10n.drawer_language());
}

MainMenuScreen::GridMetrics MainMenuScreen::gridMetrics() const
{
    return static_cast<const MenuGrid *>(m_grid)->metrics();
}

QList<ui::Card *> MainMenuScreen::tiles() const
{
    QList<ui::Card *> out;
    for (MenuTile *tile : static_cast<const MenuGrid *>(m_grid)->tiles())
        out << tile;
    return out;
}

QWidget *MainMenuScreen::drawer() const
{
    if (!m_drawer)
        const_cast<MainMenuScreen *>(this)->buildDrawer();
    return m_drawer;
}

bool MainMenuScreen::isDrawerOpen() const
{
    return m_drawer && m_drawer->isVisible();
}

void MainMenuScreen::openDrawer()
{
    static_cast<Drawer *>(drawer())->open();
}

void MainMenuScreen::closeDrawer()
{
    if (m_drawer)
        static_cast<Drawer *>(m_drawer)->close();
}

void MainMenuScreen::openUrl(const QString &link)
{
    // Opened outside the application only when the system can. A web link that no browser
    // takes says so, whether the system has no opener or its opener found no browser (said while
    // the menu is still shown); a mail link with no mail program shows nothing.
    const QUrl url(link);
    const bool web = url.scheme() == u"https" || url.scheme() == u"http";
    const auto sayNoBrowser = [this, web] {
        if (web)
            ui::SnackBar::show(this, AppLocalizations::of().link_no_browser());
    };
    platform::UrlLauncher &launcher = platform::urlLauncher();
    if (!launcher.canLaunch(url))
        return sayNoBrowser();
    launcher.launch(url, this, [this, sayNoBrowser](bool opened) {
        if (!opened && isVisible())
            sayNoBrowser();
    });
}

void MainMenuScreen::shareStorePage()
{
    // The bare link, without a subject or a sentence around it. A share that wrote a file says
    // where, as a report does, and one that could not says why.
    platform::reportSaved(platform::shareService().shareText(app_links::storePage()));
}
