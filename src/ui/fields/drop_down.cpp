#include "ui/fields/drop_down.h"

#include "ui/theme/theme.h"
#include "ui/controls/progress_indicator.h"
#include "ui/kernel/icon.h"
#include "ui/frame/popup_look.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace ui {
namespace {

// A drop-down whose choice is cut with an ellipsis rather than wrapped.
constexpr char kElides[] = "elidesChoice";
// A drop-down as wide as its longest choice.
constexpr char kFitsChoices[] = "fitsChoices";
// From this many options on, the list measures one of them for the height of all (each is one
// line) and only the longest for its width, instead of laying out every option whenever the
// page's style or font reaches the box: a store of thousands of entries opens as fast as a few.
constexpr int kLongList = 100;

// The items of DropDown::setItemSource, each read when the box or its list asks for it, with
// the roles the combo's own model gives an added item (its text and its data value).
class SourceModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(int count, std::function<QString(int)> text, std::function<QVariant(int)> data,
               std::function<std::vector<int>()> widthCandidates)
    {
        beginResetModel();
        m_count = qMax(0, count);
        m_text = std::move(text);
        m_data = std::move(data);
        m_widthCandidates = std::move(widthCandidates);
        endResetModel();
    }
    QString text(int row) const { return m_text(row); }
    // The rows among which the widest is: all of them unless the source names some.
    std::vector<int> widthCandidates() const
    {
        if (m_widthCandidates)
            return m_widthCandidates();
        std::vector<int> rows(static_cast<std::size_t>(m_count));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_count)
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text(index.row());
        if (role == Qt::UserRole)
            return m_data(index.row());
        return {};
    }

private:
    int m_count = 0;
    std::function<QString(int)> m_text;
    std::function<QVariant(int)> m_data;
    std::function<std::vector<int>()> m_widthCandidates;
};

// Shows its whole choice, wrapped onto further lines where the box is too narrow for one (or,
// where its page asks for that, cut with an ellipsis from its start in either direction), and
// the Material drop-down arrow over the style's own drop-down area.
class ComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    bool hasHeightForWidth() const override { return !property(kElides).toBool(); }
    int heightForWidth(int width) const override
    {
        const int base = QComboBox::sizeHint().height();
        if (!hasHeightForWidth())
            return base;
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.rect = QRect(0, 0, width, base);
        const QRect field = textRoom(opt);
        return base + qMax(0, wrappedHeight(shownText(opt), field.width()) - field.height());
    }
    QSize sizeHint() const override
    {
        // The height follows the width the layout gave the box.
        QSize base = QComboBox::sizeHint();
        if (property(kFitsChoices).toBool())
            base.setWidth(choicesWidth());
        return {base.width(), heightForWidth(testAttribute(Qt::WA_Resized) ? width() : base.width())};
    }
    // Wide enough for the choice's longest word, so that the choice wraps between its words.
    QSize minimumSizeHint() const override
    {
        const QSize base = QComboBox::minimumSizeHint();
        if (property(kFitsChoices).toBool())
            return {choicesWidth(), base.height()};
        if (!hasHeightForWidth())
            return base;
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.rect = QRect(0, 0, 1000, base.height());
        const int chrome = opt.rect.width() - textRoom(opt).width();
        int widest = 0;
        for (const QString &word : shownText(opt).split(u' ', Qt::SkipEmptyParts))
            widest = qMax(widest, fontMetrics().horizontalAdvance(word));
        return {qMax(base.width(), widest + chrome + 1), base.height()};
    }

    // The width that shows the chosen option (or the placeholder) on one line, uncut.
    int chosenWidth() const
    {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.rect = QRect(0, 0, 1000, QComboBox::minimumSizeHint().height());
        const int chrome = opt.rect.width() - textRoom(opt).width();
        return int(std::ceil(QFontMetricsF(font()).horizontalAdvance(shownText(opt)))) + chrome + 1;
    }

    // The list as wide as its longest option where the window has the room, so that no option
    // is cut in it; never narrower than the box.
    void showPopup() override
    {
        QAbstractItemView *list = view();
        int wanted = longestOptionWidth() + 2 * list->frameWidth();
        if (count() > maxVisibleItems())
            wanted += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        if (const QWidget *w = window(); w && w != this)
            wanted = qMin(wanted, w->width() - 4 * kPopupShadowRoom);
        list->setMinimumWidth(qMax(0, wanted));
        QComboBox::showPopup();
    }

    // While busy a progress indicator turns where the arrow is, and the box takes no choice.
    void setBusy(bool busy)
    {
        if (busy && !m_busy) {
            m_busy = new ProgressIndicator(kBusyDiameter, this);
            placeBusy();
        }
        if (m_busy)
            m_busy->setVisible(busy);
        setEnabled(!busy);
        update();
    }
    bool isBusy() const { return m_busy && !m_busy->isHidden(); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QComboBox::resizeEvent(event);
        if (hasHeightForWidth() && heightForWidth(width()) != height())
            updateGeometry();
        placeBusy();
    }

    void changeEvent(QEvent *event) override
    {
        QComboBox::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::StyleChange)
            placeBusy();
    }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        // Also where the box is drawn through another painter (a render of the page).
        p.setLayoutDirection(layoutDirection());
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        if (currentIndex() < 0 && !placeholderText().isEmpty())
            opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
        opt.currentText = shownText(opt);
        const QRect room = textRoom(opt);
        if (fontMetrics().horizontalAdvance(opt.currentText) <= room.width() || property(kElides).toBool()) {
            opt.currentText = opt.fontMetrics.elidedText(opt.currentText, Qt::ElideRight, qMax(0, room.width()));
            // Read as the page shows a label ("1/16\"" in its own order at the page's side).
            opt.currentText = theme::paragraphText(layoutDirection(), opt.currentText);
            p.drawControl(QStyle::CE_ComboBoxLabel, opt);
        } else {
            // Too long for one line: the choice wraps at the page's side, beside the icon.
            if (!opt.currentIcon.isNull()) {
                const QRect icon(room.left() - opt.iconSize.width() - 4, room.top(), opt.iconSize.width(), room.height());
                p.drawItemPixmap(QStyle::visualRect(opt.direction, rect(), icon), Qt::AlignCenter,
                                 opt.currentIcon.pixmap(opt.iconSize, devicePixelRatio(),
                                                        isEnabled() ? QIcon::Normal : QIcon::Disabled));
            }
            const Qt::Alignment align = QStyle::visualAlignment(opt.direction, Qt::AlignLeft | Qt::AlignVCenter);
            style()->drawItemText(&p, QStyle::visualRect(opt.direction, rect(), room), int(align) | Qt::TextWordWrap,
                                  opt.palette, isEnabled(), theme::paragraphText(layoutDirection(), opt.currentText),
                                  QPalette::ButtonText);
        }

        if (isBusy())
            return;
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
        const QColor color = isEnabled() ? theme::colors().onSurfaceVariant : palette().color(QPalette::Disabled, QPalette::Text);
        QRectF box(0, 0, 24, 24);
        box.moveCenter(QRectF(arrow).center());
        Icon::material(u"arrow_drop_down").paint(p, box, color);
    }

public:
    // A long list's options are measured alike: see kLongList.
    void measureOptionsAlike()
    {
        if (auto *list = qobject_cast<QListView *>(view()))
            list->setUniformItemSizes(count() >= kLongList);
    }

private:
    static constexpr int kBusyDiameter = 24;

    // The indicator in the middle of the arrow's room.
    void placeBusy()
    {
        if (!m_busy)
            return;
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        QRect box(0, 0, kBusyDiameter, kBusyDiameter);
        box.moveCenter(style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this).center());
        m_busy->setGeometry(box);
    }

    ProgressIndicator *m_busy = nullptr;

    // The width the list's longest option takes. A long list, whose options differ in their
    // texts only, measures as the list draws them only the few whose characters' advances add up
    // to the most (which shapes no text).
    int longestOptionWidth() const
    {
        const QAbstractItemView *list = view();
        if (count() < kLongList)
            return list->sizeHintForColumn(0);
        const QFontMetricsF metrics(list->font());
        // The advances of the Latin-1 characters, each asked once as the texts hold it (a control
        // character's sends the font machinery looking for a fallback font).
        std::array<qreal, 256> latin1;
        latin1.fill(-1);
        const auto advance = [&latin1, &metrics](QChar c) {
            if (c.unicode() >= 256)
                return metrics.horizontalAdvance(c);
            qreal &known = latin1[c.unicode()];
            if (known < 0)
                known = metrics.horizontalAdvance(c);
            return known;
        };
        const auto *source = dynamic_cast<const SourceModel *>(model());
        std::vector<int> rows;
        if (source) {
            rows = source->widthCandidates();
        } else {
            rows.resize(std::size_t(count()));
            std::iota(rows.begin(), rows.end(), 0);
        }
        std::vector<std::pair<qreal, int>> widths;
        widths.reserve(rows.size());
        for (const int i : rows) {
            if (i < 0 || i >= count())
                continue;
            qreal width = 0;
            for (const QChar c : source ? source->text(i) : itemText(i))
                width += advance(c);
            widths.emplace_back(width, i);
        }
        constexpr size_t kMeasured = 16;
        const auto measured = widths.begin() + qsizetype(std::min(kMeasured, widths.size()));
        std::partial_sort(widths.begin(), measured, widths.end(), std::greater<>());
        int widest = 0;
        for (auto it = widths.begin(); it != measured; ++it)
            widest = qMax(widest, list->sizeHintForIndex(model()->index(it->second, 0, rootModelIndex())).width());
        return widest;
    }
    // The width that shows the longest choice (or the placeholder) on one line, uncut.
    int choicesWidth() const
    {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        opt.rect = QRect(0, 0, 1000, QComboBox::minimumSizeHint().height());
        const int chrome = opt.rect.width() - textRoom(opt).width();
        const QFontMetricsF metrics(font());
        qreal widest = placeholderText().isEmpty() ? 0 : metrics.horizontalAdvance(placeholderText());
        for (int i = 0; i < count(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
        return int(std::ceil(widest)) + chrome + 1;
    }
    QString shownText(const QStyleOptionComboBox &opt) const
    {
        return currentIndex() < 0 && !placeholderText().isEmpty() ? placeholderText() : opt.currentText;
    }
    // The logical (left-to-right) box the choice's text takes: the edit field beside the icon.
    QRect textRoom(const QStyleOptionComboBox &opt) const
    {
        QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        field = QStyle::visualRect(opt.direction, opt.rect, field);
        const int iconRoom = opt.currentIcon.isNull() ? 0 : opt.iconSize.width() + 4;
        return field.adjusted(iconRoom, 0, -2, 0);
    }
    // The height of the text wrapped at width.
    int wrappedHeight(const QString &text, int width) const
    {
        return theme::textBounds(font(), QRect(0, 0, qMax(1, width), 1 << 20), Qt::TextWordWrap, text).height();
    }
};

} // namespace

DropDown::DropDown(QWidget *parent)
    : DropDown(QString(), parent)
{
}

DropDown::DropDown(const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_combo(new ComboBox(this))
{
    setObjectName(u"dropDown"_qs);
    installPopupLook();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_label = fieldLabel(this, m_combo);
    m_combo->setObjectName(u"fieldCombo"_qs);
    // A wheel that passes over it scrolls the page; focused by click or Tab, it takes the wheel.
    m_combo->setFocusPolicy(Qt::StrongFocus);
    // The styled delegate honours the style sheet's item rules in the popup.
    m_combo->setItemDelegate(new QStyledItemDelegate(m_combo));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(6);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_helper = fieldSupportLabel(this);

    layout->addWidget(m_label);
    layout->addWidget(m_combo);
    layout->addWidget(m_helper);

    connect(m_combo, &QComboBox::currentIndexChanged, this, &DropDown::currentIndexChanged);
    // The box's minimum width follows its choice's longest word.
    connect(m_combo, &QComboBox::currentIndexChanged, m_combo, &QWidget::updateGeometry);
    connect(m_combo, &QComboBox::activated, this, &DropDown::activated);
    setLabel(label);
}

void DropDown::setBusy(bool busy)
{
    static_cast<ComboBox *>(m_combo)->setBusy(busy);
}

bool DropDown::isBusy() const
{
    return static_cast<const ComboBox *>(m_combo)->isBusy();
}

void DropDown::setLabel(const QString &label)
{
    m_labelText = label;
    setFieldLabel(m_label, m_combo, label);
}

void DropDown::setHiddenLabel(const QString &name)
{
    m_labelText = name;
    setFieldLabel(m_label, m_combo, name, false);
}

void DropDown::setLabelBeside(TextRole role)
{
    auto *outer = static_cast<QVBoxLayout *>(layout());
    outer->removeWidget(m_label);
    outer->removeWidget(m_combo);
    auto *row = new QHBoxLayout;
    // The room of two spaces between the caption and its drop-down.
    m_label->setObjectName(u"fieldCaption"_qs);
    m_label->setWordWrap(false);
    // As wide as its text where the row has the room, else wrapping; in the middle of the
    // drop-down's height.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_label->setSizePolicy(policy);
    setTextRole(m_label, role);
    row->setSpacing(QFontMetrics(m_label->font()).horizontalAdvance(u"  "_qs));
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    row->addWidget(m_combo);
    outer->insertLayout(0, row);
}

int DropDown::choiceWidth() const
{
    return static_cast<const ComboBox *>(m_combo)->chosenWidth();
}

void DropDown::setChoiceElided(bool elided)
{
    m_combo->setProperty(kElides, elided);
    m_combo->updateGeometry();
    m_combo->update();
}

void DropDown::setChoicesBold(bool bold)
{
    setStyleProperty(m_combo, "boldChoices", bold);
    if (QAbstractItemView *list = m_combo->view())
        setStyleProperty(list, "boldChoices", bold);
}

void DropDown::setWidthToChoices(bool on)
{
    m_combo->setProperty(kFitsChoices, on);
    // Its hint and its minimum count in any layout.
    if (on) {
        QSizePolicy policy = sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        setSizePolicy(policy);
    }
    m_combo->updateGeometry();
}

void DropDown::setHelperText(const QString &text)
{
    m_helper->setText(text);
    setShown(m_helper, !text.isEmpty());
}

void DropDown::addItem(const QString &text, const QVariant &data)
{
    m_combo->addItem(text, data);
    static_cast<ComboBox *>(m_combo)->measureOptionsAlike();
}

void DropDown::setItemSource(int count, std::function<QString(int)> text, std::function<QVariant(int)> data, int current,
                             std::function<std::vector<int>()> widthCandidates)
{
    auto *source = dynamic_cast<SourceModel *>(m_combo->model());
    {
        const QSignalBlocker block(m_combo);
        if (!source) {
            // Kept for setItems: the combo deletes a model of its own that it lets go.
            m_ownModel = m_combo->model();
            m_ownModel->setParent(this);
            source = new SourceModel(this);
            m_combo->setModel(source);
        }
        source->reset(count, std::move(text), std::move(data), std::move(widthCandidates));
        m_combo->setCurrentIndex(current >= 0 && current < count ? current : -1);
    }
    static_cast<ComboBox *>(m_combo)->measureOptionsAlike();
    m_combo->updateGeometry();
}

void DropDown::setItems(const QList<Item> &items)
{
    const QVariant current = currentData();
    const int before = currentIndex();
    {
        const QSignalBlocker block(m_combo);
        if (m_ownModel && m_combo->model() != m_ownModel) {
            QAbstractItemModel *source = m_combo->model();
            m_combo->setModel(m_ownModel);
            delete source;
        }
        m_combo->clear();
        for (const Item &item : items)
            m_combo->addItem(item.first, item.second);
        const int kept = current.isValid() ? m_combo->findData(current) : -1;
        m_combo->setCurrentIndex(kept >= 0 ? kept : (items.isEmpty() ? -1 : 0));
    }
    static_cast<ComboBox *>(m_combo)->measureOptionsAlike();
    m_combo->updateGeometry();
    if (currentData() != current || (before < 0) != (currentIndex() < 0))
        emit currentIndexChanged(currentIndex());
}

void DropDown::setItemTexts(const QStringList &texts)
{
    const int n = qMin(int(texts.size()), m_combo->count());
    for (int i = 0; i < n; ++i)
        m_combo->setItemText(i, texts.at(i));
    // The choice's height and longest word follow its text.
    m_combo->updateGeometry();
}

void DropDown::setItemText(int index, const QString &text)
{
    m_combo->setItemText(index, text);
    m_combo->updateGeometry();
}

void DropDown::setCurrentIndex(int index)
{
    m_combo->setCurrentIndex(index);
}

bool DropDown::setCurrentData(const QVariant &data)
{
    const int index = m_combo->findData(data);
    if (index < 0)
        return false;
    m_combo->setCurrentIndex(index);
    return true;
}

QWidget *captionRow(QLabel *caption, DropDown *drop)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    caption->setTextFormat(Qt::PlainText);
    setTextRole(caption, TextRole::BodyMedium);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    caption->setSizePolicy(policy);
    caption->setBuddy(drop->combo());
    // The drop-down shows its whole choice; the caption wraps first.
    drop->combo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    drop->setSizePolicy(QSizePolicy::Minimum, drop->sizePolicy().verticalPolicy());
    layout->addWidget(caption, 0, Qt::AlignVCenter);
    layout->addWidget(drop, 1, Qt::AlignVCenter);
    return row;
}

void setCaption(QLabel *caption, DropDown *drop, const QString &text)
{
    caption->setText(text);
    // The drop-down's own label stays hidden; it names the drop-down for screen readers.
    drop->setHiddenLabel(text);
}

} // namespace ui
